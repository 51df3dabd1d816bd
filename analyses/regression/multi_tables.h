#pragma once
// The tables of a multiple-regression report of k regressors, every position from k: the head
// with the significance level and k, the counts and means, LinEst's output transposed, the
// centred sums of squares and cross-products, the k reduced models with one regressor left
// out, the regression statistics and equation, the analysis of variance, the t tests of the
// coefficients, the standardised coefficients, the partial F tests and the Durbin-Watson test.
// The multiple regression writes them over X1..Xk; the polynomial regression writes the same
// tables over the powers X^1..X^p with its own title and count label (MultiNaming); the
// autoregression over its lags X1..Xp, without the Durbin-Watson test, and for a single lag
// with a notice in place of the reduced models.
//
// The engines refuse a regressor that LinEst would leave out of the fit (RegressorsUsable); the
// degrees of freedom are LinEst's own all the same, so that an edit of the copied data that
// makes one redundant keeps them counting the regressors LinEst keeps, and a coefficient with
// the standard error 0 (left out) has no t test, interval or partial F test. An exact fit
// leaves every t and F statistic empty (shared_tables.h).
//
// The data block they read: the column of ones and the k regressors in columns 0 to k, Y in
// column k + 1, the predicted values, residuals and prediction limits in columns k + 2 to
// k + 5, from row 1 (one observation a row); the tables stand from column k + 7.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analyses/regression/durbin_watson.h"
#include "core/report_run.h"

namespace Dorn_Regression {

// What a report calls its regressors.
struct MultiNaming {
  Dorn_Func::Bilingual countLabel;  // of the cell holding k: "Independent Variable Number"
  std::string_view regressor;       // a regressor's label before its number: "X" (X1) or "X^" (X^1)
};

// The rows and columns of a report of k regressors, from its anchor.
struct MultiLayout {
  explicit MultiLayout(std::int32_t regressors);
  std::int32_t k;
  std::int32_t labels;        // the column of every title and row label, k + 7
  std::int32_t matrix;        // the title rows of the tables
  std::int32_t reduced;
  std::int32_t statistics;
  std::int32_t equation;
  std::int32_t anova;
  std::int32_t tests;
  std::int32_t standardised;
  std::int32_t partialF;
  std::int32_t durbinWatson;
  std::int32_t intervals;     // the interval calculator, 15 rows
  std::int32_t rows;          // of the fixed block, k(k + 7) + 67
  std::int32_t columns;       // of the block with every table's cells, max(k + 16, 2k + 10)
};

class MultiTables {
 public:
  // `title` in the report's language.
  MultiTables(const Range& anchor, std::int32_t n, const MultiLayout& layout, const MultiNaming& naming,
              std::string title);

  // Names the data block's columns ({Y}, {X}, {Design}, {Predicted}, {Residuals}, {PILower},
  // {PIUpper}, each regressor's {X1}...) and every cell of the tables that another table or
  // the engine names: {alpha}, {k}, {n}, {StandardError}, {Coefficients}, {ResDf}, the
  // regressors' {Means} and their sums of squares {SMatrix} ...
  void Place(Dorn_Func::Report& r);
  // Writes the tables, the significance level `alpha` and the Durbin-Watson test with its
  // bounds (none: a report without the test).
  void Write(Dorn_Func::Report& r, double alpha, const DWBounds* bounds);

 private:
  struct Section {
    std::vector<Dorn_Func::ReportCell> cells;
    Range at;
    std::optional<Dorn_Func::Repeat> repeat;
  };
  Range Cell(std::int32_t row, std::int32_t col) const { return anchor_.offset(row, col); }
  Range DataColumn(std::int32_t col) const { return anchor_.offset(1, col).resize(n_, 1); }
  std::string_view Keep(std::string text);
  void Add(std::vector<Dorn_Func::ReportCell> cells, const Range& at, std::optional<Dorn_Func::Repeat> repeat = {});
  void Build();
  void NameCells(Dorn_Func::ReportNames& names);

  Range anchor_;
  std::int32_t n_;
  MultiLayout m_;
  MultiNaming naming_;
  std::string title_;
  std::deque<std::string> texts_;  // the templates made for this k
  std::vector<Section> sections_;
};

// The leverage of a point of the k regressors' values `x0` (a template of one row of k
// cells), from the regressors' centred sums of squares the report shows, 1/n + d S^-1 d' with
// d the point less the regressors' means: what x0 (X'X)^-1 x0' is over the design with its
// column of ones, without the ones' collinearity with regressors far from 0 that makes X'X
// singular to working precision. Where S itself is (regressors nearly collinear, which LinEst
// still fits), the leverage is LinEst's: the squared standard error of its intercept with
// the regressors moved to x0, over the standard error of the estimate.
std::string LeverageAt(std::int32_t k, std::string_view x0);
// The prediction interval's half width at `x0` for the critical value `t`, t·s·√(1 + h0), of
// the same leverage; where S is singular, t·√(s² + SE0²) with SE0 that standard error, which
// needs no division by s.
std::string PredictionHalfWidth(std::int32_t k, std::string_view x0, std::string_view t);

// The rows of a design block of k regressors from its anchor (the ones and the regressors in
// columns 0 to k, the response in column k + 1, one observation a row from row 1): for each
// observation {Row} names its design row, {RowX} its regressors' values, {y} its response and
// {yhat} its predicted value.
Dorn_Func::Repeat DesignRows(const Range& anchor, std::int32_t k, std::int32_t n);
// The predicted value of each row of DesignRows, its design row times {Coefficients}, and its
// residual: one-cell array formulas in columns k + 2 and k + 3.
std::vector<Dorn_Func::ReportCell> DesignFit(std::int32_t k);

}  // namespace Dorn_Regression
