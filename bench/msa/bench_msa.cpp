// The gauge stability study on 10^5 subgroups of 5 and the linearity study on 10 parts of
// 10^4 trials, end to end through the headless runner as a script would run them: open the
// .csv, run the command with "Include formula" ticked, save the report as .xlsx. Beside each,
// LibreOffice Calc loads the saved report with forced recalculation of every formula and
// converts it again. The ratio Calc / ours is printed at the end; the goal is ours at least
// 5 times faster.
//
// Environment: TAVO_BENCH_SUBGROUPS and TAVO_BENCH_TRIALS set other sizes (profiling);
// TAVO_BENCH_LIMIT the time limit of one run in seconds (default 1800).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "support/report_bench.h"

namespace {

namespace fs = std::filesystem;
using namespace report_bench;

long fromEnvironment(const char* name, long fallback) {
  const char* n = std::getenv(name);
  return n ? std::strtol(n, nullptr, 10) : fallback;
}
const long kSubgroups = fromEnvironment("TAVO_BENCH_SUBGROUPS", 100000);
const long kTrials = fromEnvironment("TAVO_BENCH_TRIALS", 10000);
constexpr int kSubgroupSize = 5, kParts = 10;

fs::path benchDir() {
  static const fs::path dir = fs::temp_directory_path() / ("tavo_bench_msa_" + std::to_string(::getpid()));
  return dir;
}

// The add-in folder with the coefficient database, and the two data files (fixed seed): the
// stability readings, one subgroup a row, and the linearity block (labels, reference values,
// labels, trials).
void prepare() {
  static bool done = false;
  if (done) return;
  done = true;
  fs::create_directories(benchDir() / "addin");
  std::ofstream(benchDir() / "addin" / "Hand.cur") << "x";
  fs::copy_file(TAVO_COEF_DB, benchDir() / "addin" / "Coef.dll", fs::copy_options::overwrite_existing);
  std::mt19937_64 rng(20261217);
  std::normal_distribution<double> noise(0.0, 0.01);
  char buf[32];
  std::ofstream stability(benchDir() / "stability.csv");
  stability << "T1,T2,T3,T4,T5\n";
  for (long k = 0; k < kSubgroups; ++k)
    for (int j = 0; j < kSubgroupSize; ++j) {
      std::snprintf(buf, sizeof buf, "%.3f%c", 25 + noise(rng), j + 1 < kSubgroupSize ? ',' : '\n');
      stability << buf;
    }
  std::ofstream linearity(benchDir() / "linearity.csv");
  for (int j = 0; j < kParts; ++j) linearity << "Part " << j + 1 << (j + 1 < kParts ? ',' : '\n');
  for (int j = 0; j < kParts; ++j) linearity << 2 * (j + 1) << (j + 1 < kParts ? ',' : '\n');
  for (int j = 0; j < kParts; ++j) linearity << "Trials" << (j + 1 < kParts ? ',' : '\n');
  for (long t = 0; t < kTrials; ++t)
    for (int j = 0; j < kParts; ++j) {
      std::snprintf(buf, sizeof buf, "%.3f%c", 2 * (j + 1) + 0.05 - 0.01 * (j + 1) + 10 * noise(rng),
                    j + 1 < kParts ? ',' : '\n');
      linearity << buf;
    }
}

bool runStudy(const std::string& command) {
  const bool stability = command == "ShowfrmMSAStability";
  const std::string file = stability ? "stability" : "linearity";
  const std::string selection =
      stability ? "stability!A1:E" + std::to_string(kSubgroups + 1) : "linearity!A1:J" + std::to_string(kTrials + 3);
  return runRunner({"--open", (benchDir() / (file + ".csv")).string(), "--select", selection, "--command", command,
                    "--set", "chkIncludeFormula=1", "--save", (benchDir() / (command + ".xlsx")).string()},
                   benchDir() / "addin");
}

void ours(benchmark::State& state, const std::string& command) {
  prepare();
  for (auto _ : state) report(state, command, inChild([&] { return runStudy(command); }));
}

void calc(benchmark::State& state, const std::string& command) {
  libreOffice(state, command, benchDir(), benchDir() / (command + ".xlsx"));
}

void BM_OursStability(benchmark::State& state) { ours(state, "ShowfrmMSAStability"); }
void BM_CalcStability(benchmark::State& state) { calc(state, "ShowfrmMSAStability"); }
void BM_OursLinearity(benchmark::State& state) { ours(state, "ShowfrmMSALinearity"); }
void BM_CalcLinearity(benchmark::State& state) { calc(state, "ShowfrmMSALinearity"); }

BENCHMARK(BM_OursStability)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcStability)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursLinearity)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcLinearity)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("stability %ld subgroups of %d, linearity %d parts of %ld trials, time limit %.0f s per run\n",
              kSubgroups, kSubgroupSize, kParts, kTrials, limitSeconds());
  printRatios({"ShowfrmMSAStability", "ShowfrmMSALinearity"}, 5);
  fs::remove_all(benchDir());
  return 0;
}
