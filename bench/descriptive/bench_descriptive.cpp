// The descriptive statistics report and the graphical summary on 10^6 values, end to end
// through the headless runner as a script would run them: open the .csv, run the command
// with "Include formula" ticked, save the report as .xlsx. Beside each, LibreOffice Calc
// loads the saved report with forced recalculation of every formula and converts it again
// (`soffice --convert-to xlsx`, one child process, timed once). The ratio Calc / ours is
// printed at the end; the goal is ours at least 10 times faster.
//
// Each of our runs happens in a child process, so its peak memory (maximum resident set
// size) is its own. The sample (fixed seed) is written once into a temporary folder.
// Either side that runs past the time limit is stopped and reported as "more than" the
// limit, so the ratio printed is then a bound.
//
// Environment: TAVO_BENCH_VALUES sets another sample size (profiling); TAVO_BENCH_LIMIT
// the time limit of one run in seconds (default 1800).

#include <benchmark/benchmark.h>

#include <map>

#include "support/runner_bench.h"

namespace {

namespace fs = std::filesystem;
using bench_support::Run;

std::map<std::string, Run> results;

long sampleSize() { return bench_support::sampleSize(1000000); }
double limitSeconds() { return bench_support::limitSeconds(1800.0); }

fs::path benchDir() {
  static const fs::path dir = fs::temp_directory_path() / ("tavo_bench_desc_" + std::to_string(::getpid()));
  return dir;
}

// A column labelled "x" of normal measurements (mean 50, sd 5, two decimals), fixed seed.
const fs::path& sampleCsv() {
  static const fs::path file = [] {
    fs::create_directories(benchDir() / "addin");
    std::ofstream(benchDir() / "addin" / "Hand.cur") << "x";
    fs::path f = benchDir() / "data.csv";
    bench_support::writeNormalSample(f, sampleSize(), 50.0, 5.0, 2);
    return f;
  }();
  return file;
}

void report(benchmark::State& state, const std::string& key, const Run& run) {
  if (run.seconds < 0) {
    state.SkipWithError("the run failed");
    return;
  }
  state.SetIterationTime(run.seconds);
  if (run.peakMiB > 0) state.counters["peak_MiB"] = run.peakMiB;
  if (run.stopped) state.SetLabel("stopped at the time limit");
  results[key] = run;
}

void ours(benchmark::State& state, const std::string& command) {
  sampleCsv();
  const std::string selection = "data!A1:A" + std::to_string(sampleSize() + 1);
  for (auto _ : state)
    report(state, command, bench_support::inChild([&] {
             return bench_support::runReport(sampleCsv(), selection, command, benchDir() / "addin",
                                             benchDir() / (command + ".xlsx"));
           }, limitSeconds()));
}

void libreOffice(benchmark::State& state, const std::string& command) {
  const std::string soffice = test_support::findSoffice();
  const fs::path saved = benchDir() / (command + ".xlsx");
  if (soffice.empty() || !fs::exists(saved)) {
    state.SkipWithError(soffice.empty() ? "soffice is not installed" : "our run saved no report");
    for (auto _ : state) {
    }
    return;
  }
  for (auto _ : state)
    report(state, "calc-" + command, bench_support::convertOnce(soffice, saved, benchDir() / "calc", limitSeconds()));
}

void BM_OursDescStat(benchmark::State& state) { ours(state, "ShowfrmDescStat"); }
void BM_CalcDescStat(benchmark::State& state) { libreOffice(state, "ShowfrmDescStat"); }
void BM_OursGraphSummary(benchmark::State& state) { ours(state, "ShowfrmDescGraphSummary"); }
void BM_CalcGraphSummary(benchmark::State& state) { libreOffice(state, "ShowfrmDescGraphSummary"); }

BENCHMARK(BM_OursDescStat)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcDescStat)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursGraphSummary)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcGraphSummary)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%ld values, time limit %.0f s per run\n", sampleSize(), limitSeconds());
  for (const char* command : {"ShowfrmDescStat", "ShowfrmDescGraphSummary"}) {
    auto a = results.find(command), b = results.find(std::string("calc-") + command);
    if (a == results.end()) continue;
    bench_support::printRatio(command, a->second, b == results.end() ? nullptr : &b->second);
  }
  fs::remove_all(benchDir());
  return 0;
}
