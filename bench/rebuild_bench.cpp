// One rebuild of the main window's bays against a bare loop that lists the same
// folder and opens, reads and closes every design. Every rebuild reads every
// file again (nothing is cached), so the bare loop is the floor it is held to.
// Sizes: 15 chassis x 100 designs, and 15 x 10.
#include "mainwindow/garage.h"
#include "mekfixture.h"
#include "platform/fileops.h"
#include "platform/system.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <unistd.h>

namespace {

const char* kCodes[15] = {"drw", "frm", "grg", "hlb", "jnr", "ktf", "mdg", "mrd", "nva", "rfl", "smn", "stm", "tbr", "whk", "whm"};

// A folder of 15 x perChassis designs, made once per size.
const std::string& folderOf(int perChassis)
{
    static std::map<int, std::string> folders;
    auto it = folders.find(perChassis);
    if (it != folders.end()) return it->second;
    std::string tmpl = (std::filesystem::temp_directory_path() / "tolvane-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    for (const char* code : kCodes)
        for (int n = 0; n < perChassis; ++n) {
            char name[16];
            std::snprintf(name, sizeof name, "%.3s%02dusr.mek", code, n % 100);
            mekfixture::writeDesign(std::filesystem::path(tmpl) / name, mekfixture::sample(std::string(code) + " design " + std::to_string(n), static_cast<unsigned>(n)));
        }
    return folders[perChassis] = tmpl;
}

void BareLoop(benchmark::State& state)
{
    const std::string& folder = folderOf(static_cast<int>(state.range(0)));
    unsigned char buf[1000];
    for (auto _ : state) {
        if (::chdir(folder.c_str()) != 0) std::abort();
        DIR* dir = ::opendir(".");
        long bytes = 0;
        while (const dirent* e = ::readdir(dir)) {
            if (e->d_name[0] == '.') continue;
            const int fd = ::open(e->d_name, O_RDONLY);
            bytes += ::read(fd, buf, sizeof buf);
            ::close(fd);
        }
        ::closedir(dir);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * 15 * state.range(0));
}

void Rebuild(benchmark::State& state)
{
    const std::string& folder = folderOf(static_cast<int>(state.range(0)));
    platform::setProgramFolder(folder);
    garage::Garage g;
    g.Show();
    for (auto _ : state) {
        g.dispatch([&] { g.Form_Load(); });  // as every rebuild runs: inside a handler
        // The event loop would lay out and paint between rebuilds; that is not the rebuild's.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (state.range(0) && g.List1[14].ListCount() != state.range(0)) state.SkipWithError("the bays are not full");
    state.SetItemsProcessed(state.iterations() * 15 * state.range(0));
}

BENCHMARK(BareLoop)->Arg(100)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(Rebuild)->Arg(100)->Arg(10)->Arg(0)->Unit(benchmark::kMillisecond);

// Prints the ratio of the two after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (int n : {100, 10}) {
            const double bare = times_["BareLoop/" + std::to_string(n)], rebuild = times_["Rebuild/" + std::to_string(n)];
            if (bare > 0 && rebuild > 0)
                std::printf("%d designs: rebuild %.3f ms, bare loop %.3f ms, ratio %.2f\n", 15 * n, rebuild, bare, rebuild / bare);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    platform::setEndProgramHandler([] {});
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (int n : {100, 10}) std::filesystem::remove_all(folderOf(n));
    return 0;
}
