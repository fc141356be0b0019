// The details window on the real widgets: its stored look, what it shows of a
// design written into a temporary folder, the cheat marks on its controls,
// Back, placing, focus, and the designs it refuses.
#include "details/form1.h"

#include "app/programstate.h"
#include "mekfixture.h"
#include "platform/system.h"
#include "platform/twips.h"
#include "tempfolder.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QScrollBar>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using mekfixture::Design;
namespace mf = mekfixture;

namespace {

constexpr platform::Colour kLightGrey = 0x00C0C0C0;
constexpr platform::Colour kLightRed = 0x008080FF;
constexpr platform::Colour kBlue = 0x00FF0000;
constexpr platform::Colour kBlack = 0x00000000;

// The main window as this window sees it: a plain form with a place.
class StubMain : public platform::Form {
public:
    StubMain() : Form({.caption = QStringLiteral("Stub main window"), .left = 600, .top = 900,
                       .clientWidth = 6000, .clientHeight = 4500}) {}

protected:
    void createControls() override {}
};

// Form1 with its load handler left out, to see the controls as the design
// creates them.
class BareForm1 : public details::Form1 {
public:
    void Form_Load() override {}
};

// The widget that Tab moves the focus to from `w`.
QWidget* nextTabStop(QWidget* w)
{
    for (QWidget* n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain())
        if ((n->focusPolicy() & Qt::TabFocus) && n->isVisibleTo(w->window()) && n->isEnabled() && !n->focusProxy()) return n;
    return nullptr;
}

QStringList rowsOf(const platform::ListBox& list)
{
    QStringList rows;
    for (int i = 0; i < list.ListCount(); ++i) rows.push_back(list.List(i));
    return rows;
}

class DetailsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(folder.path());
        platform::setEndProgramHandler([this] { ++ended; });
        platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
            messages.push_back(r);
            return platform::vbOK;
        });
        form.setMainWindow(&main);
        main.Show();
    }
    void TearDown() override
    {
        form.Unload();
        main.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::setMessageBoxHandler({});
        platform::setEndProgramHandler({});
        app::selectedfile.clear();
        std::filesystem::current_path(previousFolder);
    }

    void write(const std::string& name, const Design& design) { mf::writeDesign(folder / name, design); }

    // What the main window's Details button does with a selected design.
    void open(const std::string& name)
    {
        app::selectedfile = QString::fromStdString(name);
        form.Show();
        if (form.Visible()) main.Hide();
    }
    void writeAndOpen(const std::string& name, const Design& design)
    {
        write(name, design);
        open(name);
    }
    void back()
    {
        QTest::mouseClick(form.Command1.widget(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every control that can carry a mark, by name.
    std::map<std::string, const platform::Control*> markable() const
    {
        return {{"Headlist", &form.Headlist}, {"Rtorsolist", &form.Rtorsolist}, {"Ctorsolist", &form.Ctorsolist},
                {"Ltorsolist", &form.Ltorsolist}, {"Rarmlist", &form.Rarmlist}, {"Larmlist", &form.Larmlist},
                {"Rleglist", &form.Rleglist}, {"Lleglist", &form.Lleglist}, {"lhb", &form.lhb},
                {"lrtb", &form.lrtb}, {"lctb", &form.lctb}, {"lltb", &form.lltb}, {"lrab", &form.lrab},
                {"llab", &form.llab}, {"lrlb", &form.lrlb}, {"lllb", &form.lllb}, {"englabel", &form.englabel},
                {"jjlabel", &form.jjlabel}};
    }
    std::set<std::string> marked() const
    {
        std::set<std::string> names;
        for (const auto& [name, control] : markable()) {
            const platform::Colour c = control->BackColor();
            EXPECT_TRUE(c == kLightGrey || c == kLightRed) << name << " has back colour " << std::hex << c;
            if (c == kLightRed) names.insert(name);
        }
        return names;
    }

    testsupport::TempFolder folder;
    std::filesystem::path previousFolder;
    StubMain main;
    details::Form1 form;
    std::vector<platform::MessageBoxRequest> messages;
    int ended = 0;
};

// A design with every value given and nothing to mark on a Timber Wolf.
Design plainDesign(const std::string& name)
{
    Design d;
    d.tons = 75;
    d.engine = 4;
    d.jumpjets = 3;
    d.heatsinks2 = 15;
    d.weapons = 6;
    d.ammo = 2;
    d.loc[mf::Head] = {9, 77, {5900, 5750, 5700}, {}};
    d.loc[mf::LeftTorso] = {12, 5, {6001, 1, 0}, {}};
    d.loc[mf::RightTorso] = {20, 10, {6013}, {}};
    d.loc[mf::CentreTorso] = {30, 16, {5850, 5800}, {}};
    d.loc[mf::LeftArm] = {24, 99, {5302, 2304}, {}};
    d.loc[mf::RightArm] = {21, 0, {5301}, {}};
    d.loc[mf::LeftLeg] = {32, 0, {5502, 5602, 5601}, {}};
    d.loc[mf::RightLeg] = {31, 0, {}, {}};
    d.name = name;
    return d;
}

// ---------------------------------------------------------------------------
// The stored design

enum class Kind { Heading, Limit, Armour, ValueCaption, ValueBox, List, Button };

struct ControlCase {
    const char* name;
    std::function<const platform::Control&(const details::Form1&)> control;
    float left, top, width, height;
    const char* caption;   // a label's or the button's text at load
    Kind kind;
};

#define CONTROL(member) #member, [](const details::Form1& f) -> const platform::Control& { return f.member; }

const ControlCase kControls[] = {
    {CONTROL(Headlist), 2400, 360, 2175, 1140, "", Kind::List},
    {CONTROL(Rtorsolist), 4680, 360, 2175, 2220, "", Kind::List},
    {CONTROL(Ctorsolist), 2400, 1800, 2175, 2220, "", Kind::List},
    {CONTROL(Ltorsolist), 120, 360, 2175, 2220, "", Kind::List},
    {CONTROL(Rarmlist), 4680, 2880, 2175, 2220, "", Kind::List},
    {CONTROL(Larmlist), 120, 2880, 2175, 2220, "", Kind::List},
    {CONTROL(Rleglist), 4680, 5400, 2175, 1140, "", Kind::List},
    {CONTROL(Lleglist), 120, 5400, 2175, 1140, "", Kind::List},
    {CONTROL(labelh), 3000, 120, 975, 255, "Head", Kind::Heading},
    {CONTROL(labelrt), 5280, 120, 975, 255, "Right Torso", Kind::Heading},
    {CONTROL(labelct), 3000, 1560, 975, 255, "Mid Torso", Kind::Heading},
    {CONTROL(Labellt), 720, 120, 975, 255, "LTorso", Kind::Heading},
    {CONTROL(labelra), 5280, 2640, 975, 255, "Right Arm", Kind::Heading},
    {CONTROL(labella), 720, 2640, 975, 255, "Left Arm", Kind::Heading},
    {CONTROL(labelrl), 5280, 5160, 975, 255, "Right Leg", Kind::Heading},
    {CONTROL(labelll), 720, 5160, 975, 255, "Left Leg", Kind::Heading},
    {CONTROL(lha), 2400, 120, 615, 255, "Label7", Kind::Limit},
    {CONTROL(lrta), 4680, 120, 615, 255, "Label7", Kind::Limit},
    {CONTROL(lcta), 2400, 1560, 615, 255, "Label7", Kind::Limit},
    {CONTROL(llta), 120, 120, 615, 255, "Label7", Kind::Limit},
    {CONTROL(lraa), 4680, 2640, 615, 255, "Label7", Kind::Limit},
    {CONTROL(llaa), 120, 2640, 615, 255, "Label7", Kind::Limit},
    {CONTROL(lrla), 4680, 5160, 615, 255, "Label7", Kind::Limit},
    {CONTROL(llla), 120, 5160, 615, 255, "Label7", Kind::Limit},
    {CONTROL(lhb), 3960, 120, 615, 255, "Label7", Kind::Armour},
    {CONTROL(lrtb), 6240, 120, 615, 255, "Label7", Kind::Armour},
    {CONTROL(lctb), 3960, 1560, 615, 255, "Label7", Kind::Armour},
    {CONTROL(lltb), 1680, 120, 615, 255, "Label7", Kind::Armour},
    {CONTROL(lrab), 6240, 2640, 615, 255, "Label7", Kind::Armour},
    {CONTROL(llab), 1680, 2640, 615, 255, "Label7", Kind::Armour},
    {CONTROL(lrlb), 6240, 5160, 615, 255, "Label7", Kind::Armour},
    {CONTROL(lllb), 1680, 5160, 615, 255, "Label7", Kind::Armour},
    {CONTROL(label1), 2640, 4320, 975, 255, "Max Tons", Kind::ValueCaption},
    {CONTROL(Label2), 2640, 4560, 975, 255, "Engine", Kind::ValueCaption},
    {CONTROL(Label3), 2640, 4800, 975, 255, "Jump Jets", Kind::ValueCaption},
    {CONTROL(Label4), 2640, 5040, 975, 255, "Heat Sinks", Kind::ValueCaption},
    {CONTROL(Label5), 2640, 5280, 975, 255, "Weapons", Kind::ValueCaption},
    {CONTROL(Label6), 2640, 5520, 975, 255, "Ammo", Kind::ValueCaption},
    {CONTROL(tonlabel), 3600, 4320, 735, 255, "", Kind::ValueBox},
    {CONTROL(englabel), 3600, 4560, 735, 255, "", Kind::ValueBox},
    {CONTROL(jjlabel), 3600, 4800, 735, 255, "", Kind::ValueBox},
    {CONTROL(hslabel), 3600, 5040, 735, 255, "", Kind::ValueBox},
    {CONTROL(weplabel), 3600, 5280, 735, 255, "", Kind::ValueBox},
    {CONTROL(ammolabel), 3600, 5520, 735, 255, "", Kind::ValueBox},
    {CONTROL(Command1), 3000, 6120, 975, 375, "Back", Kind::Button},
};

// Labels and the button: the toolkit's default face.
void expectDefaultFace(const platform::Control& control)
{
    const QFont font = control.widget()->font();
    EXPECT_EQ(font.families(), QApplication::font().families());
    EXPECT_DOUBLE_EQ(font.pointSizeF(), QApplication::font().pointSizeF());
    EXPECT_FALSE(font.bold());
}

class StoredControl : public ::testing::TestWithParam<ControlCase> {
protected:
    void SetUp() override { platform::setEndProgramHandler([] {}); }
    void TearDown() override
    {
        form.Unload();
        platform::setEndProgramHandler({});
    }
    BareForm1 form;
};

TEST_P(StoredControl, HasItsPlaceTextAndLook)
{
    const ControlCase& c = GetParam();
    form.Load();
    const platform::Control& control = c.control(form);
    ASSERT_TRUE(control.exists());
    EXPECT_FLOAT_EQ(control.Left(), c.left);
    EXPECT_FLOAT_EQ(control.Top(), c.top);
    EXPECT_FLOAT_EQ(control.Width(), c.width);
    EXPECT_FLOAT_EQ(control.Height(), c.height);
    EXPECT_TRUE(control.Visible());
    EXPECT_TRUE(control.Enabled());

    const platform::Colour face = platform::controlFaceColour();
    if (c.kind == Kind::Button) {
        EXPECT_EQ(static_cast<const platform::CommandButton&>(control).Caption(), QString::fromLatin1(c.caption));
        expectDefaultFace(control);
        return;
    }
    if (c.kind == Kind::List) {
        EXPECT_EQ(control.BackColor(), kLightGrey);
        EXPECT_EQ(control.ForeColor(), kBlack);
        return;
    }
    auto* label = qobject_cast<QLabel*>(control.widget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromLatin1(c.caption));
    EXPECT_EQ(label->frameShape(), QFrame::Box);
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    expectDefaultFace(control);
    const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
    switch (c.kind) {
    case Kind::Heading:
    case Kind::Limit:
        EXPECT_EQ(control.ForeColor(), kBlack);
        EXPECT_EQ(control.BackColor(), face);
        EXPECT_EQ(horizontal, Qt::AlignHCenter);
        break;
    case Kind::Armour:
    case Kind::ValueBox:
        EXPECT_EQ(control.ForeColor(), kBlue);
        EXPECT_EQ(control.BackColor(), kLightGrey);
        EXPECT_EQ(horizontal, Qt::AlignHCenter);
        break;
    case Kind::ValueCaption:
        EXPECT_EQ(control.ForeColor(), platform::fromQColor(QApplication::palette().color(QPalette::WindowText)));
        EXPECT_EQ(control.BackColor(), face);
        EXPECT_EQ(horizontal, Qt::AlignLeft);
        break;
    default: break;
    }
}

INSTANTIATE_TEST_SUITE_P(Form1, StoredControl, ::testing::ValuesIn(kControls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoredForm1, WindowListsAndFocusOrderAsDesigned)
{
    platform::setEndProgramHandler([] {});
    BareForm1 form;
    form.Load();
    EXPECT_EQ(form.Caption(), QStringLiteral("Form1"));
    QWidget* w = form.window();
    EXPECT_EQ(w->size(), QSize(platform::toPixels(6990), platform::toPixels(6675)));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());   // no resizing
    const Qt::WindowFlags flags = w->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(platform::fromQColor(form.client()->palette().color(QPalette::Window)), 0x00808080u);

    // Headlist holds its own name until a design is read; the others are empty.
    EXPECT_EQ(rowsOf(form.Headlist), QStringList{QStringLiteral("Headlist")});
    for (const platform::ListBox* list : {&form.Rtorsolist, &form.Ctorsolist, &form.Ltorsolist, &form.Rarmlist,
                                          &form.Larmlist, &form.Rleglist, &form.Lleglist}) {
        EXPECT_EQ(list->ListCount(), 0);
        const QFont font = list->widget()->font();
        EXPECT_EQ(font.family(), QStringLiteral("Arial"));
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 6.75);
        EXPECT_FALSE(font.bold());
        EXPECT_FALSE(font.italic());
    }
    EXPECT_EQ(form.Headlist.widget()->font().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(form.Headlist.widget()->font().pointSizeF(), 6.75);

    const std::vector<const platform::Control*> order{&form.Headlist, &form.Ctorsolist, &form.Rtorsolist,
                                                      &form.Ltorsolist, &form.Lleglist, &form.Rleglist,
                                                      &form.Larmlist, &form.Rarmlist, &form.Command1};
    form.Show();
    EXPECT_EQ(form.client()->size(), QSize(platform::toPixels(6990), platform::toPixels(6675)));
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(nextTabStop(order[i]->widget()), order[(i + 1) % order.size()]->widget());
    }
    form.Unload();
    platform::setEndProgramHandler({});
}

// The longest captions fit inside their boxes (within the one-pixel border).
TEST(StoredForm1, CaptionsFitTheirBoxes)
{
    platform::setEndProgramHandler([] {});
    BareForm1 form;
    form.Load();
    for (const platform::Label* label : {&form.labelrt, &form.labelct, &form.labelra, &form.labelrl, &form.Label3,
                                         &form.Label4, &form.Label5, &form.label1}) {
        const QWidget* w = label->widget();
        SCOPED_TRACE(label->Caption().toStdString());
        EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(label->Caption()), w->width() - 2);
    }
    form.Unload();
    platform::setEndProgramHandler({});
}

