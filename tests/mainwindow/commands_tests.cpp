// The main window's commands on real widgets: selection across bays, the view
// and display toggles, the button and menu states of every event, and the
// folder operations with their failures, on fixture folders.
#include "garagefixture.h"
#include "mainwindow/folderops.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>

using testsupport::GarageTest;
namespace fs = std::filesystem;

namespace {

// A form that stands in for the details, help and About windows.
class StubForm : public platform::Form {
public:
    StubForm() : Form(platform::FormDesign{.caption = "stub", .width = 1500, .height = 1500}) {}
    int loads = 0;
    bool refuse = false;  // unloads itself while loading, as a window that cannot open does

protected:
    void createControls() override {}
    void Form_Load() override
    {
        ++loads;
        if (refuse) Unload();
    }
};

// Presses and releases a mouse button over row `row` of a list, or below its
// rows when `row` is -1.
void clickRow(const platform::ListBox& list, int row, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget* v = list.viewport();
    ASSERT_NE(v, nullptr);
    const QPoint at = row >= 0 ? list.rowRect(row).center() : QPoint(4, v->height() - 3);
    QTest::mouseClick(v, button, {}, at);
}

class Commands : public GarageTest {
public:
    void setAnswer(int a) { answer = a; }

protected:
    void SetUp() override
    {
        GarageTest::SetUp();
        platform::setRenameHook({});
    }
    void TearDown() override
    {
        platform::setRenameHook({});
        GarageTest::TearDown();
    }
    // The visible list of bay b.
    platform::ListBox& shown(int b) { return garage->viewmode == 0 ? garage->list2[b] : garage->List1[b]; }
    std::string bytesOf(const std::string& file) const
    {
        auto b = mekfixture::readBytes(folder / file);
        return {b.begin(), b.end()};
    }
};

// ---------------------------------------------------------------------------
// Selection

TEST_F(Commands, SelectionMovesAcrossBaysAndStoresTheFileName)
{
    designs({"drw00usr.mek", "frm00usr.mek", "grg00usr.mek", "hlb00usr.mek", "hlb01usr.mek", "hlb02usr.mek"});
    garage::Garage& g = load();
    clickRow(shown(0), 0);
    ASSERT_EQ(g.list2[0].ListIndex(), 0);
    clickRow(shown(3), 2);
    EXPECT_EQ(g.list2[0].ListIndex(), -1);
    EXPECT_EQ(g.list2[3].ListIndex(), 2);
    EXPECT_EQ(g.List1[3].ListIndex(), 2);
    EXPECT_EQ(g.selbay, 3);
    EXPECT_EQ(g.selpos, 2);
    EXPECT_EQ(app::selectedfile, "hlb02usr.mek");
    EXPECT_TRUE(g.Command2.Enabled());
    EXPECT_TRUE(g.Commdetail.Enabled());
    EXPECT_TRUE(g.Command6.Enabled());
}

TEST_F(Commands, RightButtonSelectsLikeTheLeft)
{
    designs({"drw00usr.mek", "drw01usr.mek"});
    garage::Garage& g = load();
    clickRow(shown(0), 1, Qt::RightButton);
    EXPECT_EQ(app::selectedfile, "drw01usr.mek");
    EXPECT_EQ(g.List1[0].ListIndex(), 1);
}

TEST_F(Commands, ReleaseBelowTheRowsSelectsNothingAndDisarmsTheCommands)
{
    designs({"drw00usr.mek", "drw01usr.mek"});
    StubForm details;
    garage::Garage& g = load();
    g.setDetailsWindow(&details);
    clickRow(shown(0), -1);
    EXPECT_EQ(g.selpos, -1);
    EXPECT_EQ(app::selectedfile, "");
    EXPECT_TRUE(g.Commdetail.Enabled());
    EXPECT_TRUE(g.Command2.Enabled());
    g.Commdetail_Click();
    g.Command6_Click();
    g.Command2_Click();
    EXPECT_EQ(details.loads, 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(g.movemode, 0);
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"drw00usr.mek", "drw01usr.mek"}));
}

