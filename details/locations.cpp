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

SlotRows readLocation(const Buffer& mekdata, Location location)
{
    const LocationInfo& info = locationInfo(location);
    SlotRows out;
    out.count = mekdata[static_cast<std::size_t>(info.countAt)];
    out.rows.reserve(static_cast<std::size_t>(out.count));
    // Highest index read: S + 2 x 254 = 825 for the left leg, inside the buffer.
    for (int k = 0; k < out.count; ++k) {
        const auto itempos = static_cast<std::size_t>(info.firstHigh + 2 * k);
        out.rows.push_back(std::to_string(k + 1) + " - " + itemName(mekdata[itempos], mekdata[itempos - 1]));
    }
    return out;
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
