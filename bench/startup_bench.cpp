// The start as the user sees it, on a real X server (run by startup.sh under
// Xvfb and openbox): the splash and the main window made and started as the
// program's entry does, then the time from the splash's last tick to the main
// window mapped (its first expose), against the first rebuild itself (the
// main window's load handler at its first load, timed inside the tick), and
// the process's peak memory (VmHWM) once the main window is on screen.
//
// usage: startup_bench DESIGNS   (own designs spread over the 15 chassis)
#include "benchsupport.h"
#include "mainwindow/garage.h"
#include "platform/fileops.h"
#include "platform/system.h"
#include "splash/opener.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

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

// The main window, with its load handler's first run timed: the first
// rebuild, with what the first load adds to it (the first sizing and the
// check for what an earlier run left).
class TimedGarage : public garage::Garage {
public:
    void Form_Load() override
    {
        const Clock::time_point start = Clock::now();
        garage::Garage::Form_Load();
        if (!firstRebuild) firstRebuild = Clock::now() - start;
    }
    std::optional<Clock::duration> firstRebuild;
};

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

    // As the program's entry starts (app/main.cpp).
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::setUpToolkit();
    // The two windows of the start, handed to each other as app::Program does.
    TimedGarage garage;
    splash::opener opener{garage};
    garage.setSplashWindow(&opener);
    opener.Show();
    platform::warmUpToolkit();

    MapWatch watch(garage);
    Clock::time_point tickStart{}, tickEnd{};
    const auto tick = opener.Timer2.Tick;
    opener.Timer2.Tick = [&] {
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

    if (rc != 0 || !watch.mapped || !garage.firstRebuild) {
        std::printf("%5d designs: the main window was never mapped\n", 15 * perChassis);
    } else {
        const double toMapped = ms(*watch.mapped - tickStart), inTick = ms(tickEnd - tickStart);
        const double rebuild = ms(*garage.firstRebuild);
        std::printf("%5d designs: last tick to main window mapped %6.2f ms = first rebuild %6.2f + %6.2f ms (goal under 10; "
                    "the tick itself %6.2f ms)   VmHWM %s\n",
                    15 * perChassis, toMapped, rebuild, toMapped - rebuild, inTick, statusLine("VmHWM:").c_str());
    }
    std::filesystem::remove_all(folder);
    return rc;
}
