// The main window played at random: random folders (odd names among them) and
// random runs of selections, view and display switches, Optimize, Move, Add and
// Delete, with failures injected at random renames and deletes. After every
// step each design that was not deleted is in the folder exactly once, nothing
// was overwritten, the bays list exactly what the folder holds, and no injected
// failure passed without a message.
#include "garagefixture.h"
#include "mekscheme/chassis.h"

#include <QTest>
#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <set>

using testsupport::GarageTest;
namespace fs = std::filesystem;

namespace {

class RandomPlay : public GarageTest, public ::testing::WithParamInterface<unsigned> {
protected:
    void TearDown() override
    {
        platform::setRenameHook({});
        GarageTest::TearDown();
    }

    void writeRandomFolder(std::mt19937& rng)
    {
        const char* codes[] = {"frm", "mdg", "tbr", "drw", "abc"};
        const char* odd[] = {"x1", "-5", "9z", "ab", " 3"};
        std::uniform_int_distribution<int> pct(0, 99);
        std::set<std::string> names;
        for (const char* code : codes) {
            const int own = std::uniform_int_distribution<int>(0, 12)(rng);
            for (int i = 0; i < own; ++i) {
                char num[3];
                std::snprintf(num, sizeof num, "%02d", std::uniform_int_distribution<int>(0, 97)(rng));
                names.insert(std::string(code) + (pct(rng) < 8 ? odd[pct(rng) % 5] : num) + "usr.mek");
            }
            const int theirs = std::uniform_int_distribution<int>(0, 4)(rng);
            for (int i = 0; i < theirs; ++i) {
                char num[3];
                std::snprintf(num, sizeof num, "%02d", std::uniform_int_distribution<int>(0, 99)(rng));
                names.insert(std::string(code) + num + "plr.mek");
            }
        }
        int n = 0;
        for (const auto& name : names) {
            mekfixture::Design d = mekfixture::sample("Design " + std::to_string(n++));
            d.weapons = static_cast<std::uint8_t>(n);  // bytes of its own, also past 255 designs
            d.ammo = static_cast<std::uint8_t>(n >> 8);
            mekfixture::writeDesign(folder / name, d);
        }
    }

    // The names the current view should list, by the bays' rule.
    std::vector<std::string> listedNow() const
    {
        std::vector<std::string> out;
        const std::string tag = garage->opponents ? "plr.mek" : "usr.mek";
        for (const auto& f : folder.files())
            if (f.size() == 12 && f.ends_with(tag) && mekscheme::findChassis(f.substr(0, 3))) out.push_back(f);
        return out;
    }

    std::vector<std::string> listedInBays() const
    {
        std::vector<std::string> out;
        for (const auto& list : garage->List1)
            for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i).toStdString());
        return out;
    }

    void clickRow(garage::Garage& g, int bay, int row)
    {
        platform::ListBox& list = g.viewmode == 0 ? g.list2[bay] : g.List1[bay];
        QWidget* v = list.viewport();
        const QPoint at = row >= 0 && row < list.ListCount() ? list.rowRect(row).center() : QPoint(3, v->height() - 2);
        QTest::mouseClick(v, Qt::LeftButton, {}, at);
    }
};

TEST_P(RandomPlay, NoDesignIsEverLostOrOverwrittenAndNoFailurePassesSilently)
{
    std::mt19937 rng(GetParam());
    writeRandomFolder(rng);
    std::multiset<std::string> live = folderContents();

    int injected = 0;
    std::uniform_int_distribution<int> pct(0, 99);
    platform::setRenameHook([&](long, const std::string&, const std::string&) {
        if (pct(rng) >= 6) return 0;
        ++injected;
        return EIO;
    });
    garage::Garage& g = load();
    // A design may stay parked only where a failure was injected into the very
    // renames that would give it its name back; the next start restores it.
    std::set<std::string> leftParked;

    for (int stepNo = 0; stepNo < 40; ++stepNo) {
        const int before = injected;
        const std::size_t boxesBefore = boxes.size();
        std::string deleting;
        int usedBays = 0;
        while (usedBays < garage::kBays && g.List1[usedBays].ListCount() > 0) ++usedBays;
        const int action = pct(rng);
        std::string what;
        if (g.movemode == 1) {
            // The target of a pending Move: a row of its bay, or none.
            const int rows = g.List1[g.selbay].ListCount();
            const int row = pct(rng) < 10 ? -1 : std::uniform_int_distribution<int>(0, std::max(0, rows - 1))(rng);
            what = "move target row " + std::to_string(row);
            clickRow(g, g.selbay, row);
        } else if (action < 35 && usedBays > 0) {
            const int bay = std::uniform_int_distribution<int>(0, usedBays - 1)(rng);
            const int row = pct(rng) < 8 ? -1 : std::uniform_int_distribution<int>(0, g.List1[bay].ListCount() - 1)(rng);
            what = "select bay " + std::to_string(bay) + " row " + std::to_string(row);
            clickRow(g, bay, row);
        } else if (action < 45) {
            what = "view toggle";
            g.Command5_Click();
        } else if (action < 52) {
            what = "display";
            g.display_Click(g.viewmode == 0 ? 0 : 1);
        } else if (action < 67) {
            what = g.Command1.Caption().toStdString();
            if (g.Command1.Enabled()) g.Command1_Click();
        } else if (action < 82) {
            what = "move start " + app::selectedfile.toStdString();
            if (g.Command2.Enabled()) g.Command2_Click();
        } else {
            answer = pct(rng) < 60 ? platform::vbYes : platform::vbNo;
            deleting = app::selectedfile.toStdString();
            what = "delete " + deleting + (answer == platform::vbYes ? " yes" : " no");
            if (!deleting.empty() && fs::exists(folder / deleting)) {
                const auto b = mekfixture::readBytes(folder / deleting);
                deleting.assign(b.begin(), b.end());
            } else {
                deleting.clear();
            }
            if (g.Command6.Enabled()) g.Command6_Click();
        }
        SCOPED_TRACE("seed " + std::to_string(GetParam()) + " step " + std::to_string(stepNo) + ": " + what);

        std::multiset<std::string> now = folderContents();
        if (!deleting.empty() && answer == platform::vbYes && now.count(deleting) == 0) live.erase(live.find(deleting));
        ASSERT_EQ(now, live) << "a design was lost, doubled or overwritten";
        if (injected > before) {
            std::size_t failures = 0;
            for (std::size_t i = boxesBefore; i < boxes.size(); ++i)
                if (boxes[i].title != "Mech delete") ++failures;
            EXPECT_GE(failures, 1u) << "an injected failure passed without a message";
        }
        if (g.movemode == 0) {
            EXPECT_EQ(listedInBays(), listedNow());
            for (const auto& f : folder.files()) {
                if (!f.ends_with(".xxx") || leftParked.count(f)) continue;
                EXPECT_GT(injected, before) << f << " left parked without a failure";
                leftParked.insert(f);
            }
        }
    }
    // Closing with a Move pending gives the parked design a listed name back,
    // and the next start lists every design under a design name.
    platform::setRenameHook({});
    g.window()->close();
    ASSERT_EQ(folderContents(), live);
    garage::Garage& next = load();
    ASSERT_EQ(folderContents(), live);
    for (const auto& f : folder.files()) EXPECT_FALSE(f.ends_with(".xxx")) << f;
    (void)next;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Range(1u, 25u));

}  // namespace