// The widest values a design can produce fit their boxes, and full lists show
// every row without scrolling: the named face is installed (Arial is drawn
// with the metric-compatible Liberation Sans) and rows are as high as the font.
TEST_F(DetailsWindowTest, TheWidestValuesAndFullListsFit)
{
    Design d;
    d.tons = d.engine = d.jumpjets = d.heatsinks2 = d.weapons = d.ammo = 255;
    for (mf::Location& l : d.loc) l = {255, 255, std::vector<std::uint16_t>(12, 5900), {}};
    for (const mf::Loc l : {mf::Head, mf::LeftLeg, mf::RightLeg}) d.loc[l].slots.resize(6);
    // The longest item name in every row of the left arm.
    d.loc[mf::LeftArm].slots = std::vector<std::uint16_t>(12, 2708);
    d.name = "Widest";
    writeAndOpen("drw00usr.mek", d);
    ASSERT_TRUE(form.Visible());
    ASSERT_EQ(form.lltb.Caption(), QStringLiteral("255/255"));
    ASSERT_EQ(form.Larmlist.List(11), QStringLiteral("12 - Pulse Laser-Small #8"));

    EXPECT_EQ(QFontInfo(form.Headlist.widget()->font()).family(), QStringLiteral("Liberation Sans"))
        << "the Arial-compatible face is not installed (package fonts-liberation)";
    for (const platform::Label* label :
         {&form.lhb, &form.lltb, &form.lrtb, &form.lctb, &form.llab, &form.lrab, &form.lllb, &form.lrlb, &form.tonlabel,
          &form.englabel, &form.jjlabel, &form.hslabel, &form.weplabel, &form.ammolabel, &form.llta, &form.lcta}) {
        const auto* w = static_cast<const QLabel*>(label->widget());
        SCOPED_TRACE(label->Caption().toStdString());
        EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(label->Caption()), w->contentsRect().width());
    }
    for (const platform::ListBox* list : {&form.Headlist, &form.Rtorsolist, &form.Ctorsolist, &form.Ltorsolist,
                                          &form.Rarmlist, &form.Larmlist, &form.Rleglist, &form.Lleglist}) {
        SCOPED_TRACE(list->List(0).toStdString());
        EXPECT_FALSE(list->scrollBarShown());
        for (int row = 0; row < list->ListCount(); ++row)
            EXPECT_TRUE(list->viewport()->rect().contains(list->rowRect(row))) << "row " << row;
    }
}

