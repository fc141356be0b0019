// The eight body locations of a design and the reader that turns a location's
// slot codes into the rows of its list.
//
// A reader takes the location's slot count byte (0 to 255) and names that many
// two-byte slot codes from the block on, one row "<k+1> - <name>" each. A
// count above twelve reads on past the block's twelve codes into the bytes
// that follow; every read stays inside the 1,001-byte buffer. Filling the list
// controls and the shared counter is the window's part.
#pragma once

#include "details/record.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace details {

// In block order: block L starts at offset 24 + 40 x L.
enum class Location { Head, RightTorso, CentreTorso, LeftTorso, RightArm, LeftArm, RightLeg, LeftLeg };

struct LocationInfo {
    Location location;
    std::string_view list;   // the window's list control
    int blockStart;          // B: front armour at B, rear armour at B + 4 (torsos)
    int firstHigh;           // S = B + 13: high byte of the first slot code
    int countAt;             // C = B + 36: the slot count
    bool torso;              // front and rear armour count together
};

inline constexpr std::array<LocationInfo, 8> kLocations{{
    {Location::Head, "Headlist", 24, 37, 60, false},
    {Location::RightTorso, "Rtorsolist", 64, 77, 100, true},
    {Location::CentreTorso, "Ctorsolist", 104, 117, 140, true},
    {Location::LeftTorso, "Ltorsolist", 144, 157, 180, true},
    {Location::RightArm, "Rarmlist", 184, 197, 220, false},
    {Location::LeftArm, "Larmlist", 224, 237, 260, false},
    {Location::RightLeg, "Rleglist", 264, 277, 300, false},
    {Location::LeftLeg, "Lleglist", 304, 317, 340, false},
}};

const LocationInfo& locationInfo(Location location);

struct SlotRows {
    std::vector<std::string> rows;   // "1 - Life Support", ...; a code without a name ends in " - "
    int count = 0;                   // the slot count byte, 0 to 255 (= rows.size())
};

// A slot's row text: the slot's number k + 1, " - " and the item's name.
std::string slotRowText(int k, std::string_view itemname);

// The item name of the slot code whose high byte is at `itempos` and whose low
// byte is the one before it; "" for a code without a name, and for a position
// whose bytes are not both inside the buffer.
const std::string& slotItemName(const Buffer& mekdata, int itempos);

// The rows of `location`'s list, each named by one call of `nextName()`, in
// slot order: the k-th call names the code whose high byte is at S + 2k. The
// window's readers name them through the window's item lookup.
template <typename NextName>
SlotRows readLocation(const Buffer& mekdata, Location location, NextName&& nextName)
{
    SlotRows out;
    out.count = mekdata[static_cast<std::size_t>(locationInfo(location).countAt)];
    out.rows.reserve(static_cast<std::size_t>(out.count));
    for (int k = 0; k < out.count; ++k) out.rows.push_back(slotRowText(k, nextName()));
    return out;
}

// The rows of `location`'s list, named straight from the item table.
SlotRows readLocation(const Buffer& mekdata, Location location);

// Front armour byte of a location; the rear byte (torsos only, else 0); and the
// armour a torso's limit bounds: front + rear for a torso, front otherwise.
std::uint8_t frontArmour(const Buffer& mekdata, Location location);
std::uint8_t rearArmour(const Buffer& mekdata, Location location);
int armourTotal(const Buffer& mekdata, Location location);

}  // namespace details