TEST_F(Commands, KeyboardMovesTheRowButNotTheSelection)
{
    designs({"drw00usr.mek", "drw01usr.mek", "drw02usr.mek"});
    garage::Garage& g = load();
    clickRow(shown(0), 0);
    shown(0).widget()->setFocus();
    QTest::keyClick(shown(0).widget(), Qt::Key_Down);
    EXPECT_EQ(g.list2[0].ListIndex(), 1);
    EXPECT_EQ(app::selectedfile, "drw00usr.mek");
    EXPECT_EQ(g.List1[0].ListIndex(), 0);
}

// ---------------------------------------------------------------------------
// The state table: buttons and menus after each event

struct UiState {
    bool move, details, del, command1;
    const char* command1Caption;
    bool command5;
    const char* command5Caption;
    bool lists, menus, fileNameItem, mechNameItem;
    const char* selected;
};

using Step = std::function<void(Commands&, garage::Garage&)>;

struct StateCase {
    const char* name;
    std::vector<Step> steps;
    UiState expected;
};

Step selectRow(int bay, int row)
{
    return [=](Commands&, garage::Garage& g) { clickRow(g.viewmode == 0 ? g.list2[bay] : g.List1[bay], row); };
}
Step call(void (garage::Garage::*handler)())
{
    return [=](Commands&, garage::Garage& g) { (g.*handler)(); };
}
Step displayItem(int i)
{
    return [=](Commands&, garage::Garage& g) { g.display_Click(i); };
}
Step answerBox(int answer)
{
    return [=](Commands& t, garage::Garage&) { t.setAnswer(answer); };
}

constexpr const char* kOpt = "Optimize Mek Folder";
constexpr const char* kAddC = "Add to my Mechs";
constexpr const char* kOpp = "View Opponents Mechs";
constexpr const char* kMine = "View my Mechs";

// The folder of every case: frm00usr.mek, frm02usr.mek, tbr00usr.mek; frm04plr.mek, nva00plr.mek.
const StateCase kStateCases[] = {
    {"Start", {}, {false, false, false, true, kOpt, true, kOpp, true, true, true, false, ""}},
    {"SelectionOwnView", {selectRow(0, 1)}, {true, true, true, true, kOpt, true, kOpp, true, true, true, false, "frm02usr.mek"}},
    {"ToOpponents", {selectRow(0, 1), call(&garage::Garage::Command5_Click)},
     {false, false, false, false, kAddC, true, kMine, true, true, true, false, "frm02usr.mek"}},
    {"SelectionOpponentsView", {call(&garage::Garage::Command5_Click), selectRow(1, 0)},
     {false, true, true, true, kAddC, true, kMine, true, true, true, false, "nva00plr.mek"}},
    {"BackToOwn", {call(&garage::Garage::Command5_Click), selectRow(1, 0), call(&garage::Garage::Command5_Click)},
     {false, false, false, true, kOpt, true, kOpp, true, true, true, false, "nva00plr.mek"}},
    {"FileNameDisplay", {selectRow(0, 1), displayItem(0)},
     {true, true, false, true, kOpt, true, kOpp, true, true, false, true, "frm02usr.mek"}},
    {"MechNameDisplayAgain", {displayItem(0), selectRow(0, 0), displayItem(1)},
     {true, true, false, true, kOpt, true, kOpp, true, true, true, false, "frm00usr.mek"}},
    {"Optimize", {selectRow(0, 1), call(&garage::Garage::Command1_Click)},
     {true, true, true, true, kOpt, true, kOpp, true, true, true, false, ""}},
    {"Add", {call(&garage::Garage::Command5_Click), selectRow(0, 0), call(&garage::Garage::Command1_Click)},
     {false, false, false, true, kOpt, true, kOpp, true, true, true, false, ""}},
    {"DeleteYes", {selectRow(0, 1), answerBox(platform::vbYes), call(&garage::Garage::Command6_Click)},
     {true, true, true, true, kOpt, true, kOpp, true, true, true, false, ""}},
    {"DeleteNo", {selectRow(0, 1), answerBox(platform::vbNo), call(&garage::Garage::Command6_Click)},
     {true, true, true, true, kOpt, true, kOpp, true, true, true, false, "frm02usr.mek"}},
    {"MoveStarted", {selectRow(0, 1), call(&garage::Garage::Command2_Click)},
     {false, false, false, false, kOpt, false, kOpp, false, false, true, false, "frm02usr.mek"}},
    {"MoveTarget", {selectRow(0, 1), call(&garage::Garage::Command2_Click), selectRow(0, 0)},
     {false, false, false, true, kOpt, true, kOpp, true, true, true, false, ""}},
};

