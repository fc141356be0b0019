// The whole program, played end to end: this binary is the program (the same
// windows, made by the same start-up code) with a scripted player on top. The
// run script copies it into a fresh Mek folder and starts it there under Xvfb
// with a window manager; the player drives it with real X input and checks
// what the windows show and what the folder holds.
#include "app/program.h"
#include "app/programstate.h"
#include "driver.h"
#include "platform/system.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> rows(const platform::ListBox& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i).toStdString());
    return out;
}

std::vector<std::string> headings(const garage::Garage& g)
{
    std::vector<std::string> out;
    for (const auto& l : g.Label1)
        if (l.Visible()) out.push_back(l.Caption().toStdString());
    return out;
}

std::string join(const std::vector<std::string>& v)
{
    std::string s;
    for (const auto& x : v) s += (s.empty() ? "" : ", ") + x;
    return s;
}

QString q(const std::vector<std::string>& v) { return QString::fromStdString(join(v)); }

// Counts a window's turns to the minimised state.
class MinimiseWatch : public QObject {
public:
    explicit MinimiseWatch(int& count) : count_(count) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::WindowStateChange && (static_cast<QWidget*>(o)->windowState() & Qt::WindowMinimized)) ++count_;
        return false;
    }

private:
    int& count_;
};

bool exists(const char* name) { return fs::exists(name); }

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setUpToolkit();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    app::Program program;
    garage::Garage& g = program.Garage;
    e2e::Driver d(out + "/e2e-screenshots", out + "/e2e-result.txt");

    const auto eq = [&](const std::vector<std::string>& got, const std::vector<std::string>& want, const QString& what) {
        d.check(got == want, what + ": got [" + q(got) + "], want [" + q(want) + "]");
    };
    const auto rowOf = [&](platform::ListBox& list, int row) { d.click(list.viewport(), list.rowRect(row).center()); };
    const auto menu = [&](platform::Menu& top, platform::Menu& item) {
        d.click(g.menuBar(), g.menuBar()->actionGeometry(top.action()).center());
        for (int i = 0; i < 50 && !top.menu()->isVisible(); ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
        d.click(top.menu(), top.menu()->actionGeometry(item.action()).center());
    };
    const auto box = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };

    // ---- start: the splash hands over to the main window ----
    d.step("splash shows", {}, [&] { return program.opener.Visible(); });
    d.step("splash screenshot", [&] { d.screenshot("splash"); });
    d.step("main window takes over", {}, [&] { return g.Visible() && !program.opener.Loaded(); });
    d.step("own designs by mech name", [&] {
        d.screenshot("main-mech-names");
        eq(headings(g), {"Dire Wolf", "Firemoth", "Mad Dog", "Nova", "Storm Crow", "Timber Wolf", "Warhawk"}, "headings");
        eq(rows(g.list2[1]), {"Firemoth Prime", "Firemoth Scout", "Firemoth Raider", "Firemoth Cheater"}, "Firemoth names");
        d.check(g.list2[1].Visible() && !g.List1[1].Visible(), "mech names shown");
    });

    // ---- the other display ----
    d.step("View, File name", [&] { menu(g.view, g.display[0]); }, [&] { return g.List1[0].Visible(); });
    d.step("own designs by file name", [&] {
        d.screenshot("main-file-names");
        eq(rows(g.List1[1]), {"frm00usr.mek", "frm02usr.mek", "frm05usr.mek", "frm07usr.mek"}, "Firemoth files");
        d.check(!g.display[0].Enabled() && g.display[1].Enabled(), "View items swapped");
    });
    d.step("View, Mech name", [&] { menu(g.view, g.display[1]); }, [&] { return g.list2[0].Visible(); });

    // ---- details of a design, and back ----
    d.step("select the cheater", [&] { rowOf(g.list2[1], 3); }, [&] { return app::selectedfile == "frm07usr.mek"; });
    d.step("Details", [&] { d.click(g.Commdetail.widget()); }, [&] { return program.Form1.Visible() && !g.Visible(); });
    d.step("details window", [&] {
        d.screenshot("details");
        details::Form1& f = program.Form1;
        d.check(f.Left() == g.Left() && f.Top() == g.Top(), QStringLiteral("details at the main window's corner: %1,%2 vs %3,%4")
                                                                .arg(f.Left()).arg(f.Top()).arg(g.Left()).arg(g.Top()));
        d.check(f.Caption() == "Firemoth - Firemoth Cheater", "details caption: " + f.Caption());
        d.check(f.englabel.Caption() == "21" && f.englabel.BackColor() == 0x8080FF, "engine 21 marked: " + f.englabel.Caption());
        d.check(f.jjlabel.BackColor() == 0x8080FF, "jump jets marked");
        d.check(f.lhb.BackColor() == 0x8080FF && f.lha.Caption() == "9", "head armour 10 over 9 marked");
        d.check(f.Rleglist.BackColor() == 0x8080FF && f.Rleglist.ListCount() == 7, "right leg with 7 slots marked");
        d.check(f.Headlist.List(0) == "1 - Sensors", "head slot 1: " + f.Headlist.List(0));
    });
    d.step("Back", [&] { d.click(program.Form1.Command1.widget()); }, [&] { return g.Visible() && !program.Form1.Loaded(); });

    // ---- Optimize ----
    d.step("Optimize", [&] { d.click(g.Command1.widget()); }, [&] { return exists("frm03usr.mek") && !exists("frm07usr.mek"); });
    d.step("renumbered", [&] {
        eq(rows(g.List1[1]), {"frm00usr.mek", "frm01usr.mek", "frm02usr.mek", "frm03usr.mek"}, "Firemoth after Optimize");
        eq(rows(g.list2[1]), {"Firemoth Prime", "Firemoth Scout", "Firemoth Raider", "Firemoth Cheater"}, "order kept");
    });

    // ---- Move the cheater before the first design ----
    d.step("select the cheater again", [&] { rowOf(g.list2[1], 3); }, [&] { return app::selectedfile == "frm03usr.mek"; });
    d.step("Move", [&] { d.click(g.Command2.widget()); }, [&] { return g.movemode == 1; });
    d.step("move mode", [&] {
        d.check(exists("frm03usr.xxx") && !g.Command5.Enabled() && !g.list2[0].Enabled(), "parked, others disabled");
    });
    d.step("target: the first design", [&] { rowOf(g.list2[1], 0); }, [&] { return g.movemode == 0; });
    d.step("moved", [&] {
        eq(rows(g.list2[1]), {"Firemoth Cheater", "Firemoth Prime", "Firemoth Scout", "Firemoth Raider"}, "Firemoth after Move");
        d.check(!exists("frm03usr.xxx") && exists("frm03usr.mek"), "no parked file left");
    });

    // ---- the opponents' view and Add ----
    d.step("View Opponents Mechs", [&] { d.click(g.Command5.widget()); }, [&] { return g.Command5.Caption() == "View my Mechs"; });
    d.step("opponents' designs", [&] {
        d.screenshot("main-opponents");
        eq(headings(g), {"Jenner", "Mad Dog", "Summoner", "Timber Wolf"}, "opponents' headings");
        d.check(!g.Command1.Enabled() && g.Command1.Caption() == "Add to my Mechs", "Add waits for a selection");
    });
    d.step("select an opponent's Mad Dog", [&] { rowOf(g.list2[1], 0); }, [&] { return app::selectedfile == "mdg04plr.mek"; });
    d.step("Add to my Mechs", [&] { d.click(g.Command1.widget()); }, [&] { return g.opponents == 0 && exists("mdg03usr.mek"); });
    d.step("added", [&] {
        d.check(!exists("mdg04plr.mek"), "the opponent's file has become an own design");
        eq(rows(g.list2[2]), {"Mad Dog Prime", "Mad Dog B", "Mad Dog Brawler", "Mad Dog Raven"}, "Mad Dog after Add");
    });

    // ---- Delete: No, then Yes ----
    d.step("select Dire Wolf A", [&] { rowOf(g.list2[0], 1); }, [&] { return app::selectedfile == "drw01usr.mek"; });
    d.step("Delete", [&] { d.click(g.Command6.widget()); }, [&] { return box() != nullptr; });
    d.step("the box asks", [&] {
        d.screenshot("delete-box");
        QMessageBox* b = box();
        d.check(b->text() == "Are you sure you want to delete drw01usr.mek" && b->windowTitle() == "Mech delete", "box texts: " + b->text());
        d.check(b->defaultButton() == b->button(QMessageBox::No), "No is the default");
        d.click(b->button(QMessageBox::No));
    }, [&] { return box() == nullptr; });
    d.step("No keeps it", [&] { d.check(exists("drw01usr.mek"), "No deleted nothing"); });
    d.step("Delete again", [&] { d.click(g.Command6.widget()); }, [&] { return box() != nullptr; });
    d.step("Yes", [&] { d.click(box()->button(QMessageBox::Yes)); }, [&] { return !exists("drw01usr.mek"); });
    d.step("deleted", [&] { eq(rows(g.list2[0]), {"Dire Wolf Prime"}, "Dire Wolf after Delete"); });

    // ---- Help and About ----
    d.step("Help, Help", [&] { menu(g.help, g.topic[0]); }, [&] { return program.direction.Visible(); });
    d.step("help window", [&] {
        d.screenshot("help");
        d.check(!g.Enabled(), "main window disabled while help is open");
        d.check(program.direction.Left() == g.Left() && program.direction.Top() == g.Top(), "help at the main window's corner");
    });
    // The window manager offers a minimise button anyway; the window comes back.
    int minimised = 0;
    MinimiseWatch watch(minimised);
    d.step("minimise the help window", [&] {
        program.direction.window()->installEventFilter(&watch);
        QProcess::execute("xdotool", {"windowminimize", QString::number(program.direction.window()->winId())});
    }, [&] { return minimised > 0; }, 3000);
    d.step("it comes back", {}, [&] {
        QWidget* w = program.direction.window();
        return w && w->isVisible() && !(w->windowState() & Qt::WindowMinimized);
    }, 3000);
    d.step("Done", [&] { d.click(program.direction.Command1.widget()); }, [&] { return g.Enabled() && !program.direction.Loaded(); });
    d.step("Help, About", [&] { menu(g.help, g.topic[1]); }, [&] { return program.About.Visible(); });
    d.step("About box", [&] {
        d.screenshot("about");
        d.check(!g.Enabled(), "main window disabled while About is open");
    });
    d.step("OK", [&] { d.click(program.About.Command1.widget()); }, [&] { return g.Enabled() && !program.About.Loaded(); });

    // ---- File, Exit ends the program ----
    d.step("File, Exit", [&] {
        d.screenshot("main-at-the-end");
        d.writeResult();
        menu(g.file, g.exit);
    });

    QTimer::singleShot(0, [&] { d.start(); });
    program.start();
    const int rc = QApplication::exec();
    std::fprintf(stderr, "e2e: the program ended (%d)\n", rc);
    return rc;
}
