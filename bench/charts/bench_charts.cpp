// The distribution charts end to end through the headless runner as a script would run them:
// the histogram of 10^6 values, the probability plot of 10^5, and the individual value,
// interval and dot plots of 2 * 10^4 rows in 20 groups; open the .csv, run the command with
// "Include formula" ticked, save the report as .xlsx. Beside each, LibreOffice Calc loads the
// saved report with forced recalculation of every formula and converts it again. The ratio
// Calc / ours is printed at the end against the goal, ours at least 10 times faster
// (bench/support/runner_bench.h).
//
// Environment: TAVO_BENCH_VALUES (histogram), TAVO_BENCH_PROB_VALUES and TAVO_BENCH_ROWS
// (the grouped plots) set other sizes; TAVO_BENCH_LIMIT the time limit of one run in seconds.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/support/runner_bench.h"

namespace {

namespace fs = std::filesystem;

long fromEnvironment(const char* name, long fallback) {
  const char* n = std::getenv(name);
  return n ? std::strtol(n, nullptr, 10) : fallback;
}

// `n` rows of a normal weight (two decimals) and its group, 1 to `groups` in turn.
void writeGrouped(const fs::path& file, long n, int groups) {
  std::ofstream out(file);
  std::mt19937_64 rng(20261217);
  std::normal_distribution<double> normal(500.0, 1.6);
  out << "weight,group\n";
  char buf[48];
  for (long i = 0; i < n; ++i) {
    std::snprintf(buf, sizeof buf, "%.2f,%ld\n", normal(rng), i % groups + 1);
    out << buf;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long values = bench_support::sampleSize(1000000);
  const long probValues = fromEnvironment("TAVO_BENCH_PROB_VALUES", 100000);
  const long rows = fromEnvironment("TAVO_BENCH_ROWS", 20000);
  const fs::path dir = bench_support::prepare(
      "tavo_bench_charts", [&](std::ostream& out) { bench_support::writeNormalSample(out, values, 50, 5, 2); });
  {
    std::ofstream prob(dir / "prob.csv");
    bench_support::writeNormalSample(prob, probValues, 50, 5, 2);
  }
  writeGrouped(dir / "grouped.csv", rows, 20);
  const std::string grouped = "grouped!A1:B" + std::to_string(rows + 1);
  const std::vector<bench_support::Command> commands = {
      {"Histogram", "ShowfrmChartHistogram", "data!A1:A" + std::to_string(values + 1),
       {"chkOutputToNewSheet=1", "txtIntervals=30"}},
      {"Prob", "ShowfrmChartProb", "prob!A1:A" + std::to_string(probValues + 1), {"chkOutputToNewSheet=1"}, "prob.csv"},
      {"Indi", "ShowfrmChartIndi", grouped, {"chkLabel=1", "chkOutputToNewSheet=1"}, "grouped.csv"},
      {"Interval", "ShowfrmChartInterval", grouped, {"chkLabel=1", "chkOutputToNewSheet=1"}, "grouped.csv"},
      {"Dot", "ShowfrmChartDot", grouped, {"chkLabel=1", "chkOutputToNewSheet=1"}, "grouped.csv"},
  };
  bench_support::registerCommands(dir, commands);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("histogram of %ld values; probability plot of %ld; grouped plots of %ld rows in 20 groups\n", values,
              probValues, rows);
  bench_support::printRatios(commands);
  fs::remove_all(dir);
  return 0;
}
