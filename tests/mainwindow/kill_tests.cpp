// The main window killed in the middle of its renames: a child process (this
// test binary, in the KillChild role) runs Optimize or a Move finish through
// the real window and is killed with SIGKILL just before its k-th rename, for
// every k. Afterwards every design's bytes are in the folder exactly once, and
// the next start lists every design under a design name.
#include "garagefixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <csignal>
#include <cstdlib>
#include <set>

using testsupport::GarageTest;

namespace {

const std::vector<std::string> kFolder = {"frm01usr.mek", "frm03usr.mek", "frm04usr.mek", "frm07usr.mek",
                                          "frm09usr.mek", "mdg02usr.mek", "mdg05usr.mek", "tbr00plr.mek"};

// The child's part: only when the parent starts this binary for it.
TEST_F(GarageTest, KillChild)
{
    const char* at = std::getenv("TOLVANE_KILL_AT");
    const char* dir = std::getenv("TOLVANE_KILL_FOLDER");
    const char* mode = std::getenv("TOLVANE_KILL_MODE");
    if (!at || !dir || !mode) GTEST_SKIP() << "runs only as the child of KilledMidway";
    platform::setProgramFolder(dir);
    garage = std::make_unique<garage::Garage>();
    garage->Show();
    garage::Garage& g = *garage;
    const long k = std::atol(at);
    const auto killAt = [k](long index, const std::string&, const std::string&) {
        if (index == k) std::raise(SIGKILL);
        return 0;
    };
    if (std::string(mode) == "optimize") {
        platform::setRenameHook(killAt);
        g.Command1_Click();
    } else {
        g.List1[0].setListIndex(1);  // frm03usr.mek
        g.List1_MouseUp(0, 1, 0, 0, 0);
        g.Command2_Click();
        platform::setRenameHook(killAt);
        g.List1[0].setListIndex(3);  // before frm07usr.mek
        g.List1_MouseUp(0, 1, 0, 0, 0);
    }
    platform::setRenameHook({});
}

struct KillCase {
    const char* mode;
};

class KilledMidway : public GarageTest, public ::testing::WithParamInterface<KillCase> {
protected:
    void writeFolder()
    {
        for (const auto& f : folder.files()) std::filesystem::remove(folder / f);
        for (const auto& f : kFolder) design(f);
    }
};

TEST_P(KilledMidway, LosesNoDesignAndTheNextStartListsThemAll)
{
    bool finished = false;
    int kills = 0;
    for (long k = 1; !finished && k < 40; ++k) {
        SCOPED_TRACE(std::string(GetParam().mode) + ", killed before rename " + std::to_string(k));
        writeFolder();
        const std::multiset<std::string> before = folderContents();

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TOLVANE_KILL_AT", QString::number(k));
        env.insert("TOLVANE_KILL_FOLDER", QString::fromStdString(folder.path().string()));
        env.insert("TOLVANE_KILL_MODE", GetParam().mode);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=GarageTest.KillChild"});
        ASSERT_TRUE(child.waitForFinished(60000));
        // A child that was not killed ran to its end: every k has been tried.
        finished = child.exitStatus() == QProcess::NormalExit;
        if (finished) {
            ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
        } else {
            ++kills;
        }

        ASSERT_EQ(folderContents(), before) << "a design was lost or doubled";
        garage::Garage& g = load();  // the next start
        ASSERT_EQ(folderContents(), before);
        int listed = 0;
        for (const auto& list : g.List1) listed += list.ListCount();
        int own = 0;
        for (const auto& f : folder.files()) {
            EXPECT_TRUE(f.ends_with(".mek")) << f;
            own += f.ends_with("usr.mek");
        }
        EXPECT_EQ(listed, own);
        garage.reset();
    }
    EXPECT_TRUE(finished) << "the run never ended by itself";
    EXPECT_GE(kills, 5) << "the operation was killed at too few renames to mean anything";
}

INSTANTIATE_TEST_SUITE_P(Operations, KilledMidway, ::testing::Values(KillCase{"optimize"}, KillCase{"move"}),
                         [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
