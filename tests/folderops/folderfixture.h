// A fixture folder of design files for the folder-operation tests: each design
// is written with bytes of its own (its mech name is its label), so that after
// any sequence of renames the test can tell which design bears which name and
// whether one was lost, doubled or overwritten. The folder is made current for
// the life of the fixture; the operations use bare names.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "mainwindow/folderops.h"
#include "mekscheme/designname.h"
#include "platform/fileops.h"
#include "support/tempfolder.h"

namespace foldertest {

// The fifteen chassis codes in the window's order.
extern const std::vector<std::string> kCodes;
bool isChassisCode(const std::string& code);

class DesignFolder {
public:
    DesignFolder();
    ~DesignFolder();

    const testsupport::TempFolder& temp() const { return temp_; }

    // Writes design `label` under `name` and remembers its bytes.
    void write(const std::string& name, const std::string& label);
    // Writes a file that is not one of the designs (an intruder); it is
    // remembered as a design too, so that losing it counts as well.
    void writeIntruder(const std::string& name, const std::string& label) { write(name, label); }
    // The design is gone on purpose (deleted by the program or the test).
    void forget(const std::string& label) { live_.erase(label); }

    // Name -> label of every file in the folder; "?" for bytes of no design.
    std::map<std::string, std::string> contents() const;
    // Label of the design that bears `name` now, or "" when there is no such file.
    std::string labelOf(const std::string& name) const;
    // The label's design is gone: its bytes are in no file.
    bool gone(const std::string& label) const;

    // The own designs as the window lists them: "?????usr.mek" grouped into bays
    // of consecutive names with a valid chassis code.
    std::vector<garage::BayRows> ownBays() const;
    garage::BayRows ownBay(const std::string& code) const;

    // Every remembered design is in the folder exactly once under a listed
    // ("usr.mek"/"plr.mek") or parked ("usr.xxx") name, and no file holds bytes
    // of no design. Returns "" or a description of what is wrong.
    std::string intact() const;
    // As intact(), and no design is parked.
    std::string allListed() const;

    const std::set<std::string>& live() const { return live_; }

private:
    testsupport::TempFolder temp_;
    std::string previous_;
    std::map<std::string, std::string> labelByBytes_;
    // Label by (inode, size, modification time): a file is read again only when one
    // of them differs, so a file written over is read again.
    mutable std::map<std::tuple<unsigned long, long, long, long>, std::string> labelByInode_;
    std::set<std::string> live_;
};

// Sets the rename hook for its lifetime and clears it at the end.
class HookGuard {
public:
    explicit HookGuard(platform::RenameHook hook) { platform::setRenameHook(std::move(hook)); }
    ~HookGuard() { platform::setRenameHook({}); }
    HookGuard(const HookGuard&) = delete;
    HookGuard& operator=(const HookGuard&) = delete;
};

// The words of `text` split at `sep`, trimmed, empty ones left out.
std::vector<std::string> words(const std::string& text, char sep = ' ');
// Writes "name:label name:label ..." into the folder.
void writeAll(DesignFolder& folder, const std::string& files);
// The folder as "name:label name:label ..." in name order.
std::string describe(const DesignFolder& folder);

// Sets or clears the immutable flag (chattr +i / -i). Returns 0 or the errno.
int setImmutable(const std::string& file, bool on);

}  // namespace foldertest
