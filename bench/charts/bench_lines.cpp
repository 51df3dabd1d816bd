// The line plot of one Y and the pie chart end to end through the headless runner, on the
// same 2 * 10^4 rows: 10 groups, 5 labels and a value; open the .csv, run the command with
// "Include formula" ticked, save the report as .xlsx. Beside each, LibreOffice Calc loads the
// saved report with forced recalculation and converts it again; the ratio Calc / ours is
// printed against the goal (bench/support/runner_bench.h).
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

// `n` rows: a group of 10, a label of 5, a value (two decimals).
void writeTable(std::ostream& out, long n) {
  std::mt19937_64 rng(20261219);
  std::normal_distribution<double> normal(50.0, 5.0);
  std::uniform_int_distribution<int> ten(1, 10), five(1, 5);
  out << "group,label,v\n";
  char buf[64];
  for (long i = 0; i < n; ++i) {
    std::snprintf(buf, sizeof buf, "G%d,L%d,%.2f\n", ten(rng), five(rng), normal(rng));
    out << buf;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long rows = rowsFromEnvironment(20000);
  const fs::path dir = bench_support::prepare("tavo_bench_lines", [&](std::ostream& out) { writeTable(out, rows); });
  const std::string all = "data!A1:C" + std::to_string(rows + 1);
  const std::vector<bench_support::Command> commands = {
      {"LinePlotOneY", "ShowfrmChartLine1", all, {"chkLabel=1", "chkOutputToNewSheet=1"}},
      {"PieChart", "ShowfrmChartPie", all, {"chkLabel=1", "chkOutputToNewSheet=1"}},
  };
  bench_support::registerCommands(dir, commands);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("%ld rows in 10 groups x 5 labels\n", rows);
  bench_support::printRatios(commands);
  fs::remove_all(dir);
  return 0;
}
