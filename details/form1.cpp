// Form1: the stored design of the details window, its load and details
// routine, the location readers, limits, name and marks, and Back.
#include "form1.h"

#include "app/programstate.h"
#include "details/limits.h"
#include "mekscheme/designname.h"
#include "platform/system.h"

#include <QLocale>
#include <QStringList>
#include <array>
#include <utility>

namespace details {

using platform::Align;
using platform::Border;
using platform::Colour;
using platform::ControlDesign;

namespace {

using platform::kBlack;
using platform::kBlue;
using platform::kGrey;
using platform::kLightGrey;
using platform::kLightRed;

const QString kLabel7 = QStringLiteral("Label7");

// The window as stored. Its place is the main window's, set at every load.
const platform::FormDesign kForm1Design{
    .caption = QStringLiteral("Form1"),
    .clientWidth = 6990, .clientHeight = 6675,
    .back = kGrey,
    .border = platform::FormBorder::FixedToolWindow,
    .controlBox = false, .minButton = false, .maxButton = false,
};

struct Place {
    float left, top;
};
struct Rect {
    float left, top, width, height;
};

// Each location: its list, heading, limit box and armour box (twips).
struct LocationControls {
    Location location;
    platform::ListBox Form1::*list;
    Rect listRect;
    platform::Label Form1::*heading;
    const char* caption;
    Place headingAt;
    platform::Label Form1::*limit;
    Place limitAt;
    platform::Label Form1::*armour;
    Place armourAt;
};

const std::array<LocationControls, 8> kLocationControls{{
    {Location::Head, &Form1::Headlist, {2400, 360, 2175, 1140}, &Form1::labelh, "Head", {3000, 120}, &Form1::lha, {2400, 120}, &Form1::lhb, {3960, 120}},
    {Location::RightTorso, &Form1::Rtorsolist, {4680, 360, 2175, 2220}, &Form1::labelrt, "Right Torso", {5280, 120}, &Form1::lrta, {4680, 120}, &Form1::lrtb, {6240, 120}},
    {Location::CentreTorso, &Form1::Ctorsolist, {2400, 1800, 2175, 2220}, &Form1::labelct, "Mid Torso", {3000, 1560}, &Form1::lcta, {2400, 1560}, &Form1::lctb, {3960, 1560}},
    {Location::LeftTorso, &Form1::Ltorsolist, {120, 360, 2175, 2220}, &Form1::Labellt, "LTorso", {720, 120}, &Form1::llta, {120, 120}, &Form1::lltb, {1680, 120}},
    {Location::RightArm, &Form1::Rarmlist, {4680, 2880, 2175, 2220}, &Form1::labelra, "Right Arm", {5280, 2640}, &Form1::lraa, {4680, 2640}, &Form1::lrab, {6240, 2640}},
    {Location::LeftArm, &Form1::Larmlist, {120, 2880, 2175, 2220}, &Form1::labella, "Left Arm", {720, 2640}, &Form1::llaa, {120, 2640}, &Form1::llab, {1680, 2640}},
    {Location::RightLeg, &Form1::Rleglist, {4680, 5400, 2175, 1140}, &Form1::labelrl, "Right Leg", {5280, 5160}, &Form1::lrla, {4680, 5160}, &Form1::lrlb, {6240, 5160}},
    {Location::LeftLeg, &Form1::Lleglist, {120, 5400, 2175, 1140}, &Form1::labelll, "Left Leg", {720, 5160}, &Form1::llla, {120, 5160}, &Form1::lllb, {1680, 5160}},
}};

// The six header values: caption at left 2640, box at left 3600.
struct ValueControls {
    platform::Label Form1::*caption;
    const char* text;
    platform::Label Form1::*box;
    float top;
};

const std::array<ValueControls, 6> kValueControls{{
    {&Form1::label1, "Max Tons", &Form1::tonlabel, 4320},
    {&Form1::Label2, "Engine", &Form1::englabel, 4560},
    {&Form1::Label3, "Jump Jets", &Form1::jjlabel, 4800},
    {&Form1::Label4, "Heat Sinks", &Form1::hslabel, 5040},
    {&Form1::Label5, "Weapons", &Form1::weplabel, 5280},
    {&Form1::Label6, "Ammo", &Form1::ammolabel, 5520},
}};

const ControlDesign kCommand1{.caption = QStringLiteral("Back"), .left = 3000, .top = 6120, .width = 975, .height = 375};

// The looks of the kinds of control; the face colour is the system's.
ControlDesign listDesign(const Rect& r)
{
    return {.left = r.left, .top = r.top, .width = r.width, .height = r.height,
            .back = kLightGrey, .fore = kBlack, .font = QStringLiteral("Arial"), .fontSize = 6.75f};
}
ControlDesign headingDesign(const char* caption, Place p)
{
    return {.caption = QString::fromLatin1(caption), .left = p.left, .top = p.top, .width = 975, .height = 255,
            .back = platform::controlFaceColour(), .fore = kBlack, .border = Border::Single, .align = Align::Centre};
}
ControlDesign limitDesign(Place p)
{
    return {.caption = kLabel7, .left = p.left, .top = p.top, .width = 615, .height = 255,
            .back = platform::controlFaceColour(), .fore = kBlack, .border = Border::Single, .align = Align::Centre};
}
ControlDesign armourDesign(Place p)
{
    return {.caption = kLabel7, .left = p.left, .top = p.top, .width = 615, .height = 255,
            .back = kLightGrey, .fore = kBlue, .border = Border::Single, .align = Align::Centre};
}
ControlDesign valueCaptionDesign(const char* caption, float top)
{
    return {.caption = QString::fromLatin1(caption), .left = 2640, .top = top, .width = 975, .height = 255,
            .back = platform::controlFaceColour(), .border = Border::Single, .align = Align::Left};
}
ControlDesign valueBoxDesign(float top)
{
    return {.left = 3600, .top = top, .width = 735, .height = 255,
            .back = kLightGrey, .fore = kBlue, .border = Border::Single, .align = Align::Centre};
}

QString text(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));}

