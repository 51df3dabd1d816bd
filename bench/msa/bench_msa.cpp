// The gauge stability study on 10^5 subgroups of 5, the linearity study on 10 parts of 10^4
// trials and the gauge R&R study of 20 appraisers, 12 trials and 20 parts (4 800 readings,
// about 275 charts), end to end through the headless runner as a script would run them: open
// the .csv (or the filled data-collection sheet), run the command with "Include formula"
// ticked, save the report as .xlsx. Beside each, LibreOffice Calc loads the saved report with
// forced recalculation of every formula and converts it again. The ratio Calc / ours is
// printed at the end; the goals are ours at least 5 times faster (stability, linearity) and
// 3 times faster (gauge R&R).
//
// Environment: TAVO_BENCH_SUBGROUPS and TAVO_BENCH_TRIALS set other sizes (profiling);
// TAVO_BENCH_LIMIT the time limit of one run in seconds (default 1800).

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "analyses/msa/Dorn_MSAGRR.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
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

// The gauge R&R study's data-collection sheet, laid out by the study itself and filled with
// readings (part, appraiser and trial effects), saved as the workbook the runner opens.
constexpr Dorn_MSA::GRRLayout kGRR{20, 12, 20};
void prepareGRR() {
  platform::sheet::Application app;
  platform::sheet::Workbook& book = app.workbooks().add();
  platform::sheet::Worksheet& ws = book.worksheets().item(1);
  ws.setName("Study");
  Dorn_MSA::LayOutGRRDataSheet(ws, kGRR, 3, false, 1033);
  ws.unprotect();
  std::mt19937_64 rng(20261218);
  std::normal_distribution<double> part(0, 1), noise(0, 0.05);
  std::vector<double> parts(kGRR.n);
  for (double& p : parts) p = part(rng);
  for (std::int32_t i = 1; i <= kGRR.a; ++i)
    for (std::int32_t j = 0; j < kGRR.r; ++j)
      for (std::int32_t k = 1; k <= kGRR.n; ++k)
        ws.cells(kGRR.BlockRow(i) + j, kGRR.PartColumn(k))
            .setValue(platform::formula::Value(std::round((parts[k - 1] + 0.02 * i + noise(rng)) * 1000) / 1000));
  platform::io::saveXlsx(book, (benchDir() / "grr.xlsx").string());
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
  prepareGRR();
}

bool runStudy(const std::string& command) {
  if (command == "ShowfrmMSAGRR")
    return runRunner({"--open", (benchDir() / "grr.xlsx").string(), "--select",
                      "Study!A1:W" + std::to_string(kGRR.LastRow()), "--command", command, "--set", "txtTrials=12",
                      "--set", "txtAppraisers=20", "--set", "txtParts=20", "--set", "chkIncludeFormula=1", "--save",
                      (benchDir() / (command + ".xlsx")).string()},
                     benchDir() / "addin");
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

void BM_OursGRR(benchmark::State& state) { ours(state, "ShowfrmMSAGRR"); }
void BM_CalcGRR(benchmark::State& state) { calc(state, "ShowfrmMSAGRR"); }

BENCHMARK(BM_OursStability)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcStability)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursLinearity)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcLinearity)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursGRR)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcGRR)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("stability %ld subgroups of %d, linearity %d parts of %ld trials, time limit %.0f s per run\n",
              kSubgroups, kSubgroupSize, kParts, kTrials, limitSeconds());
  printRatios({"ShowfrmMSAStability", "ShowfrmMSALinearity"}, 5);
  printRatios({"ShowfrmMSAGRR"}, 3);
  fs::remove_all(benchDir());
  return 0;
}
