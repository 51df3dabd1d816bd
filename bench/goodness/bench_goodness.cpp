// The normal goodness-of-fit test on 10^6 values end to end through the headless runner
// ("Include formula" ticked, saved as .xlsx): the copy of the data, the Decimal array formula
// over it and one pair of CountIf over the whole copy per class; beside it LibreOffice Calc
// loading the saved report with forced recalculation of every formula and converting it again
// (bench/support/runner_bench.h). The ratio Calc / ours is printed at the end; the goal is
// ours at least 10 times faster.
//
// Environment: TAVO_BENCH_VALUES sets another sample size; TAVO_BENCH_LIMIT the time limit of
// one run in seconds (default 1800).

#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/runner_bench.h"

int main(int argc, char** argv) {
  const long n = bench_support::sampleSize(1000000);
  // Shaft diameters (mean 10 mm, sd 0.2 mm, two decimals), fixed seed.
  const auto dir = bench_support::prepare(
      "tavo_bench_goodness", [n](std::ostream& out) { bench_support::writeNormalSample(out, n, 10.0, 0.2, 2); });
  const std::vector<bench_support::Command> commands = {
      {"GoodnessNormal", "ShowfrmHypoEstiGoodnessNormal", "data!A1:A" + std::to_string(n + 1)},
  };
  bench_support::registerCommands(dir, commands);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%ld values\n", n);
  bench_support::printRatios(commands);
  std::filesystem::remove_all(dir);
  return 0;
}
