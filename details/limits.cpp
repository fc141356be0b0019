// Chassis limits, name scan, box texts and cheat marks; see limits.h.
#include "limits.h"

#include <algorithm>

namespace details {

namespace {

constexpr int kMaxSlots = 6;   // head and legs

// Column of each Location (block order) in the limit table.
constexpr std::array<int, 8> kLimitColumn{
    0,   // head
    2,   // right torso
    3,   // centre torso
    1,   // left torso
    5,   // right arm
    4,   // left arm
    7,   // right leg
    6,   // left leg
};

bool printable(std::uint8_t b) { return b >= 32 && b <= 126; }

}  // namespace

std::uint8_t armourLimit(const mekscheme::Chassis& limits, Location location)
{
    return limits.armour[static_cast<std::size_t>(kLimitColumn[static_cast<std::size_t>(location)])];
}

std::string captionText(const mekscheme::Chassis& limits, std::string_view mechname)
{
    std::string caption(limits.name);
    caption += " - ";
    caption += mechname;
    return caption;
}

std::string mechNameOf(const Buffer& mekdata, std::int32_t meksize)
{
    int nameend = std::min<std::int32_t>(meksize, kBufferSize) - 1;
    while (nameend >= 0 && mekdata[static_cast<std::size_t>(nameend)] == 0) --nameend;
    if (nameend < 0) return {};
    int namestart = nameend + 1;
    while (namestart > 0 && printable(mekdata[static_cast<std::size_t>(namestart - 1)])) --namestart;
    return std::string(mekdata.begin() + namestart, mekdata.begin() + nameend + 1);
}

std::string byteText(std::uint8_t value)
{
    return std::to_string(value);
}

std::string heatSinkText(std::uint8_t heatsinks2, std::string_view decimalSeparator)
{
    std::string text = std::to_string(heatsinks2 / 2);
    if (heatsinks2 % 2 != 0) {
        text += decimalSeparator;
        text += '5';
    }
    return text;
}

std::string torsoArmourText(std::uint8_t front, std::uint8_t rear)
{
    return byteText(front) + "/" + byteText(rear);
}

std::string armourText(const Buffer& mekdata, Location location)
{
    return locationInfo(location).torso
               ? torsoArmourText(frontArmour(mekdata, location), rearArmour(mekdata, location))
               : byteText(frontArmour(mekdata, location));
}

CheatMarks cheatMarks(const Buffer& mekdata, std::string_view chassis)
{
    auto count = [&mekdata](Location l) { return int{mekdata[static_cast<std::size_t>(locationInfo(l).countAt)]}; };
    const std::uint8_t engine = mekdata[kEngineAt];
    const std::uint8_t jumpjets = mekdata[kJumpjetsAt];

    CheatMarks marks;
    marks.headList = count(Location::Head) > kMaxSlots;
    marks.leftLegList = count(Location::LeftLeg) > kMaxSlots;
    marks.rightLegList = count(Location::RightLeg) > kMaxSlots;
    if (const mekscheme::Chassis* limits = mekscheme::findChassis(chassis)) {
        for (const LocationInfo& info : kLocations)
            marks.armour[static_cast<std::size_t>(info.location)] =
                armourLimit(*limits, info.location) < armourTotal(mekdata, info.location);
        marks.engine = engine > limits->engine;
    }
    marks.jumpJets = jumpjets > engine;
    return marks;
}

}  // namespace details
