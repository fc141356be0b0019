// A rebuild as the user waits for it: the View menu's handler (which rebuilds
// the bays, alternating file names and mech names) and then the event loop
// until the shown window has laid out and painted everything, against the floor
// of the system calls any rebuild must make (bench::floorRebuild). The machine
// is shared and its speed drifts over seconds: every iteration times a floor
// and then a rebuild, so that a drift falls on both alike, and the figures are
// the medians of each.
//
// Folders: 15 chassis x 1, x 10 and x 100 own designs (15, 150 and 1,500), and
// 3,000 files: 1,500 own designs and 1,500 opponents' designs, own view.
// Goals: within 1.2x of the floor at 1,500 designs and 1.5x at 150. For
// reference, the toolkit's own cost of the same change on the screen (Swap).
#include "benchsupport.h"
#include "mainwindow/garage.h"
#include "platform/fileops.h"
#include "platform/system.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Size {
    int own, opponents;
};
// Indexed by the benchmark's argument.
const Size kSizes[] = {{1, 0}, {10, 0}, {100, 0}, {100, 100}};
const char* const kLabels[] = {"15 designs", "150 designs", "1,500 designs", "3,000 files (1,500 own)"};
const char* const kGoals[] = {"", "(goal 1.5x)", "(goal 1.2x)", ""};

std::map<int, std::string> folders;

const std::string& folderOf(int size)
{
    auto it = folders.find(size);
    if (it == folders.end()) it = folders.emplace(size, bench::makeFolder(kSizes[size].own, kSizes[size].opponents)).first;
    return it->second;
}

// The main window on screen over the benchmark's folder, laid out and painted.
struct ShownWindow {
    explicit ShownWindow(int size)
    {
        platform::setProgramFolder(folderOf(size));
        g.Show();
        bench::settle(counter);
    }
    ~ShownWindow() { g.Unload(); }
    bench::EventCounter counter;
    garage::Garage g;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// Its time is the rebuild's; the counters floor_ms and rebuild_ms are the
// medians of the pairs.
void Rebuild(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    ShownWindow shown(size);
    auto& [counter, g] = shown;
    const std::string& folder = folderOf(size);
    int view = 0;
    const long paintsBefore = counter.paints;
    std::vector<double> floors, rebuilds;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        bench::floorRebuild(folder);
        floors.push_back(msSince(start));
        start = Clock::now();
        g.dispatch([&] { g.display_Click(view); });
        bench::settle(counter);
        rebuilds.push_back(msSince(start));
        state.SetIterationTime(rebuilds.back() / 1000);
        view = 1 - view;
    }
    state.counters["floor_ms"] = median(floors);
    state.counters["rebuild_ms"] = median(rebuilds);
    const int expected = 15 * kSizes[size].own;
    int rows = 0;
    for (const auto& list : g.List1) rows += list.ListCount();
    if (rows != expected) state.SkipWithError("the bays do not hold every design");
    state.counters["designs"] = rows;
    state.counters["paints"] = benchmark::Counter(static_cast<double>(counter.paints - paintsBefore), benchmark::Counter::kAvgIterations);
}

// What the toolkit alone costs for the same change on the screen: each used bay
// hides the list it shows and shows the other, rows unchanged, and the window
// lays out and paints. No rebuild can cost less above its floor.
void Swap(benchmark::State& state)
{
    ShownWindow shown(static_cast<int>(state.range(0)));
    auto& [counter, g] = shown;
    bool names = true;
    for (auto _ : state) {
        names = !names;
        g.dispatch([&] {
            for (int i = 0; i < garage::kBays && g.Label1[i].Visible(); ++i) {
                g.list2[i].setVisible(names);
                g.List1[i].setVisible(!names);
            }
        });
        bench::settle(counter);
    }
}

// One long run each: its pairs already share out the drift.
BENCHMARK(Rebuild)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(1)->MinTime(2);
BENCHMARK(Swap)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    platform::setUpToolkit();
    bench::quietPlatformNotes();
    platform::setEndProgramHandler([] {});
    bench::TimesReporter reporter;
    bench::runBenchmarks(argc, argv, reporter);
    const auto rebuildRun = [](int i) { return "Rebuild/" + std::to_string(i) + "/min_time:2.000/repeats:1/manual_time"; };
    std::printf("\nrebuild (View menu handler, layout and paint) against its floor, medians of the pairs:\n");
    for (int i = 0; i < 4; ++i) reporter.ratio(kLabels[i], rebuildRun(i) + "/rebuild_ms", rebuildRun(i) + "/floor_ms", kGoals[i]);
    std::printf("\nof the time above the floor, the toolkit's own swap of the lists (hide one, show the other, paint):\n");
    for (int i = 0; i < 4; ++i)
        reporter.share(kLabels[i], "Swap/" + std::to_string(i) + "/real_time", rebuildRun(i) + "/rebuild_ms", rebuildRun(i) + "/floor_ms");
    for (const auto& [size, folder] : folders) std::filesystem::remove_all(folder);
    return 0;
}