// ---------------------------------------------------------------------------
// What a design shows

TEST_F(DetailsWindowTest, ShowsHeaderValuesArmourAndLimits)
{
    writeAndOpen("tbr01usr.mek", plainDesign("Ulric"));
    ASSERT_TRUE(form.Visible());
    EXPECT_FALSE(main.Visible());
    EXPECT_TRUE(messages.empty());

    EXPECT_EQ(form.tonlabel.Caption(), QStringLiteral("75"));
    EXPECT_EQ(form.englabel.Caption(), QStringLiteral("4"));
    EXPECT_EQ(form.jjlabel.Caption(), QStringLiteral("3"));
    EXPECT_EQ(form.hslabel.Caption(), QStringLiteral("7") + QLocale().decimalPoint() + QStringLiteral("5"));
    EXPECT_EQ(form.weplabel.Caption(), QStringLiteral("6"));
    EXPECT_EQ(form.ammolabel.Caption(), QStringLiteral("2"));

    // Head, arm and leg boxes show the front byte alone, whatever stands at +4.
    const std::vector<std::pair<const platform::Label*, const char*>> armour{
        {&form.lhb, "9"}, {&form.lltb, "12/5"}, {&form.lrtb, "20/10"}, {&form.lctb, "30/16"},
        {&form.llab, "24"}, {&form.lrab, "21"}, {&form.lllb, "32"}, {&form.lrlb, "31"}};
    for (const auto& [box, want] : armour) EXPECT_EQ(box->Caption(), QString::fromLatin1(want));

    const std::vector<std::pair<const platform::Label*, const char*>> limits{
        {&form.lha, "9"}, {&form.llta, "32"}, {&form.lrta, "32"}, {&form.lcta, "46"},
        {&form.llaa, "24"}, {&form.lraa, "24"}, {&form.llla, "32"}, {&form.lrla, "32"}};
    for (const auto& [box, want] : limits) EXPECT_EQ(box->Caption(), QString::fromLatin1(want));

    EXPECT_EQ(form.Caption(), QStringLiteral("Timber Wolf - Ulric"));
    EXPECT_EQ(form.maxengine, 5);
    EXPECT_EQ(form.ltfront, 12);
    EXPECT_EQ(form.ltrear, 5);
    EXPECT_TRUE(marked().empty());
}

