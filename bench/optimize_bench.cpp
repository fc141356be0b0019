// The Optimize click as the user waits for it: the button's handler (renumber:
// its plan, its renames and the rebuild that follows) and then the event loop
// until the shown window has laid out and painted everything, against the bare
// renames (renameat2, ascending) plus the floor of a rebuild
// (bench::floorRebuild).
//
// Folders: 15 chassis x 10 and x 99 own designs (150 and 1,485), numbered from
// 01, so that every number shifts down by one. Before each click, outside the
// timing, the folder is put back and the window rebuilt from it.
// Goal: within 1.1x of the floor.
#include "benchsupport.h"
#include "mainwindow/folderops.h"
#include "mainwindow/garage.h"
#include "platform/fileops.h"
#include "platform/system.h"

#include <QApplication>
#include <stdio.h>

namespace {

std::map<int, std::string> folders;

const std::string& folderOf(int perChassis)
{
    auto it = folders.find(perChassis);
    if (it == folders.end()) it = folders.emplace(perChassis, bench::makeFolder(perChassis, 0, 1)).first;
    return it->second;
}

void bareRename(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) std::abort();
}

// Number n to n - 1 for every design, ascending: one Optimize of this folder.
std::vector<garage::Rename> downRenames(int perChassis)
{
    std::vector<garage::Rename> renames;
    for (const mekscheme::Chassis& chassis : mekscheme::kChassis)
        for (int n = 1; n <= perChassis; ++n)
            renames.push_back({mekscheme::ownDesignName(chassis.code, n), mekscheme::ownDesignName(chassis.code, n - 1)});
    return renames;
}

// Back to 01.. : the renames undone, descending.
void restoreFolder(const std::string& folder, const std::vector<garage::Rename>& renames)
{
    if (::chdir(folder.c_str()) != 0) std::abort();
    for (auto it = renames.rbegin(); it != renames.rend(); ++it) bareRename(it->to, it->from);
}

void Floor(benchmark::State& state)
{
    const int perChassis = static_cast<int>(state.range(0));
    const std::string& folder = folderOf(perChassis);
    const auto renames = downRenames(perChassis);
    for (auto _ : state) {
        if (::chdir(folder.c_str()) != 0) std::abort();
        for (const garage::Rename& r : renames) bareRename(r.from, r.to);
        bench::floorRebuild(folder);
        state.PauseTiming();
        restoreFolder(folder, renames);
        state.ResumeTiming();
    }
}

void Optimize(benchmark::State& state)
{
    const int perChassis = static_cast<int>(state.range(0));
    const std::string& folder = folderOf(perChassis);
    const auto renames = downRenames(perChassis);
    platform::setProgramFolder(folder);
    bench::EventCounter counter;
    garage::Garage g;
    g.Show();
    bench::settle(counter);
    for (auto _ : state) {
        g.dispatch([&] { g.Command1_Click(); });  // "Optimize Mek Folder"
        bench::settle(counter);
        state.PauseTiming();
        if (g.List1[0].List(0) != QLatin1String("drw00usr.mek") || g.List1[14].ListCount() != perChassis) {
            state.SkipWithError("Optimize did not renumber the folder");
            break;
        }
        restoreFolder(folder, renames);
        g.dispatch([&] { g.Form_Load(); });
        bench::settle(counter);
        state.ResumeTiming();
    }
    g.Unload();
}

BENCHMARK(Floor)->Arg(10)->Arg(99)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Optimize)->Arg(10)->Arg(99)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    platform::setUpToolkit();
    bench::quietPlatformNotes();
    platform::setEndProgramHandler([] {});
    platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return platform::vbOK; });
    bench::TimesReporter reporter;
    bench::runBenchmarks(argc, argv, reporter);
    std::printf("\nOptimize click (plan, renames, rebuild, layout and paint) against bare renames + floor rebuild:\n");
    for (int n : {10, 99})
        reporter.ratio(std::to_string(15 * n) + " designs", "Optimize/" + std::to_string(n) + "/real_time",
                       "Floor/" + std::to_string(n) + "/real_time", "(goal 1.1x)");
    for (const auto& [n, folder] : folders) std::filesystem::remove_all(folder);
    return 0;
}
