// Formulas down a column that read a window of the column beside them, as the families' reports
// write them: stack heights (COUNTIF($A$2:A2,A2), a window growing by a row with each cell, the
// paired t test's and dot plots' tables), a control chart's tests over the last K points
// (COUNTIF(OFFSET(x,1-K,,K),">="&CL) with K and CL defined names) recalculated after one edit,
// and a block reading defined names in every cell. Run with --benchmark_filter to pick one.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>

#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace {

using platform::formula::Value;
using platform::sheet::Application;
using platform::sheet::Worksheet;

// Measurements with one decimal, many ties, in A2:A(n+1).
Worksheet& measurements(Application& app, int n) {
  Worksheet& sheet = app.workbooks().add().worksheets().item(1);
  std::mt19937_64 rng(20261217);
  std::normal_distribution<double> normal(50, 2);
  for (int r = 1; r <= n; ++r) sheet.cellStore().setNumber(r, 0, std::round(normal(rng) * 10) / 10);
  return sheet;
}

void BM_StackHeights(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  Application app;
  Worksheet& sheet = measurements(app, n);
  app.setCalculation(platform::sheet::xlCalculationManual);
  const std::string block = "B2:B" + std::to_string(n + 1);
  for (auto _ : state) {
    sheet.range("B:B").clearContents();
    sheet.range(block).setFormula("=COUNTIF($A$2:A2,A2)");
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StackHeights)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One data point edited under a chart's test column: the cells computed are counted.
void BM_WindowTestsAfterOneEdit(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  Application app;
  Worksheet& sheet = measurements(app, n);
  sheet.range("D1").setValue(Value(9.0));
  sheet.range("D2").setValue(Value(50.0));
  auto names = sheet.parent().names();
  names.add("K", "=Sheet1!$D$1");
  names.add("CL", "=Sheet1!$D$2");
  sheet.range("B10:B" + std::to_string(n + 1))
      .setFormula("=IF(COUNTIF(OFFSET(A10,1-K,,K),\">=\"&CL)=K,\"A\",\"\")");
  app.calculate();
  double x = 0;
  std::uint64_t computed = 0;
  for (auto _ : state) {
    const std::uint64_t before = app.calculator().cellsComputed();
    sheet.range("A" + std::to_string(n / 2)).setValue(Value(x += 0.1));
    app.calculate();
    computed = app.calculator().cellsComputed() - before;
  }
  state.counters["cells_computed"] = static_cast<double>(computed);
}
BENCHMARK(BM_WindowTestsAfterOneEdit)->Arg(200000)->Unit(benchmark::kMillisecond);

// Every cell of a block reads two names among fifty defined: the block recomputed whole.
void BM_NamesDownABlock(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  Application app;
  Worksheet& sheet = measurements(app, n);
  auto names = sheet.parent().names();
  for (int i = 0; i < 48; ++i) names.add("Other" + std::to_string(i), "=" + std::to_string(i));
  sheet.range("D1").setValue(Value(50.0));
  sheet.range("D2").setValue(Value(2.0));
  names.add("CL", "=Sheet1!$D$1");
  names.add("S", "=Sheet1!$D$2");
  sheet.range("B2:B" + std::to_string(n + 1)).setFormula("=IF(A2>CL+S,\"A\",IF(A2<CL-S,\"B\",\"\"))");
  app.calculate();
  double s = 2;
  for (auto _ : state) {
    sheet.range("D2").setValue(Value(s = s == 2 ? 3 : 2));
    app.calculate();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_NamesDownABlock)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
