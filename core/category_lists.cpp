#include "core/category_lists.h"

#include <vector>

#include "platform/formula/evaluator.h"
#include "platform/sheet/range.h"

namespace Dorn_Func {

namespace {

namespace fm = platform::formula;

// The first list cell takes the first non-empty value; each further cell the first value
// that no cell above it equals, as long as the cell above holds one.
constexpr ReportCell kListTop[] = {
    ArrayCell(0, 0, "ListTop", "=IFERROR(INDEX({Values},MATCH(FALSE,{Values}=\"\",0)),\"\")"),
};
constexpr ReportCell kListNext[] = {
    ArrayCell(0, 0, "",
              "=IF({~Above}=\"\",\"\",IFERROR(INDEX({Values},MATCH(0,MMULT(--({Values}=TRANSPOSE({ListTop}:{~Above})),"
              "ROW({ListTop}:{~Above})^0)+({Values}=\"\"),0)),\"\"))"),
};

}  // namespace

std::int32_t DistinctCount(const platform::sheet::Range& column) {
  const fm::Array values = column.resize(column.rows().count(), 1).values();
  std::vector<fm::Value> seen;
  for (const fm::Value& v : values.values()) {
    if (v.isEmpty() || v.isError() || (v.isText() && v.asText().empty())) continue;
    bool listed = false;
    for (const fm::Value& s : seen)
      if (fm::compareValues(v, s) == 0) {
        listed = true;
        break;
      }
    if (!listed) seen.push_back(v);
  }
  return static_cast<std::int32_t>(seen.size());
}

void WriteDistinctList(Report& r, const platform::sheet::Range& first, const platform::sheet::Range& values,
                       std::int32_t rows) {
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
