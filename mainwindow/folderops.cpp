// Optimize, Move, Add, Delete and the start-up recovery; see folderops.h.
// Every change of the folder is one platform::renameNoReplace or deleteFile, so a
// taken name makes a rename fail instead of replacing a design.
#include "folderops.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>

#include "mekscheme/designname.h"
#include "platform/fileops.h"

namespace garage {

using mekscheme::chassisCode;
using mekscheme::designNumber;
using mekscheme::kMaxNumber;
using mekscheme::ownDesignName;
using mekscheme::twoDigits;

namespace {

FolderResult renameFailure(const std::string& from, const std::string& to, const platform::FileResult& r)
{
    FolderResult f;
    f.ok = false;
    f.file = from;
    f.target = to;
    f.error = r.error;
    f.reason = r.reason;
    f.message = renameFailureText(from, to, r.reason);
    return f;
}

FolderResult refusal(const std::string& file, const std::string& reason, const std::string& message)
{
    FolderResult f;
    f.ok = false;
    f.file = file;
    f.reason = reason;
    f.message = message;
    return f;
}

void addLine(std::string& text, const std::string& line)
{
    if (line.empty()) return;
    if (!text.empty()) text += '\n';
    text += line;
}

FolderResult deleteFailure(const std::string& name, const platform::FileResult& r)
{
    FolderResult f;
    f.ok = false;
    f.file = name;
    f.error = r.error;
    f.reason = r.reason;
    f.message = deleteFailureText(name, r.reason);
    return f;
}

// Keeps the failure of `a` (the first one) and adds what `b` did, its notice
// and, if it failed too, its message.
void absorb(FolderResult& a, const FolderResult& b)
{
    a.done.insert(a.done.end(), b.done.begin(), b.done.end());
    addLine(a.notice, b.notice);
    if (b.ok) return;
    if (a.ok) {
        std::vector<Rename> done = std::move(a.done);
        std::string notice = std::move(a.notice);
        a = b;
        a.done = std::move(done);
        a.notice = std::move(notice);
    } else {
        a.message += "; " + b.message;
    }
}

// Runs renames in order and stops at the first failure.
FolderResult runRenames(const std::vector<Rename>& plan)
{
    FolderResult result;
    for (const Rename& r : plan) {
        const platform::FileResult fr = platform::renameNoReplace(r.from, r.to);
        if (!fr) {
            FolderResult f = renameFailure(r.from, r.to, fr);
            f.done = std::move(result.done);
            return f;
        }
        result.done.push_back(r);
    }
    return result;
}

// Orders one bay's renames so that none targets a name that a rename still to
// come would free: each waits for the rename of the row that bears its target.
void appendInOrder(const std::vector<Rename>& renames, std::vector<Rename>& out)
{
    std::map<std::string, std::size_t> bySource;
    for (std::size_t i = 0; i < renames.size(); ++i) bySource[renames[i].from] = i;
    enum State : unsigned char { Waiting, Visiting, Emitted };
    std::vector<State> state(renames.size(), Waiting);
    // Chains are followed with an explicit stack; a cycle cannot arise from rows
    // in ascending order, and if one did its rename would fail on the taken name.
    for (std::size_t start = 0; start < renames.size(); ++start) {
        std::vector<std::size_t> stack{start};
        while (!stack.empty()) {
            const std::size_t i = stack.back();
            if (state[i] == Emitted) {
                stack.pop_back();
                continue;
            }
            if (state[i] == Waiting) {
                state[i] = Visiting;
                const auto holder = bySource.find(renames[i].to);
                if (holder != bySource.end() && state[holder->second] == Waiting) {
                    stack.push_back(holder->second);
                    continue;
                }
            }
            state[i] = Emitted;
            out.push_back(renames[i]);
            stack.pop_back();
        }
    }
}

// The first free number of `code` from `first` to 99 for `from`: tries each name
// in turn, a taken one failing with EEXIST. Any other failure ends the search.
FolderResult renameToFreeNumber(const std::string& from, const std::string& code, int first)
{
    FolderResult result;
    for (int n = first; n <= kMaxNumber; ++n) {
        const std::string to = ownDesignName(code, n);
        const platform::FileResult fr = platform::renameNoReplace(from, to);
        if (fr) {
            result.done.push_back({from, to});
            result.name = to;
            return result;
        }
        if (fr.error != EEXIST) return renameFailure(from, to, fr);
    }
    const std::string numbers = "numbers " + twoDigits(first) + " to " + twoDigits(kMaxNumber);
    return refusal(from, numbers + " are all taken",
                   "Could not give " + from + " a design name: " + numbers + " of " + code + " are all taken");
}

}  // namespace

std::string renameFailureText(const std::string& from, const std::string& to, const std::string& reason)
{
    return "Could not rename " + from + " to " + to + ": " + reason;
}

std::string deleteFailureText(const std::string& name, const std::string& reason)
{
    return "Could not delete " + name + ": " + reason;
}

std::string otherNumberText(const std::string& parked, const std::string& own, const std::string& now)
{
    return "The design parked as " + parked + " could not get its name " + own +
           " back, which another file bears: it is now " + now;
}

// ---- Optimize ----------------------------------------------------------------

std::vector<Rename> planOptimize(const std::vector<BayRows>& bays)
{
    std::vector<Rename> plan;
    for (const BayRows& rows : bays) {
        std::vector<Rename> renames;
        std::set<std::string> kept;   // names that stay where they are
        for (std::size_t p = 0; p < rows.size(); ++p) {
            const std::string to = ownDesignName(chassisCode(rows[p]), static_cast<int>(p));
            if (p > static_cast<std::size_t>(kMaxNumber) || to == rows[p])
                kept.insert(rows[p]);
            else
                renames.push_back({rows[p], to});
        }
        // A rename onto a name that stays would fail: its row stays too.
        for (bool changed = true; changed;) {
            changed = false;
            for (auto it = renames.begin(); it != renames.end();) {
                if (kept.count(it->to)) {
                    kept.insert(it->from);
                    it = renames.erase(it);
                    changed = true;
                } else {
                    ++it;
                }
            }
        }
        appendInOrder(renames, plan);
    }
    return plan;
}

FolderResult optimize(const std::vector<BayRows>& bays)
{
    return runRenames(planOptimize(bays));
}

// ---- Move ----------------------------------------------------------------------

FolderResult startMove(const std::string& selectedfile)
{
    FolderResult result;
    if (selectedfile.empty()) return result;
    const std::string temp = mekscheme::parkedName(selectedfile);
    result = runRenames({{selectedfile, temp}});
    if (result) result.name = temp;
    return result;
}

std::optional<MovePlan> planMoveFinish(const BayRows& rows, int selpos, const std::string& moveorig,
                                       const std::string& movetemp)
{
    if (selpos < 0 || static_cast<std::size_t>(selpos) >= rows.size()) return std::nullopt;
    MovePlan plan;
    for (std::size_t p = rows.size(); p-- > static_cast<std::size_t>(selpos);) {
        const std::string& name = rows[p];
        if (name == moveorig) continue;
        const int next = designNumber(name) + 1;
        plan.shifts.push_back({name, ownDesignName(chassisCode(name), next)});
        if (next > plan.highest) plan.highest = next;
    }
    plan.place = {movetemp, ownDesignName(chassisCode(movetemp), designNumber(rows[selpos]))};
    return plan;
}

FolderResult finishMove(const BayRows& rows, int selpos, const std::string& moveorig,
                        const std::string& movetemp)
{
    const std::optional<MovePlan> plan = planMoveFinish(rows, selpos, moveorig, movetemp);
    if (!plan) return restoreParked(movetemp);   // no target row: the Move is called off

    if (plan->highest > kMaxNumber) {
        const std::string reason = "a design would get a number above " + twoDigits(kMaxNumber);
        FolderResult result = refusal(moveorig, reason,
                                      "Could not move " + moveorig + ": a design of " + chassisCode(moveorig) +
                                          " would get a number above " + twoDigits(kMaxNumber));
        absorb(result, restoreParked(movetemp));
        return result;
    }

    std::vector<Rename> all = plan->shifts;
    all.push_back(plan->place);
    FolderResult result = runRenames(all);
    if (result) return result;

    // Undo in reverse what was shifted, then give the parked design its name back.
    std::vector<Rename> made = result.done;
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        const platform::FileResult fr = platform::renameNoReplace(it->to, it->from);
        if (fr)
            result.done.push_back({it->to, it->from});
        else
            result.message += "; " + renameFailureText(it->to, it->from, fr.reason);
    }
    absorb(result, restoreParked(movetemp));
    return result;
}