class States : public Commands, public ::testing::WithParamInterface<StateCase> {};

TEST_P(States, ButtonsAndMenusFollowTheTable)
{
    designs({"frm00usr.mek", "frm02usr.mek", "tbr00usr.mek", "frm04plr.mek", "nva00plr.mek"});
    garage::Garage& g = load();
    for (const Step& step : GetParam().steps) step(*this, g);
    const UiState& e = GetParam().expected;
    EXPECT_EQ(g.Command2.Enabled(), e.move) << "Move";
    EXPECT_EQ(g.Commdetail.Enabled(), e.details) << "Details";
    EXPECT_EQ(g.Command6.Enabled(), e.del) << "Delete";
    EXPECT_EQ(g.Command1.Enabled(), e.command1) << "Optimize/Add";
    EXPECT_EQ(g.Command1.Caption().toStdString(), e.command1Caption);
    EXPECT_EQ(g.Command5.Enabled(), e.command5) << "view toggle";
    EXPECT_EQ(g.Command5.Caption().toStdString(), e.command5Caption);
    EXPECT_EQ(g.List1[0].Enabled() && g.list2[0].Enabled() && g.List1[1].Enabled(), e.lists) << "bay lists";
    EXPECT_EQ(g.file.Enabled(), e.menus) << "File";
    EXPECT_EQ(g.view.Enabled(), e.menus) << "View";
    EXPECT_TRUE(g.help.Enabled());
    EXPECT_EQ(g.display[0].Enabled(), e.fileNameItem) << "File name";
    EXPECT_EQ(g.display[1].Enabled(), e.mechNameItem) << "Mech name";
    EXPECT_EQ(app::selectedfile.toStdString(), e.selected);
}

INSTANTIATE_TEST_SUITE_P(Events, States, ::testing::ValuesIn(kStateCases), [](const auto& info) { return std::string(info.param.name); });

TEST_F(Commands, MoveModeLeavesOnlyTheMovingBayResponsive)
{
    designs({"frm00usr.mek", "frm01usr.mek", "tbr00usr.mek"});
    garage::Garage& g = load();
    clickRow(shown(0), 1);
    g.Command2_Click();
    ASSERT_EQ(g.movemode, 1);
    EXPECT_TRUE(fs::exists(folder / "frm01usr.xxx"));
    EXPECT_EQ(g.list2[0].List(1), "frm01usr.mek");   // the parked design keeps its row
    EXPECT_TRUE(g.list2[0].Enabled());
    EXPECT_FALSE(g.list2[1].Enabled());
    clickRow(shown(1), 0);                           // another bay: nothing happens
    EXPECT_EQ(g.movemode, 1);
    // Help still works, and afterwards the window is in move mode as before.
    StubForm helpWindow;
    g.setHelpWindow(&helpWindow);
    g.topic_Click(0);
    EXPECT_FALSE(g.Enabled());
    g.setEnabled(true);
    EXPECT_FALSE(g.Command5.Enabled());
    EXPECT_FALSE(g.list2[1].Enabled());
}

