// The bay rule of the main window: which listed names get a row, where a bay
// opens and closes, and which chassis heads it. A plain function over the
// listing's names; the window's rebuild fills its headings and lists from the
// plan and reads each accepted design's mech name itself.
#pragma once

#include "mekscheme/chassis.h"

#include <string>
#include <vector>

namespace garage {

// One bay for each chassis: a listing in ascending name order never needs more.
inline constexpr int kBays = mekscheme::kChassisCount;

struct PlannedBay {
    const mekscheme::Chassis* chassis = nullptr;   // its code and heading
    std::vector<int> rows;                         // listing indices of its designs, in listing order
};

// The bays, from bay 0 on, of `listing` (bare names in listing order). A name
// whose first three characters are not exactly a chassis code is skipped and
// closes no bay; the first accepted name opens bay 0; a name of the open bay's
// chassis joins it; a name of another chassis closes it and opens the next.
// Names that would open a bay past the last are left out (only a listing out
// of name order could have more chassis runs than there are bays).
std::vector<PlannedBay> planBays(const std::vector<std::string>& listing);

}  // namespace garage
