// The gauge stability study on 10^5 subgroups of 5, the linearity study on 10 parts of 10^4
// trials, the gauge R&R study of 20 appraisers, 12 trials and 20 parts (4 800 readings,
// about 275 charts), the ANOVA gauge study of the same size (six charts, two of 241
// series), the nested study of 40 appraisers of 50 parts, 5 trials (10 000 readings) and the
// attribute agreement study of 20 appraisers, 3 trials and 5 000 parts (190 pair blocks of
// array formulas over 15 000 decisions each), end to end through the headless runner as a script would run them: open
// the .csv (or the filled data-collection sheet), run the command with "Include formula"
// ticked, save the report as .xlsx. Beside each, LibreOffice Calc loads the saved report with
// forced recalculation of every formula and converts it again. The ratio Calc / ours is
// printed at the end; the goals are ours at least 5 times faster (stability, linearity) and
// 3 times faster (both crossed gauge R&R studies), 5 times faster (nested, attribute)
// (bench/support/runner_bench.h).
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

#include "analyses/msa/Dorn_MSAAnova.h"
#include "analyses/msa/Dorn_MSAAttribute.h"
#include "analyses/msa/Dorn_MSAGRR.h"
#include "analyses/msa/msa_grr_sheet.h"
#include "bench/support/runner_bench.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace {

namespace fs = std::filesystem;

long fromEnvironment(const char* name, long fallback) {
  const char* n = std::getenv(name);
  return n ? std::strtol(n, nullptr, 10) : fallback;
}
const long kSubgroups = fromEnvironment("TAVO_BENCH_SUBGROUPS", 100000);
const long kTrials = fromEnvironment("TAVO_BENCH_TRIALS", 10000);
constexpr int kSubgroupSize = 5, kParts = 10;

// The stability readings, one subgroup a row (fixed seed).
void writeStability(std::ostream& out) {
  std::mt19937_64 rng(20261217);
  std::normal_distribution<double> noise(0.0, 0.01);
  char buf[32];
  out << "T1,T2,T3,T4,T5\n";
  for (long k = 0; k < kSubgroups; ++k)
    for (int j = 0; j < kSubgroupSize; ++j) {
      std::snprintf(buf, sizeof buf, "%.3f%c", 25 + noise(rng), j + 1 < kSubgroupSize ? ',' : '\n');
      out << buf;
    }
}

// The linearity block: labels, reference values, labels, trials (fixed seed).
void writeLinearity(const fs::path& file) {
  std::ofstream out(file);
  std::mt19937_64 rng(20261219);
  std::normal_distribution<double> noise(0.0, 0.01);
  char buf[32];
  for (int j = 0; j < kParts; ++j) out << "Part " << j + 1 << (j + 1 < kParts ? ',' : '\n');
  for (int j = 0; j < kParts; ++j) out << 2 * (j + 1) << (j + 1 < kParts ? ',' : '\n');
  for (int j = 0; j < kParts; ++j) out << "Trials" << (j + 1 < kParts ? ',' : '\n');
  for (long t = 0; t < kTrials; ++t)
    for (int j = 0; j < kParts; ++j) {
      std::snprintf(buf, sizeof buf, "%.3f%c", 2 * (j + 1) + 0.05 - 0.01 * (j + 1) + 10 * noise(rng),
                    j + 1 < kParts ? ',' : '\n');
      out << buf;
    }
}

// The gauge R&R study's data-collection sheet, laid out by the study itself and filled with
// readings (part, appraiser and trial effects), saved as the workbook the runner opens.
constexpr Dorn_MSA::GRRLayout kGRR{20, 12, 20};
void writeGRR(const fs::path& file) {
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
  for (std::int32_t i = 1; i <= kGRR.a; ++i) {
    const platform::sheet::Range trials = Dorn_MSA::GRRAppraiserArea(ws, kGRR, "TrialRows", i);
    for (std::int32_t j = 1; j <= kGRR.r; ++j)
      for (std::int32_t k = 1; k <= kGRR.n; ++k)
        trials.cells(j, k).setValue(
            platform::formula::Value(std::round((parts[k - 1] + 0.02 * i + noise(rng)) * 1000) / 1000));
  }
  platform::io::saveXlsx(book, file.string());
}

// The ANOVA study's data sheet, laid out by the study and filled the same way.
constexpr Dorn_MSA::AnovaLayout kAnova{20, 20, 12};
void writeAnova(const fs::path& file) {
  platform::sheet::Application app;
  platform::sheet::Workbook& book = app.workbooks().add();
  platform::sheet::Worksheet& ws = book.worksheets().item(1);
  ws.setName("Study");
  Dorn_MSA::LayOutAnovaDataSheet(ws, kAnova, 3, false, 1033);
  std::mt19937_64 rng(20261220);
  std::normal_distribution<double> part(0, 1), noise(0, 0.05);
  for (std::int32_t k = 1; k <= kAnova.p; ++k) {
    const double size = part(rng);
    for (std::int32_t i = 1; i <= kAnova.a; ++i)
      for (std::int32_t j = 1; j <= kAnova.r; ++j)
        ws.cells(5 + k, 1 + (i - 1) * kAnova.r + j)
            .setValue(platform::formula::Value(std::round((size + 0.02 * i + noise(rng)) * 1000) / 1000));
  }
  platform::io::saveXlsx(book, file.string());
}