TEST_F(DetailsWindowTest, HeatSinksUseTheUsersDecimalSeparator)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Design d = plainDesign("Ulric");
    writeAndOpen("tbr01usr.mek", d);
    EXPECT_EQ(form.hslabel.Caption(), QStringLiteral("7,5"));
    back();
    d.heatsinks2 = 20;
    writeAndOpen("tbr01usr.mek", d);
    EXPECT_EQ(form.hslabel.Caption(), QStringLiteral("10"));
    QLocale::setDefault(previous);
}

TEST_F(DetailsWindowTest, ListsHoldOneNamedRowPerUsedSlot)
{
    Design d = plainDesign("Ulric");
    d.loc[mf::RightArm] = {21, 0, {5301, 1105}, {}};
    writeAndOpen("tbr01usr.mek", d);
    EXPECT_EQ(rowsOf(form.Headlist), (QStringList{"1 - Life Support", "2 - Cockpit", "3 - Sensors"}));
    EXPECT_EQ(rowsOf(form.Ltorsolist), (QStringList{"1 - Heat Sink #1", "2 - Lrm-20 #1", "3 - "}));
    EXPECT_EQ(rowsOf(form.Rtorsolist), (QStringList{"1 - Heat Sink #13"}));
    EXPECT_EQ(rowsOf(form.Ctorsolist), (QStringList{"1 - Engine", "2 - Gyro"}));
    EXPECT_EQ(rowsOf(form.Larmlist), (QStringList{"1 - Shoulder #2", "2 - ER Laser-Med #4"}));
    EXPECT_EQ(rowsOf(form.Rarmlist), (QStringList{"1 - Shoulder #1", "2 - "}));
    EXPECT_EQ(rowsOf(form.Lleglist), (QStringList{"1 - Hip #2", "2 - Lower Leg Actuator #2", "3 - Lower Leg Acuater #1"}));
    EXPECT_EQ(form.Rleglist.ListCount(), 0);
    // The last reader leaves its count behind.
    EXPECT_EQ(form.cnt, 0);
}

