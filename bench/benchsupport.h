// What the window benchmarks share: a Mek folder written by the fixture writer,
// the floor of a rebuild (the system calls any rebuild must make), running the
// event loop until the window has laid out and painted everything, and a
// console report that keeps each run's time for the ratios printed at the end.
#pragma once

#include "mekfixture.h"
#include "mekscheme/chassis.h"
#include "mekscheme/designname.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QtGlobal>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace bench {

// An opponent's design name: "drw07plr.mek".
inline std::string opponentDesignName(std::string_view code, int number)
{
    return std::string(code) + mekscheme::twoDigits(number) + "plr.mek";
}

// A fresh folder with, for every chassis, own designs numbered first..first+own-1
// and opponents' designs numbered 0..opponents-1. Removed by the caller.
inline std::string makeFolder(int own, int opponents, int first = 0)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/tolvane-bench-XXXXXX";
    if (!::mkdtemp(path.data())) throw std::runtime_error("mkdtemp failed");
    unsigned seed = 0;
    for (const mekscheme::Chassis& chassis : mekscheme::kChassis) {
        const std::string code(chassis.code);
        for (int n = first; n < first + own; ++n)
            mekfixture::writeDesign(std::filesystem::path(path) / mekscheme::ownDesignName(code, n),
                                    mekfixture::sample(std::string(code) + " design " + std::to_string(n), seed++));
        for (int n = 0; n < opponents; ++n)
            mekfixture::writeDesign(std::filesystem::path(path) / opponentDesignName(code, n),
                                    mekfixture::sample(std::string(code) + " rival " + std::to_string(n), seed++));
    }
    return path;
}

// The least a rebuild of the own view can cost: make the folder current, list
// it, keep the names that end in "usr.mek" (twelve characters), sort them, and
// open, read at most 1,000 bytes of and close each. Returns the names read.
inline long floorRebuild(const std::string& folder)
{
    if (::chdir(folder.c_str()) != 0) std::abort();
    std::vector<std::string> names;
    DIR* dir = ::opendir(".");
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view n(e->d_name);
        if (e->d_type == DT_REG && n.size() == 12 && n.substr(5) == mekscheme::kOwnTag) names.emplace_back(n);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    unsigned char buffer[1000];
    long bytes = 0;
    for (const std::string& n : names) {
        const int fd = ::open(n.c_str(), O_RDONLY | O_CLOEXEC);
        bytes += ::read(fd, buffer, sizeof buffer);
        ::close(fd);
    }
    benchmark::DoNotOptimize(bytes);
    return static_cast<long>(names.size());
}

// Keeps the offscreen platform's note on every raise() out of the report.
inline void quietPlatformNotes()
{
    static QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.startsWith(QLatin1String("This plugin does not support"))) previous(type, context, text);
    });
}

// Counts every event the application delivers, and the paints among them.
class EventCounter : public QObject {
public:
    EventCounter() { QCoreApplication::instance()->installEventFilter(this); }
    long events = 0, paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        ++events;
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Runs the event loop until a pass over it delivers nothing: every layout,
// update request and paint that the last handler caused is done.
inline void settle(EventCounter& counter)
{
    long before;
    do {
        before = counter.events;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    } while (counter.events != before);
}

// The console table, with each run's real time kept by its full name
// ("Rebuild/150") for the ratios.
class TimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred) times[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    // Prints "label: figure, floor, ratio (goal)" when both ran.
    void ratio(const std::string& label, const std::string& figure, const std::string& floor, const char* goal) const
    {
        const auto a = times.find(figure), b = times.find(floor);
        if (a == times.end() || b == times.end() || b->second <= 0) return;
        std::printf("%-34s %9.3f ms   floor %9.3f ms   ratio %.2fx  %s\n", label.c_str(), a->second, b->second,
                    a->second / b->second, goal);
    }
    std::map<std::string, double> times;
};

}  // namespace bench
