// The fifteen chassis codes and their display names, in the order the listing
// filter tries them. Codes are compared exactly and case-sensitively.
#pragma once

#include <array>
#include <string_view>

namespace garage {

struct ChassisCode {
    std::string_view code;
    std::string_view name;
};

inline constexpr std::array<ChassisCode, 15> kChassisCodes{{
    {"drw", "Dire Wolf"},
    {"frm", "Firemoth"},
    {"grg", "Gargoyle"},
    {"hlb", "Hellbringer"},
    {"jnr", "Jenner"},
    {"ktf", "Kit Fox"},
    {"mdg", "Mad Dog"},
    {"mrd", "Marauder"},
    {"nva", "Nova"},
    {"rfl", "Rifleman"},
    {"smn", "Summoner"},
    {"stm", "Storm Crow"},
    {"tbr", "Timber Wolf"},
    {"whk", "Warhawk"},
    {"whm", "Warhammer"},
}};

// The display name of `code`, or nullptr when it is not one of the fifteen.
inline const std::string_view* chassisName(std::string_view code)
{
    for (const ChassisCode& c : kChassisCodes)
        if (c.code == code) return &c.name;
    return nullptr;
}

}  // namespace garage
