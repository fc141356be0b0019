#include "namescan.h"

namespace garage {

std::string scanMechName(const std::uint8_t* buffer, std::int32_t bytesread)
{
    // Collected back to front into the tail of a small array, then copied out.
    char name[kMaxNameLength];
    int namelen = 1;  // 1 + characters collected
    for (std::int32_t scanpos = bytesread; scanpos >= 1; --scanpos) {
        const std::uint8_t b = buffer[scanpos - 1];
        if (b >= 32 && b <= 126 && namelen < kMaxNameLength + 1) {
            ++namelen;
            name[kMaxNameLength - (namelen - 1)] = static_cast<char>(b);
        }
        if ((namelen > 1 && b < 32) || b > 126) break;
    }
    const int len = namelen - 1;
    return std::string(name + kMaxNameLength - len, static_cast<std::size_t>(len));
}

}  // namespace garage
