// Garage: design, wiring, the rebuild, the name reader, sizing and layout, and
// the command handlers. The folder operations' plans live in folderops.cpp.
#include "garage.h"

#include "app/programstate.h"
#include "folderops.h"
#include "mekscheme/designname.h"
#include "namescan.h"
#include "platform/fileops.h"
#include "platform/system.h"
#include "resources/resources.h"

namespace garage {

using platform::Align;
using platform::Border;
using platform::ControlDesign;

namespace {

using platform::kBlack;
using platform::kBlue;
using platform::kGrey;
using platform::kLightGrey;

QString text(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

const QString kOwnPattern = text(mekscheme::kOwnPattern);
const QString kOpponentsPattern = text(mekscheme::kOpponentsPattern);

// The chassis' display names as the headings show them, in table order.
const std::array<QString, mekscheme::kChassisCount> kDisplayNames = [] {
    std::array<QString, mekscheme::kChassisCount> names;
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = text(mekscheme::kChassis[i].name);
    return names;
}();
const QString kViewOpponents = QStringLiteral("View Opponents Mechs");
const QString kViewMine = QStringLiteral("View my Mechs");
const QString kOptimize = QStringLiteral("Optimize Mek Folder");
const QString kAdd = QStringLiteral("Add to my Mechs");

// The window as stored. Places and sizes hold only until the first layout.
const platform::FormDesign kGarageDesign{
    .caption = QStringLiteral("Ordvale Tolvane Version  ") + QLatin1String(resources::kVersion),
    .left = 0, .top = 0, .width = 9600, .height = 7200,
    .back = kGrey,
    .border = platform::FormBorder::Sizable,
    .controlBox = true, .minButton = true, .maxButton = true,
    .icon = QString::fromLatin1(resources::kIconPath),
};

const ControlDesign kCommand5{.caption = kViewOpponents, .left = 3780, .top = 120, .width = 2055, .height = 375};
const ControlDesign kCommand1{.caption = kOptimize, .left = 2700, .top = 5820, .width = 4140, .height = 300, .back = kLightGrey};
const ControlDesign kCommdetail{.caption = QStringLiteral("Details"), .left = 180, .top = 5760, .width = 900, .height = 375, .enabled = false};
const ControlDesign kCommand2{.caption = QStringLiteral("Move"), .left = 1320, .top = 5760, .width = 900, .height = 375, .enabled = false};
const ControlDesign kCommand6{.caption = QStringLiteral("Delete "), .left = 8040, .top = 5760, .width = 1260, .height = 375, .enabled = false};
const ControlDesign kHeading{.height = 255, .visible = false, .back = kLightGrey, .fore = kBlue, .border = Border::Single, .align = Align::Centre};
const ControlDesign kBayList{.visible = false, .back = kLightGrey, .fore = kBlack};
const ControlDesign kList3{.left = 12000, .top = 120, .width = 1215, .height = 450, .visible = false};
const ControlDesign kLine3{.visible = false, .fore = kBlue};

// The bays stand in rows of five, bay i in row i / 5 and column i % 5.
constexpr int kBayColumns = 5;
constexpr int kBayRows = 3;
static_assert(kBayColumns * kBayRows == kBays, "the bay grid has a place for every bay");

// A bay's stored place.
ControlDesign bayDesign(const ControlDesign& base, int bay, float dy, float height)
{
    ControlDesign d = base;
    d.left = 120.0f + 1920.0f * static_cast<float>(bay % kBayColumns);
    d.top = 720.0f + 1680.0f * static_cast<float>(bay / kBayColumns) + dy;
    d.width = 1800;
    d.height = height;
    return d;
}

std::string fileBytes(const QString& s) { return platform::fileNameBytes(s); }

}  // namespace

Garage::Garage() : Form(kGarageDesign)
{
    wire();
}

void Garage::createControls()
{
    Command5.create(*this, kCommand5);
    Command1.create(*this, kCommand1);
    Commdetail.create(*this, kCommdetail);
    Command2.create(*this, kCommand2);
    Command6.create(*this, kCommand6);
    for (int i = 0; i < kBays; ++i) {
        Label1[i].create(*this, bayDesign(kHeading, i, 0, 255));
        List1[i].create(*this, bayDesign(kBayList, i, 265, 1320));
        list2[i].create(*this, bayDesign(kBayList, i, 265, 1320));
    }
    filemek.create(*this, kOwnPattern);
    List3.create(*this, kList3);
    Line3.create(*this, 6600, 600, 6600, 2400, kLine3);

    MouseIcon = resources::wedgeCursor();

    file.createTop(*this, QStringLiteral("File"));
    exit.createItem(file, QStringLiteral("Exit"));
    view.createTop(*this, QStringLiteral("View"));
    display[0].createItem(view, QStringLiteral("File name"), true);
    display[1].createItem(view, QStringLiteral("Mech name"), false);
    help.createTop(*this, QStringLiteral("Help"));
    topic[0].createItem(help, QStringLiteral("Help"));
    topic[1].createItem(help, QStringLiteral("About"));
}

void Garage::wire()
{
    Resize = [this] { Form_Resize(); };
    Command5.Click = [this] { Command5_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Commdetail.Click = [this] { Commdetail_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    for (int i = 0; i < kBays; ++i) {
        List1[i].MouseUp = [this, i](int b, int s, float x, float y) { List1_MouseUp(i, b, s, x, y); };
        list2[i].MouseUp = [this, i](int b, int s, float x, float y) { list2_MouseUp(i, b, s, x, y); };
    }
    for (int i = 0; i < 2; ++i) {
        display[i].Click = [this, i] { display_Click(i); };
        topic[i].Click = [this, i] { topic_Click(i); };
    }
    exit.Click = [this] { exit_Click(); };
}

// ---------------------------------------------------------------------------
// The rebuild

void Garage::Form_Load()
{
    const bool firstLoad = placed == 0;
    if (firstLoad) {
        firstLoadSizing();
        placed = 1;
    }
    curbay = 0;
    inbay = 0;
    baypos = 0;

    const platform::FileResult entered = platform::enterProgramFolder();
    std::optional<FolderListing> recovered;  // the recovery's listing, still as the folder is
    if (!entered) {
        platform::MsgBox(QStringLiteral("Tolvane cannot open its Mek folder %1: %2")
                             .arg(QString::fromStdString(platform::programFolder()), QString::fromStdString(entered.reason)),
                         platform::vbOKOnly + platform::vbExclamation, QStringLiteral("Mek folder"));
    } else if (firstLoad) {
        // What an earlier run left: designs parked by a Move it never finished,
        // a design under two names where a rename was cut off. The folder may
        // change while a message is up: after one, it is read again.
        if (tell(recoverAtStart(&recovered))) recovered.reset();
    }

    filemek.setPattern(opponents == 0 ? kOwnPattern : kOpponentsPattern);
    platform::FileResult listed;
    if (recovered) {
        filemek.Refresh(opponents == 0 ? recovered->own : recovered->opponents);
    } else if (entered) {
        listed = filemek.Refresh();
        if (!listed)
            platform::MsgBox(QStringLiteral("Tolvane cannot read its Mek folder %1: %2")
                                 .arg(QString::fromStdString(platform::programFolder()), QString::fromStdString(listed.reason)),
                             platform::vbOKOnly + platform::vbExclamation, QStringLiteral("Mek folder"));
    }
    clear();
    for (int i = 0; i < kBays; ++i) {
        List1[i].Clear();
        list2[i].Clear();
    }
    filecount = (entered && listed) ? static_cast<std::int16_t>(std::min(filemek.ListCount(), 32767)) : 0;

    std::vector<std::string> listing;
    listing.reserve(static_cast<std::size_t>(filecount));
    for (int k = 0; k < filecount; ++k) listing.push_back(fileBytes(filemek.List(k)));
    const std::vector<PlannedBay> bays = planBays(listing);

    // The mech names first, each design in listing order: the folder is read
    // in one run, with nothing of the window's in between.
    std::vector<QStringList> names(bays.size());
    for (std::size_t b = 0; b < bays.size(); ++b) {
        names[b].reserve(static_cast<qsizetype>(bays[b].rows.size()));
        for (const int k : bays[b].rows) {
            mekfile = filemek.List(k);
            Getname();
            names[b].push_back(mechname);
        }
    }

    // Then bay by bay: its heading, the list the view shows, and its two
    // lists' rows, in listing order. Every design of a bay has the bay's
    // chassis, so its heading is worked out once; the window is left as a
    // design-by-design fill leaves it, at the bay's last design.
    for (std::size_t b = 0; b < bays.size(); ++b) {
        curbay = static_cast<std::int16_t>(b);
        QStringList files;
        files.reserve(static_cast<qsizetype>(bays[b].rows.size()));
        for (const int k : bays[b].rows) files.push_back(filemek.List(k));
        mekfile = files.back();
        chassis = mekfile.left(3);
        baychassis = chassis;
        heading();
        if (Label1[curbay].Caption().isEmpty()) Label1[curbay].setCaption(chassisname);
        Label1[curbay].setVisible(true);
        List1[curbay].setVisible(viewmode == 1);
        list2[curbay].setVisible(viewmode == 0);
        inbay = 1;
        baypos = static_cast<std::int16_t>(files.size());
        List1[curbay].AddItems(files);
        list2[curbay].AddItems(names[b]);
    }

    if (opener && opener->Loaded()) opener->Unload();
    platform::setMousePointer(platform::MousePointer::Default);
}

void Garage::clear()
{
    for (int i = 0; i < kBays; ++i) {
        Label1[i].setVisible(false);
        Label1[i].setCaption(QString());
        List1[i].setVisible(false);
        list2[i].setVisible(false);
    }
}

void Garage::heading()
{
    if (const mekscheme::Chassis* c = mekscheme::findChassis(fileBytes(chassis)))
        chassisname = kDisplayNames[static_cast<std::size_t>(c - mekscheme::kChassis.data())];
}

void Garage::Getname()
{
    mechname.clear();
    openname = mekfile;
    const NameRead read = readNameBytes(fileBytes(openname), mekof, mekbuf);
    hmek = read.hmek;
    meksize = read.meksize;
    bytesread = read.bytesread;
    const std::string name = scanMechName(mekbuf.data(), bytesread);
    mechname = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// ---------------------------------------------------------------------------
// Sizing and layout

void Garage::firstLoadSizing()
{
    app::scrwidth = platform::GetSystemMetrics(platform::SM_CXFULLSCREEN);
    app::scrheight = platform::GetSystemMetrics(platform::SM_CYFULLSCREEN);
    setWidth(static_cast<float>(static_cast<double>(app::scrwidth) * 0.65 * 15));
    setHeight(static_cast<float>(static_cast<double>(app::scrheight) * 0.7 * 15));
    setTop(5);
    setLeft(5);
}

void Garage::Form_Resize()
{
    if (Width() < 4635.0f)
        setWidth(4635);
    else
        atminimum = 0;
    if (Height() < 4890.0f)
        setHeight(4890);
    else
        atminimum = 0;
    if (atminimum == 1) return;
    if (Width() == 4635.0f && Height() == 4890.0f) atminimum = 1;

    const auto text = [](bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); };
    for (ctlidx = 0; ctlidx < kBays; ++ctlidx) {
        vislist1[ctlidx] = text(List1[ctlidx].Visible());
        vislist2[ctlidx] = text(list2[ctlidx].Visible());
        vislabel[ctlidx] = text(Label1[ctlidx].Visible());
    }
    for (ctlidx = 0; ctlidx < kBays; ++ctlidx) {
        List1[ctlidx].setVisible(false);
        list2[ctlidx].setVisible(false);
        Label1[ctlidx].setVisible(false);
    }
    size();
    for (ctlidx = 0; ctlidx < kBays; ++ctlidx) {
        List1[ctlidx].setVisible(vislist1[ctlidx] == QLatin1String("True"));
        list2[ctlidx].setVisible(vislist2[ctlidx] == QLatin1String("True"));
        Label1[ctlidx].setVisible(vislabel[ctlidx] == QLatin1String("True"));
    }
}

void Garage::size()
{
    // f x W and f x H: W and H read afresh, the product in double precision,
    // handed on unrounded as single precision.
    const auto W = [this](double f) { return static_cast<float>(static_cast<double>(Width()) * f); };
    const auto H = [this](double f) { return static_cast<float>(static_cast<double>(Height()) * f); };
    static constexpr double kColumn[kBayColumns] = {0.01199, 0.20389, 0.3958, 0.5877, 0.7796};
    static constexpr double kRow[kBayRows] = {0.1, 0.33, 0.56};

    Command5.setHeight(H(0.0485));
    Command5.setTop(H(0.02));
    Command5.setLeft(W(0.3958));
    if (Command5.Left() < 2428.0f) Command5.setLeft(2428);

    Command1.setHeight(H(0.038));
    Command1.setWidth(W(0.43));
    Command1.setTop(H(0.82));
    Command1.setLeft(W(0.28));

    Command6.setHeight(H(0.0485));
    Command6.setWidth(W(0.13));
    Command6.setTop(H(0.81));
    Command6.setLeft(W(0.83958));

    Commdetail.setTop(H(0.81));
    Commdetail.setLeft(W(0.02));
    Commdetail.setWidth(H(0.13));
    Commdetail.setHeight(H(0.0485));

    Command2.setTop(H(0.81));
    Command2.setLeft(W(0.14));
    Command2.setWidth(H(0.13));
    Command2.setHeight(H(0.0485));

    for (ctlidx = 0; ctlidx < kBays; ++ctlidx) {
        List1[ctlidx].setWidth(W(0.185));
        list2[ctlidx].setWidth(W(0.185));
        List1[ctlidx].setHeight(H(0.17));
        list2[ctlidx].setHeight(H(0.17));
        Label1[ctlidx].setWidth(List1[ctlidx].Width());
    }
    for (ctlidx = 0; ctlidx < kBays; ++ctlidx) {  // row by row
        Label1[ctlidx].setTop(H(kRow[ctlidx / kBayColumns]));
        List1[ctlidx].setTop(Label1[ctlidx].Top() + Label1[ctlidx].Height() + 10.0f);
        list2[ctlidx].setTop(Label1[ctlidx].Top() + Label1[ctlidx].Height() + 10.0f);
    }
    for (int column = 0; column < kBayColumns; ++column) {  // column by column
        for (int row = 0; row < kBayRows; ++row) {
            ctlidx = static_cast<std::int16_t>(row * kBayColumns + column);
            Label1[ctlidx].setLeft(W(kColumn[column]));
            List1[ctlidx].setLeft(Label1[ctlidx].Left());
            list2[ctlidx].setLeft(Label1[ctlidx].Left());
        }
    }
}

// ---------------------------------------------------------------------------
// Selection, views and menu commands

void Garage::List1_MouseUp(int index, int, int, float, float)
{
    if (movemode == 1)
        moveTarget(List1[index], index);
    else if (movemode == 0)
        selectionMouseUp(List1, list2, index);
}

void Garage::list2_MouseUp(int index, int, int, float, float)
{
    if (movemode == 1)
        moveTarget(list2[index], index);
    else if (movemode == 0)
        selectionMouseUp(list2, List1, index);
}

void Garage::selectionMouseUp(std::array<platform::ListBox, kBays>& clicked,
                              std::array<platform::ListBox, kBays>& other, int index)
{
    selbay = static_cast<std::int16_t>(index);
    selpos = static_cast<std::int16_t>(clicked[index].ListIndex());
    for (auto& list : clicked) list.setListIndex(-1);
    clicked[selbay].setListIndex(selpos);
    other[selbay].setListIndex(selpos);
    app::selectedfile = selpos == -1 ? QString() : List1[selbay].List(selpos);
    Command6.setEnabled(true);
    Command1.setEnabled(true);
    Commdetail.setEnabled(true);
    if (Command5.Caption() == kViewOpponents) Command2.setEnabled(true);
}

void Garage::Command5_Click()
{
    Command6.setEnabled(false);
    Command1.setEnabled(false);
    Commdetail.setEnabled(false);
    Command2.setEnabled(false);
    if (Command5.Caption() == kViewOpponents) {
        Command5.setCaption(kViewMine);
        Command1.setCaption(kAdd);
        opponents = 1;
    } else if (Command5.Caption() == kViewMine) {
        Command5.setCaption(kViewOpponents);
        Command1.setCaption(kOptimize);
        Command1.setEnabled(true);
        opponents = 0;
    }
    clear();
    Form_Load();
}

void Garage::display_Click(int index)
{
    Command6.setEnabled(false);
    if (index == 0) {
        viewmode = 1;
        display[0].setEnabled(false);
        display[1].setEnabled(true);
    } else if (index == 1) {
        viewmode = 0;
        display[1].setEnabled(false);
        display[0].setEnabled(true);
    }
    Form_Load();
}

void Garage::Command1_Click()
{
    const QString caption = Command1.Caption();
    if (caption == kOptimize)
        renumber();
    else if (caption == kAdd)
        copy();
}

void Garage::topic_Click(int index)
{
    platform::Form* window = index == 0 ? direction : index == 1 ? About : nullptr;
    if (!window) return;
    window->Show();
    setEnabled(false);
}

void Garage::Commdetail_Click()
{
    if (app::selectedfile.isEmpty() || !Form1) return;
    Form1->Show();
    // A design that cannot be read leaves the details window closed.
    if (Form1->Visible()) Hide();
}

void Garage::exit_Click()
{
    Unload();
    platform::endProgram();
}

// ---------------------------------------------------------------------------
// Folder operations (plans and their safe execution in folderops.cpp)

namespace {

std::vector<std::string> rowsOf(const platform::ListBox& list)
{
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(list.ListCount()));
    for (int p = 0; p < list.ListCount(); ++p) rows.push_back(fileBytes(list.List(p)));
    return rows;
}

}  // namespace

void Garage::showMessage(const std::string& message)
{
    platform::MsgBox(QString::fromLocal8Bit(message.c_str()), platform::vbOKOnly + platform::vbExclamation,
                     QStringLiteral("Mek folder"));
}

bool Garage::tell(const FolderResult& result)
{
    std::string message = result.ok ? std::string() : result.message;
    if (!result.notice.empty()) message += (message.empty() ? "" : "\n") + result.notice;
    if (message.empty()) return false;
    showMessage(message);
    return true;
}

void Garage::reportFailure(const FolderResult& result)
{
    platform::setMousePointer(platform::MousePointer::Default);
    tell(result);
    movemode = 0;
    clear();
    Form_Load();
}

void Garage::renumber()
{
    platform::setMousePointer(platform::MousePointer::Hourglass);
    clear();
    if (movemode == 0) {
        std::vector<BayRows> bays;
        for (int b = 0; b <= curbay; ++b) bays.push_back(rowsOf(List1[b]));
        const FolderResult result = optimize(bays);
        app::selectedfile.clear();
        for (int b = 0; b <= curbay; ++b) List1[b].Clear();
        if (!result) return reportFailure(result);
        Form_Load();
    } else if (movemode == 1) {
        moveorig = text(mekscheme::unparkedName(fileBytes(movetemp)));
        const bool cancelled = selpos < 0 || selpos >= List1[selbay].ListCount();
        const FolderResult result = finishMove(rowsOf(List1[selbay]), selpos, fileBytes(moveorig), fileBytes(movetemp));
        movemode = 0;
        if (!result) return reportFailure(result);
        tell(result);
        Form_Load();
        if (!cancelled) renumber();
    }
}

void Garage::Command2_Click()
{
    if (app::selectedfile.isEmpty()) return;
    movebase = text(mekscheme::moveBase(fileBytes(app::selectedfile)));
    const FolderResult result = startMove(fileBytes(app::selectedfile));
    if (!result) return reportFailure(result);
    movetemp = text(result.name);
    movemode = 1;
    Command1.setEnabled(false);
    Command2.setEnabled(false);
    Command5.setEnabled(false);
    Command6.setEnabled(false);
    Commdetail.setEnabled(false);
    for (int i = 0; i < kBays; ++i) {
        List1[i].setEnabled(false);
        list2[i].setEnabled(false);
    }
    file.setEnabled(false);
    view.setEnabled(false);
    List1[selbay].setEnabled(true);
    list2[selbay].setEnabled(true);
}

void Garage::moveTarget(platform::ListBox& clicked, int index)
{
    selbay = static_cast<std::int16_t>(index);
    selpos = static_cast<std::int16_t>(clicked.ListIndex());
    for (int i = 0; i < kBays; ++i) {
        List1[i].setEnabled(true);
        list2[i].setEnabled(true);
    }
    file.setEnabled(true);
    view.setEnabled(true);
    Command5.setEnabled(true);
    Command1.setEnabled(true);
    renumber();
}

void Garage::copy()
{
    if (app::selectedfile.isEmpty()) return;
    const FolderResult result = addDesign(fileBytes(app::selectedfile));
    if (!result) return reportFailure(result);
    app::selectedfile.clear();
    Command5_Click();
    renumber();
}

void Garage::Command6_Click()
{
    if (app::selectedfile.isEmpty()) return;
    const int answer = platform::MsgBox(QStringLiteral("Are you sure you want to delete ") + app::selectedfile,
                                        platform::vbYesNo + platform::vbCritical + platform::vbDefaultButton2,
                                        QStringLiteral("Mech delete"));
    if (answer != platform::vbYes) return;
    const FolderResult result = deleteDesign(fileBytes(app::selectedfile));
    if (!result) return reportFailure(result);
    app::selectedfile.clear();
    for (auto& heading : Label1) heading.setCaption(QString());
    Form_Load();
}

void Garage::unloading()
{
    // However the program ends (File, Exit, the close box, the end of the
    // session), a pending Move first gives the parked design its name back.
    if (movemode == 1) {
        tell(restoreParked(fileBytes(movetemp)));
        movemode = 0;
    }
}

}  // namespace garage