TEST_F(DetailsWindowTest, HeadCountAboveTwelveReadsOnAndIsMarked)
{
    Design d = plainDesign("Ulric");
    d.loc[mf::Head].count = 13;
    writeAndOpen("tbr01usr.mek", d);
    ASSERT_EQ(form.Headlist.ListCount(), 13);
    EXPECT_EQ(form.Headlist.List(3), QStringLiteral("4 - "));
    // The thirteenth code is the count byte itself with the zero after it.
    EXPECT_EQ(form.Headlist.List(12), QStringLiteral("13 - "));
    EXPECT_EQ(marked(), (std::set<std::string>{"Headlist"}));
}

struct CaptionCase {
    const char* name;
    const char* file;
    std::string mechname;
    const char* caption;
};

class Caption : public DetailsWindowTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(Caption, IsChassisNameAndMechName)
{
    writeAndOpen(GetParam().file, plainDesign(GetParam().mechname));
    EXPECT_EQ(form.Caption(), QString::fromLatin1(GetParam().caption));
}

const CaptionCase kCaptions[] = {
    {"TimberWolf", "tbr01usr.mek", "Ulric", "Timber Wolf - Ulric"},
    {"OpponentsDesign", "drw07plr.mek", "Widowmaker", "Dire Wolf - Widowmaker"},
    {"LongNameWhole", "frm00usr.mek", "A Mech Name Of Thirty-One Chars", "Firemoth - A Mech Name Of Thirty-One Chars"},
    {"EmptyName", "nva02usr.mek", "", "Nova - "},
    {"LastByteNotPrintable", "mrd03usr.mek", "Warden\x7f", "Marauder - "},
};

