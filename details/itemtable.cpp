// The item table, built once from its 65 families; see itemtable.h.
#include "itemtable.h"

#include <array>
#include <string_view>
#include <unordered_map>

namespace details {

namespace {

// A family: entries base + n for n = first..last, named "<name> #<n>". A
// family with first = last = 0 is one entry, code = base, named by the name.
struct Family {
    std::string_view name;
    int base;
    int first;
    int last;
};

// In table order. Weapons have base 100 x weapon index (index 20 has none);
// their ammunition has base 10000 + 100 x weapon index.
constexpr std::array<Family, 65> kFamilies{{
    {"Life Support", 5900, 0, 0},
    {"Cockpit", 5750, 0, 0},
    {"Gyro", 5800, 0, 0},
    {"Engine", 5850, 0, 0},
    {"Sensors", 5700, 0, 0},
    {"Foot Actuator", 5650, 1, 2},
    {"Lower Arm Actuator", 5400, 1, 2},
    {"Jump Jet", 7000, 1, 6},
    {"Lower Leg Actuator", 5600, 1, 2},
    {"Upper Leg Actuator", 5550, 1, 2},
    {"Hip", 5500, 1, 2},
    {"Hand Actuator", 5450, 1, 2},
    {"Upper Arm Actuator", 5350, 1, 2},
    {"Shoulder", 5300, 1, 2},
    {"Endo-S", 8000, 1, 8},
    {"Fero-F", 9000, 1, 8},
    {"Heat Sink", 6000, 1, 31},
    {"Lrm-20", 0, 1, 8},
    {"Lrm-15", 100, 1, 8},
    {"Lrm-10", 200, 1, 8},
    {"Lrm-5", 300, 1, 8},
    {"Srm-6", 400, 1, 8},
    {"Srm-4", 500, 1, 8},
    {"Srm-2", 600, 1, 8},
    {"Ssrm-6", 700, 1, 8},
    {"Ssrm-4", 800, 1, 8},
    {"Ssrm-2", 900, 1, 8},
    {"Machine Gun", 1000, 1, 8},
    {"Gauss Rifle", 1100, 1, 4},
    {"LB-2X AC", 1200, 1, 8},
    {"LB-5X AC", 1300, 1, 8},
    {"LB-10X AC", 1400, 1, 8},
    {"LB-20X AC", 1500, 1, 8},
    {"Ultra AC/2", 1600, 1, 8},
    {"Ultra AC/5", 1700, 1, 8},
    {"Ultra AC/10", 1800, 1, 8},
    {"Ultra AC/20", 1900, 1, 8},
    {"ER PPC", 2100, 1, 8},
    {"ER Laser-Lrg", 2200, 1, 8},
    {"ER Laser-Med", 2300, 1, 8},
    {"ER Laser-Small", 2400, 1, 8},
    {"Pulse Laser-Lrg", 2500, 1, 8},
    {"Pulse Laser-Med", 2600, 1, 8},
    {"Pulse Laser-Small", 2700, 1, 8},
    {"Lrm-20 Ammo", 10000, 1, 8},
    {"Lrm-15 Ammo", 10100, 1, 8},
    {"Lrm-10 Ammo", 10200, 1, 8},
    {"Lrm-5 Ammo", 10300, 1, 8},
    {"Srm-6 Ammo", 10400, 1, 8},
    {"Srm-4 Ammo", 10500, 1, 8},
    {"Srm-2 Ammo", 10600, 1, 8},
    {"Ssrm-6 Ammo", 10700, 1, 8},
    {"Ssrm-4 Ammo", 10800, 1, 8},
    {"Ssrm-2 Ammo", 10900, 1, 8},
    {"Machine Gun Ammo", 11000, 1, 7},
    {"Gauss Rifle Ammo", 11100, 1, 8},
    {"LB-2X AC Ammo", 11200, 1, 8},
    {"LB-5X AC Ammo", 11300, 1, 8},
    {"LB-10X AC Ammo", 11400, 1, 8},
    {"LB-20X AC Ammo", 11500, 1, 8},
    {"Ultra AC/2 Ammo", 11600, 1, 8},
    {"Ultra AC/5 Ammo", 11700, 1, 8},
    {"Ultra AC/10 Ammo", 11800, 1, 8},
    {"Ultra AC/20 Ammo", 11900, 1, 8},
    {"Masc", 5000, 1, 9},
}};

// The one entry whose name the game's table spells its own way.
constexpr int kAcuaterCode = 5601;
constexpr std::string_view kAcuaterName = "Lower Leg Acuater #1";

std::vector<Item> buildTable()
{
    std::vector<Item> table;
    auto add = [&table](int code, std::string name) {
        const auto high = static_cast<std::uint8_t>(code / 256);
        const auto low = static_cast<std::uint8_t>(code % 256);
        table.push_back({high, low, std::move(name), itemKey(high, low)});
    };
    for (const Family& f : kFamilies) {
        if (f.first == 0) {
            add(f.base, std::string(f.name));
            continue;
        }
        for (int n = f.first; n <= f.last; ++n) {
            const int code = f.base + n;
            add(code, code == kAcuaterCode ? std::string(kAcuaterName)
                                           : std::string(f.name) + " #" + std::to_string(n));
        }
    }
    return table;
}

// Key text to name; the first entry with a key keeps it.
std::unordered_map<std::string, std::string> buildIndex(const std::vector<Item>& table)
{
    std::unordered_map<std::string, std::string> index;
    for (const Item& item : table) index.try_emplace(item.key, item.name);
    return index;
}

}  // namespace

const std::vector<Item>& itemTable()
{
    static const std::vector<Item> table = buildTable();
    return table;
}

std::string itemKey(std::uint8_t high, std::uint8_t low)
{
    return std::to_string(high) + std::to_string(low);
}

const std::string& itemName(std::uint8_t high, std::uint8_t low)
{
    static const std::unordered_map<std::string, std::string> index = buildIndex(itemTable());
    static const std::string none;
    const auto it = index.find(itemKey(high, low));
    return it == index.end() ? none : it->second;
}

}  // namespace details