TEST_F(Commands, MovePutsADesignBeforeTheClickedOne)
{
    for (const char* f : {"frm00usr.mek", "frm01usr.mek", "frm02usr.mek", "frm03usr.mek", "frm04usr.mek"}) design(f, std::string("Design ") + f[4]);
    garage::Garage& g = load();
    clickRow(shown(0), 1);  // B
    g.Command2_Click();
    clickRow(shown(0), 3);  // D
    EXPECT_EQ(g.movemode, 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(rows(g.list2[0]), (std::vector<std::string>{"Design 0", "Design 2", "Design 1", "Design 3", "Design 4"}));
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"frm00usr.mek", "frm01usr.mek", "frm02usr.mek", "frm03usr.mek", "frm04usr.mek"}));
    for (int i = 0; i < garage::kBays; ++i) EXPECT_EQ(g.list2[i].ListIndex(), -1);
}

TEST_F(Commands, OptimizeRenumbersOwnDesignsOnly)
{
    for (const char* f : {"frm00usr.mek", "frm02usr.mek", "frm03usr.mek", "frm05usr.mek", "tbr04usr.mek", "tbr07plr.mek"}) design(f, f);
    const std::string frm5 = bytesOf("frm05usr.mek");
    garage::Garage& g = load();
    g.Command1_Click();
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"frm00usr.mek", "frm01usr.mek", "frm02usr.mek", "frm03usr.mek", "tbr00usr.mek", "tbr07plr.mek"}));
    EXPECT_EQ(bytesOf("frm03usr.mek"), frm5);
    EXPECT_EQ(platform::mousePointer(), platform::MousePointer::Default);
}

TEST_F(Commands, AddTakesAnOpponentsDesignAndShowsTheOwnView)
{
    for (const char* f : {"frm00usr.mek", "frm01usr.mek", "frm02usr.mek", "frm04plr.mek", "nva01plr.mek"}) design(f);
    const std::string added = bytesOf("frm04plr.mek");
    garage::Garage& g = load();
    g.Command5_Click();
    clickRow(shown(0), 0);
    ASSERT_EQ(app::selectedfile, "frm04plr.mek");
    g.Command1_Click();
    EXPECT_EQ(g.opponents, 0);
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"frm00usr.mek", "frm01usr.mek", "frm02usr.mek", "frm03usr.mek", "nva01plr.mek"}));
    EXPECT_EQ(bytesOf("frm03usr.mek"), added);
    EXPECT_EQ(rows(g.List1[0]).back(), "frm03usr.mek");
}

TEST_F(Commands, AddIntoAChassisWithoutOwnDesignsOpensItsBay)
{
    designs({"tbr00usr.mek", "nva03plr.mek"});
    garage::Garage& g = load();
    g.Command5_Click();
    clickRow(shown(0), 0);
    g.Command1_Click();
    EXPECT_EQ(g.Label1[0].Caption(), "Nova");
    EXPECT_EQ(rows(g.List1[0]), std::vector<std::string>{"nva00usr.mek"});
    EXPECT_EQ(g.Label1[1].Caption(), "Timber Wolf");
}

struct DeleteCase {
    const char* name;
    bool opponents;
    int answer;
    std::vector<std::string> after;
};

