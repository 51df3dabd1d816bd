// The letter values, the stem-and-leaf display and the box-and-whisker plot on 10^6 values
// (the box plot: five columns of 2 x 10^5), end to end through the headless runner: open the
// .csv, run the command, save the report as .xlsx. Beside each, LibreOffice Calc loads the
// saved report with forced recalculation of every formula and converts it again; the ratio
// Calc / ours is printed at the end (bench/support/runner_bench.h).
//
// Environment: TAVO_BENCH_VALUES sets another sample size; TAVO_BENCH_LIMIT the time limit
// of one run in seconds.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "bench/support/runner_bench.h"

namespace {

namespace fs = std::filesystem;

// Five columns of normal measurements (mean 50, sd 5, two decimals), fixed seed, row by row.
void writeColumns(const fs::path& file, long rows) {
  std::ofstream out(file);
  std::mt19937_64 rng(20261217);
  std::normal_distribution<double> normal(50.0, 5.0);
  out << "x1,x2,x3,x4,x5\n";
  char buf[32];
  for (long i = 0; i < rows; ++i)
    for (int j = 0; j < 5; ++j) {
      std::snprintf(buf, sizeof buf, "%.2f%c", normal(rng), j == 4 ? '\n' : ',');
      out << buf;
    }
}

}  // namespace

int main(int argc, char** argv) {
  const long n = bench_support::sampleSize(1000000);
  const fs::path dir = bench_support::prepare(
      "tavo_bench_eda", [n](std::ostream& out) { bench_support::writeNormalSample(out, n, 50.0, 5.0, 2); });
  writeColumns(dir / "box.csv", n / 5);
  const std::string column = "data!A1:A" + std::to_string(n + 1);
  // The letter values keep their formulas and the display holds none: neither dialog has
  // "Include formula".
  const std::vector<bench_support::Command> commands = {
      {.key = "LetterValues", .command = "ShowfrmEDALetterValue", .select = column, .formulaBox = false},
      {.key = "StemLeaf", .command = "ShowfrmEDAStemLeaf", .select = column, .formulaBox = false},
      {"BoxWhisker", "ShowfrmEDABoxWhisker", "box!A1:E" + std::to_string(n / 5 + 1), {}, "box.csv"},
  };
  bench_support::registerCommands(dir, commands);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%ld values (box plot: 5 columns of %ld)\n", n, n / 5);
  bench_support::printRatios(commands);
  fs::remove_all(dir);
  return 0;
}
