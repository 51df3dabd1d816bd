// The descriptive statistics report and the graphical summary on 10^6 values, end to end
// through the headless runner as a script would run them: open the .csv, run the command
// with "Include formula" ticked, save the report as .xlsx. Beside each, LibreOffice Calc
// loads the saved report with forced recalculation of every formula and converts it again
// (`soffice --convert-to xlsx`, one child process, timed once). The ratio Calc / ours is
// printed at the end; the goal is ours at least 10 times faster.
//
// The harness is bench/support/report_bench.h. The sample (fixed seed) is written once into
// a temporary folder.
//
// Environment: TAVO_BENCH_VALUES sets another sample size (profiling); TAVO_BENCH_LIMIT
// the time limit of one run in seconds (default 1800).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "support/report_bench.h"

namespace {

namespace fs = std::filesystem;
using namespace report_bench;

long sampleSize() {
  const char* n = std::getenv("TAVO_BENCH_VALUES");
  return n ? std::strtol(n, nullptr, 10) : 1000000;
}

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
    std::ofstream out(f);
    std::mt19937_64 rng(20261217);
    std::normal_distribution<double> normal(50.0, 5.0);
    out << "x\n";
    char buf[32];
    for (long i = 0; i < sampleSize(); ++i) {
      std::snprintf(buf, sizeof buf, "%.2f\n", normal(rng));
      out << buf;
    }
    return f;
  }();
  return file;
}

void ours(benchmark::State& state, const std::string& command) {
  sampleCsv();
  const std::string selection = "data!A1:A" + std::to_string(sampleSize() + 1);
  for (auto _ : state)
    report(state, command, inChild([&] {
             return runReport(benchDir() / "addin", sampleCsv(), selection, command, {},
                              benchDir() / (command + ".xlsx"));
           }));
}

void calc(benchmark::State& state, const std::string& command) {
  libreOffice(state, command, benchDir(), benchDir() / (command + ".xlsx"));
}

void BM_OursDescStat(benchmark::State& state) { ours(state, "ShowfrmDescStat"); }
void BM_CalcDescStat(benchmark::State& state) { calc(state, "ShowfrmDescStat"); }
void BM_OursGraphSummary(benchmark::State& state) { ours(state, "ShowfrmDescGraphSummary"); }
void BM_CalcGraphSummary(benchmark::State& state) { calc(state, "ShowfrmDescGraphSummary"); }

BENCHMARK(BM_OursDescStat)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcDescStat)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursGraphSummary)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcGraphSummary)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%ld values\n", sampleSize());
  printRatios({"ShowfrmDescStat", "ShowfrmDescGraphSummary"});
  fs::remove_all(benchDir());
  return 0;
}