class Delete : public Commands, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(Delete, AsksThenDeletesOnlyOnYes)
{
    const DeleteCase& c = GetParam();
    designs({"frm01usr.mek", "frm02usr.mek", "frm03usr.mek", "frm02plr.mek"});
    garage::Garage& g = load();
    if (c.opponents) g.Command5_Click();
    clickRow(shown(0), c.opponents ? 0 : 1);
    answer = c.answer;
    g.Command6_Click();
    ASSERT_EQ(boxes.size(), 1u);
    const std::string target = c.opponents ? "frm02plr.mek" : "frm02usr.mek";
    EXPECT_EQ(boxes[0].prompt.toStdString(), "Are you sure you want to delete " + target);
    EXPECT_EQ(boxes[0].title, "Mech delete");
    EXPECT_EQ(boxes[0].buttons, 276);
    EXPECT_EQ(folder.files(), c.after);
    EXPECT_EQ(app::selectedfile.isEmpty(), c.answer == platform::vbYes);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, Delete,
    ::testing::Values(DeleteCase{"OwnYes", false, platform::vbYes, {"frm01usr.mek", "frm02plr.mek", "frm03usr.mek"}},
                      DeleteCase{"OwnNo", false, platform::vbNo, {"frm01usr.mek", "frm02plr.mek", "frm02usr.mek", "frm03usr.mek"}},
                      DeleteCase{"OpponentsYes", true, platform::vbYes, {"frm01usr.mek", "frm02usr.mek", "frm03usr.mek"}},
                      DeleteCase{"OpponentsNo", true, platform::vbNo, {"frm01usr.mek", "frm02plr.mek", "frm02usr.mek", "frm03usr.mek"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeleteBox, IsAStopBoxWithYesAndNoAndNoAsDefault)
{
    std::unique_ptr<QMessageBox> box(platform::buildMessageBox({"Are you sure you want to delete frm02usr.mek", 276, "Mech delete"}));
    EXPECT_EQ(box->windowTitle(), "Mech delete");
    EXPECT_EQ(box->text(), "Are you sure you want to delete frm02usr.mek");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
}

TEST(DeleteBox, ReturnTakesNoAndNothingElseAnswersYes)
{
    platform::setMessageBoxHandler({});
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(platform::MsgBox("Are you sure you want to delete x", 276, "Mech delete"), platform::vbNo);
}

// ---------------------------------------------------------------------------
// Windows the main window opens, and the end

TEST_F(Commands, DetailsShowsTheDetailsWindowAndHidesThisOne)
{
    designs({"frm00usr.mek"});
    StubForm details;
    garage::Garage& g = load();
    g.setDetailsWindow(&details);
    g.Commdetail_Click();  // nothing selected yet
    EXPECT_EQ(details.loads, 0);
    clickRow(shown(0), 0);
    g.Commdetail_Click();
    EXPECT_EQ(details.loads, 1);
    EXPECT_TRUE(details.Visible());
    EXPECT_FALSE(g.Visible());
    details.Unload();
    g.Show();
    EXPECT_EQ(g.list2[0].ListIndex(), 0);  // as it was
}

TEST_F(Commands, ADetailsWindowThatCannotOpenLeavesTheMainWindowShown)
{
    designs({"frm00usr.mek"});
    StubForm details;
    details.refuse = true;
    garage::Garage& g = load();
    g.setDetailsWindow(&details);
    clickRow(shown(0), 0);
    g.Commdetail_Click();
    EXPECT_TRUE(g.Visible());
}

TEST_F(Commands, HelpAndAboutDisableTheMainWindow)
{
    StubForm helpWindow, about;
    garage::Garage& g = load();
    g.setHelpWindow(&helpWindow);
    g.setAboutWindow(&about);
    g.topic_Click(1);
    EXPECT_TRUE(about.Visible());
    EXPECT_FALSE(g.Enabled());
    EXPECT_FALSE(helpWindow.Loaded());
}

TEST_F(Commands, ExitUnloadsAndEnds)
{
    designs({"frm00usr.mek"});
    garage::Garage& g = load();
    g.exit_Click();
    EXPECT_FALSE(g.Loaded());
    EXPECT_GE(ended, 1);
    EXPECT_EQ(folder.files(), std::vector<std::string>{"frm00usr.mek"});
}

// ---------------------------------------------------------------------------
// Failures: no design is lost, none overwritten, none shown as a success

TEST_F(Commands, OptimizeMeetingAnIntruderStopsAndSaysWhy)
{
    designs({"frm00usr.mek", "frm02usr.mek", "frm05usr.mek"});
    garage::Garage& g = load();
    mekfixture::writeBytes(folder / "frm01usr.mek", {'i', 'n'});  // appears behind the program's back
    const std::string two = bytesOf("frm02usr.mek");
    g.Command1_Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].prompt.contains("frm02usr.mek")) << boxes[0].prompt.toStdString();
    EXPECT_TRUE(boxes[0].prompt.contains("exists")) << boxes[0].prompt.toStdString();
    EXPECT_EQ(bytesOf("frm01usr.mek"), "in");
    EXPECT_EQ(bytesOf("frm02usr.mek"), two);
    EXPECT_EQ(rows(g.List1[0]).size(), 4u);  // rebuilt from the folder
    EXPECT_EQ(g.movemode, 0);
}

TEST_F(Commands, DesignRemovedBehindTheProgramsBack)
{
    designs({"frm00usr.mek", "frm01usr.mek"});
    garage::Garage& g = load();
    clickRow(shown(0), 1);
    fs::remove(folder / "frm01usr.mek");
    answer = platform::vbYes;
    g.Command6_Click();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[1].prompt.contains("frm01usr.mek"));
    EXPECT_EQ(rows(g.List1[0]), std::vector<std::string>{"frm00usr.mek"});
}

