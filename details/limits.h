// Chassis limits, the details window's mech-name scan, the texts of its boxes,
// and the cheat marks.
//
// The chassis table (mekscheme/chassis.h) gives each chassis code its display
// name, the armour limit of each location and the engine limit; this module
// reads a row by body location. The marks are worked out from the
// buffer and the chassis code alone; colouring the controls is the window's
// part. A chassis code outside the table has no limits: no limit texts, no
// armour or engine marks; the jump-jet mark, which needs no limit, still holds.
#pragma once

#include "details/locations.h"
#include "details/record.h"
#include "mekscheme/chassis.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace details {

// A row's armour limit for a location.
std::uint8_t armourLimit(const mekscheme::Chassis& limits, Location location);

// The window caption: chassis name, " - ", mech name ("Timber Wolf - Ulric").
std::string captionText(const mekscheme::Chassis& limits, std::string_view mechname);

// The mech name at the end of the record: back from meksize - 1 over zero
// bytes only, then the run of bytes 32..126 that ends there, whole. Empty when
// the last non-zero byte is not printable. The scan never goes before
// position 0 nor past the buffer: a record without a non-zero byte (meksize 0
// or -1 included) gives "", and a run that reaches position 0 is taken from 0.
std::string mechNameOf(const Buffer& mekdata, std::int32_t meksize);

// A byte's decimal text: "0" to "255".
std::string byteText(std::uint8_t value);

// The heat-sink box: the byte halved, a half with one decimal digit and a
// leading zero below 1 (15 -> 7.5, 1 -> 0.5, 20 -> 10). The window passes its
// user's decimal separator.
std::string heatSinkText(std::uint8_t heatsinks2, std::string_view decimalSeparator);

// A torso armour box: front "/" rear, no blanks ("12/5").
std::string torsoArmourText(std::uint8_t front, std::uint8_t rear);

// A location's armour box: the torso text for a torso, the front byte else.
std::string armourText(const Buffer& mekdata, Location location);

// Which controls carry the light-red mark. Every comparison is strict.
struct CheatMarks {
    bool headList = false;       // head slot count > 6
    bool leftLegList = false;    // left leg slot count > 6
    bool rightLegList = false;   // right leg slot count > 6
    std::array<bool, 8> armour{};   // by Location: armour limit < armour (torsos front + rear)
    bool engine = false;         // engine byte > the chassis' engine limit
    bool jumpJets = false;       // jump-jet byte > engine byte
};

CheatMarks cheatMarks(const Buffer& mekdata, std::string_view chassis);

}  // namespace details
