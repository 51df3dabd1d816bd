#include "core/category_lists.h"

#include <vector>

#include "core/references.h"
#include "core/report_run.h"
#include "core/report_table.h"
#include "platform/formula/coercion.h"
#include "platform/sheet/range.h"

namespace Dorn_Func {

namespace {

namespace fm = platform::formula;

// The first list cell takes the first non-empty value; each further cell the first value
// that no cell above it equals, as long as the cell above holds one. A cell reads the values
// and the list above it only while the cell above holds a value: below the list both shrink
// to one cell, since a program that computes both branches of IF would otherwise compare
// every value with every listed cell in every row of the list.
constexpr ReportCell kListTop[] = {
    ArrayCell(0, 0, "ListTop", "=IFERROR(INDEX({Values},MATCH(FALSE,{Values}=\"\",0)),\"\")"),
};
#define LISTED "OFFSET({ListTop},0,0,IF({~Above}=\"\",1,ROW({~Above})-ROW({ListTop})+1))"
#define READ "OFFSET({Values},0,0,IF({~Above}=\"\",1,ROWS({Values})))"
constexpr ReportCell kListNext[] = {
    ArrayCell(0, 0, "",
              "=IF({~Above}=\"\",\"\",IFERROR(INDEX({Values},MATCH(0,MMULT(--(" READ "=TRANSPOSE(" LISTED ")),"
              "ROW(" LISTED ")^0)+(" READ "=\"\"),0)),\"\"))"),
};
#undef LISTED
#undef READ

}  // namespace

namespace {

// The rows (from 0) of the first of each distinct non-empty value of `values`, in order.
std::vector<std::int32_t> FirstRows(const fm::Array& values) {
  std::vector<std::int32_t> rows;
  const std::vector<fm::Value>& all = values.values();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const fm::Value& v = all[i];
    if (v.isEmpty() || v.isError() || (v.isText() && v.asText().empty())) continue;
    bool listed = false;
    for (std::int32_t row : rows)
      if (fm::compareValues(v, all[static_cast<std::size_t>(row)]) == 0) {
        listed = true;
        break;
      }
    if (!listed) rows.push_back(static_cast<std::int32_t>(i));
  }
  return rows;
}

constexpr std::string_view kFirstAppearance = "={Key}";
constexpr std::string_view kNoValue = R"(="")";

}  // namespace

std::int32_t DistinctCount(const platform::sheet::Range& column) {
  return static_cast<std::int32_t>(FirstRows(column.resize(column.rows().count(), 1).values()).size());
}

std::vector<std::int32_t> DistinctFirstRows(const platform::sheet::Range& column) {
  platform::sheet::Range cells = column.resize(column.rows().count(), 1);
  cells.calculate();
  return FirstRows(cells.values());
}

void WriteFirstAppearances(const platform::sheet::Range& keys, const platform::sheet::Range& list) {
  const std::vector<std::int32_t> rows = DistinctFirstRows(keys);
  const std::int32_t count = list.rows().count();
  for (std::int32_t k = 0; k < count; ++k) {
    platform::sheet::Range cell = list.cells(k + 1, 1);
    if (static_cast<std::size_t>(k) < rows.size())
      cell.setFormula(FillWith(ReportNames(), kFirstAppearance,
                               {{"Key", LocalRef(keys.cells(rows[static_cast<std::size_t>(k)] + 1, 1))}}));
    else
      cell.setFormula(std::string(kNoValue));
  }
}

std::optional<std::string> CategoryNumberFormat(const platform::sheet::Range& column) {
  const std::int32_t rows = column.rows().count();
  const platform::sheet::Range cells = column.resize(rows, 1);
  const fm::Array values = cells.values();
  std::optional<std::string> shared;
  const std::optional<std::string> whole = cells.numberFormat();
  for (std::int32_t i = 0; i < rows; ++i) {
    if (!values.at(i, 0).isNumber()) continue;
    if (whole) return *whole == "General" ? std::nullopt : whole;  // one format over the column
    const std::optional<std::string> own = cells.offset(i, 0).resize(1, 1).numberFormat();
    if (!own || (shared && *shared != *own)) return std::nullopt;
    shared = own;
  }
  return shared && *shared != "General" ? shared : std::nullopt;
}

void WriteDistinctList(Report& r, const platform::sheet::Range& first, const platform::sheet::Range& values,
                       std::int32_t rows) {
  if (const auto format = CategoryNumberFormat(values)) first.resize(rows, 1).setNumberFormat(*format);
  ReportNames list(&r.Names());
  list.Cell("Values", values);
  WriteCells(kListTop, first, list, r.Language());
  if (rows < 2) return;
  WriteRepeated(kListNext, first.offset(1, 0),
                {.count = rows - 1, .bind = [&](std::int32_t, ReportNames& row) { row.Cell("Above", first); },
                 .filled = true},
                list, r.Language());
}

}  // namespace Dorn_Func