void mark(platform::Control& control) { control.setBackColor(kLightRed);}

}  // namespace

Form1::Form1() : Form(kForm1Design)
{
    Command1.Click = [this] { Command1_Click();};
    Command1.MouseDown = [this](int b, int s, float x, float y) { Command1_MouseDown(b, s, x, y);};
}

void Form1::createControls()
{
    for (const LocationControls& c : kLocationControls) {
        (this->*c.list).create(*this, listDesign(c.listRect));
        (this->*c.heading).create(*this, headingDesign(c.caption, c.headingAt));
        (this->*c.limit).create(*this, limitDesign(c.limitAt));
        (this->*c.armour).create(*this, armourDesign(c.armourAt));
   }
    for (const ValueControls& v : kValueControls) {
        (this->*v.caption).create(*this, valueCaptionDesign(v.text, v.top));
        (this->*v.box).create(*this, valueBoxDesign(v.top));
   }
    Command1.create(*this, kCommand1);
    Headlist.AddItem(QStringLiteral("Headlist"));
    setTabOrder({&Headlist, &Ctorsolist, &Rtorsolist, &Ltorsolist, &Lleglist, &Rleglist, &Larmlist, &Rarmlist, &Command1});
}

void Form1::Form_Load()
{
    if (Garage) {
        setTop(Garage->Top());
        setLeft(Garage->Left());
   }
    File1_Click();
}

// ---------------------------------------------------------------------------
// The details routine

void Form1::File1_Click()
{
    // Read the design. One that cannot be read is reported, and the window
    // unloads itself again before it is ever shown.
    mekfile = app::selectedfile;
    chassis = mekscheme::chassisCode(platform::fileNameBytes(mekfile));
    const ReadResult read = readDesign(platform::fileNameBytes(mekfile), record);
    if (!read.ok) {
        platform::MsgBox(QStringLiteral("Tolvane cannot show the design %1: %2.")
                             .arg(mekfile, QString::fromLocal8Bit(read.reason.c_str())),
                         platform::vbOKOnly + platform::vbExclamation, QStringLiteral("Details"));
        Unload();
        return;
   }
    const Buffer& mekdata = record.mekdata;

    tonlabel.setCaption(text(byteText(mekdata[kTonsAt])));
    englabel.setCaption(text(byteText(mekdata[kEngineAt])));
    jjlabel.setCaption(text(byteText(mekdata[kJumpjetsAt])));
    hslabel.setCaption(text(heatSinkText(mekdata[kHeatsinks2At], QLocale().decimalPoint().toStdString())));
    weplabel.setCaption(text(byteText(mekdata[kWeaponsAt])));
    ammolabel.setCaption(text(byteText(mekdata[kAmmoAt])));

    lhb.setCaption(text(armourText(mekdata, Location::Head)));
    lltb.setCaption(text(armourText(mekdata, Location::LeftTorso)));
    lrtb.setCaption(text(armourText(mekdata, Location::RightTorso)));
    lctb.setCaption(text(armourText(mekdata, Location::CentreTorso)));
    llab.setCaption(text(armourText(mekdata, Location::LeftArm)));
    lrab.setCaption(text(armourText(mekdata, Location::RightArm)));
    lllb.setCaption(text(armourText(mekdata, Location::LeftLeg)));
    lrlb.setCaption(text(armourText(mekdata, Location::RightLeg)));

    getengine();

    const CheatMarks marks = cheatMarks(mekdata, chassis);
    gethead();
    if (marks.headList) mark(Headlist);
    getrtorso();
    getltorso();
    getctorso();
    getlarm();
    getrarm();
    getlleg();
    if (marks.leftLegList) mark(Lleglist);
    getrleg();
    if (marks.rightLegList) mark(Rleglist);

    Getname();
    getarmor();

    ltfront = frontArmour(mekdata, Location::LeftTorso);
    ltrear = rearArmour(mekdata, Location::LeftTorso);
    rtfront = frontArmour(mekdata, Location::RightTorso);
    rtrear = rearArmour(mekdata, Location::RightTorso);
    ctfront = frontArmour(mekdata, Location::CentreTorso);
    ctrear = rearArmour(mekdata, Location::CentreTorso);
    const auto armourMarked = [&marks](Location l) { return marks.armour[static_cast<std::size_t>(l)];};
    if (armourMarked(Location::Head)) mark(lhb);
    if (armourMarked(Location::LeftTorso)) mark(lltb);
    if (armourMarked(Location::RightTorso)) mark(lrtb);
    if (armourMarked(Location::CentreTorso)) mark(lctb);
    if (armourMarked(Location::LeftArm)) mark(llab);
    if (armourMarked(Location::RightArm)) mark(lrab);
    if (armourMarked(Location::LeftLeg)) mark(lllb);
    if (armourMarked(Location::RightLeg)) mark(lrlb);
    if (marks.engine) mark(englabel);
    if (marks.jumpJets) mark(jjlabel);
}

