// The contingency table: a datasheet repeating a two-way table of counts with its row and
// column totals, then the same table as percentages of the overall total, of each row's total
// and of each column's total, each a copy of the datasheet with formulas written over it.

#include <string>

#include "analyses/tables/Dorn_Table.h"
#include "analyses/tables/table_frame.h"
#include "core/Dorn_Func.h"
#include "core/references.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_Table {

namespace Dorn_TableContingency_cpp {

using namespace Dorn_Func;
namespace fm = platform::formula;

std::string Rel(const Range& cells) { return LocalRef(cells, RefForm::A1Relative); }
std::string Abs(const Range& cells) { return LocalRef(cells); }

}  // namespace Dorn_TableContingency_cpp

bool TableContingency(const Range& DataRange, const Dorn_Func::OutputOptions& output) {
  using namespace Dorn_TableContingency_cpp;
  // The label option takes a label row and a label column together, so the report reads the
  // range whole (its labels are inputs the report may not cover too).
  Dorn_Func::OutputOptions whole = output;
  whole.hasLabel = false;
  return RunReport(whole, [&](Report& rep) {
    std::optional<Range> data = rep.Data(DataRange, Holds::Anything);
    if (!data) return false;
    const bool label = output.hasLabel;
    const std::int32_t r = data->rows().count() - (label ? 1 : 0), n = data->columns().count() - (label ? 1 : 0);
    if (r < 1 || n < 1)
      return rep.Refuse({"数据范围除标志外没有计数！", "The data range holds no counts besides its labels!"});
    const Range body = data->offset(label ? 1 : 0, label ? 1 : 0).resize(r, n);
    if (!CountsOnly(rep, body)) return false;
    if (!rep.Begin(4 * r + 15, n + 2)) return false;
    Range A = rep.Anchor();
    const std::int32_t lang = rep.Language();
    const std::string total = ByLang<std::string>(lang, "合计", "Total");

    // The datasheet.
    A.setValue(fm::Value(ByLang<std::string>(lang, "数据表", "Datasheet")));
    A.font().setBold(true);
    if (label) {
      PasteValues(*data, A.offset(1, 0));
    } else {
      for (std::int32_t j = 1; j <= n; ++j)
        A.offset(1, j).setValue(fm::Value(ByLang<std::string>(lang, "列", "Column ") + std::to_string(j)));
      for (std::int32_t i = 1; i <= r; ++i)
        A.offset(i + 1, 0).setValue(fm::Value(ByLang<std::string>(lang, "行", "Row ") + std::to_string(i)));
      PasteValues(body, A.offset(2, 1));
    }
    for (Range cell : {A.offset(1, n + 1), A.offset(r + 2, 0)}) {
      cell.setValue(fm::Value(total));
      cell.font().setItalic(true);
    }
    const ReportCell looks[] = {
        StyleArea(1, 0, r + 2, 1, kCentre),
        StyleArea(1, 0, 1, n + 2, kCentre | kTopLine | kBottomLine),
        StyleArea(r + 2, 0, 1, n + 2, kBottomLine),
    };
    WriteCells(looks, A, rep.Names(), lang);
    Range columnTotals = A.offset(r + 2, 1).resize(1, n + 1);
    columnTotals.setFormula(FillWith(rep.Names(), "=SUM({Column})", {{"Column", Rel(A.offset(2, 1).resize(r, 1))}}));
    Range rowTotals = A.offset(2, n + 1).resize(r, 1);
    rowTotals.setFormula(FillWith(rep.Names(), "=SUM({Row})", {{"Row", Rel(A.offset(2, 1).resize(1, n))}}));

    // The three percentage tables: the datasheet copied whole, percentages over the copy.
    const Range sheet = A.offset(1, 0).resize(r + 2, n + 2);
    const std::string grand = Abs(A.offset(r + 2, n + 1));
    auto percentages = [&](std::int32_t titleRow, Bilingual title) {
      A.offset(titleRow, 0).setValue(fm::Value(std::string(title.in(lang))));
      sheet.copy(A.offset(titleRow + 1, 0));
      return A.offset(titleRow + 2, 1);  // the copy's first count
    };
    auto round = [&](const std::string& part, const std::string& whole) {
      return FillWith(rep.Names(), "=ROUND({Part}/{Whole}*100,2)", {{"Part", part}, {"Whole", whole}});
    };
    const Range count = A.offset(2, 1);
    Range overall = percentages(r + 4, {"基于全体总数量的相依表", "Contingency Table Based on Overall Total"});
    overall.resize(r, n + 1).setFormula(round(Rel(count), grand));
    Range rows = percentages(2 * r + 8, {"基于行的相依表", "Contingency Table Based on Rows"});
    for (std::int32_t i = 0; i < r; ++i)  // each row by its own total
      rows.offset(i, 0).resize(1, n).setFormula(round(Rel(count.offset(i, 0)), Abs(A.offset(2 + i, n + 1))));
    rows.offset(r, 0).resize(1, n + 1).setFormula(round(Rel(A.offset(r + 2, 1)), grand));
    Range columns = percentages(3 * r + 12, {"基于列的相依表", "Contingency Table Based on Columns"});
    for (std::int32_t j = 0; j < n; ++j)  // each column by its own total
      columns.offset(0, j).resize(r, 1).setFormula(round(Rel(count.offset(0, j)), Abs(A.offset(r + 2, 1 + j))));
    columns.offset(0, n).resize(r, 1).setFormula(round(Rel(A.offset(2, n + 1)), grand));
    A.worksheet().application().setCutCopyMode(0);
    rep.Finish();
    return true;
  });
}

}  // namespace Dorn_Table
