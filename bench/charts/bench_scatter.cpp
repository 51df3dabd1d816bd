// The scatter chart and the matrix of plots end to end through the headless runner as a script
// would run them: 10^5 points (X, Y) in 10 groups with both reference lines and the linear
// trendline, and 6 columns x 10^4 rows in 5 groups with trendlines; open the
// .csv, run the command with "Include formula" ticked, save the report as .xlsx. Beside it,
// LibreOffice Calc loads the saved report with forced recalculation of every formula and
// converts it again. The ratio Calc / ours is printed at the end against the goal, ours at
// least 10 times faster (bench/support/runner_bench.h).
//
// Environment: TAVO_BENCH_ROWS and TAVO_BENCH_MATRIX_ROWS set other sizes; TAVO_BENCH_LIMIT the time limit
// of one run in seconds.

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

// `n` points on y = 2x + 5 with noise, their group 1 to `groups` in turn.
void writePoints(const fs::path& file, long n, int groups) {
  std::ofstream out(file);
  std::mt19937_64 rng(20261217);
  std::uniform_real_distribution<double> x(0, 100);
  std::normal_distribution<double> noise(0, 4);
  out << "x,y,group\n";
  char buf[64];
  for (long i = 0; i < n; ++i) {
    const double xi = x(rng);
    std::snprintf(buf, sizeof buf, "%.2f,%.2f,%ld\n", xi, 2 * xi + 5 + noise(rng), i % groups + 1);
    out << buf;
  }
}

// `n` rows of `columns` measures and their group, 1 to `groups` in turn.
void writeColumns(const fs::path& file, long n, int columns, int groups) {
  std::ofstream out(file);
  std::mt19937_64 rng(20261218);
  std::normal_distribution<double> normal(50, 3);
  for (int c = 1; c <= columns; ++c) out << "m" << c << ",";
  out << "group\n";
  char buf[32];
  for (long i = 0; i < n; ++i) {
    for (int c = 0; c < columns; ++c) {
      std::snprintf(buf, sizeof buf, "%.2f,", normal(rng));
      out << buf;
    }
    out << i % groups + 1 << "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* env = std::getenv("TAVO_BENCH_ROWS");
  const long rows = env ? std::strtol(env, nullptr, 10) : 100000;
  const fs::path dir = bench_support::prepare(
      "tavo_bench_scatter", [&](std::ostream& out) { bench_support::writeNormalSample(out, 10, 50, 5, 2); });
  writePoints(dir / "points.csv", rows, 10);
  const char* matrixEnv = std::getenv("TAVO_BENCH_MATRIX_ROWS");
  const long matrixRows = matrixEnv ? std::strtol(matrixEnv, nullptr, 10) : 10000;
  writeColumns(dir / "columns.csv", matrixRows, 6, 5);
  const std::vector<bench_support::Command> commands = {
      {"Scatter", "ShowfrmChartScatter", "points!A1:C" + std::to_string(rows + 1),
       {"chkOutputToNewSheet=1", "chkXRef=1", "txtXRef=50", "chkYRef=1", "txtYRef=100", "chkRegLine=1"}, "points.csv"},
      {"Matrix", "ShowfrmChartMatrix", "columns!A1:G" + std::to_string(matrixRows + 1),
       {"chkLabel=1", "chkOutputToNewSheet=1", "chkRegLine=1"}, "columns.csv"},
  };
  bench_support::registerCommands(dir, commands);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("scatter chart of %ld points in 10 groups; matrix of plots of 6 columns x %ld rows in 5 groups\n", rows,
              matrixRows);
  bench_support::printRatios(commands);
  fs::remove_all(dir);
  return 0;
}
