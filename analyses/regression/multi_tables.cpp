#include "analyses/regression/multi_tables.h"

#include <algorithm>

#include "analyses/regression/regression_data.h"
#include "analyses/regression/shared_tables.h"
#include "core/ordinal_table.h"
#include "core/references.h"
#include "core/report_names.h"
#include "platform/sheet/conditional_format.h"
#include "platform/sheet/format.h"

namespace Dorn_Regression {

namespace {

using namespace Dorn_Func;
namespace sh = platform::sheet;

// Below the title and the level: the count of regressors and the head of the statistics.
constexpr ReportCell kCountAndStatistics[] = {
    LabelCell(4, 0, "{CountLabel}"),
    ValueCell(4, 1, "k"),
    LabelCell(6, 0, {"统计量", "Statistics"}, kBold),
    LabelCell(7, 0, {"变量", "Variable"}),
    LabelCell(8, 0, {"数据个数", "Count"}),
    FormulaCell(8, 1, "n", "=Count({Y})"),
    LabelCell(9, 0, {"均值", "Mean"}),
};
constexpr auto kHead = Joined(kTitleAndLevel, kCountAndStatistics);

// One column of the statistics a regressor ({Xi}).
constexpr ReportCell kMeanColumn[] = {
    LabelCell(7, 1, "{Reg}{i}"),
    FormulaCell(9, 1, "", "=Average({Xi})"),
};

// LinEst's five rows transposed: a row a coefficient, X_k first, the intercept last.
constexpr auto kLinEstHead = LinEstHeadOf({"Linest函数的输出", "Output of Linest Function"});
// A regressor's label in the data block's header ({DataReg}: its prefix there).
constexpr ReportCell kDataRegressorLabel[] = {LabelCell(0, 1, "{DataReg}{i}")};

constexpr ReportCell kLinEstLabel[] = {LabelCell(2, 0, "{Reg}{j}")};

constexpr ReportCell kMatrixHead[] = {
    LabelCell(0, 0, {"平方和矩阵", "Matrix for Sum of Square"}, kBold),
};
constexpr ReportCell kMatrixColumnLabel[] = {LabelCell(1, 1, "{Reg}{i}")};
constexpr ReportCell kMatrixRowLabel[] = {LabelCell(2, 0, "{Reg}{i}", kCentre)};
// S(j, m), the centred sum of cross-products of X_j with X_m (or Y).
constexpr ReportCell kMatrixCell[] = {
    ArrayCell(0, 0, "", "=Sum(({Xj}-{MeanXj})*({Vm}-{MeanVm}))"),
};

constexpr ReportCell kReducedTitle[] = {
    LabelCell(0, 0, {"忽略某自变量X后的回归系数", "Regression Coefficient After Ignore One Independent Variable"}, kBold),
};

// A reduced block's texts: its caption, the regressor left out {I}; the fit of the others
// ({Kept}: their columns); the regression sum of squares less the partial one ({PartialSS});
// a regressor's label ({J}: its number) and an entry of the matrix S ({S}).
constexpr Bilingual kIgnored{"{Reg}{I}被忽略", "{Reg}{I} is Ignored"};
constexpr std::string_view kReducedFit = "=Transpose(LinEst({Y},{Kept}))";
constexpr std::string_view kReducedSS = R"(=If({PartialSS}="","",Max(0,{SSR}-{PartialSS})))";
constexpr std::string_view kRegressor = "{Reg}{J}";
constexpr std::string_view kMatrixEntry = "={S}";

// The equation: a plus sign before a slope that is not negative; a negative one brings its
// minus, a zero one stands as +0 (a regressor LinEst leaves out among them). A term a slope
// ({Slope}) and its regressor's label ({Label}).
constexpr std::string_view kEquation = R"(="Y="&{Intercept}{SlopeTerms})";
constexpr std::string_view kSlopeTerm = R"(&If({Slope}>=0,"+","")&{Slope}&{Label})";

constexpr ReportCell kStatistics[] = {
    LabelCell(0, 0, {"回归统计量", "Regression Statistics"}, kBold),
    LabelCell(1, 0, {"回归系数R", "Multiple R"}),
    FormulaCell(1, 1, "MultipleR", "={LinEstR2}^0.5"),
    LabelCell(2, 0, {"回归系数R平方", "R Square"}),
    FormulaCell(2, 1, "RSquare", "={LinEstR2}"),
    LabelCell(3, 0, {"调整了的R平方", "Adjusted R Square"}),
    FormulaCell(3, 1, "AdjustedRSquare", "=1-(1-{RSquare})*({n}-1)/{ResDf}"),
    LabelCell(4, 0, {"标准误差", "Standard Error"}),
    FormulaCell(4, 1, "StandardError", "={LinEstS}"),
    LabelCell(5, 0, {"截距", "Intercept"}),
    FormulaCell(5, 1, "Intercept", "={LinEstB0}"),
};
// The slope of X_i ({B}: its row of LinEst's output); "Slope X^" in every report.
constexpr ReportCell kSlope[] = {
    LabelCell(6, 0, {"斜率X^{i}", "Slope X^{i}"}),
    FormulaCell(6, 1, "", "={B}"),
};

// The slopes' tests with the intervals of the coefficients beside them, the intercept's row
// first; the coefficients' rows stand at the row of {FirstTest}.
constexpr auto kTestsHead =
    Rows(Beside(SlopeTestHead(9),
                Rows(Row(), Row(LabelCell({"置信区间下限", "CI Lower Limit"}), LabelCell({"置信区间上限", "CI Upper Limit"})))),
         Row(Over(NameArea("FirstTest")), LabelCell({"截距", "Intercept"})));

// The t test of one coefficient ({B} from the regression statistics, {SE} from LinEst) and
// its interval at the tests' level; none for a regressor LinEst leaves out (standard error 0)
// or an exact fit.
constexpr auto kTestRow = Row(
    Skip(), FormulaCell("Coef", "={B}"), FormulaCell("CoefSE", "={SE}"),
    FormulaCell("T", R"(=If(Or({CoefSE}=0,{AnovaSSE}<=1E-12*{AnovaSST}),"",{Coef}/{CoefSE}))"),
    FormulaCell("TCrit", "=TInv({Alpha},{ResDf})"), FormulaCell("P", R"(=If({T}="","",TDist(Abs({T}),{ResDf},2)))"),
    VerdictCell<"P">(), FormulaCell("", R"(=If({T}="","",{Coef}-{CoefSE}*{TCrit}))"),
    FormulaCell("", R"(=If({T}="","",{Coef}+{CoefSE}*{TCrit}))"));
constexpr auto kTestLabel = Row(LabelCell("{Reg}{i}"));

// b_i·√(S_xx / S_yy): the slope in standard deviations of Y per standard deviation of X_i.
constexpr ReportCell kStandardisedRow[] = {
    LabelCell(1, 0, "{Reg}{i}"),
    ArrayCell(1, 1, "", "=(Sum(({Xi}-{MeanXi})^2)/Sum(({Y}-{MeanY})^2))^0.5*{Bi}"),
};

constexpr auto kPartialFHead = FTestHeadOf({"偏F检验法", "Partial F Test Criterion"},
                                           {"偏回归平方和", "Partial Regression Sum of Square"});

std::string Number(std::int32_t i) { return std::to_string(i); }

constexpr ReportBand kBands[] = {{"Data"}, {.name = "Sections", .spaced = true}};

}  // namespace

std::span<const ReportBand> DesignPlan::Bands() { return kBands; }

DesignPlan::DesignPlan(std::int32_t k, const MultiNaming& naming, const DataHeader& header, bool durbinWatson,
                       bool inverse)
    : k_(k), naming_(naming), dataRegressor_(header.regressor) {
  AddData(header);
  AddHead();
  AddMatrix(inverse);
  AddReduced();
  AddStatistics();
  AddTests();
  AddPartialF();
  if (durbinWatson) Add(Below(BandTable("Sections", DurbinWatsonTable())));
}

std::span<const ReportCell> DesignPlan::Keep(std::vector<ReportCell> cells) { return tables_.emplace_back(std::move(cells)); }

std::string_view DesignPlan::Keep(std::string text) { return texts_.emplace_back(std::move(text)); }

// The header, the named columns and the line under the last observation.
void DesignPlan::AddData(const DataHeader& header) {
  const std::int32_t k = k_;
  std::vector<ReportCell> heads = {LabelCell(0, 0, header.first),
                                   LabelCell(0, k + 1, header.response)};
  const auto predictionHeads = PredictionHeads(k + 2);
  heads.insert(heads.end(), predictionHeads.begin(), predictionHeads.end());
  heads.push_back(StyleArea(0, 0, 1, k + 6, kDataHeaderLook));
  Add(BandTable("Data", Keep(std::move(heads))));
  Add(BandCopies("Data", kDataRegressorLabel,
                 {.count = "k", .stepRows = 0, .stepCols = 1}));
  Add(BandArea("Data", "PIHeads", 0, k + 4, 1, 2));
  Add(BandArea("Data", "Design", 1, 0, "n", {"k", 1}));
  Add(BandArea("Data", "X", 1, 1, "n", "k"));
  Add(BandArea("Data", "Y", 1, k + 1, "n", 1));
  for (const PlanEntry& area : PredictionAreas(k + 2)) Add(area);
  Add(BandTable("Data", Keep({StyleArea(0, 0, 1, k + 6, kBottomLine)}), "n"));
}

// The head and the statistics, a column a regressor, then Y; LinEst, its rows labelled X_k
// down to X_1, then the intercept.
void DesignPlan::AddHead() {
  const std::int32_t k = k_;
  std::vector<ReportCell> head(std::begin(kHead), std::end(kHead));
  head.push_back(NameArea(9, 1, 1, k, "Means"));
  Add(BandTable("Sections", Keep(std::move(head))));
  Add(BandCopies("Sections", kMeanColumn, {.count = "k", .stepRows = 0, .stepCols = 1, .bind = "MeanColumns"}));
  Add(BandTable("Sections", Keep({LabelCell(7, k + 1, "Y"), FormulaCell(9, k + 1, "MeanY", "=Average({Y})"),
                                  StyleArea(7, 0, 1, k + 2, kHeaderRow), StyleArea(9, 0, 1, k + 2, kBottomLine)})));

  Add(Below(BandTable("Sections", kLinEstHead)));
  Add(Over(BandCopies("Sections", kLinEstLabel, {.count = "k", .bind = "LinEstLabels"})));
  Add(Over(BandTable(
      "Sections",
      Keep({LabelCell(k + 2, 0, {"截距", "Intercept"}), StyleArea(k + 2, 0, 1, 6, kBottomLine),
            // LinEst's F of an exact fit is no number: the empty text; its #N/A beyond the first
            // two coefficients' statistics stand as LinEst gives them.
            ArrayCell(2, 1, "LinEst",
                      R"(=Transpose(If(IsNA(LinEst({Y},{X},,True)),NA(),IfError(LinEst({Y},{X},,True),""))))", kPlain,
                      k + 1, 5),
            NameArea(2, 3, 1, 1, "LinEstR2"), NameArea(3, 3, 1, 1, "LinEstS"), NameArea(3, 4, 1, 1, "LinEstDf"),
            NameArea(2, 5, 1, 1, "SSR"), NameArea(3, 5, 1, 1, "SSE"), NameArea(k + 2, 1, 1, 1, "LinEstB0")}))));
}

// The sums of squares and cross-products of the regressors and Y: S(j, m) of X_j with X_m
// (or Y) in row j, named {Sj_m} and {SYj}; with `inverse`, S^-1 ({SInverse}) one column to the
// right, one array computed once, the empty text where S is singular (the leverage then takes
// LinEst's form).
void DesignPlan::AddMatrix(bool inverse) {
  const std::int32_t k = k_;
  std::vector<ReportCell> frame = {LabelCell(1, k + 1, "Y"), StyleArea(1, 0, 1, k + 2, kHeaderRow),
                                   StyleArea(k + 1, 0, 1, k + 2, kBottomLine), NameArea(2, 1, k, k, "SMatrix")};
  if (inverse)
    frame.insert(frame.end(), {LabelCell(1, k + 3, {"平方和矩阵的逆矩阵", "Inverse of the Matrix"}),
                               ArrayCell(2, k + 3, "SInverse", R"(=IfError(MInverse({SMatrix}),""))", kPlain, k, k)});
  for (std::int32_t j = 1; j <= k; ++j) {
    frame.push_back(NameArea(1 + j, k + 1, 1, 1, Keep("SY" + Number(j))));
    for (std::int32_t l = 1; l <= k; ++l)
      frame.push_back(NameArea(1 + j, l, 1, 1, Keep("S" + Number(j) + "_" + Number(l))));
  }
  Add(Below(BandTable("Sections", kMatrixHead)));
  Add(Over(BandCopies("Sections", kMatrixColumnLabel, {.count = "k", .stepRows = 0, .stepCols = 1})));
  Add(Over(BandCopies("Sections", kMatrixRowLabel, {.count = "k"})));
  Add(Over(BandTable("Sections", Keep(std::move(frame)))));
  for (std::int32_t j = 1; j <= k; ++j) {
    matrixRows_.push_back(Keep("MatrixRow" + Number(j)));
    Add(Over(BandCopies("Sections", kMatrixCell,
                        {.count = {"k", 1}, .stepRows = 0, .stepCols = 1, .bind = matrixRows_.back()},
                        j == 1 ? 2 : 1, j == 1 ? 1 : 0)));
  }
}

// The reduced models: block i leaves X_i out and shows the normal equations of the others.
// Its slopes are LinEst's fit of Y on the others ({Kepti}), as the full model's are, not the
// inverse of the block's matrix: on strongly collinear regressors (the powers of one X) that
// matrix is singular to working precision while the fit keeps its digits. LinEst gives the
// slopes last regressor first, so the columns go to it in reverse and its row comes out in
// the block's order, the intercept after the slopes, beyond the block's cells. The block's
// regression sum of squares is the full one less X_i's partial sum of squares, what the
// reduced model's own sum is in exact arithmetic, without its cancellation on nearly collinear
// regressors. A single regressor leaves no model to reduce.
void DesignPlan::AddReduced() {
  const std::int32_t k = k_;
  Add(Below(BandTable("Sections", kReducedTitle)));
  if (k == 1)
    Add(Over(BandTable("Sections",
                       Keep({LabelCell(1, 0, {"只有一个自变量，不能忽略！", "Only an independent variable, can not be ignored."})}))));
  for (std::int32_t i = 1; k > 1 && i <= k; ++i) {
    const std::string I = Number(i);
    std::vector<ReportCell> block = {
        LabelCell(0, 0, {"回归系数", "Regression Coefficient"}),
        LabelCell(0, 1, {Keep(FillGiven(kIgnored.zh, {{"I", I}})), Keep(FillGiven(kIgnored.en, {{"I", I}}))}),
        LabelCell(0, k + 1, "Y"),
        LabelCell(0, k + 2, {"平方和", "Sum of Square"}),
        StyleArea(0, 0, 1, k + 3, kHeaderRow),
        StyleArea(k - 1, 0, 1, k + 3, kBottomLine),
        ArrayCell(1, 0, "", Keep(FillGiven(kReducedFit, {{"Kept", Placeholder("Kept" + I)}})), kPlain, k - 1, 1),
        // The model without X_i: what its regressor adds taken from the whole regression, which
        // round-off must not take below 0 where the others explain nothing.
        FormulaCell(1, k + 2, "", Keep(FillGiven(kReducedSS, {{"PartialSS", Placeholder("PartialSS" + I)}}))),
    };
    std::int32_t r = 0;
    for (std::int32_t j = 1; j <= k; ++j) {
      if (j == i) continue;
      ++r;
      block.push_back(LabelCell(r, 1, Keep(FillGiven(kRegressor, {{"J", Number(j)}})), kCentre));
      block.push_back(FormulaCell(r, k + 1, "", Keep(FillGiven(kMatrixEntry, {{"S", Placeholder("SY" + Number(j))}}))));
      std::int32_t c = 0;
      for (std::int32_t l = 1; l <= k; ++l) {
        if (l == i) continue;
        ++c;
        if (r == 1) block.push_back(LabelCell(r - 1, 1 + c, Keep(FillGiven(kRegressor, {{"J", Number(l)}}))));
        block.push_back(FormulaCell(
            r, 1 + c, "", Keep(FillGiven(kMatrixEntry, {{"S", Placeholder("S" + Number(j) + "_" + Number(l))}}))));
      }
    }
    Add(i == 1 ? Over(BandTable("Sections", Keep(std::move(block)), 1)) : Below(BandTable("Sections", Keep(std::move(block))), 0));
  }
}

// The regression statistics with the slopes in the order of the data block's columns, the
// equation and the analysis of variance with LinEst's residual degrees of freedom: the
// regression's count the regressors it keeps, k when it keeps all.
void DesignPlan::AddStatistics() {
  const std::int32_t k = k_;
  std::vector<ReportCell> statistics(std::begin(kStatistics), std::end(kStatistics));
  statistics.push_back(NameArea(5, 1, k + 1, 1, "Coefficients"));
  for (std::int32_t j = 1; j <= k; ++j) statistics.push_back(NameArea(5 + j, 1, 1, 1, Keep("Slope" + Number(j))));
  Add(Below(BandTable("Sections", Keep(std::move(statistics)))));
  Add(Over(BandCopies("Sections", kSlope, {.count = "k", .bind = "Slopes"})));

  const std::string terms = FilledTerms(kSlopeTerm, k, [this](std::string_view term, std::int32_t i) {
    return FillGiven(term, {{"Slope", Placeholder("Slope" + Number(i))},
                            {"Label", TextLiteral(FillGiven(kRegressor, {{"Reg", std::string(naming_.regressor)},
                                                                          {"J", Number(i)}}))}});
  });
  const std::string equation = FillGiven(kEquation, {{"SlopeTerms", terms}});
  Add(Below(BandTable("Sections", Keep({LabelCell(0, 0, {"回归方程", "Regression Equation"}),
                                        FormulaCell(0, 1, "Equation", Keep(equation))})),
            0));

  static constexpr auto kAnova = AnovaTableOf(Row(FormulaCell("RegDf", "={TotalDf}-{ResDf}")),
                                              Row(FormulaCell("ResDf", "={LinEstDf}")),
                                              Row(FormulaCell("AnovaSST", "={AnovaSSR}+{AnovaSSE}")));
  Add(Below(BandTable("Sections", kAnova)));
}

// The t tests of the intercept and the slopes; the standardised coefficients and the largest
// in magnitude.
void DesignPlan::AddTests() {
  const std::int32_t k = k_;
  Add(Below(BandTable("Sections", kTestsHead)));
  Add(AtRowOf(BandArea("Sections", "TestCoefs", 0, 1, {"k", 1}, 1), "FirstTest"));
  Add(AtRowOf(BandArea("Sections", "TestT", 0, 3, {"k", 1}, 1), "FirstTest"));
  Add(AtRowOf(BandCopies("Sections", kTestRow, {.count = {"k", 1}, .bind = "TestRows"}), "FirstTest"));
  Add(AtRowOf(BandCopies("Sections", kTestLabel, {.count = "k"}, 1), "FirstTest"));
  Add(AtRowOf(BandStyle("Sections", 0, 0, {"k", 1}, 1, kCentre), "FirstTest"));
  Add(AtRowOf(BandStyle("Sections", "k", 0, 1, kTestRow.cols, kBottomLine), "FirstTest"));

  Add(Below(BandTable("Sections",
                      Keep({LabelCell(0, 0, {"标准回归系数", "Standard Regression Coefficient"}, kBold),
                            LabelCell(k + 1, 0, {"绝对值最大值", "Maximum Absolute Value"}),
                            NameArea(1, 1, k, 1, "StdCoefs"), ArrayCell(k + 1, 1, "StdMax", "=Max(Abs({StdCoefs}))"),
                            StyleArea(1, 0, k + 1, 1, kCentre), StyleArea(1, 0, 1, 2, kTopLine),
                            StyleArea(k + 1, 0, 1, 2, kBottomLine)}))));
  Add(Over(BandCopies("Sections", kStandardisedRow, {.count = "k", .bind = "StandardisedRows"})));
}

// The partial F tests and the coefficients of partial determination. A regressor's partial
// sum of squares is t²·MSE, what SSR less the reduced model's SSR is in exact arithmetic,
// without the cancellation of that difference on nearly collinear regressors.
void DesignPlan::AddPartialF() {
  const std::int32_t k = k_;
  std::vector<ReportCell> head(std::begin(kPartialFHead), std::end(kPartialFHead));
  for (std::int32_t j = 1; j <= k; ++j) head.push_back(NameArea(1 + j, 2, 1, 1, Keep("PartialSS" + Number(j))));
  head.insert(head.end(), {StyleArea(2, 0, k, 1, kCentre), StyleArea(k + 1, 0, 1, 8, kBottomLine),
                           LabelCell(k + 3, 0, {"偏判定系数", "Coefficient of Partial Determination"}, kBold),
                           StyleArea(k + 4, 0, k, 1, kCentre), StyleArea(k + 4, 0, 1, 2, kTopLine),
                           StyleArea(2 * k + 3, 0, 1, 2, kBottomLine)});
  Add(Below(BandTable("Sections", Keep(std::move(head)))));
  // A regressor's test and, k + 2 rows below it, its coefficient of partial determination.
  Add(Over(BandCopies(
      "Sections",
      Keep(
          {LabelCell(0, 0, "{Reg}{i}"), NumberCell(0, 1, 1), NameArea(0, 1, 1, 1, "Df"),
           FormulaCell(0, 2, "PartialSS", R"(=If({Ti}="","",{Ti}^2*{MSE}))"),
           FormulaCell(0, 3, "PartialMS", R"(=If({PartialSS}="","",{PartialSS}/{Df}))"),
           FormulaCell(0, 4, "PartialF", R"(=If({PartialSS}="","",{PartialMS}/{MSE}))"),
           FormulaCell(0, 5, "", "=FInv({Alpha},{Df},{ResDf})"),
           FormulaCell(0, 6, "PartialP", R"(=If({PartialF}="","",FDist({PartialF},{Df},{ResDf})))"),
           VerdictCell<"PartialP">(0, 7), LabelCell(k + 2, 0, "{Reg}{i}"),
           FormulaCell(k + 2, 1, "",
                       R"(=If({PartialSS}="","",{PartialSS}/({AnovaSSE}+{PartialSS})))")}),
      {.count = "k", .bind = "PartialRows"}, 2)));
}

// The binders of the tables' copies: the cells of the data block and of other tables that a
// copy reads, by the names of their areas.
std::vector<PlanHook> DesignPlan::Binders(Report& r) const {
  const ReportNames* names = &r.Names();
  const std::int32_t k = k_;
  std::vector<PlanHook> hooks = {
      {.name = "MeanColumns",
       .bind = [names](std::int32_t i, ReportNames& row) { row.Cell("Xi", names->Cells("X").columns(i + 1)); }},
      {.name = "LinEstLabels", .bind = [k](std::int32_t i, ReportNames& row) { row.Text("j", Number(k - i)); }},
      // X_k first in LinEst's rows, the intercept last.
      {.name = "Slopes",
       .bind = [names, k](std::int32_t i, ReportNames& row) { row.Cell("B", names->Cells("LinEst").cells(k - i, 1)); }},
      {.name = "TestRows",
       .bind = [names, k](std::int32_t j, ReportNames& row) {
         row.Cell("B", names->Cells("Coefficients").cells(j + 1, 1));
         row.Cell("SE", names->Cells("LinEst").cells(k + 1 - j, 2));
       }},
      {.name = "StandardisedRows",
       .bind = [names](std::int32_t i, ReportNames& row) {
         row.Cell("Xi", names->Cells("X").columns(i + 1));
         row.Cell("MeanXi", names->Cells("Means").cells(1, i + 1));
         row.Cell("Bi", names->Cells("TestCoefs").cells(i + 2, 1));
       }},
      {.name = "PartialRows",
       .bind = [names](std::int32_t i, ReportNames& row) { row.Cell("Ti", names->Cells("TestT").cells(i + 2, 1)); }},
  };
  // Row j of the matrix: X_j against each regressor, then Y.
  for (std::int32_t j = 1; j <= k; ++j)
    hooks.push_back({.name = matrixRows_[static_cast<std::size_t>(j - 1)],
                     .bind = [names, j](std::int32_t m, ReportNames& cell) {
                       const Range means = names->Cells("Means"), x = names->Cells("X");
                       cell.Cell("Xj", x.columns(j));
                       cell.Cell("MeanXj", means.cells(1, j));
                       cell.Cell("Vm", m < x.columns().count() ? x.columns(m + 1) : names->Cells("Y"));
                       cell.Cell("MeanVm", m < means.columns().count() ? means.cells(1, m + 1) : names->Cells("MeanY"));
                     }});
  return hooks;
}

void DesignPlan::Write(Report& r, ReportLayout& lay, std::string title, std::initializer_list<PlanHook> hooks) {
  ReportNames& names = r.Names();
  names.Text("Title", std::move(title));
  names.Text("Reg", std::string(naming_.regressor));
  names.Text("DataReg", std::string(dataRegressor_));
  names.Text("RegressorCount", Number(k_));
  names.Text("TermCount", Number(k_ + 1));
  names.Text("CountLabel", std::string(naming_.countLabel.in(r.Language())));
  // The columns of each reduced model: the others, last first, so that LinEst's row is in order.
  for (std::int32_t i = 1; k_ > 1 && i <= k_; ++i) {
    std::vector<std::int32_t> kept;
    for (std::int32_t j = k_; j >= 1; --j)
      if (j != i) kept.push_back(j - 1);
    names.Text("Kept" + Number(i), SelectedColumns(names.Cells("X"), kept));
  }
  std::vector<PlanHook> all = Binders(r);
  all.insert(all.end(), hooks.begin(), hooks.end());
  lay.Write(all);
}

void DesignPlan::Fill(Report& r, Dorn_Func::ConfidencePercent level, const DWBounds* bounds) const {
  r.Fill("Alpha", level.significance());
  r.Fill("k", k_);
  // The largest standardised coefficient in magnitude, whatever its sign, is marked.
  Range coefficients = r.Names().Cells("StdCoefs");
  coefficients.formatConditions().remove();
  sh::FormatCondition& mark = coefficients.formatConditions().add(
      sh::xlExpression, std::nullopt,
      FillWith(r.Names(), "=ABS({First})={StdMax}", {{"First", LocalRef(coefficients.cells(1, 1), RefForm::A1Relative)}}));
  mark.setFontBold(true);
  mark.setFontItalic(true);
  mark.setFontColor(sh::rgb(0, 0, 255));
  if (bounds) FillDurbinWatson(r, *bounds);
}

std::vector<ReportCell> DesignRow(std::int32_t k, std::string_view lower, std::string_view upper) {
  return {ArrayCell(1, k + 2, "", "=MMult({Row},{Coefficients})"), ArrayCell(1, k + 3, "", "={y}-{yhat}"),
          ArrayCell(1, k + 4, "", lower),
          ArrayCell(1, k + 5, "", upper),
          NameArea(1, 0, 1, k + 1, "Row"),
          NameArea(1, 1, 1, k, "RowX"),
          NameArea(1, k + 1, 1, 1, "y"),
          NameArea(1, k + 2, 1, 1, "yhat")};
}

}  // namespace Dorn_Regression