INSTANTIATE_TEST_SUITE_P(Form1, Caption, ::testing::ValuesIn(kCaptions),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Cheat marks at and just above their bounds

struct MarkCase {
    const char* name;
    const char* file;
    std::function<void(Design&)> set;   // on a design of zeros
    std::set<std::string> marked;
};

class Marks : public DetailsWindowTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(Marks, MarkExactlyTheControlsAboveTheirBound)
{
    Design d;
    d.name = "Test";
    GetParam().set(d);
    writeAndOpen(GetParam().file, d);
    ASSERT_TRUE(form.Visible());
    EXPECT_EQ(marked(), GetParam().marked);
}

const MarkCase kMarks[] = {
    {"NothingOnZeros", "tbr01usr.mek", [](Design&) {}, {}},
    {"HeadArmourAtLimit", "tbr01usr.mek", [](Design& d) { d.loc[mf::Head].armour = 9; }, {}},
    {"HeadArmourAboveLimit", "tbr01usr.mek", [](Design& d) { d.loc[mf::Head].armour = 10; }, {"lhb"}},
    {"NovaLeftTorsoFrontAndRearAtLimit", "nva01usr.mek", [](Design& d) { d.loc[mf::LeftTorso] = {20, 4, {}, {}}; }, {}},
    {"NovaLeftTorsoFrontAndRearAbove", "nva01usr.mek", [](Design& d) { d.loc[mf::LeftTorso] = {20, 5, {}, {}}; }, {"lltb"}},
    {"NovaRightTorsoAbove", "nva01usr.mek", [](Design& d) { d.loc[mf::RightTorso] = {4, 21, {}, {}}; }, {"lrtb"}},
    {"NovaCentreTorsoAtLimit", "nva01usr.mek", [](Design& d) { d.loc[mf::CentreTorso] = {30, 2, {}, {}}; }, {}},
    {"NovaCentreTorsoAbove", "nva01usr.mek", [](Design& d) { d.loc[mf::CentreTorso] = {30, 3, {}, {}}; }, {"lctb"}},
    {"FiremothArmsAndLegsAtLimit", "frm01usr.mek",
     [](Design& d) {
         d.loc[mf::LeftArm].armour = 6;
         d.loc[mf::RightArm].armour = 6;
         d.loc[mf::LeftLeg].armour = 8;
         d.loc[mf::RightLeg].armour = 8;
     },
     {}},
    {"FiremothArmsAndLegsAbove", "frm01usr.mek",
     [](Design& d) {
         d.loc[mf::LeftArm].armour = 7;
         d.loc[mf::RightArm].armour = 7;
         d.loc[mf::LeftLeg].armour = 9;
         d.loc[mf::RightLeg].armour = 9;
     },
     {"llab", "lrab", "lllb", "lrlb"}},
    {"DireWolfEngineAtLimit", "drw01usr.mek", [](Design& d) { d.engine = 4; d.jumpjets = 4; }, {}},
    {"DireWolfEngineAboveWithJumpJetsEqual", "drw01usr.mek", [](Design& d) { d.engine = 5; d.jumpjets = 5; }, {"englabel"}},
    {"FiremothEngineAtLimit", "frm01usr.mek", [](Design& d) { d.engine = 20; }, {}},
    {"FiremothEngineAbove", "frm01usr.mek", [](Design& d) { d.engine = 21; }, {"englabel"}},
    {"JumpJetsAboveEngine", "tbr01usr.mek", [](Design& d) { d.engine = 3; d.jumpjets = 4; }, {"jjlabel"}},
    {"JumpJetsOnEngineZero", "tbr01usr.mek", [](Design& d) { d.jumpjets = 1; }, {"jjlabel"}},
    {"EngineAndJumpJetsBoth", "drw01usr.mek", [](Design& d) { d.engine = 5; d.jumpjets = 6; }, {"englabel", "jjlabel"}},
    {"HeadAndLegsSixSlots", "tbr01usr.mek",
     [](Design& d) {
         d.loc[mf::Head].count = 6;
         d.loc[mf::LeftLeg].count = 6;
         d.loc[mf::RightLeg].count = 6;
     },
     {}},
    {"HeadSevenSlots", "tbr01usr.mek", [](Design& d) { d.loc[mf::Head].count = 7; }, {"Headlist"}},
    {"LeftLegSevenSlots", "tbr01usr.mek", [](Design& d) { d.loc[mf::LeftLeg].count = 7; }, {"Lleglist"}},
    {"RightLegSevenSlots", "tbr01usr.mek", [](Design& d) { d.loc[mf::RightLeg].count = 7; }, {"Rleglist"}},
    {"ArmsAndTorsosNeverForSlots", "tbr01usr.mek",
     [](Design& d) {
         for (int l : {mf::LeftTorso, mf::RightTorso, mf::CentreTorso, mf::LeftArm, mf::RightArm}) d.loc[l].count = 12;
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Form1, Marks, ::testing::ValuesIn(kMarks),
                         [](const auto& info) { return std::string(info.param.name); });

// A design that breaks every bound on a Firemoth.
Design cheatingDesign(const std::string& name)
{
    Design d;
    d.engine = 21;
    d.jumpjets = 22;
    d.loc[mf::Head] = {10, 0, {}, 7};
    d.loc[mf::LeftTorso] = {10, 1, {}, {}};
    d.loc[mf::RightTorso] = {10, 1, {}, {}};
    d.loc[mf::CentreTorso] = {12, 1, {}, {}};
    d.loc[mf::LeftArm] = {7, 0, {}, {}};
    d.loc[mf::RightArm] = {7, 0, {}, {}};
    d.loc[mf::LeftLeg] = {9, 0, {}, 7};
    d.loc[mf::RightLeg] = {9, 0, {}, 7};
    d.name = name;
    return d;
}

const std::set<std::string> kEveryMark{"Headlist", "Lleglist", "Rleglist", "lhb", "lltb", "lrtb", "lctb",
                                       "llab", "lrab", "lllb", "lrlb", "englabel", "jjlabel"};

// ---------------------------------------------------------------------------
// Back

TEST_F(DetailsWindowTest, BackPressedAndReleasedAwayResetsListsAndArmourOnly)
{
    writeAndOpen("frm01usr.mek", cheatingDesign("Moth"));
    ASSERT_EQ(marked(), kEveryMark);
    QWidget* button = form.Command1.widget();
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(button->width() + 40, button->height() + 40));
    EXPECT_TRUE(form.Loaded());
    EXPECT_TRUE(form.Visible());
    EXPECT_FALSE(main.Visible());
    EXPECT_EQ(marked(), (std::set<std::string>{"englabel", "jjlabel"}));
    EXPECT_EQ(form.mechname, "Moth");
}

TEST_F(DetailsWindowTest, BackShowsTheMainWindowAndUnloads)
{
    main.setLeft(1500);
    main.setTop(750);
    writeAndOpen("frm01usr.mek", cheatingDesign("Moth"));
    ASSERT_FALSE(main.Visible());
    back();
    EXPECT_TRUE(main.Visible());
    EXPECT_FLOAT_EQ(main.Left(), 1500);
    EXPECT_FLOAT_EQ(main.Top(), 750);
    EXPECT_FALSE(form.Loaded());
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(form.mechname, "");
    EXPECT_EQ(ended, 0);
}

TEST_F(DetailsWindowTest, SecondDesignShowsNothingOfTheFirst)
{
    writeAndOpen("frm01usr.mek", cheatingDesign("Moth"));
    ASSERT_EQ(form.Caption(), QStringLiteral("Firemoth - Moth"));
    back();
    Design second;
    second.loc[mf::Head] = {3, 0, {5900}, {}};
    second.name = "Second";
    writeAndOpen("nva02usr.mek", second);
    EXPECT_EQ(form.Caption(), QStringLiteral("Nova - Second"));
    EXPECT_TRUE(marked().empty());
    EXPECT_EQ(rowsOf(form.Headlist), QStringList{QStringLiteral("1 - Life Support")});
    EXPECT_EQ(form.Lleglist.ListCount(), 0);
    EXPECT_EQ(form.Rleglist.ListCount(), 0);
    EXPECT_EQ(form.englabel.Caption(), QStringLiteral("0"));
    EXPECT_EQ(form.lllb.Caption(), QStringLiteral("0"));
    EXPECT_EQ(form.llla.Caption(), QStringLiteral("24"));
}

TEST_F(DetailsWindowTest, OpensOnTheMainWindowsTopLeftWhereverItWasMoved)
{
    struct Corner {
        float left, top;
    };
    for (const Corner c : {Corner{600, 900}, Corner{4500, 3000}, Corner{0, 0}, Corner{-1500, -600}}) {
        SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top));
        main.setLeft(c.left);
        main.setTop(c.top);
        writeAndOpen("tbr01usr.mek", plainDesign("Ulric"));
        ASSERT_TRUE(form.Visible());
        EXPECT_FLOAT_EQ(form.Left(), c.left);
        EXPECT_FLOAT_EQ(form.Top(), c.top);
        back();
    }
}

