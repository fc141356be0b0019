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

// The console table, with each benchmark's real time kept by its name
// ("Swap/1/real_time") for the ratios: the median of its repetitions, or its
// one run when it was not repeated, and then also each of its counters
// ("Rebuild/1/.../floor_ms").
class TimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            if (r.run_type == Run::RT_Iteration && r.repetitions <= 1) {
                times[r.benchmark_name()] = r.GetAdjustedRealTime();
                for (const auto& [name, counter] : r.counters) times[r.benchmark_name() + "/" + name] = counter.value;
            } else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                times[r.run_name.str()] = r.GetAdjustedRealTime();
        }
    }
    // Prints "label: figure, floor, ratio (goal)" when both ran.
    void ratio(const std::string& label, const std::string& figure, const std::string& floor, const char* goal) const
    {
        const auto a = times.find(figure), b = times.find(floor);
        if (a == times.end() || b == times.end() || b->second <= 0) return;
        std::printf("%-34s %9.3f ms   floor %9.3f ms   ratio %.2fx  %s\n", label.c_str(), a->second, b->second,
                    a->second / b->second, goal);
    }
    // Prints "label: part, of figure - floor" when all three ran.
    void share(const std::string& label, const std::string& part, const std::string& figure, const std::string& floor) const
    {
        const auto p = times.find(part), a = times.find(figure), b = times.find(floor);
        if (p == times.end() || a == times.end() || b == times.end()) return;
        std::printf("%-34s %9.3f ms   of %9.3f ms above the floor\n", label.c_str(), p->second, a->second - b->second);
    }
    std::map<std::string, double> times;
};

// Runs the benchmarks the command line selects. This machine is shared, so by
// default each benchmark runs 7 times, interleaved at random with the others
// (its floor among them), and reports the median; the command line can say
// otherwise (--benchmark_repetitions=1).
inline void runBenchmarks(int argc, char** argv, TimesReporter& reporter)
{
    static char repetitions[] = "--benchmark_repetitions=7";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    std::vector<char*> args{argv[0], repetitions, interleave, aggregates};
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) std::exit(1);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

}  // namespace bench
