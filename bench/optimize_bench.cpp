// Optimize of 1,485 own designs (15 chassis x 99, numbered 01 to 99 so that every
// design moves down by one) against the least the same work can cost: one bare
// read of the folder (opendir/readdir) and a bare loop of the same renames.
// Optimize's side includes the listing that the window's rebuild hands it.
// Each iteration first puts the folder back (01 to 99) outside the timing.
// Prints both times and their ratio; the aim is within 1.5x.
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "mainwindow/folderops.h"
#include "mekscheme/designname.h"
#include "mekfixture.h"
#include "platform/fileops.h"

namespace {

const std::vector<std::string> kCodes = {"drw", "frm", "grg", "hlb", "jnr", "ktf", "mdg", "mrd",
                                         "nva", "rfl", "smn", "stm", "tbr", "whk", "whm"};
constexpr int kPerChassis = 99;

// The bench folder: made once, current for the whole run, removed at exit.
class BenchFolder {
public:
    BenchFolder()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/tolvane-bench-XXXXXX";
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
        if (::chdir(path_.c_str()) != 0) throw std::runtime_error("cannot enter " + path_.string());
        unsigned seed = 0;
        for (const std::string& code : kCodes)
            for (int n = 1; n <= kPerChassis; ++n)
                mekfixture::writeDesign(path_ / mekscheme::ownDesignName(code, n),
                                        mekfixture::sample(code + std::to_string(n), seed++));
    }
    ~BenchFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

private:
    std::filesystem::path path_;
};

BenchFolder& folder()
{
    static BenchFolder f;
    return f;
}

void bareRename(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0)
        throw std::runtime_error("rename " + from + " to " + to + " failed");
}

// The renames of one Optimize here: number n to n - 1, ascending.
const std::vector<garage::Rename>& downRenames()
{
    static const std::vector<garage::Rename> renames = [] {
        std::vector<garage::Rename> r;
        for (const std::string& code : kCodes)
            for (int n = 1; n <= kPerChassis; ++n)
                r.push_back({mekscheme::ownDesignName(code, n), mekscheme::ownDesignName(code, n - 1)});
        return r;
    }();
    return renames;
}

// Back to 01..99: the renames undone, descending.
void restoreFolder()
{
    const auto& renames = downRenames();
    for (auto it = renames.rbegin(); it != renames.rend(); ++it) bareRename(it->to, it->from);
}

// The bays as the window's rebuild lists them.
std::vector<garage::BayRows> listBays()
{
    std::vector<garage::BayRows> bays;
    for (const std::string& name : platform::listFiles("?????usr.mek")) {
        if (bays.empty() || bays.back().front().compare(0, 3, name, 0, 3) != 0) bays.emplace_back();
        bays.back().push_back(name);
    }
    return bays;
}

void BM_Optimize(benchmark::State& state)
{
    folder();
    for (auto _ : state) {
        const garage::FolderResult r = garage::optimize(listBays());
        if (!r || r.done.size() != downRenames().size()) {
            state.SkipWithError("Optimize did not make the expected renames");
            break;
        }
        state.PauseTiming();
        restoreFolder();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(downRenames().size()));
}

void BM_BareRenames(benchmark::State& state)
{
    folder();
    for (auto _ : state) {
        DIR* dir = ::opendir(".");
        long entries = 0;
        while (const dirent* e = ::readdir(dir)) {
            benchmark::DoNotOptimize(e->d_name[0]);
            ++entries;
        }
        ::closedir(dir);
        benchmark::DoNotOptimize(entries);
        for (const garage::Rename& r : downRenames()) bareRename(r.from, r.to);
        state.PauseTiming();
        restoreFolder();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(downRenames().size()));
}

BENCHMARK(BM_Optimize)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareRenames)->Unit(benchmark::kMillisecond)->UseRealTime();

// The console report, keeping each benchmark's real time for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) times[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto opt = reporter.times.find("BM_Optimize");
    const auto bare = reporter.times.find("BM_BareRenames");
    if (opt != reporter.times.end() && bare != reporter.times.end() && bare->second > 0) {
        std::printf("Optimize:             %.3f ms\n", opt->second);
        std::printf("bare read + renames:  %.3f ms\n", bare->second);
        std::printf("ratio:                %.2fx (aim: within 1.5x)\n", opt->second / bare->second);
    }
    return 0;
}
