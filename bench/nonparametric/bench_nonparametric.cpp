// The Wilcoxon rank sum and Kruskal-Wallis reports on 2·10^4 values (two samples of 10^4), end to
// end through the headless runner ("Include formula" ticked, saved as .xlsx), against
// LibreOffice Calc loading the saved report with forced recalculation of every formula and
// converting it again (bench/support/runner_bench.h). Both rank every value with a SUMIF and a
// COUNTIF over all values, so a spreadsheet that reads the values anew for each row is
// quadratic; the Wilcoxon report also pools the samples with the exchange sort's order. The
// ratio Calc / ours is printed at the end; the goal is ours at least 10 times faster.
//
// Environment: TAVO_BENCH_VALUES sets another number of values per sample; TAVO_BENCH_LIMIT the
// time limit of one run in seconds (default 600).

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/support/runner_bench.h"

int main(int argc, char** argv) {
  bench_support::defaultLimitSeconds = 600;
  const long n = bench_support::sampleSize(10000);
  // Two samples of thickness readings (0.01 mm), the second shifted, fixed seed.
  const auto dir = bench_support::prepare("tavo_bench_np", [n](std::ostream& out) {
    std::mt19937_64 rng(20261217);
    std::normal_distribution<double> first(50.0, 5.0), second(51.0, 5.0);
    out << "a,b\n";
    char buf[64];
    for (long i = 0; i < n; ++i) {
      std::snprintf(buf, sizeof buf, "%.2f,%.2f\n", first(rng), second(rng));
      out << buf;
    }
  });
  const std::string rows = std::to_string(n + 1);
  const std::vector<bench_support::Command> all = {
      {"WilcoxonRankSum", "ShowfrmHypoEstiNpWilcoxonRankSum", "data!A1:B" + rows, {"txtTargetRange=$D$1"}},
      {"KruskalWallis", "ShowfrmHypoEstiNpWallisRank", "data!A1:B" + rows, {"txtTargetRange=$D$1"}},
  };
  bench_support::registerCommands(dir, all);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bench_support::printRatios(all);
  std::filesystem::remove_all(dir);
  return 0;
}
