// Random folders and random sequences of the window's folder operations, with
// faults injected at random renames: after every step each design that was not
// deleted is in the folder exactly once (by its bytes), under a listed or the
// parked name, nothing was overwritten, and an injected fault never comes back
// as success. Fixed seeds; the run is bounded in steps and time.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>

#include "folderfixture.h"

using foldertest::DesignFolder;
using garage::BayRows;
using garage::FolderResult;

namespace {

class RandomRun {
public:
    explicit RandomRun(unsigned seed) : rng_(seed), seed_(seed) {}

    void makeFolder()
    {
        std::vector<std::string> codes = foldertest::kCodes;
        std::shuffle(codes.begin(), codes.end(), rng_);
        const int chassis = pick(1, 4);
        for (int c = 0; c < chassis; ++c) {
            const bool many = pick(0, 5) == 0;
            writeStems(codes[c], "usr.mek", many ? pick(90, 115) : pick(1, 25));
            if (pick(0, 1)) writeStems(codes[c], "plr.mek", pick(1, 4));
        }
        if (pick(0, 3) == 0) writeStems("abc", "usr.mek", 2);              // no chassis: never listed
        if (pick(0, 3) == 0) writeStems(codes[0], "usr.xxx", 1);           // left parked by an earlier run
    }

    // One random step; "" or what went wrong.
    std::string step()
    {
        faultChance_ = pick(0, 2) == 0 ? 0.0 : 0.12;
        injected_ = 0;
        platform::setRenameHook([this](long, const std::string&, const std::string&) {
            if (std::uniform_real_distribution<double>(0, 1)(rng_) >= faultChance_) return 0;
            static const int kFaults[] = {EIO, EPERM, EACCES, EBUSY, EROFS};
            ++injected_;
            return kFaults[pick(0, 4)];
        });
        std::string wrong;
        switch (pick(0, 9)) {
        case 0: case 1: wrong = doOptimize("optimize"); break;
        case 2: case 3: case 4: wrong = doMove(); break;
        case 5: wrong = doAdd(); break;
        case 6: wrong = doDelete(); break;
        case 7: wrong = check("recover", garage::recoverAtStart()); break;
        case 8: wrong = doIntruder(); break;
        case 9: wrong = doVanish(); break;
        }
        platform::setRenameHook({});
        return wrong;
    }

    unsigned seed() const { return seed_; }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    std::string label() { return "d" + std::to_string(seed_) + "-" + std::to_string(next_++); }

    static bool exists(const std::string& name) { return ::access(name.c_str(), F_OK) == 0; }

    // Two characters for the number's place: mostly digits, sometimes odd ones
    // (non-digits, and characters that sort before "0").
    std::string stem()
    {
        static const std::string kOdd = "!-_ax1z";
        if (pick(0, 6)) return mekscheme::twoDigits(pick(0, 99));
        std::string s(2, ' ');
        s[0] = pick(0, 1) ? kOdd[static_cast<std::size_t>(pick(0, 6))] : static_cast<char>('0' + pick(0, 9));
        s[1] = kOdd[static_cast<std::size_t>(pick(0, 6))];
        return s;
    }

    void writeStems(const std::string& code, const std::string& tag, int count)
    {
        for (int tries = 0; count > 0 && tries < 1000; ++tries) {
            const std::string name = code + stem() + tag;
            if (exists(name)) continue;
            folder_.write(name, label());
            --count;
        }
    }

    std::string check(const std::string& what, const FolderResult& r)
    {
        std::string wrong = folder_.intact();
        if (injected_ > 0 && r.ok) wrong += "an injected fault was reported as success; ";
        if (!r.ok && r.message.empty()) wrong += "a failure without a message; ";
        return wrong.empty() ? "" : what + ": " + wrong;
    }

    std::string doOptimize(const std::string& what) { return check(what, garage::optimize(folder_.ownBays())); }

    std::string doMove()
    {
        const std::vector<BayRows> bays = folder_.ownBays();
        if (bays.empty()) return "";
        const BayRows rows = bays[static_cast<std::size_t>(pick(0, static_cast<int>(bays.size()) - 1))];
        const std::string selected = rows[static_cast<std::size_t>(pick(0, static_cast<int>(rows.size()) - 1))];
        const FolderResult start = garage::startMove(selected);
        if (std::string w = check("move start", start); !w.empty()) return w;
        if (!start) return "";
        injected_ = 0;
        // The target click: a row of the bay, sometimes none.
        const int selpos = pick(0, 9) == 0 ? -1 : pick(0, static_cast<int>(rows.size()) - 1);
        const FolderResult finish =
            garage::finishMove(rows, selpos, mekscheme::moveBase(selected) + "usr.mek", start.name);
        if (std::string w = check("move finish", finish); !w.empty()) return w;
        injected_ = 0;
        // The window rebuilds; after a finish it runs Optimize.
        return finish ? doOptimize("optimize after move") : "";
    }

    std::string doAdd()
    {
        const std::vector<std::string> theirs = platform::listFiles("?????plr.mek");
        if (theirs.empty()) return "";
        const FolderResult r = garage::addDesign(theirs[static_cast<std::size_t>(pick(0, static_cast<int>(theirs.size()) - 1))]);
        if (std::string w = check("add", r); !w.empty()) return w;
        injected_ = 0;
        return r ? doOptimize("optimize after add") : "";
    }

    std::string doDelete()
    {
        std::vector<std::string> names = platform::listFiles("?????usr.mek");
        for (const std::string& n : platform::listFiles("?????plr.mek")) names.push_back(n);
        if (names.empty()) return "";
        const std::string name = names[static_cast<std::size_t>(pick(0, static_cast<int>(names.size()) - 1))];
        const std::string victim = folder_.labelOf(name);
        const FolderResult r = garage::deleteDesign(name);
        if (r) folder_.forget(victim);
        return check("delete", r);
    }

    // Someone else drops a design at a name the operations may want.
    std::string doIntruder()
    {
        const std::vector<BayRows> bays = folder_.ownBays();
        const std::string code = bays.empty() ? "frm" : bays.front().front().substr(0, 3);
        const std::string name = mekscheme::ownDesignName(code, pick(0, 10));
        if (!exists(name)) folder_.writeIntruder(name, label());
        return folder_.intact();
    }

    // Someone else removes a design.
    std::string doVanish()
    {
        const std::vector<std::string> names = platform::listFiles("?????usr.mek");
        if (names.empty() || pick(0, 2)) return "";
        const std::string name = names[static_cast<std::size_t>(pick(0, static_cast<int>(names.size()) - 1))];
        const std::string victim = folder_.labelOf(name);
        if (::unlink(name.c_str()) == 0) folder_.forget(victim);
        return folder_.intact();
    }

    DesignFolder folder_;
    std::mt19937 rng_;
    unsigned seed_;
    int next_ = 0;
    double faultChance_ = 0;
    int injected_ = 0;
};

}  // namespace

TEST(FolderOpsRandom, NoDesignIsEverLostOrOverwritten)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    for (unsigned seed = 1; seed <= 40 && std::chrono::steady_clock::now() < deadline; ++seed) {
        RandomRun run(seed);
        run.makeFolder();
        for (int s = 0; s < 50; ++s) {
            const std::string wrong = run.step();
            ASSERT_EQ(wrong, "") << "seed " << seed << ", step " << s;
        }
    }
}
