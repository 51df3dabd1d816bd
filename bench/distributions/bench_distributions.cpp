// The normal Q-Q and P-P plots on 10^5 values, end to end through the headless runner
// ("Include formula" ticked, saved as .xlsx), against LibreOffice Calc loading the saved
// report with forced recalculation of every formula and converting it again
// (bench/support/runner_bench.h). The Q-Q plot sorts the sample and writes a quantile per
// value; the P-P plot writes per value a RANK over the whole copy, which a spreadsheet that
// scans the range for each cell computes in quadratic time. The ratio Calc / ours is printed
// at the end; the goal is ours at least 10 times faster.
//
// Environment: TAVO_BENCH_VALUES sets another sample size; TAVO_BENCH_LIMIT the time limit of
// one run in seconds (default 600).

#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/runner_bench.h"

int main(int argc, char** argv) {
  bench_support::defaultLimitSeconds = 600;
  const long n = bench_support::sampleSize(100000);
  const std::string rows = std::to_string(n + 1);
  // Shaft diameters (mean 25 mm, sd 0.02 mm, three decimals), fixed seed: many ties.
  const auto dir = bench_support::prepare(
      "tavo_bench_dist", [n](std::ostream& out) { bench_support::writeNormalSample(out, n, 25.0, 0.02, 3); });
  const std::vector<bench_support::Command> all = {
      {"NormQQPlot", "ShowfrmDistProbNormQQChart", "data!A1:A" + rows},
      {"NormPPPlot", "ShowfrmDistProbNormPPChart", "data!A1:A" + rows},
  };
  bench_support::registerCommands(dir, all);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bench_support::printRatios(all);
  std::filesystem::remove_all(dir);
  return 0;
}