// ---------------------------------------------------------------------------
// Designs the window refuses, and codes without limits

struct RefusedCase {
    const char* name;
    std::function<void(const testsupport::TempFolder&)> make;   // writes "tbr01usr.mek", or not
    const char* reason;                                          // a part of the message
};

class Refused : public DetailsWindowTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(Refused, NamesTheFileAndLeavesTheMainWindowAsItWas)
{
    GetParam().make(folder);
    open("tbr01usr.mek");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].prompt.contains(QStringLiteral("tbr01usr.mek"))) << messages[0].prompt.toStdString();
    EXPECT_TRUE(messages[0].prompt.contains(QString::fromLatin1(GetParam().reason))) << messages[0].prompt.toStdString();
    EXPECT_EQ(messages[0].buttons, platform::vbOKOnly + platform::vbExclamation);
    EXPECT_FALSE(form.Loaded());
    EXPECT_FALSE(form.Visible());
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(form.mechname.empty());

    // A readable design opens as ever afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    writeAndOpen("tbr02usr.mek", plainDesign("Ulric"));
    EXPECT_TRUE(form.Visible());
    EXPECT_FALSE(main.Visible());
    EXPECT_EQ(form.Caption(), QStringLiteral("Timber Wolf - Ulric"));
}

const RefusedCase kRefused[] = {
    {"MissingFile", [](const testsupport::TempFolder&) {}, "No such file"},
    {"LongerThan1001Bytes",
     [](const testsupport::TempFolder& f) {
         Design d = plainDesign("Ulric");
         d.size = 1002;
         mf::writeDesign(f / "tbr01usr.mek", d);
     },
     "longer than 1001 bytes"},
    {"AFolderOfTheName", [](const testsupport::TempFolder& f) { std::filesystem::create_directory(f / "tbr01usr.mek"); }, ""},
};

