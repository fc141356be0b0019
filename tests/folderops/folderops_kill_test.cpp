// The program killed in the middle of renaming: a child process runs Optimize,
// or a Move finish and the Optimize after it, and is killed (SIGKILL, from the
// rename hook) just before its k-th rename, for every k. Afterwards every
// design's bytes are in the folder exactly once, and the recovery that the next
// start runs leaves every design under a design name.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "folderfixture.h"

using foldertest::DesignFolder;
using garage::BayRows;

namespace {

struct KillCase {
    const char* name;
    const char* files;        // "name:label ..."
    const char* moved;        // "" for Optimize alone
    const char* clicked;
};
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

const KillCase kKillCases[] = {
    {"Optimize", "drw02usr.mek:A drw05usr.mek:B drw09usr.mek:C frm01usr.mek:D frm03usr.mek:E "
                 "grg!!usr.mek:F grg00usr.mek:G grg04usr.mek:H whm00plr.mek:P",
     "", ""},
    {"MoveDown", "frm00usr.mek:A frm01usr.mek:B frm02usr.mek:C frm03usr.mek:D frm04usr.mek:E", "frm01usr.mek",
     "frm03usr.mek"},
    // The shift of A takes B's own name while B is parked.
    {"MoveUpOntoTheOwnName", "frm00usr.mek:A frm01usr.mek:B frm02usr.mek:C frm05usr.mek:D", "frm01usr.mek",
     "frm00usr.mek"},
};

class KillMidway : public ::testing::TestWithParam<KillCase> {};

// Runs `work` in a child killed before its k-th rename; true when the child
// finished before that rename came.
bool runKilledAt(long k, const std::function<void()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        platform::setRenameHook([k](long index, const std::string&, const std::string&) {
            if (index == k) ::kill(::getpid(), SIGKILL);
            return 0;
        });
        work();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended with status " << status;
    return false;
}

}  // namespace

TEST_P(KillMidway, EveryDesignSurvivesAndTheNextStartRecoversIt)
{
    const KillCase& c = GetParam();
    bool finished = false;
    for (long k = 1; !finished && k < 200; ++k) {
        DesignFolder folder;
        foldertest::writeAll(folder, c.files);

        const std::string moved = c.moved;
        const BayRows rows = moved.empty() ? BayRows{} : folder.ownBay(moved.substr(0, 3));
        if (!moved.empty()) {
            ASSERT_TRUE(garage::startMove(moved).ok);
        }

        finished = runKilledAt(k, [&] {
            if (!moved.empty()) {
                const int selpos =
                    static_cast<int>(std::find(rows.begin(), rows.end(), std::string(c.clicked)) - rows.begin());
                if (!garage::finishMove(rows, selpos, moved, mekscheme::parkedName(moved))) ::_exit(2);
            }
            if (!garage::optimize(folder.ownBays())) ::_exit(3);
        });

        EXPECT_EQ(folder.intact(), "") << "killed before rename " << k;
        const garage::FolderResult r = garage::recoverAtStart();
        EXPECT_TRUE(r.ok) << r.message;
        EXPECT_EQ(folder.allListed(), "") << "after recovery, killed before rename " << k;
        if (finished) {
            EXPECT_GT(k, 1) << "the work made no rename";
        }
    }
    EXPECT_TRUE(finished);
}

INSTANTIATE_TEST_SUITE_P(FolderOps, KillMidway, ::testing::ValuesIn(kKillCases),
                         [](const auto& info) { return std::string(info.param.name); });
