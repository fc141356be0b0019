// The start as the user sees it, on a real X server (run by startup.sh under
// Xvfb and openbox): the program's windows made and started as its entry does,
// then the time from the splash's last tick to the main window mapped (its
// first expose), against what a rebuild of the same folder costs (the median
// of five, timed once the window is on screen), and the process's peak memory (VmHWM) once the
// main window is on screen.
//
// usage: startup_bench DESIGNS   (own designs spread over the 15 chassis)
#include "app/program.h"
#include "benchsupport.h"
#include "platform/fileops.h"
#include "platform/system.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::string statusLine(const char* key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return line.substr(line.find_first_not_of(" \t", std::string(key).size()));
    return "?";
}

// Notes the first expose of the main window's top-level window.
class MapWatch : public QObject {
public:
    explicit MapWatch(garage::Garage& g) : garage_(g) { QCoreApplication::instance()->installEventFilter(this); }
    std::optional<Clock::time_point> mapped;

protected:
    bool eventFilter(QObject* object, QEvent* e) override
    {
        if (!mapped && e->type() == QEvent::Expose && garage_.Loaded() && garage_.window()->windowHandle() == object &&
            static_cast<QWindow*>(object)->isExposed())
            mapped = Clock::now();
        return false;
    }

private:
    garage::Garage& garage_;
};

}  // namespace

int main(int argc, char** argv)
{
    const int designs = argc > 1 ? std::atoi(argv[1]) : 0;
    const int perChassis = designs / 15;
    const std::string folder = bench::makeFolder(perChassis, 0);
    platform::setProgramFolder(folder);
    // Read once, as a player's designs have been by earlier runs: the first
    // read of a file written since costs the system its access time too, which
    // the rebuilds timed after the start would not pay.
    bench::floorRebuild(folder);

    // As the program's entry starts (app/main.cpp).
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setUpToolkit();
    app::Program program;
    program.start();
    platform::warmUpToolkit();

    MapWatch watch(program.Garage);
    Clock::time_point tickStart{}, tickEnd{};
    const auto tick = program.opener.Timer2.Tick;
    program.opener.Timer2.Tick = [&] {
        tickStart = Clock::now();
        tick();
        tickEnd = Clock::now();
    };
    QTimer poll;
    poll.setInterval(5);
    int settled = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (watch.mapped && ++settled > 40) QCoreApplication::exit(0);  // 200 ms on screen
    });
    poll.start();
    QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
    const int rc = QApplication::exec();

    // Rebuilds of the same folder, on screen: the median of five is what the
    // first one costs, near enough (the first, with colder caches, costs more).
    std::vector<double> rebuilds;
    for (int i = 0; i < 5; ++i) {
        const Clock::time_point rebuildStart = Clock::now();
        program.Garage.dispatch([&] { program.Garage.Form_Load(); });
        rebuilds.push_back(ms(Clock::now() - rebuildStart));
    }
    std::sort(rebuilds.begin(), rebuilds.end());
    const double rebuild = rebuilds[rebuilds.size() / 2];

    if (rc != 0 || !watch.mapped) {
        std::printf("%5d designs: the main window was never mapped\n", 15 * perChassis);
    } else {
        const double toMapped = ms(*watch.mapped - tickStart), inTick = ms(tickEnd - tickStart);
        std::printf("%5d designs: last tick to main window mapped %6.2f ms = rebuild %6.2f + %6.2f ms (goal under 10; "
                    "the tick itself %6.2f ms)   VmHWM %s\n",
                    15 * perChassis, toMapped, rebuild, toMapped - rebuild, inTick, statusLine("VmHWM:").c_str());
    }
    std::filesystem::remove_all(folder);
    return rc;
}