// The nested study's block: part, appraiser's letter and trials, one row per part (fixed seed).
constexpr std::int32_t kNestedT = 5, kNestedA = 40, kNestedP = 50;
void writeNested(const fs::path& file) {
  std::ofstream out(file);
  std::mt19937_64 rng(20261222);
  std::normal_distribution<double> appraiser(0, 0.05), part(0, 1), noise(0, 0.05);
  char buf[32];
  out << "Part,Appraiser";
  for (std::int32_t t = 1; t <= kNestedT; ++t) out << ",Test " << t;
  out << '\n';
  for (std::int32_t i = 0; i < kNestedA; ++i) {
    const double offset = appraiser(rng);
    for (std::int32_t j = 0; j < kNestedP; ++j) {
      const double size = part(rng);
      out << i * kNestedP + j + 1 << ',' << static_cast<char>('A' + i);
      for (std::int32_t t = 0; t < kNestedT; ++t) {
        std::snprintf(buf, sizeof buf, ",%.3f", 10 + offset + size + noise(rng));
        out << buf;
      }
      out << '\n';
    }
  }
}

// The attribute study's data sheet, laid out by the study and filled with 0/1 decisions: each
// part good or bad by the reference, each decision wrong with chance 0.05 (fixed seed).
constexpr Dorn_MSA::AttributeLayout kAttribute{3, 20, 5000};
void writeAttribute(const fs::path& file) {
  platform::sheet::Application app;
  platform::sheet::Workbook& book = app.workbooks().add();
  platform::sheet::Worksheet& ws = book.worksheets().item(1);
  ws.setName("Study");
  Dorn_MSA::LayOutAttributeMSASheet(ws, kAttribute, false, 1033);
  std::mt19937_64 rng(20261223);
  std::bernoulli_distribution good(0.7), wrong(0.05);
  const std::int32_t columns = kAttribute.T * kAttribute.A;
  platform::formula::Array decisions(kAttribute.N, columns + 1);
  for (std::int32_t p = 0; p < kAttribute.N; ++p) {
    const bool reference = good(rng);
    for (std::int32_t c = 0; c < columns; ++c) decisions.at(p, c) = platform::formula::Value(double(reference != wrong(rng)));
    decisions.at(p, columns) = platform::formula::Value(double(reference));
  }
  ws.cells(6, 2).resize(kAttribute.N, columns + 1).setValue(decisions);
  platform::io::saveXlsx(book, file.string());
}

}  // namespace

int main(int argc, char** argv) {
  // The add-in folder with the coefficient database, and the three studies' data.
  const fs::path dir = bench_support::prepare("tavo_bench_msa", writeStability);
  fs::copy_file(TAVO_COEF_DB, dir / "addin" / "Coef.dll", fs::copy_options::overwrite_existing);
  writeLinearity(dir / "linearity.csv");
  writeGRR(dir / "grr.xlsx");
  writeAnova(dir / "anova.xlsx");
  writeNested(dir / "nested.csv");
  writeAttribute(dir / "attribute.xlsx");
  const std::vector<bench_support::Command> studies = {
      {"Stability", "ShowfrmMSAStability", "data!A1:E" + std::to_string(kSubgroups + 1), {}, "data.csv", 5},
      {"Linearity", "ShowfrmMSALinearity", "linearity!A1:J" + std::to_string(kTrials + 3), {}, "linearity.csv", 5},
      {"GRR", "ShowfrmMSAGRR", "Study!A1:W" + std::to_string(kGRR.LastRow()),
       {"txtTrials=12", "txtAppraisers=20", "txtParts=20"}, "grr.xlsx", 3},
      {"Anova", "ShowfrmMSAAnova", "Study!A1:IG" + std::to_string(kAnova.LastDataRow()),
       {"txtTrials=12", "txtAppraisers=20", "txtParts=20"}, "anova.xlsx", 3},
      {"Nested", "ShowfrmMSAGRRNested", "nested!A1:G" + std::to_string(kNestedA * kNestedP + 1),
       {"txtTrials=5", "txtAppraisers=40", "txtParts=50"}, "nested.csv", 5},
      {"Attribute", "ShowfrmMSAAttribute", "Study!A1:BL" + std::to_string(kAttribute.Rows()),
       {"txtTrials=3", "txtAppraisers=20", "txtParts=5000"}, "attribute.xlsx", 5}};
  bench_support::registerCommands(dir, studies);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("stability %ld subgroups of %d, linearity %d parts of %ld trials, gauge R&R and ANOVA gauge study %d x %d x %d, "
              "nested study %d appraisers of %d parts, %d trials, attribute study %d appraisers, %d trials, %d parts\n",
              kSubgroups, kSubgroupSize, kParts, kTrials, kGRR.a, kGRR.r, kGRR.n, kNestedA, kNestedP, kNestedT,
              kAttribute.A, kAttribute.T, kAttribute.N);
  bench_support::printRatios(studies);
  fs::remove_all(dir);
  return 0;
}
