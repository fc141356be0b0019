// The fifteen chassis of the game: each code with its display name, the armour
// limit of each body location and the engine limit. The main window lists and
// heads its bays by this table; the details window takes its limits and its
// caption's chassis name from it. What a limit means on screen (marks, boxes)
// is the details window's; which bay a design goes to is the main window's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mekscheme {

struct Chassis {
    std::string_view code;   // three lower-case letters; compared exactly
    std::string_view name;   // display name: bay heading, details caption
    // Head, left torso, right torso, centre torso, left arm, right arm, left
    // leg, right leg. A torso's limit bounds its front and rear armour together.
    std::array<std::uint8_t, 8> armour;
    std::uint8_t engine;
};

// In ascending code order, which is the order of the listing and of the bays.
inline constexpr std::array<Chassis, 15> kChassis{{
    //  code   name             hd  lt  rt  ct  la  ra  ll  rl   engine
    {"drw", "Dire Wolf",    {9, 42, 42, 62, 34, 34, 42, 42}, 4},
    {"frm", "Firemoth",     {9, 10, 10, 12, 6, 6, 8, 8}, 20},
    {"grg", "Gargoyle",     {9, 34, 34, 50, 26, 26, 34, 34}, 5},
    {"hlb", "Hellbringer",  {9, 30, 30, 42, 20, 20, 30, 30}, 6},
    {"jnr", "Jenner",       {9, 16, 16, 22, 12, 12, 16, 16}, 11},
    {"ktf", "Kit Fox",      {9, 14, 14, 20, 10, 10, 14, 14}, 13},
    {"mdg", "Mad Dog",      {9, 28, 28, 40, 20, 20, 28, 28}, 6},
    {"mrd", "Marauder",     {9, 36, 36, 54, 28, 28, 36, 36}, 4},
    {"nva", "Nova",         {9, 24, 24, 32, 16, 16, 24, 24}, 8},
    {"rfl", "Rifleman",     {9, 30, 30, 42, 20, 20, 30, 30}, 6},
    {"smn", "Summoner",     {9, 30, 30, 44, 22, 22, 30, 30}, 5},
    {"stm", "Storm Crow",   {9, 26, 26, 36, 18, 18, 26, 26}, 7},
    {"tbr", "Timber Wolf",  {9, 32, 32, 46, 24, 24, 32, 32}, 5},
    {"whk", "Warhawk",      {9, 36, 36, 54, 28, 28, 36, 36}, 4},
    {"whm", "Warhammer",    {9, 34, 34, 50, 26, 26, 34, 34}, 5},
}};

inline constexpr int kChassisCount = static_cast<int>(kChassis.size());

namespace detail {
constexpr bool wellFormed()
{
    for (std::size_t i = 0; i < kChassis.size(); ++i) {
        if (kChassis[i].code.size() != 3) return false;
        for (char c : kChassis[i].code)
            if (c < 'a' || c > 'z') return false;
        // Strictly ascending: codes are distinct, and a listing in ascending
        // name order meets the chassis in table order.
        if (i > 0 && !(kChassis[i - 1].code < kChassis[i].code)) return false;
    }
    return true;
}
}  // namespace detail
static_assert(detail::wellFormed(), "chassis codes are three lower-case letters in ascending order");

// The row of `code` (exact, case-sensitive), or nullptr.
const Chassis* findChassis(std::string_view code);

}  // namespace mekscheme
