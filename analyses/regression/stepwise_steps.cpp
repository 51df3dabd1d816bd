#include "analyses/regression/stepwise_steps.h"
#include "core/references.h"
#include "core/report_table.h"

#include <string>


namespace Dorn_Regression {

namespace stepwise_steps_cpp {

using namespace Dorn_Func;
namespace fm = platform::formula;

// The analysis of variance of a step. {R00}: the matrix's Y-Y element; {Obs}, {FCrit}: the
// count of observations and the critical value; the rest the table's own cells, relative.
constexpr ReportCell kStepAnova[] = {
    LabelCell(0, 0, {"方差来源", "Source"}, kCentre | kBold),
    LabelCell(0, 1, {"平方和", "SS"}, kCentre | kBold),
    LabelCell(0, 2, {"自由度", "df"}, kCentre | kBold),
    LabelCell(0, 3, {"均方", "MS"}, kCentre | kBold),
    LabelCell(0, 4, "F", kCentre | kBold),
    LabelCell(0, 5, {"显著性", "Significant"}, kCentre | kBold),
    LabelCell(1, 0, {"回归", "Regression"}, kCentre),
    LabelCell(2, 0, {"剩余", "Residual"}, kCentre),
    LabelCell(3, 0, {"总和", "Total"}, kCentre),
    FormulaCell(1, 1, "", "=1-{R00}"),
    FormulaCell(1, 3, "", "={SSReg}/{DfReg}"),
    FormulaCell(1, 4, "", R"(=If({SSRes}<=1E-12,"",{MSReg}/{MSRes}))"),
    FormulaCell(1, 5, "", R"t(=If({F}="","","("&If({F}>{FCrit},"*","-")&")"))t", kCentre | kRedFont | kBold),
    FormulaCell(2, 1, "", "={R00}"),
    FormulaCell(2, 2, "", "={Obs}-{DfRegFixed}-1"),
    FormulaCell(2, 3, "", "={SSRes}/{DfRes}"),
    NumberCell(3, 1, 1),
    FormulaCell(3, 2, "", "=Sum({Dfs})"),
    GridFrame(0, 0, 4, 6),
};

std::string Relative(const Range& cell) { return LocalRef(cell, RefForm::A1Relative); }

// The value a pick compares: empty cells read 0, an error value or a text is undecidable.
double Compared(const Range& cell) {
  const fm::Value v = cell.value();
  if (v.isEmpty()) return 0;
  if (!v.isNumber()) throw UndecidableCell(cell);
  return v.asNumber();
}

}  // namespace stepwise_steps_cpp

UndecidableCell::UndecidableCell(Range cell)
    : std::runtime_error("The deciding cell " + cell.address(false, false) + " holds no number"),
      cell_(std::move(cell)) {}

void StepwiseSweep(const Range& source, const Range& target, std::int32_t pivot) {
  using namespace stepwise_steps_cpp;
  const std::int32_t q = source.columns().count() - 1, p = pivot + 1;
  auto a = [&source](std::int32_t i, std::int32_t j) { return source.cells(i + 1, j + 1); };
  ReportNames names;
  names.Text("Pp", LocalRef(a(p, p)));
  for (std::int32_t i = 1; i <= q; ++i)
    for (std::int32_t j = 1; j <= q; ++j) {
      std::string_view tmpl;
      if (i == p && j == p) {
        tmpl = "=1/{Pp}";
      } else if (i == p) {
        names.Text("Pj", Relative(a(p, j)));
        tmpl = "={Pj}/{Pp}";
      } else if (j == p) {
        names.Text("Ip", Relative(a(i, p)));
        tmpl = "=-{Ip}/{Pp}";
      } else {
        names.Text("Ij", Relative(a(i, j)));
        names.Text("PjRow", LocalRef(a(p, j), RefForm::A1RowAbsolute));
        names.Text("IpColumn", LocalRef(a(i, p), RefForm::A1ColumnAbsolute));
        tmpl = "={Ij}-{PjRow}*{IpColumn}/{Pp}";
      }
      target.cells(i + 1, j + 1).setFormula(names.Fill(tmpl));
    }
}

void StepwisePartialSS(const Range& matrix) {
  using namespace stepwise_steps_cpp;
  const std::int32_t c = matrix.columns().count();
  ReportNames names;
  for (std::int32_t v = 1; v <= c - 2; ++v) {
    names.Text("Y", Relative(matrix.cells(v + 2, 2)));
    names.Text("V", Relative(matrix.cells(v + 2, v + 2)));
    matrix.cells(c + 1, v + 2).setFormula(names.Fill("={Y}^2/{V}"));
  }
}

void StepwiseAnova(const Range& matrix, const Range& anchor, const Range& observations, std::int32_t size,
                   std::int32_t lang) {
  using namespace stepwise_steps_cpp;
  auto at = [&anchor](std::int32_t r, std::int32_t c) { return anchor.cells(r + 1, c + 1); };
  ReportNames names;
  names.Text("R00", LocalRef(matrix.cells(2, 2)));
  names.Text("Obs", LocalRef(observations));
  names.Text("FCrit", LocalRef(observations.cells(7, 1)));
  names.Text("SSReg", Relative(at(1, 1)));
  names.Text("DfReg", Relative(at(1, 2)));
  names.Text("DfRegFixed", LocalRef(at(1, 2)));
  names.Text("MSReg", Relative(at(1, 3)));
  names.Text("F", Relative(at(1, 4)));
  names.Text("SSRes", Relative(at(2, 1)));
  names.Text("DfRes", Relative(at(2, 2)));
  names.Text("MSRes", Relative(at(2, 3)));
  names.Text("Dfs", Relative(anchor.cells(2, 3).resize(2, 1)));
  WriteCells(kStepAnova, anchor, names, lang);
  at(1, 2).setValue(fm::Value(double(size)));
}

bool ListHolds(std::string_view list, std::int32_t position) {
  using namespace stepwise_steps_cpp;
  const std::string item = std::to_string(position) + ",";
  for (std::size_t at = 0; at < list.size();) {
    const std::size_t comma = list.find(',', at);
    if (list.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at + 1) == item)
      return true;
    if (comma == std::string_view::npos) break;
    at = comma + 1;
  }
  return false;
}

double StepwisePickImport(const Range& row, std::string_view list) {
  using namespace stepwise_steps_cpp;
  double best = 0, result = 0;
  const std::int32_t count = row.columns().count();
  for (std::int32_t i = 1; i <= count; ++i) {
    if (ListHolds(list, i)) continue;
    const double v = Compared(row.cells(1, i));
    if (best < v) {
      best = v;
      result = i;
    }
  }
  return result;
}

double StepwisePickRemove(const Range& row) {
  using namespace stepwise_steps_cpp;
  double best = 1e10, result = 0;
  const std::int32_t count = row.columns().count();
  for (std::int32_t i = 1; i <= count; ++i) {
    const Range cell = row.cells(1, i);
    if (cell.value().isEmpty()) continue;
    const double v = Compared(cell);
    if (v < best) {
      best = v;
      result = i;
    }
  }
  return result;
}

}  // namespace Dorn_Regression
