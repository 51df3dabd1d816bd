// The sort rank and the linear transformation of 10^6 values, the stack of 10^5 rows of ten
// columns, and 10^6 random-number formulas (ten variables of 10^5 normal numbers), end to end through the headless runner as a script would run them: open the
// .csv, run the command with "Include formula" ticked, save the report as .xlsx. Beside each,
// LibreOffice Calc loads the saved report with forced recalculation of every formula and
// converts it again; the ratios Calc / ours (goal at least 10) are printed at the end
// (bench/support/runner_bench.h). Calc ranks each row by a scan of the whole column, so it is
// stopped at the time limit, ten minutes here, and the ratio printed is then a bound.
//
// Environment: TAVO_BENCH_VALUES sets another sample size (the stack takes a tenth of it as
// rows); TAVO_BENCH_LIMIT the time limit of one run in seconds.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "bench/support/runner_bench.h"

namespace {

namespace fs = std::filesystem;
using bench_support::Command;

// `rows` rows of ten columns of measurements with two decimals under the headers Y1 to Y10.
void writeBlock(const fs::path& file, long rows) {
  std::ofstream out(file);
  std::mt19937_64 rng(20261219);
  std::normal_distribution<double> normal(10.0, 0.5);
  for (int c = 1; c <= 10; ++c) out << "Y" << c << (c < 10 ? "," : "\n");
  char buf[24];
  for (long r = 0; r < rows; ++r)
    for (int c = 1; c <= 10; ++c) {
      std::snprintf(buf, sizeof buf, "%.2f%c", normal(rng), c < 10 ? ',' : '\n');
      out << buf;
    }
}

}  // namespace

int main(int argc, char** argv) {
  bench_support::defaultLimitSeconds = 600;
  const long n = bench_support::sampleSize(1000000);
  const long rows = n / 10;
  const fs::path dir = bench_support::prepare(
      "tavo_bench_data", [n](std::ostream& out) { bench_support::writeNormalSample(out, n, 50.0, 5.0, 2); });
  writeBlock(dir / "stack.csv", rows);
  const std::string column = "data!A1:A" + std::to_string(n + 1);
  const std::vector<Command> commands = {
      {"ShowfrmDataRank", "ShowfrmDataRank", column},
      {"ShowfrmDataTran", "ShowfrmDataTran", column, {"txtSubtract=50", "txtDivide=5", "txtMin=0", "txtMax=100"}},
      {"ShowfrmDataStack", "ShowfrmDataStack", "stack!A1:J" + std::to_string(rows + 1), {}, "stack.csv"},
      // n random-number formulas: ten variables of n / 10 normal numbers on a new sheet.
      {"ShowfrmToolRandomizer", "ShowfrmToolRandomizer", column,
       {"txtVariables=10", "txtNumberOfRandomNumbers=" + std::to_string(rows), "chkOutputToNewSheet=1"}},
  };
  bench_support::registerCommands(dir, commands);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%ld values ranked and transformed; %ld rows of 10 stacked; %ld random numbers drawn\n", n, rows,
              rows * 10);
  bench_support::printRatios(commands);
  fs::remove_all(dir);
  return 0;
}