// ---------------------------------------------------------------------------
// Limits and name

void Form1::getengine()
{
    if (const mekscheme::Chassis* limits = mekscheme::findChassis(chassis)) maxengine = limits->engine;
}

void Form1::getarmor()
{
    const mekscheme::Chassis* limits = mekscheme::findChassis(chassis);
    const auto limitText = [limits](Location l) { return limits ? text(byteText(armourLimit(*limits, l))) : QString(); };
    // A code outside the table has no limits: the boxes stay empty and the
    // caption names the code itself in place of a chassis name.
    lha.setCaption(limitText(Location::Head));
    llta.setCaption(limitText(Location::LeftTorso));
    lrta.setCaption(limitText(Location::RightTorso));
    lcta.setCaption(limitText(Location::CentreTorso));
    llaa.setCaption(limitText(Location::LeftArm));
    lraa.setCaption(limitText(Location::RightArm));
    llla.setCaption(limitText(Location::LeftLeg));
    lrla.setCaption(limitText(Location::RightLeg));
    setCaption(limits ? text(captionText(*limits, mechname)) : text(chassis + " - " + mechname));
}

void Form1::Getname()
{
    mechname += mechNameOf(record.mekdata, record.meksize);
}

// ---------------------------------------------------------------------------
// Location readers

// Each reader: itempos at the location's first high byte, then per used slot
// getitem, itempos on by two, the row from itemname, itemname emptied. The
// rows go into the list in one step; cnt ends at the slot count.
void Form1::readLocationInto(platform::ListBox& list, Location location)
{
    itempos = static_cast<std::int16_t>(locationInfo(location).firstHigh);
    list.Clear();
    const SlotRows slots = readLocation(record.mekdata, location, [this] {
        getitem();
        itempos = static_cast<std::int16_t>(itempos + 2);
        return std::exchange(itemname, std::string());
    });
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(slots.rows.size()));
    for (const std::string& row : slots.rows) rows.push_back(text(row));
    list.AddItems(rows);
    cnt = static_cast<std::int16_t>(slots.count);
}

void Form1::gethead() { readLocationInto(Headlist, Location::Head);}
void Form1::getrtorso() { readLocationInto(Rtorsolist, Location::RightTorso);}
void Form1::getltorso() { readLocationInto(Ltorsolist, Location::LeftTorso);}
void Form1::getctorso() { readLocationInto(Ctorsolist, Location::CentreTorso);}
void Form1::getlarm() { readLocationInto(Larmlist, Location::LeftArm);}
void Form1::getrarm() { readLocationInto(Rarmlist, Location::RightArm);}
void Form1::getlleg() { readLocationInto(Lleglist, Location::LeftLeg);}
void Form1::getrleg() { readLocationInto(Rleglist, Location::RightLeg);}

void Form1::getitem()
{
    const std::string& name = slotItemName(record.mekdata, itempos);
    if (!name.empty()) itemname = name;
}

// ---------------------------------------------------------------------------
// Back

void Form1::Command1_MouseDown(int, int, float, float)
{
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Headlist, &Ltorsolist, &Rtorsolist, &Lleglist, &Rleglist, &Rarmlist, &Larmlist, &Ctorsolist,
             &lrtb, &lltb, &llab, &lrab, &lllb, &lrlb, &lhb, &lctb})
        c->setBackColor(kLightGrey);
}

void Form1::Command1_Click()
{
    mechname.clear();
    if (Garage) Garage->setVisible(true);
    Unload();
}

void Form1::closeRequested()
{
    // Closed by the window system: the same way back as Back, so the hidden
    // main window always comes back.
    Command1_Click();
}

}  // namespace details
