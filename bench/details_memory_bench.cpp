// Memory that stays flat: the details window opened on a design and closed with
// Back 150 times, as the user does it (Details, then Back), with the event loop
// run until idle after each step. Prints the resident memory after the 15th and
// the 150th cycle and the growth between them; goal under 2 MB. Runs on the
// offscreen platform unless QT_QPA_PLATFORM names another (startup.sh runs it
// under Xvfb as well).
#include "app/program.h"
#include "app/programstate.h"
#include "benchsupport.h"
#include "platform/fileops.h"
#include "platform/system.h"

#include <QApplication>

#include <fstream>

namespace {

long residentKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string folder = bench::makeFolder(1, 0);
    platform::setProgramFolder(folder);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setUpToolkit();
    bench::quietPlatformNotes();
    platform::setEndProgramHandler([] {});

    bench::EventCounter counter;
    app::Program program;
    program.Garage.Show();
    bench::settle(counter);

    constexpr int kCycles = 150, kFrom = 15;
    long at15 = 0, at150 = 0;
    bool shown = true;
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
        app::selectedfile = QStringLiteral("mdg00usr.mek");
        program.Garage.dispatch([&] { program.Garage.Commdetail_Click(); });
        bench::settle(counter);
        shown = shown && program.Form1.Visible();
        program.Form1.dispatch([&] { program.Form1.Command1_MouseDown(1, 0, 0, 0); });
        program.Form1.dispatch([&] { program.Form1.Command1_Click(); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bench::settle(counter);
        if (cycle == kFrom) at15 = residentKb();
        if (cycle == kCycles) at150 = residentKb();
    }
    if (!shown) std::printf("the details window did not open every time\n");
    std::printf("details window opened and closed %d times: resident %ld KB after cycle %d, %ld KB after cycle %d, "
                "growth %.2f MB (goal under 2 MB)\n",
                kCycles, at15, kFrom, at150, kCycles, static_cast<double>(at150 - at15) / 1024.0);
    std::filesystem::remove_all(folder);
    return shown ? 0 : 1;
}