INSTANTIATE_TEST_SUITE_P(Form1, Refused, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DetailsWindowTest, SizesUpTo1001BytesOpen)
{
    for (std::size_t size : {std::size_t{0}, std::size_t{24}, std::size_t{1001}}) {
        SCOPED_TRACE(size);
        Design d = plainDesign("Ulric");
        d.size = size;
        if (size < 400) d.name.clear();
        if (size == 0)
            mf::writeBytes(folder / "tbr01usr.mek", {});   // a size of 0 in a Design means "to the name's end"
        else
            write("tbr01usr.mek", d);
        open("tbr01usr.mek");
        EXPECT_TRUE(messages.empty());
        ASSERT_TRUE(form.Visible());
        EXPECT_EQ(form.tonlabel.Caption(), size == 0 ? QStringLiteral("0") : QStringLiteral("75"));
        EXPECT_EQ(form.lhb.Caption(), size <= 24 ? QStringLiteral("0") : QStringLiteral("9"));
        EXPECT_EQ(form.Caption(), size < 400 ? QStringLiteral("Timber Wolf - ") : QStringLiteral("Timber Wolf - Ulric"));
        back();
    }
}

TEST_F(DetailsWindowTest, CodeOutsideTheTableHasNoLimitsButKeepsSlotAndJumpJetMarks)
{
    for (const char* file : {"xyz01usr.mek", "TBR01usr.mek"}) {
        SCOPED_TRACE(file);
        Design d = cheatingDesign("Odd");
        d.loc[mf::CentreTorso].armour = 200;
        d.engine = 90;
        d.jumpjets = 91;
        writeAndOpen(file, d);
        ASSERT_TRUE(form.Visible());
        for (const platform::Label* limit : {&form.lha, &form.llta, &form.lrta, &form.lcta, &form.llaa, &form.lraa,
                                             &form.llla, &form.lrla})
            EXPECT_EQ(limit->Caption(), QString());
        EXPECT_EQ(form.Caption(), QString::fromLatin1(file).left(3) + QStringLiteral(" - Odd"));
        EXPECT_EQ(form.lctb.Caption(), QStringLiteral("200/1"));
        EXPECT_EQ(marked(), (std::set<std::string>{"Headlist", "Lleglist", "Rleglist", "jjlabel"}));
        back();
    }
}

TEST_F(DetailsWindowTest, CloseRequestActsAsBack)
{
    writeAndOpen("frm01usr.mek", cheatingDesign("Moth"));
    ASSERT_TRUE(form.Visible());
    form.window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form.Loaded());
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(form.mechname, "");
    EXPECT_EQ(ended, 0);
    // and the next design's caption carries its own name only
    writeAndOpen("tbr01usr.mek", plainDesign("Ulric"));
    EXPECT_EQ(form.Caption(), QStringLiteral("Timber Wolf - Ulric"));
}

}  // namespace

