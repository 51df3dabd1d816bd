// The simple regressions of one Y on one X: the straight line (RegLinear) and the seven curve
// families (RegCurve). Each report is a data block (the copied observations with predicted
// values, residuals and prediction limits) and, right of a narrow gap, a column of tables:
// the statistics, the tests of the correlation, of the regression and of the slope, the
// Durbin-Watson test and an interval calculator; then three charts below the data.

#include <algorithm>
#include <array>
#include <string>

#include "analyses/regression/Dorn_Regression.h"
#include "analyses/regression/curve_families.h"
#include "analyses/regression/durbin_watson.h"
#include "analyses/regression/regression_charts.h"
#include "analyses/regression/regression_data.h"
#include "analyses/regression/shared_tables.h"
#include "analyses/regression/simple_tables.h"
#include "core/Dorn_Func.h"
#include "platform/chart/constants.h"

namespace Dorn_Regression {

namespace Dorn_RegSimple_cpp {

using namespace Dorn_Func;

constexpr std::uint32_t kDataHeader = kBold | kCentre | kTopLine | kBottomLine;

constexpr ReportCell kLinearHeader[] = {
    LabelCell(0, 0, "Y"),
    LabelCell(0, 1, "X"),
    LabelCell(0, 2, {"预测值", "Predicted Values"}),
    LabelCell(0, 3, {"残差", "Residuals"}),
    LabelCell(0, 4, {"预测区间下限", "Lower Limit of PI"}),
    LabelCell(0, 5, {"预测区间上限", "Upper Limit of PI"}),
    StyleArea(0, 0, 1, 6, kDataHeader),
};

constexpr ReportCell kCurveHeader[] = {
    LabelCell(0, 0, "Y"),
    LabelCell(0, 1, "X"),
    LabelCell(0, 2, "{YHeader}"),
    LabelCell(0, 3, "{XHeader}"),
    LabelCell(0, 4, {"预测值", "Predicted Values"}),
    LabelCell(0, 5, {"残差", "Residuals"}),
    LabelCell(0, 6, {"预测区间下限", "Lower Limit of PI"}),
    LabelCell(0, 7, {"预测区间上限", "Upper Limit of PI"}),
    StyleArea(0, 0, 1, 8, kDataHeader),
};

// Where a simple report puts its pieces: the data block's columns (observations from row 1)
// and the first cells of the sections.
struct SimpleLayout {
  std::int32_t columns;         // of the data block; a gap column of width 1 follows
  std::int32_t predicted;       // the columns of the predicted values, residuals and limits
  std::int32_t minRows;         // of the fixed sections
  std::int32_t labelColumn;     // of every section's title and labels
  std::int32_t testsRow;        // the correlation test's title
  std::int32_t calculatorRow;   // the calculator's title
};
constexpr SimpleLayout kLinear{6, 2, 60, 7, 22, 46};
constexpr SimpleLayout kCurve{8, 4, 62, 9, 29, 53};

// Names the data block's columns over the n observations.
void NameDataBlock(ReportNames& names, const Range& A, std::int32_t n, const SimpleLayout& at) {
  auto column = [&](std::int32_t c) { return A.offset(1, c).resize(n, 1); };
  names.Cell("Y", column(0));
  names.Cell("X", column(1));
  names.Cell("Predicted", column(at.predicted));
  names.Cell("Residuals", column(at.predicted + 1));
  names.Cell("PILower", column(at.predicted + 2));
  names.Cell("PIUpper", column(at.predicted + 3));
}

// The observations of row i (from 0) for a row table: {y}, {x} and the prediction {yhat}.
Repeat DataRows(const Range& A, std::int32_t n, std::int32_t predicted) {
  return {.count = n, .bind = [A, predicted](std::int32_t i, ReportNames& row) {
            row.Text("y", LocalRef(A.offset(i + 1, 0)));
            row.Text("x", LocalRef(A.offset(i + 1, 1)));
            row.Text("yhat", LocalRef(A.offset(i + 1, predicted)));
          }};
}

// The data block: the header, the copied Y and X, the rows of `rowTables`, the gap column.
void WriteDataBlock(Report& r, std::span<const ReportCell> header, const Observations& obs,
                    std::initializer_list<std::span<const ReportCell>> rowTables, const SimpleLayout& at) {
  const Range& A = r.Anchor();
  r.Write(header, A);
  CommentPredictionHeaders(r, A.offset(0, at.predicted + 2));
  A.offset(0, at.columns).entireColumn().setColumnWidth(1);
  CopyToColumn(obs.y, A.offset(1, 0));
  CopyToColumn(obs.x, A.offset(1, 1));
  for (std::span<const ReportCell> rows : rowTables) r.Write(rows, A, DataRows(A, obs.n, at.predicted));
  A.offset(obs.n, 0).resize(1, at.columns).borders(platform::sheet::xlEdgeBottom).setLineStyle(platform::xl::xlContinuous);
}

// The calculator's X: the mean of X as a number, where the intervals are narrowest.
void FillDefaultX(Report& r) {
  Range mean = r.Names().Cells("XMean");
  mean.calculate();
  r.Names().Cells("XValue").setValue(mean.value());
}

double SignificanceOf(double level) { return (100 - level) / 100; }

}  // namespace Dorn_RegSimple_cpp

bool RegLinear(const Range& YRange, const Range& XRange, const RegOptions& o) {
  using namespace Dorn_RegSimple_cpp;
  return RunReport(o.output, [&](Report& r) {
    std::optional<Observations> obs = ReadObservations(r, YRange, XRange, XLayout::OneVariable, kLinearRules);
    if (!obs) return false;
    // The bounds follow from the count of X numbers alone: read before anything is written.
    const DWBounds bounds = LookUpDWBounds(1, static_cast<std::int32_t>(WorksheetCount(obs->x)));
    const std::int32_t n = obs->n;
    const Range& A = r.Anchor();
    ReportNames& names = r.Names();
    names.Text("Title", ByLang<std::string>(r.Language(), "一元线性回归分析", "Unitary Linear Regression Analysis"));
    NameDataBlock(names, A, n, kLinear);
    names.Cell("XRows", A.offset(1, 1).resize(n, 1));
    const Range labels = A.offset(0, kLinear.labelColumn);
    const Range tests = A.offset(kLinear.testsRow, kLinear.labelColumn);
    const Range calculator = A.offset(kLinear.calculatorRow, kLinear.labelColumn);
    r.Place(HeadTable(), labels);
    r.Place(LinearStatisticsTable(), labels);
    const Range anova = tests.offset(kAnovaRow, 0);
    r.Place(TestsTable(), tests);
    r.Place(LinearTestsTable(), tests);
    r.Place(AnovaTable(), anova);
    r.Place(LinearAnovaTable(), anova);
    r.Place(LinearCalculatorTable(), calculator);
    // The block takes in every data row below the sections.
    if (!r.Begin(std::max(kLinear.minRows, n + 1), 15)) return false;

    WriteDataBlock(r, kLinearHeader, *obs, {LinearRowTable()}, kLinear);
    r.Write(HeadTable(), labels);
    r.Fill("alpha", SignificanceOf(o.CILevel));
    r.Write(LinearStatisticsTable(), labels);
    r.Write(TestsTable(), tests);
    r.Write(LinearTestsTable(), tests);
    r.Write(AnovaTable(), anova);
    r.Write(LinearAnovaTable(), anova);
    WriteDurbinWatson(r, tests.offset(kDurbinWatsonRow, 0), bounds);
    r.Write(LinearCalculatorTable(), calculator);
    FillDefaultX(r);
    r.Fill("IntervalAlpha", SignificanceOf(o.CILevel1));
    FinishReport(r, kLinear.labelColumn);
    DrawSimpleCharts(r, n, {"TavoxStat_XYScatterPlot", "TavoxStat_ResidualChart", "TavoxStat_PredictionChart"},
                     platform::chart::xlLinear, {kLinear.minRows, kLinear.labelColumn});
    return true;
  });
}

bool RegCurve(std::int32_t CurveType, const Range& YRange, const Range& XRange, const RegOptions& o) {
  using namespace Dorn_RegSimple_cpp;
  return RunReport(o.output, [&](Report& r) {
    const CurveFamily* family = FindCurveFamily(CurveType);
    if (!family) {
      return r.Refuse({"只能从列表项中选择！", "Please select from list items!"});
    }
    RegRules rules = kLinearRules;
    rules.y.domain = family->yDomain;
    rules.x.domain = family->xDomain;
    std::optional<Observations> obs = ReadObservations(r, YRange, XRange, XLayout::OneVariable, rules);
    if (!obs) return false;
    // The curve's bounds follow from the count of Y numbers.
    const DWBounds bounds = LookUpDWBounds(1, static_cast<std::int32_t>(WorksheetCount(obs->y)));
    const std::int32_t n = obs->n;
    const Range& A = r.Anchor();
    ReportNames& names = r.Names();
    names.Text("Title", std::string(family->title.in(r.Language())));
    names.Text("YHeader", std::string(family->yHeader));
    names.Text("XHeader", std::string(family->xHeader));
    NameDataBlock(names, A, n, kCurve);
    names.Cell("YPrime", A.offset(1, 2).resize(n, 1));
    names.Cell("XPrime", A.offset(1, 3).resize(n, 1));
    // The family's own cells: its transformed columns and prediction on every row, its
    // coefficients and equation, and its estimate at the calculator's X.
    const ReportCell familyRow[] = {FormulaCell(1, 2, "", family->yPrime), FormulaCell(1, 3, "", family->xPrime),
                                    FormulaCell(1, 4, "", family->model)};
    const ReportCell familyFit[] = {FormulaCell(25, 1, "AdjIntercept", family->intercept),
                                    FormulaCell(26, 1, "AdjSlope", family->slope),
                                    FormulaCell(27, 1, "Equation", family->equation)};
    const ReportCell familyEstimate[] = {FormulaCell(5, 1, "YHat", family->model)};
    const Range labels = A.offset(0, kCurve.labelColumn);
    const Range tests = A.offset(kCurve.testsRow, kCurve.labelColumn);
    const Range calculator = A.offset(kCurve.calculatorRow, kCurve.labelColumn);
    r.Place(HeadTable(), labels);
    r.Place(CurveStatisticsTable(), labels);
    r.Place(familyFit, labels);
    const Range anova = tests.offset(kAnovaRow, 0);
    r.Place(TestsTable(), tests);
    r.Place(CurveTestsTable(), tests);
    r.Place(AnovaTable(), anova);
    r.Place(CurveAnovaTable(), anova);
    r.Place(CurveCalculatorTable(), calculator);
    r.Place(familyEstimate, calculator);
    if (!r.Begin(std::max(kCurve.minRows, n + 1), 17)) return false;

    WriteDataBlock(r, kCurveHeader, *obs, {familyRow, CurveRowTable()}, kCurve);
    r.Write(HeadTable(), labels);
    r.Fill("alpha", SignificanceOf(o.CILevel));
    r.Write(CurveStatisticsTable(), labels);
    r.Write(familyFit, labels);
    r.Write(TestsTable(), tests);
    r.Write(CurveTestsTable(), tests);
    r.Write(AnovaTable(), anova);
    r.Write(CurveAnovaTable(), anova);
    WriteDurbinWatson(r, tests.offset(kDurbinWatsonRow, 0), bounds);
    r.Write(CurveCalculatorTable(), calculator);
    // The family's curve at the X typed into the calculator.
    r.Write(familyEstimate, calculator, {.count = 1, .bind = [&](std::int32_t, ReportNames& row) {
                                           row.Text("x", LocalRef(names.Cells("XValue")));
                                         }});
    FillDefaultX(r);
    r.Fill("IntervalAlpha", SignificanceOf(o.CILevel1));
    FinishReport(r, kCurve.labelColumn);
    DrawSimpleCharts(r, n, {"TavoxStat_ScatterChart", "TavoxStat_Residuals", "TavoxStat_YPredictInterval"},
                     family->trendline, {kCurve.minRows, kCurve.labelColumn});
    return true;
  });
}

}  // namespace Dorn_Regression