// ---- Add and Delete ------------------------------------------------------------

FolderResult addDesign(const std::string& selectedfile)
{
    FolderResult result;
    if (selectedfile.empty()) return result;
    const std::string code = chassisCode(selectedfile);
    result = renameToFreeNumber(selectedfile, code, mekscheme::kAddNumber);
    if (!result && result.error == 0)
        result.message = "Could not add " + selectedfile + ": numbers " + twoDigits(mekscheme::kAddNumber) + " to " +
                         twoDigits(kMaxNumber) + " of " + code + " are all taken";
    return result;
}

FolderResult deleteDesign(const std::string& name)
{
    FolderResult result;
    if (name.empty()) return result;
    const platform::FileResult fr = platform::deleteFile(name);
    return fr ? result : deleteFailure(name, fr);
}

// ---- What an earlier run left ----------------------------------------------------

FolderResult restoreParked(const std::string& parked)
{
    const std::string own = mekscheme::unparkedName(parked);
    const platform::FileResult fr = platform::renameNoReplace(parked, own);
    FolderResult result;
    if (fr) {
        result.done.push_back({parked, own});
        result.name = own;
        return result;
    }
    if (fr.error != EEXIST) return renameFailure(parked, own, fr);

    // Both names on one file: a rename by link and unlink was cut off between
    // the two. Dropping the parked name finishes it.
    const std::optional<platform::FileId> parkedId = platform::fileId(parked);
    if (parkedId && parkedId == platform::fileId(own)) {
        const platform::FileResult removed = platform::deleteFile(parked);
        if (!removed) return deleteFailure(parked, removed);
        result.name = own;
        return result;
    }

    result = renameToFreeNumber(parked, chassisCode(parked), 0);
    if (result) result.notice = otherNumberText(parked, own, result.name);
    return result;
}