TEST_F(Commands, MoveStartWithItsTemporaryNameTakenRenamesNothing)
{
    designs({"frm00usr.mek", "frm01usr.mek"});
    mekfixture::writeBytes(folder / "frm01usr.xxx", {'x'});
    garage::Garage& g = load();  // the first load restores the leftover as frm02usr.mek
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"frm00usr.mek", "frm01usr.mek", "frm02usr.mek"}));
    boxes.clear();
    mekfixture::writeBytes(folder / "frm01usr.xxx", {'y'});
    clickRow(shown(0), 1);
    g.Command2_Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].prompt.contains("frm01usr.xxx"));
    EXPECT_EQ(g.movemode, 0);
    EXPECT_TRUE(fs::exists(folder / "frm01usr.mek"));
    EXPECT_EQ(bytesOf("frm01usr.xxx"), "y");
}

TEST_F(Commands, MoveTargetWithoutARowCancelsTheMove)
{
    designs({"frm00usr.mek", "frm01usr.mek", "frm02usr.mek"});
    garage::Garage& g = load();
    clickRow(shown(0), 2);
    g.display_Click(0);  // rebuild: the row's selection goes, selectedfile stays
    g.Command2_Click();
    ASSERT_EQ(g.movemode, 1);
    clickRow(shown(0), -1);
    EXPECT_EQ(g.movemode, 0);
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"frm00usr.mek", "frm01usr.mek", "frm02usr.mek"}));
    EXPECT_TRUE(g.Command5.Enabled());
    EXPECT_TRUE(g.file.Enabled());
}

TEST_F(Commands, ClosingDuringAMoveGivesTheParkedDesignItsNameBack)
{
    designs({"frm00usr.mek", "frm01usr.mek"});
    garage::Garage& g = load();
    clickRow(shown(0), 0);
    g.Command2_Click();
    ASSERT_TRUE(fs::exists(folder / "frm00usr.xxx"));
    g.window()->close();
    EXPECT_FALSE(g.Loaded());
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"frm00usr.mek", "frm01usr.mek"}));
    EXPECT_GE(ended, 1);
}

