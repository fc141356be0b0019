// The chassis lookup; see chassis.h.
#include "chassis.h"

namespace mekscheme {

const Chassis* findChassis(std::string_view code)
{
    for (const Chassis& row : kChassis)
        if (row.code == code) return &row;
    return nullptr;
}

}  // namespace mekscheme