namespace {

// In one listing, every name of a chassis that is the same file as an earlier
// name of that chassis is removed; the file stays under the earlier name.
// Of the names of one chassis that are one file, the first in listing order
// stays. Only names whose serial another listed name shares are looked up.
// Sets `removedAny` when it removed a name.
FolderResult removeSecondNames(const std::vector<platform::ListedFile>& listed, bool& removedAny)
{
    FolderResult result;
    std::vector<unsigned long long> serials;
    serials.reserve(listed.size());
    for (const platform::ListedFile& f : listed) serials.push_back(f.serial);
    std::sort(serials.begin(), serials.end());
    const auto shared = [&](unsigned long long serial) {
        const auto [first, last] = std::equal_range(serials.begin(), serials.end(), serial);
        return last - first > 1;
    };
    std::map<std::pair<std::string, platform::FileId>, std::string> firstName;
    for (const platform::ListedFile& f : listed) {
        if (!mekscheme::hasChassisCode(f.name) || !shared(f.serial)) continue;  // in no bay, or one name alone
        const std::optional<platform::FileId> id = platform::fileId(f.name);
        if (!id || firstName.try_emplace({chassisCode(f.name), *id}, f.name).second) continue;
        const platform::FileResult removed = platform::deleteFile(f.name);
        removedAny = removedAny || removed;
        if (!removed) absorb(result, deleteFailure(f.name, removed));
    }
    return result;
}

}  // namespace

FolderResult recoverAtStart(std::optional<FolderListing>* listing)
{
    FolderResult result;
    // One pass over the folder; a second only when parked designs got names back.
    const std::vector<std::string> patterns{std::string(mekscheme::kParkedPattern), std::string(mekscheme::kOwnPattern),
                                            std::string(mekscheme::kOpponentsPattern)};
    platform::FileResult read;
    std::vector<std::vector<platform::ListedFile>> listed = platform::listFolder(patterns, &read);
    bool restored = false;
    for (const platform::ListedFile& parked : listed[0])
        if (mekscheme::hasChassisCode(parked.name)) {
            absorb(result, restoreParked(parked.name));
            restored = true;
        }
    if (restored) listed = platform::listFolder(patterns, &read);
    bool removedAny = false;
    absorb(result, removeSecondNames(listed[1], removedAny));
    absorb(result, removeSecondNames(listed[2], removedAny));

    if (listing) {
        listing->reset();
        if (read && !removedAny)
            *listing = FolderListing{platform::namesOf(std::move(listed[1])), platform::namesOf(std::move(listed[2]))};
    }
    return result;
}

}  // namespace garage
