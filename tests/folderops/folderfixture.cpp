#include "folderfixture.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <stdexcept>

#include "mekfixture.h"

namespace foldertest {

const std::vector<std::string> kCodes = {"drw", "frm", "grg", "hlb", "jnr", "ktf", "mdg", "mrd",
                                         "nva", "rfl", "smn", "stm", "tbr", "whk", "whm"};

bool isChassisCode(const std::string& code)
{
    return std::find(kCodes.begin(), kCodes.end(), code) != kCodes.end();
}

namespace {

std::string key(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

DesignFolder::DesignFolder()
{
    char buf[4096];
    if (::getcwd(buf, sizeof buf)) previous_ = buf;
    if (::chdir(temp_.path().c_str()) != 0) throw std::runtime_error("cannot enter the fixture folder");
}

DesignFolder::~DesignFolder()
{
    // Leave no immutable file behind, or the folder could not be removed.
    for (const std::string& name : temp_.files()) setImmutable(name, false);
    if (!previous_.empty()) {
        [[maybe_unused]] const int rc = ::chdir(previous_.c_str());
    }
}

void DesignFolder::write(const std::string& name, const std::string& label)
{
    const mekfixture::Design d = mekfixture::sample(label);
    const std::vector<std::uint8_t> bytes = d.bytes();
    if (labelByBytes_.count(key(bytes))) throw std::logic_error("two designs with the same bytes: " + label);
    mekfixture::writeBytes(temp_ / name, bytes);
    labelByBytes_[key(bytes)] = label;
    live_.insert(label);
}

std::map<std::string, std::string> DesignFolder::contents() const
{
    std::map<std::string, std::string> out;
    for (const std::string& name : temp_.files()) {
        struct stat st {};
        if (::stat(name.c_str(), &st) != 0) continue;
        const auto id = std::make_tuple(static_cast<unsigned long>(st.st_ino), static_cast<long>(st.st_size),
                                        static_cast<long>(st.st_mtim.tv_sec), static_cast<long>(st.st_mtim.tv_nsec));
        auto cached = labelByInode_.find(id);
        if (cached == labelByInode_.end()) {
            const auto it = labelByBytes_.find(key(mekfixture::readBytes(temp_ / name)));
            cached = labelByInode_.emplace(id, it == labelByBytes_.end() ? "?" : it->second).first;
        }
        out[name] = cached->second;
    }
    return out;
}

std::string DesignFolder::labelOf(const std::string& name) const
{
    const auto c = contents();
    const auto it = c.find(name);
    return it == c.end() ? "" : it->second;
}

bool DesignFolder::gone(const std::string& label) const
{
    for (const auto& [name, l] : contents())
        if (l == label) return false;
    return true;
}

std::vector<garage::BayRows> DesignFolder::ownBays() const
{
    std::vector<garage::BayRows> bays;
    std::string open;
    for (const std::string& name : platform::listFiles("?????usr.mek")) {
        const std::string code = name.substr(0, 3);
        if (!isChassisCode(code)) continue;
        if (bays.empty() || code != open) {
            bays.emplace_back();
            open = code;
        }
        bays.back().push_back(name);
    }
    return bays;
}

garage::BayRows DesignFolder::ownBay(const std::string& code) const
{
    for (const garage::BayRows& rows : ownBays())
        if (rows.front().substr(0, 3) == code) return rows;
    return {};
}

std::string DesignFolder::intact() const
{
    std::map<std::string, int> seen;
    std::string wrong;
    for (const auto& [name, label] : contents()) {
        if (label == "?") {
            wrong += name + " holds bytes of no design; ";
            continue;
        }
        if (!endsWith(name, "usr.mek") && !endsWith(name, "plr.mek") && !endsWith(name, "usr.xxx"))
            wrong += label + " bears the unlisted name " + name + "; ";
        if (name.size() != 12) wrong += label + " bears the name " + name + " of the wrong length; ";
        ++seen[label];
    }
    for (const std::string& label : live_)
        if (seen[label] != 1) wrong += label + " is there " + std::to_string(seen[label]) + " times; ";
    for (const auto& [label, n] : seen)
        if (!live_.count(label)) wrong += label + " was deleted but is there; ";
    return wrong;
}

std::string DesignFolder::allListed() const
{
    std::string wrong = intact();
    for (const auto& [name, label] : contents())
        if (endsWith(name, "usr.xxx")) wrong += label + " is still parked as " + name + "; ";
    return wrong;
}

std::vector<std::string> words(const std::string& text, char sep)
{
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string w;
    while (std::getline(in, w, sep)) {
        while (!w.empty() && w.front() == ' ') w.erase(w.begin());
        while (!w.empty() && w.back() == ' ') w.pop_back();
        if (!w.empty()) out.push_back(w);
    }
    return out;
}

void writeAll(DesignFolder& folder, const std::string& files)
{
    for (const std::string& w : words(files)) {
        const auto colon = w.find(':');
        folder.write(w.substr(0, colon), w.substr(colon + 1));
    }
}

std::string describe(const DesignFolder& folder)
{
    std::string out;
    for (const auto& [name, label] : folder.contents()) out += (out.empty() ? "" : " ") + name + ":" + label;
    return out;
}

int setImmutable(const std::string& file, bool on)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return errno;
    int flags = 0;
    int err = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        err = errno;
    } else {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) err = errno;
    }
    ::close(fd);
    return err;
}

}  // namespace foldertest
