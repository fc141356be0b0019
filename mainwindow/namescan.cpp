// The main window's read of a design's last bytes and its name scan; see namescan.h.
#include "namescan.h"

namespace garage {

NameRead readNameBytes(const std::string& openname, platform::OFSTRUCT& mekof, NameBuffer& mekbuf)
{
    NameRead r;
    // Read-only: a design the player may not change still shows its name.
    r.hmek = platform::OpenFile(openname, mekof, platform::OF_READ);
    // A design is at most 1,000 bytes, so one read of that many takes all of
    // it; only a file that fills the buffer is asked for its size, and of a
    // longer one the last 1,000 bytes are read, since the name stands at the end.
    r.bytesread = platform::_lread(r.hmek, mekbuf.data(), kNameBufferSize);
    r.meksize = r.bytesread;
    if (r.bytesread == kNameBufferSize) {
        r.meksize = platform::GetFileSize(r.hmek, nullptr);
        if ((r.meksize < 0 || r.meksize > kNameBufferSize) && platform::_llseek(r.hmek, -kNameBufferSize, 2) >= 0)
            r.bytesread = platform::_lread(r.hmek, mekbuf.data(), kNameBufferSize);
    }
    platform::CloseHandle(r.hmek);
    return r;
}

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
