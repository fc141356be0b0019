// The bay rule; see bayplan.h.
#include "bayplan.h"

#include <string_view>

namespace garage {

std::vector<PlannedBay> planBays(const std::vector<std::string>& listing)
{
    std::vector<PlannedBay> bays;
    for (std::size_t k = 0; k < listing.size(); ++k) {
        const mekscheme::Chassis* chassis = mekscheme::findChassis(std::string_view(listing[k]).substr(0, 3));
        if (!chassis) continue;
        if (bays.empty() || bays.back().chassis != chassis) {
            if (static_cast<int>(bays.size()) == kBays) break;
            bays.push_back({chassis, {}});
        }
        bays.back().rows.push_back(static_cast<int>(k));
    }
    return bays;
}

}  // namespace garage
