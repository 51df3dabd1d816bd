// The Box-Cox transformation of one column of 10^6 values and the X̄-R chart of 200,000
// subgroups of 5 (10^6 values), end to end through the headless runner as a script would
// run them: open the .csv, run the command with "Include formula" ticked, save the report as
// .xlsx. Beside each, LibreOffice Calc loads the saved report with forced recalculation of
// every formula and converts it again. The ratio Calc / ours is printed at the end; the goal
// is ours at least 10 times faster. The harness is bench/support/report_bench.h; the samples
// (fixed seeds) are written once into a temporary folder.
//
// Environment: TAVO_BENCH_VALUES sets another number of values (profiling); TAVO_BENCH_LIMIT
// the time limit of one run in seconds (default 1800).

#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "support/report_bench.h"

namespace {

namespace fs = std::filesystem;
using namespace report_bench;

constexpr int kSubgroupSize = 5;

long sampleSize() {
  const char* n = std::getenv("TAVO_BENCH_VALUES");
  return n ? std::strtol(n, nullptr, 10) : 1000000;
}

fs::path benchDir() {
  static const fs::path dir = fs::temp_directory_path() / ("tavo_bench_spc_" + std::to_string(::getpid()));
  return dir;
}

// The add-in folder with the coefficient database the build wrote beside the benchmarks.
const fs::path& addinFolder() {
  static const fs::path folder = [] {
    fs::path f = benchDir() / "addin";
    fs::create_directories(f);
    std::ofstream(f / "Hand.cur") << "x";
    fs::copy_file(fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "addin" / "Coef.dll",
                  f / "Coef.dll", fs::copy_options::overwrite_existing);
    return f;
  }();
  return folder;
}

// Rows of `columns` measurements labelled x1.. (two decimals), fixed seed: lognormal values
// for the transformation, normal ones for the chart.
fs::path writeSample(const std::string& name, int columns, bool lognormal) {
  fs::path f = benchDir() / name;
  std::ofstream out(f);
  std::mt19937_64 rng(20261217 + columns);
  std::normal_distribution<double> normal(lognormal ? 1.2 : 50.0, lognormal ? 0.5 : 2.0);
  for (int c = 1; c <= columns; ++c) out << (c > 1 ? "," : "") << "x" << c;
  out << "\n";
  char buf[32];
  for (long i = 0; i < sampleSize() / columns; ++i) {
    for (int c = 0; c < columns; ++c) {
      double v = normal(rng);
      std::snprintf(buf, sizeof buf, "%s%.2f", c ? "," : "", lognormal ? std::exp(v) : v);
      out << buf;
    }
    out << "\n";
  }
  return f;
}

std::string selection(int columns) {
  return "A1:" + std::string(1, static_cast<char>('A' + columns - 1)) + std::to_string(sampleSize() / columns + 1);
}

void BM_OursBoxCox(benchmark::State& state) {
  addinFolder();
  const fs::path csv = writeSample("boxcox.csv", 1, true);
  for (auto _ : state)
    report(state, "ShowfrmSPCBoxCoxTran", inChild([&] {
             return runReport(addinFolder(), csv, "boxcox!" + selection(1), "ShowfrmSPCBoxCoxTran", {},
                              benchDir() / "boxcox.xlsx");
           }));
}
void BM_CalcBoxCox(benchmark::State& state) {
  libreOffice(state, "ShowfrmSPCBoxCoxTran", benchDir(), benchDir() / "boxcox.xlsx");
}

void BM_OursXBarR(benchmark::State& state) {
  addinFolder();
  const fs::path csv = writeSample("xbarr.csv", kSubgroupSize, false);
  for (auto _ : state)
    report(state, "ShowfrmSPCVarXBarR", inChild([&] {
             return runReport(addinFolder(), csv, "xbarr!" + selection(kSubgroupSize), "ShowfrmSPCVarXBarR", {},
                              benchDir() / "xbarr.xlsx");
           }));
}
void BM_CalcXBarR(benchmark::State& state) {
  libreOffice(state, "ShowfrmSPCVarXBarR", benchDir(), benchDir() / "xbarr.xlsx");
}

BENCHMARK(BM_OursBoxCox)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcBoxCox)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursXBarR)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcXBarR)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%ld values\n", sampleSize());
  printRatios({"ShowfrmSPCBoxCoxTran", "ShowfrmSPCVarXBarR"});
  fs::remove_all(benchDir());
  return 0;
}
