// The one-factor analysis of variance of 10 levels of 10^5 trials, the crossed one of 4 x 5
// cells of 5 000 replicates, the three-factor crossed one of 5 x 5 x 5 cells of 800 replicates
// and the nested one of 5 x 4 x 5 cells of 1 000 (10^5 observations each), end to end through the headless runner as a
// script would run them: open the filled template (laid out by the family's own Design step
// and saved), run OK with "Include formula" ticked, save the report as .xlsx. Beside each,
// LibreOffice Calc loads the saved report with forced recalculation of every formula and
// converts it again. The ratio Calc / ours is printed at the end against the goal, ours at
// least 10 times faster (bench/support/runner_bench.h). Every Levene transform of the crossed
// template is a median over its cell, so that report's cost grows as r^2 on both sides.
//
// Environment: TAVO_BENCH_TRIALS, TAVO_BENCH_REPLICATES and TAVO_BENCH_THREE_REPLICATES (the
// three-factor crossed r; the nested one takes 5/4 of it) set other sizes (profiling);
// TAVO_BENCH_LIMIT the time limit of one run in seconds (default 1800).

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "analyses/anova/Dorn_ANOVA.h"
#include "bench/support/runner_bench.h"
#include "core/globals.h"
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
const std::int32_t kLevels = 10, kTrials = static_cast<std::int32_t>(fromEnvironment("TAVO_BENCH_TRIALS", 100000));
const std::int32_t kA = 4, kB = 5, kR = static_cast<std::int32_t>(fromEnvironment("TAVO_BENCH_REPLICATES", 5000));
const std::int32_t kR3 = static_cast<std::int32_t>(fromEnvironment("TAVO_BENCH_THREE_REPLICATES", 800));
const std::int32_t kRNested = kR3 * 5 / 4;

// The observations of a three-factor template, n from 0 in data order (cell g = n / r), from
// its first observation cell `first`.
void FillThree(platform::sheet::Worksheet& ws, const std::string& first, std::int32_t count, std::int32_t r,
               std::mt19937_64& rng) {
  std::normal_distribution<double> noise(0.0, 1.0);
  platform::formula::Array values(count, 1);
  for (std::int32_t n = 0; n < count; ++n)
    values.at(n, 0) = platform::formula::Value(std::round((10 + 0.05 * (n / r % 7) + noise(rng)) * 1000) / 1000);
  ws.range(first).resize(count, 1).setValue(values);
}

// A template laid out by the family's builder on the sheet "Design" of a new workbook, its
// observations written by `fill`, saved as `file`.
template <class Build, class Fill>
void writeTemplate(const fs::path& file, Build build, Fill fill) {
  platform::sheet::Application app;
  platform::sheet::Workbook& book = app.workbooks().add();
  platform::sheet::Worksheet& ws = book.worksheets().item(1);
  ws.setName("Design");
  Dorn_Func::ExcelApp = &app;
  Dorn_Func::UILanguage = Dorn_Func::kLangEnglish;
  app.setCalculation(platform::sheet::xlCalculationManual);  // one recalculation, after the fill
  build(ws.range("A1"));
  fill(ws);
  app.setCalculation(platform::sheet::xlCalculationAutomatic);
  platform::io::saveXlsx(book, file.string());
  Dorn_Func::ExcelApp = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path dir = bench_support::prepare("tavo_bench_anova", [](std::ostream& out) { out << "x\n"; });
  std::mt19937_64 rng(20261217);
  std::normal_distribution<double> noise(0.0, 1.0);
  writeTemplate(
      dir / "one.xlsx",
      [](const platform::sheet::Range& at) {
        Dorn_ANOVA::AnovaOneTemplate(at, {{kLevels, 0, 0, kTrials}});
      },
      [&](platform::sheet::Worksheet& ws) {
        platform::formula::Array values(kTrials, kLevels);
        for (std::int32_t t = 0; t < kTrials; ++t)
          for (std::int32_t i = 0; i < kLevels; ++i)
            values.at(t, i) = platform::formula::Value(std::round((10 + 0.1 * i + noise(rng)) * 1000) / 1000);
        ws.range("A1").offset(kLevels + 5, 0).resize(kTrials, kLevels).setValue(values);
      });
  const std::int32_t N = kA * kB * kR, m = std::max(kA, kB);
  writeTemplate(
      dir / "crossed.xlsx",
      [](const platform::sheet::Range& at) {
        Dorn_ANOVA::AnovaTwoCrossedTemplate(at, {{kA, kB, 0, kR}});
      },
      [&](platform::sheet::Worksheet& ws) {
        platform::formula::Array values(N, 1);
        for (std::int32_t n = 0; n < N; ++n) {
          const std::int32_t g = n / kR;
          values.at(n, 0) = platform::formula::Value(std::round((10 + 0.2 * (g / kB) + 0.1 * (g % kB) + noise(rng)) * 1000) / 1000);
        }
        ws.range("C1").offset(m + 5, 0).resize(N, 1).setValue(values);
      });
  const std::int32_t N3 = 125 * kR3, NNested = 100 * kRNested;
  writeTemplate(
      dir / "three_crossed.xlsx",
      [](const platform::sheet::Range& at) {
        Dorn_ANOVA::AnovaFactorThreeCrossedTemplate(at, {{5, 5, 5, kR3}});
      },
      [&](platform::sheet::Worksheet& ws) { FillThree(ws, "D11", N3, kR3, rng); });
  writeTemplate(
      dir / "three_nested.xlsx",
      [](const platform::sheet::Range& at) {
        Dorn_ANOVA::AnovaFactorThreeNestedTemplate(at, {{5, 4, 5, kRNested}});
      },
      [&](platform::sheet::Worksheet& ws) { FillThree(ws, "D106", NNested, kRNested, rng); });
  const std::vector<bench_support::Command> commands = {
      {"OneFactor", "ShowfrmANOVAFactorOne", "Design!A1:J" + std::to_string(kLevels + kTrials + 5),
       {"txtA=" + std::to_string(kLevels), "txtR=" + std::to_string(kTrials), "chkOutputToNewSheet=1"}, "one.xlsx"},
      {"Crossed", "ShowfrmANOVAFactorTwoCrossed", "Design!A1:D" + std::to_string(N + m + 5),
       {"txtA=" + std::to_string(kA), "txtB=" + std::to_string(kB), "txtR=" + std::to_string(kR),
        "chkOutputToNewSheet=1"},
       "crossed.xlsx"},
      {"ThreeCrossed", "ShowfrmANOVAFactorThreeCrossed", "Design!A1:E" + std::to_string(N3 + 5 + 5),
       {"txtA=5", "txtB=5", "txtC=5", "txtR=" + std::to_string(kR3), "chkOutputToNewSheet=1"}, "three_crossed.xlsx"},
      {"ThreeNested", "ShowfrmANOVAFactorThreeNested", "Design!A1:F" + std::to_string(NNested + 100 + 5),
       {"txtA=5", "txtB=4", "txtC=5", "txtR=" + std::to_string(kRNested), "chkOutputToNewSheet=1"},
       "three_nested.xlsx"}};
  bench_support::registerCommands(dir, commands);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("one factor %d levels of %d trials; crossed %d x %d cells of %d replicates\n", kLevels, kTrials, kA, kB,
              kR);
  std::printf("three factors crossed 5 x 5 x 5 cells of %d replicates; nested 5 x 4 x 5 cells of %d\n", kR3, kRNested);
  bench_support::printRatios(commands);
  fs::remove_all(dir);
  return 0;
}
