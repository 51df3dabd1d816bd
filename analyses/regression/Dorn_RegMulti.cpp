// The multiple linear regression of Y on k X variables: a data block (the design matrix's
// column of ones and the X variables, Y, the predicted values, residuals and prediction
// limits), the tables of multi_tables.h beside it, an interval calculator for typed X values,
// and 3 + k charts below the data.

#include <algorithm>
#include <string>
#include <vector>

#include "analyses/regression/Dorn_Regression.h"
#include "analyses/regression/durbin_watson.h"
#include "analyses/regression/multi_tables.h"
#include "analyses/regression/regression_charts.h"
#include "analyses/regression/regression_data.h"
#include "analyses/regression/shared_tables.h"
#include "core/Dorn_Func.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"

namespace Dorn_Regression {

namespace {

using namespace Dorn_Func;
namespace fm = platform::formula;

constexpr MultiNaming kMultiNaming{{"X个数", "Independent Variable Number"}, "X", false};

// The calculator from its title: the row of inputs (1 for the intercept, then one X a column,
// {Inputs}), the interval level, the leverage q of the inputs, the t value, the estimate and
// the confidence and prediction intervals around it.
constexpr ReportCell kCalculator[] = {
    LabelCell(0, 0, {"置信区间和预测区间估计", "Confidence and Prediction Estimate Intervals"}, kBold),
    LabelCell(1, 0, {"请输入X的值", "Please input X Value"}),
    NumberCell(2, 0, 1),
    LabelCell(3, 0, {"区间估计置信水平", "Confidence Level for Interval Estimates"}),
    InputCell(3, 1, "IntervalAlpha", kPlain, kLevelRule),
    LabelCell(4, 0, {"矩阵计算值", "Matrix Calculation Value"}),
    ArrayCell(4, 1, "Q", "=MMult(MMult({Inputs},MInverse(MMult(Transpose({Design}),{Design}))),Transpose({Inputs}))"),
    LabelCell(5, 0, {"t统计量", "t Statistic"}),
    ArrayCell(5, 1, "TStat", "=TInv({IntervalAlpha},{n}-{k}-1)"),
    LabelCell(6, 0, {"Y预测值", "Predicted Y (YHat)"}),
    ArrayCell(6, 1, "YHat", "=MMult({Inputs},{Coefficients})"),
    LabelCell(7, 0, {"Y预测值的均值估计：", "For Average Predicted Y (YHat)"}),
    LabelCell(8, 0, {"    区间半宽", "    Interval Half Width"}),
    FormulaCell(8, 1, "HalfCI", "={TStat}*SQRT({Q})*{StandardError}"),
    LabelCell(9, 0, {"    置信区间下限", "    Lower Limit of Confidence Interval"}),
    FormulaCell(9, 1, "", "={YHat}-{HalfCI}"),
    LabelCell(10, 0, {"    置信区间上限", "    Upper Limit of Confidence Interval"}),
    FormulaCell(10, 1, "", "={YHat}+{HalfCI}"),
    LabelCell(11, 0, {"单个X对Y的影响：", "For Individual Response Y"}),
    LabelCell(12, 0, {"    区间半宽", "    Interval Half Width"}),
    FormulaCell(12, 1, "HalfPI", "={TStat}*SQRT(1+{Q})*{StandardError}"),
    LabelCell(13, 0, {"    预测区间下限", "    Lower Limit of Prediction Interval"}),
    FormulaCell(13, 1, "", "={YHat}-{HalfPI}"),
    LabelCell(14, 0, {"    预测区间上限", "    Upper Limit of Prediction Interval"}),
    FormulaCell(14, 1, "", "={YHat}+{HalfPI}"),
};
// One input of the calculator: the regressor's label above its green cell.
constexpr ReportCell kCalculatorInput[] = {
    LabelCell(1, 1, "{Reg}{i}"),
    StyleArea(2, 1, 1, 1, kGreenFill),
};

constexpr SeriesSpec kDataPredictedSeries[] = {
    {{"数据", "Data"}, "={Y}", ""},
    {{"预测值", "Predicted Values"}, "={Predicted}", ""},
    {{"预测值下限", "PI Lower Limit"}, "={PILower}", ""},
    {{"预测值上限", "PI Upper Limit"}, "={PIUpper}", ""},
};

// The data block's header and the gap column after it.
void WriteDataHeader(Report& r, std::int32_t k) {
  const Range& A = r.Anchor();
  const std::vector<ReportCell> header = {
      LabelCell(0, 0, {"矩阵", "Matrix"}),
      LabelCell(0, k + 1, "Y"),
      LabelCell(0, k + 2, {"预测值", "Predicted Values"}),
      LabelCell(0, k + 3, {"残差", "Residuals"}),
      LabelCell(0, k + 4, {"预测区间下限", "Lower Limit of PI"}),
      LabelCell(0, k + 5, {"预测区间上限", "Upper Limit of PI"}),
      StyleArea(0, 0, 1, k + 6, kBold | kCentre | kTopLine | kBottomLine),
  };
  r.Write(header, A);
  static constexpr ReportCell kVariable[] = {LabelCell(0, 1, "{Reg}{i}")};
  r.Write(kVariable, A, {.count = k, .stepRows = 0, .stepCols = 1});
  CommentPredictionHeaders(r, A.offset(0, k + 4));
  A.offset(0, k + 6).entireColumn().setColumnWidth(1);
}

// The observations as values: the column of ones, the X variables (one a row when they come
// grouped by row) and Y.
void CopyObservations(const Range& A, const Observations& obs, std::int32_t k, bool byColumn) {
  const std::int32_t n = obs.n;
  A.offset(1, 0).resize(n, 1).setValue(fm::Array(n, 1, fm::Value(1.0)));
  A.offset(1, 1).resize(n, k).setValue(XByColumn(obs, byColumn));
  CopyToColumn(obs.y, A.offset(1, k + 1));
}

// The charts in one column below the data, 18 anchor rows high: Y, the predicted values and
// the prediction limits in observation order (house style), then the residuals against the
// predicted values, in observation order and against each X variable.
void DrawMultiCharts(Report& r, std::int32_t k, std::int32_t n) {
  namespace ch = platform::chart;
  const Range& A = r.Anchor();
  const std::int32_t lang = r.Language();
  const ChartSize size = ReportChartSize(A);
  const double top = A.offset(n + 2, 0).top();
  auto place = [&](int slot) { return ChartPlace{A.left(), top + slot * size.height, size.width, size.height}; };

  ch::Chart& data = r.Draw({.name = "TavoxStat_DataPredicted", .type = ch::xlXYScatterLines,
                            .series = kDataPredictedSeries, .title = {"数据-预测值图", "Data vs Predicted Values Plot"}},
                           place(0));
  for (long s = 1; s <= 4; ++s) data.SeriesCollection(s).Smooth(true);

  struct Residuals {
    std::string name, zh, en;
    std::string x;  // the X values' template; none: the observation numbers
  };
  std::vector<Residuals> charts = {
      {"TavoxStat_ResidualPredicted", "残差-Y预测值图", "Residuals vs Predicted Values Plot", "={Predicted}"},
      {"TavoxStat_ResidualTime", "残差-时间图", "Residuals vs Time Plot", ""},
  };
  for (std::int32_t i = 1; i <= k; ++i) {
    const std::string column = "X" + std::to_string(i);
    r.Names().Cell("Chart" + column, A.offset(1, i).resize(n, 1));
    charts.push_back({"TavoxStat_Residual" + column, "残差-" + column + "图", "Residuals vs " + column + " Plot",
                      "={Chart" + column + "}"});
  }
  for (std::size_t c = 0; c < charts.size(); ++c) {
    const Residuals& one = charts[c];
    const Bilingual title{one.zh, one.en};
    const SeriesSpec series[] = {{title, "={Residuals}", std::string_view(one.x)}};
    ch::Chart& cht = r.Draw({.name = one.name, .type = ch::xlXYScatter, .series = series, .title = title,
                             .houseStyle = false},
                            place(static_cast<int>(c) + 1));
    ApplyRegressionLook(cht, lang);
  }
}

}  // namespace

bool RegMulti(const Range& YRange, const Range& XRange, const RegOptions& o) {
  return RunReport(o.output, [&](Report& r) {
    const bool byColumn = o.output.byColumn;
    std::optional<Observations> obs =
        ReadObservations(r, YRange, XRange, byColumn ? XLayout::ByColumn : XLayout::ByRow);
    if (!obs) return false;
    const std::int32_t k = byColumn ? obs->x.columns().count() : obs->x.rows().count();
    if (k < 2) {
      return r.Refuse({"多元线性回归至少需要2个自变量！", "Multi-linear regression needs at least 2 X variables!"});
    }
    // The bounds follow from k and the count of Y numbers: read before anything is written.
    const DWBounds bounds = LookUpDWBounds(k, static_cast<std::int32_t>(WorksheetCount(obs->y)));
    const std::int32_t n = obs->n;
    const Range& A = r.Anchor();
    const MultiLayout m(k);
    MultiTables tables(A, n, m, kMultiNaming,
                       ByLang<std::string>(r.Language(), "多元线性回归分析", "Multi-Linear Regression Analysis"));
    const Range calculator = A.offset(m.intervals, m.labels);
    // The data rows: each row's prediction, residual and prediction limits, from its own row
    // of the design matrix ({Row}).
    const std::vector<ReportCell> fit = {
        ArrayCell(1, k + 2, "", "=MMult({Row},{Coefficients})"),
        ArrayCell(1, k + 3, "", "={y}-{yhat}"),
    };
    const std::vector<ReportCell> limits = {
        ArrayCell(1, k + 4, "",
                  "={yhat}-{TStat}*(1+MMult(MMult({Row},MInverse(MMult(Transpose({Design}),{Design}))),"
                  "Transpose({Row})))^0.5*{StandardError}"),
        ArrayCell(1, k + 5, "",
                  "={yhat}+{TStat}*(1+MMult(MMult({Row},MInverse(MMult(Transpose({Design}),{Design}))),"
                  "Transpose({Row})))^0.5*{StandardError}"),
    };
    const Repeat rows{.count = n, .bind = [&A, k](std::int32_t i, ReportNames& row) {
                        row.Text("Row", LocalRef(A.offset(i + 1, 0).resize(1, k + 1)));
                        row.Text("y", LocalRef(A.offset(i + 1, k + 1)));
                        row.Text("yhat", LocalRef(A.offset(i + 1, k + 2)));
                      }};
    const std::vector<ReportCell> inputs = {NameArea(2, 0, 1, k + 1, "Inputs")};
    tables.Place(r);
    r.Place(kCalculator, calculator);
    r.Place(inputs, calculator);
    // The block takes in the data rows below the tables and the tables right of column k + 15.
    if (!r.Begin(std::max(m.rows, n + 1), m.columns)) return false;

    WriteDataHeader(r, k);
    CopyObservations(A, *obs, k, byColumn);
    A.offset(n, 0).resize(1, k + 6).borders(platform::sheet::xlEdgeBottom).setLineStyle(platform::xl::xlContinuous);
    tables.Write(r, (100 - o.CILevel) / 100, bounds);
    r.Write(kCalculator, calculator);
    r.Write(kCalculatorInput, calculator, {.count = k, .stepRows = 0, .stepCols = 1});
    // The first observation's X values are the calculator's inputs at first.
    calculator.offset(2, 1).resize(1, k).setValue(A.offset(1, 1).resize(1, k).values());
    r.Fill("IntervalAlpha", (100 - o.CILevel1) / 100);
    r.Write(fit, A, rows);
    r.Write(limits, A, rows);
    r.Finish();
    A.offset(0, m.labels).entireColumn().setColumnWidth(31);
    A.offset(0, m.labels + 1).entireColumn().setColumnWidth(13);
    DrawMultiCharts(r, k, n);
    return true;
  });
}

}  // namespace Dorn_Regression
