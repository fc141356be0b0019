// The design-file names; see designname.h.
#include "designname.h"

#include "mekscheme/chassis.h"

namespace mekscheme {

std::string chassisCode(std::string_view name)
{
    return std::string(name.substr(0, 3));
}

bool hasChassisCode(std::string_view name)
{
    return findChassis(name.substr(0, 3)) != nullptr;
}

int designNumber(std::string_view name)
{
    int number = 0;
    for (std::size_t i = 3; i < 5 && i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') break;
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

std::string twoDigits(int number)
{
    std::string s = std::to_string(number);
    return s.size() < 2 ? std::string(2 - s.size(), '0') + s : s;
}

std::string ownDesignName(std::string_view code, int number)
{
    std::string name(code);
    name += twoDigits(number);
    name += kOwnTag;
    return name;
}

std::string moveBase(std::string_view name)
{
    return std::string(name.substr(0, 5));
}

std::string parkedName(std::string_view name)
{
    return moveBase(name) + std::string(kParkedTag);
}

std::string unparkedName(std::string_view parked)
{
    return moveBase(parked) + std::string(kOwnTag);
}

}  // namespace mekscheme
