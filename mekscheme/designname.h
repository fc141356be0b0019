// How the game names design files, and the names the program forms.
//
// A design file's bare name has twelve characters: a chassis code (1-3), a
// design number (4-5, written as two digits, "00" to "99"), the owner tag
// "usr" (the player's own designs) or "plr" (the opponents'), and ".mek". A
// name is taken apart by position only. While a design is moved it is parked
// under its first five characters and "usr.xxx", a name no listing matches;
// an opponent's design added to the own ones first takes number 90. Which
// names the program renames, and in what order, is the main window's.
#pragma once

#include <string>
#include <string_view>

namespace mekscheme {

// The listings: each "?" stands for exactly one character.
inline constexpr std::string_view kOwnPattern = "?????usr.mek";
inline constexpr std::string_view kOpponentsPattern = "?????plr.mek";
// Designs parked by a Move.
inline constexpr std::string_view kParkedPattern = "?????usr.xxx";

inline constexpr std::string_view kOwnTag = "usr.mek";      // after the number of an own design
inline constexpr std::string_view kParkedTag = "usr.xxx";   // after the stem of a parked design

inline constexpr int kMaxNumber = 99;   // design numbers have two digits
inline constexpr int kAddNumber = 90;   // the number an added design takes first

// The chassis code: the first three characters (the whole name when shorter).
std::string chassisCode(std::string_view name);

// A name whose first three characters are one of the fifteen chassis codes.
bool hasChassisCode(std::string_view name);

// The design number: the numeric value of the leading digits of characters 4
// and 5 ("07" is 7, "1x" is 1, "xy" and "-1" are 0).
int designNumber(std::string_view name);

// Two decimal digits with a leading zero ("00" to "99"); numbers from 100 on
// come out with all their digits, which is outside the scheme.
std::string twoDigits(int number);

// An own design's name: code, two-digit number, "usr.mek".
std::string ownDesignName(std::string_view code, int number);

// The stem a design keeps while it is parked: its first five characters.
std::string moveBase(std::string_view name);

// The name a design bears while it is moved: its stem and "usr.xxx".
std::string parkedName(std::string_view name);

// The own name a parked design had before its Move: its stem and "usr.mek".
std::string unparkedName(std::string_view parked);

}  // namespace mekscheme
