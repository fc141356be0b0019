// The location readers; see locations.h.
#include "locations.h"

#include "details/itemtable.h"

namespace details {

// A count byte of 255 reads up to S + 2 x 254 of the last block.
static_assert(kLocations.back().firstHigh + 2 * 254 < kBufferSize, "every slot read stays inside the buffer");

const LocationInfo& locationInfo(Location location)
{
    return kLocations[static_cast<std::size_t>(location)];
}

std::string slotRowText(int k, std::string_view itemname)
{
    std::string row = std::to_string(k + 1);
    row += " - ";
    row += itemname;
    return row;
}

const std::string& slotItemName(const Buffer& mekdata, int itempos)
{
    static const std::string kNone;
    if (itempos < 1 || itempos >= kBufferSize) return kNone;
    return itemName(mekdata[static_cast<std::size_t>(itempos)], mekdata[static_cast<std::size_t>(itempos - 1)]);
}

SlotRows readLocation(const Buffer& mekdata, Location location)
{
    // Highest index read: S + 2 x 254 = 825 for the left leg, inside the buffer.
    int itempos = locationInfo(location).firstHigh;
    return readLocation(mekdata, location, [&]() -> const std::string& {
        const std::string& name = slotItemName(mekdata, itempos);
        itempos += 2;
        return name;
    });
}

std::uint8_t frontArmour(const Buffer& mekdata, Location location)
{
    return mekdata[static_cast<std::size_t>(locationInfo(location).blockStart)];
}

std::uint8_t rearArmour(const Buffer& mekdata, Location location)
{
    const LocationInfo& info = locationInfo(location);
    return info.torso ? mekdata[static_cast<std::size_t>(info.blockStart + 4)] : std::uint8_t{0};
}

int armourTotal(const Buffer& mekdata, Location location)
{
    return frontArmour(mekdata, location) + rearArmour(mekdata, location);
}

}  // namespace details