TEST_F(Commands, AParkedDesignFromAnEarlierRunIsListedAgain)
{
    designs({"mdg00usr.mek", "mdg03usr.xxx", "mdg01usr.xxx", "mdg01usr.mek", "notesusr.xxx"});
    garage::Garage& g = load();
    EXPECT_EQ(folder.files(),
              (std::vector<std::string>{"mdg00usr.mek", "mdg01usr.mek", "mdg02usr.mek", "mdg03usr.mek", "notesusr.xxx"}));
    EXPECT_EQ(g.List1[0].ListCount(), 4);
    // The one that could not get its own name back says where it went.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt.toStdString(), garage::otherNumberText("mdg01usr.xxx", "mdg01usr.mek", "mdg02usr.mek"));
}

// The first load's bays take the listing its recovery made, unless the
// recovery had something to say: the folder may change while a box is up.
TEST_F(Commands, TheFirstLoadListsWhatCameWhileTheRecoveryToldItsNews)
{
    designs({"mdg00usr.mek", "mdg01usr.xxx", "mdg01usr.mek"});
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
        boxes.push_back(r);
        design("mdg05usr.mek");  // the game saves a design meanwhile
        return answer;
    });
    garage::Garage& g = load();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(rows(g.List1[0]), (std::vector<std::string>{"mdg00usr.mek", "mdg01usr.mek", "mdg02usr.mek", "mdg05usr.mek"}));
}

TEST_F(Commands, ADesignLeftUnderTwoNamesIsListedOnce)
{
    designs({"frm00usr.mek", "frm02usr.mek"});
    const std::string bytes = bytesOf("frm02usr.mek");
    fs::create_hard_link(folder / "frm02usr.mek", folder / "frm03usr.mek");
    garage::Garage& g = load();
    EXPECT_EQ(rows(g.List1[0]), (std::vector<std::string>{"frm00usr.mek", "frm02usr.mek"}));
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"frm00usr.mek", "frm02usr.mek"}));
    EXPECT_EQ(bytesOf("frm02usr.mek"), bytes);
    EXPECT_TRUE(boxes.empty());
}

// A Move that ends without its target while another file has taken the parked
// design's own name: the design takes the first free number, and the box says so.
TEST_F(Commands, AParkedDesignThatTakesAnotherNumberIsNamedInABox)
{
    using End = std::function<void(garage::Garage&)>;
    const std::pair<const char*, End> ends[] = {
        {"target click on no row", [this](garage::Garage&) { clickRow(shown(0), -1); }},
        {"window closed", [](garage::Garage& g) { g.window()->close(); }},
    };
    for (const auto& [how, end] : ends) {
        SCOPED_TRACE(how);
        for (const auto& f : folder.files()) fs::remove(folder / f);
        designs({"frm00usr.mek", "frm01usr.mek", "frm02usr.mek"});
        garage::Garage& g = load();
        clickRow(shown(0), 2);
        g.display_Click(0);   // the row's selection goes, so the target click can miss
        g.Command2_Click();
        ASSERT_EQ(g.movemode, 1);
        mekfixture::writeBytes(folder / "frm02usr.mek", {'i', 'n'});
        boxes.clear();
        end(g);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].prompt.toStdString(), garage::otherNumberText("frm02usr.xxx", "frm02usr.mek", "frm03usr.mek"));
        EXPECT_FALSE(fs::exists(folder / "frm02usr.xxx"));
        EXPECT_EQ(bytesOf("frm02usr.mek"), "in");
    }
}

TEST_F(Commands, ImmutableDesignStopsOptimize)
{
    if (::geteuid() != 0) GTEST_SKIP() << "chattr +i needs root";
    designs({"frm00usr.mek", "frm02usr.mek"});
    if (std::system(("chattr +i " + (folder / "frm02usr.mek").string() + " 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "the temporary folder's file system does not take chattr +i";
    garage::Garage& g = load();
    g.Command1_Click();
    [[maybe_unused]] int rc = std::system(("chattr -i " + (folder / "frm02usr.mek").string()).c_str());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].prompt.contains("frm02usr.mek"));
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"frm00usr.mek", "frm02usr.mek"}));
}

}  // namespace
