// The bar charts end to end through the headless runner: the average of one Y, and the sum of
// one column of a table, over 2 * 10^4 rows grouped by two columns of 10 and 5 categories; the
// counts of those two columns' values; and a two-way table of 200 x 20;
// open the .csv, run the command with "Include formula" ticked, save the report as .xlsx.
// Beside each, LibreOffice Calc loads the saved report with forced recalculation and converts
// it again; the ratio Calc / ours is printed against the goal (bench/support/runner_bench.h).
//
// Environment: TAVO_BENCH_ROWS sets another row count; TAVO_BENCH_LIMIT the time limit of one
// run in seconds.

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

long rowsFromEnvironment(long fallback) {
  const char* n = std::getenv("TAVO_BENCH_ROWS");
  return n ? std::strtol(n, nullptr, 10) : fallback;
}

// `n` rows: a category of 10, a category of 5, a value (two decimals).
void writeTable(std::ostream& out, long n) {
  std::mt19937_64 rng(20261217);
  std::normal_distribution<double> normal(50.0, 5.0);
  std::uniform_int_distribution<int> ten(1, 10), five(1, 5);
  out << "a,b,v\n";
  char buf[64];
  for (long i = 0; i < n; ++i) {
    std::snprintf(buf, sizeof buf, "%d,%d,%.2f\n", ten(rng), five(rng), normal(rng));
    out << buf;
  }
}

// A two-way table of `rows` x `cols` numbers (one decimal), without labels.
void writeGrid(std::ostream& out, int rows, int cols) {
  std::mt19937_64 rng(20261218);
  std::uniform_real_distribution<double> value(0, 100);
  char buf[32];
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) {
      std::snprintf(buf, sizeof buf, "%.1f%c", value(rng), j + 1 < cols ? ',' : '\n');
      out << buf;
    }
}

}  // namespace

int main(int argc, char** argv) {
  const long rows = rowsFromEnvironment(20000);
  const fs::path dir = bench_support::prepare("tavo_bench_bars", [&](std::ostream& out) { writeTable(out, rows); });
  {
    std::ofstream two(dir / "twoway.csv");
    writeGrid(two, 200, 20);
  }
  const std::string all = "data!A1:C" + std::to_string(rows + 1);
  const std::vector<bench_support::Command> commands = {
      {"BarOneY", "ShowfrmChartBarOneY", all, {"chkLabel=1", "chkOutputToNewSheet=1", "cmbStat=1. Average"}},
      {"BarCounts", "ShowfrmChartBarCategory", "data!A1:B" + std::to_string(rows + 1),
       {"chkLabel=1", "chkOutputToNewSheet=1"}},
      {"BarTableOneColumn", "ShowfrmChartBarTableOneColumn", all, {"chkLabel=1", "chkOutputToNewSheet=1"}},
      {"BarTableTwoWay", "ShowfrmChartBarTableTwoWay", "twoway!A1:T200", {"chkOutputToNewSheet=1"}, "twoway.csv"},
  };
  bench_support::registerCommands(dir, commands);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("one Y, one column and counts of %ld rows in 10 x 5 categories; two-way table of 200 x 20\n", rows);
  bench_support::printRatios(commands);
  fs::remove_all(dir);
  return 0;
}
