/*
 * Builds the formula texts, in-cell lists and chart series of the line reports, and works out in
 * memory which rows form one group. KeyFormula turns a row's cells into one key, WriteDistinctKeys
 * lists the keys live on the sheet, and DistinctKeyRows groups values already read in the same
 * way. The two sides must change together, or the groups found beforehand differ from those the
 * sheet shows.
 */
#include "analyses/charts/line_shared.h"

#include <set>

#include "analyses/charts/bar_statistic.h"
#include "analyses/charts/category_tables.h"
#include "analyses/charts/chart_shared.h"
#include "core/category_lists.h"
#include "core/language.h"
#include "core/references.h"
#include "core/report_run.h"
#include "core/typed_entry.h"
#include "platform/chart/constants.h"
#include "platform/formula/coercion.h"
#include "platform/formula/number_text.h"
#include "platform/formula/reference.h"
#include "platform/formula/text_chars.h"

namespace Dorn_Chart {

namespace fm = platform::formula;
using Dorn_Func::LocalRef;
using Dorn_Func::RefForm;

std::string StatisticList(std::int32_t lang) {
  std::string list;
  // The names hold no comma, which would split one name into two list items.
  for (std::string_view s : lang == Dorn_Func::kLangChinese ? kLineStatsZh : kLineStatsEn)
    list += (list.empty() ? "" : ",") + std::string(s);
  return list;
}

std::string QuotedStatisticList(std::int32_t lang) {
  std::string list;
  for (std::string_view s : lang == Dorn_Func::kLangChinese ? kLineStatsZh : kLineStatsEn)
    list += (list.empty() ? "\"" : ",\"") + std::string(s) + "\"";
  return list;
}

std::string StatisticFormula(std::int32_t m, const std::string& cond, const std::string& y) {
  return Dorn_Func::FillWith(Dorn_Func::ReportNames(), "={Statistic}", {{"Statistic", KeptStatistic(m, cond, y)}});
}

std::string KeyFormula(const Range& cells) {
  const std::int32_t G = cells.columns().count();
  // For A2:B2 the result is =If(Or(A2="",B2=""),"",A2&"|"&B2).
  std::string empty, joined;
  for (std::int32_t i = 1; i <= G; ++i) {
    const std::string c = LocalRef(cells.cells(1, i), RefForm::A1Relative);
    if (i > 1) {
      empty += ',';
      joined += R"(&"|"&)";
    }
    empty += Dorn_Func::FillWith(Dorn_Func::ReportNames(), R"({Cell}="")", {{"Cell", c}});
    joined += c;
  }
  // A single column is not joined, so a number stays a number in its key.
  return Dorn_Func::FillWith(Dorn_Func::ReportNames(), G == 1 ? R"(=If({Empty},"",{Joined}))" : R"(=If(Or({Empty}),"",{Joined}))",
                             {{"Empty", empty}, {"Joined", joined}});
}

void WriteDistinctKeys(const Range& keys, Range list) {
  Dorn_Func::WriteFirstAppearances(keys, list);
}

namespace line_shared_cpp {

bool EmptyCell(const fm::Value& v) { return v.isEmpty() || (v.isText() && v.asText().empty()); }

// Folds case on decoded characters, not bytes, so "abc" and "ABC" share a key as they do in a
// sheet comparison.
std::string Upper(const std::string& s) {
  return fm::encodeUtf8(fm::upperText(fm::decodeUtf8(s)));
}

}  // namespace line_shared_cpp

std::vector<std::int32_t> DistinctKeyRows(const fm::Array& values) {
  using namespace line_shared_cpp;
  std::vector<std::int32_t> rows;
  std::set<std::string> seen;
  const std::int32_t columns = static_cast<std::int32_t>(values.cols());
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(values.rows()); ++i) {
    std::string key;
    bool none = false;
    // In a single column the leading letter keeps kinds apart: the number 5 gives "n5", the text
    // "5" gives "t5". Several columns are joined as text, so there both give the same key. An
    // error makes the whole key "e", yet a later empty cell still drops the row.
    for (std::int32_t c = 0; c < columns && !none; ++c) {
      const fm::Value& v = values.at(i, c);
      std::string text;
      fm::ErrorCode e;
      if (EmptyCell(v)) none = true;
      else if (v.isError()) key = "e";
      else if (columns == 1 && v.isNumber()) key = "n" + fm::formatGeneral(v.asNumber());
      else if (columns == 1 && v.isBoolean()) key = v.asBoolean() ? "bT" : "bF";
      else if (key != "e" && fm::coerceToText(v, text, e)) key += (c > 0 ? "|" : "t") + Upper(text);
    }
    if (none) continue;
    if (seen.insert(key).second) rows.push_back(i);
  }
  return rows;
}

Dorn_Func::SeriesLook LineLook(bool symbols) {
  using namespace line_shared_cpp;
  namespace ch = platform::chart;
  return {.lineStyle = platform::xl::xlAutomatic, .markerStyle = symbols ? ch::xlMarkerStyleDiamond : ch::xlMarkerStyleNone};
}

Dorn_Func::ChartSpec AlongX(Dorn_Func::ChartSpec spec, const Range& x) {
  const fm::Array cells = x.values();
  // One text or empty cell is enough to switch: X values 1, 2, "Low" give a line chart. The type
  // is chosen from the values at this moment.
  for (std::int32_t i = 0; i < cells.rows(); ++i)
    for (std::int32_t c = 0; c < cells.cols(); ++c)
      if (!cells.at(i, c).isNumber()) {
        spec.type = platform::chart::xlLineMarkers;
        spec.categoryMajorUnit = 0;  // a category axis steps by its categories
        return spec;
      }
  return spec;
}

}  // namespace Dorn_Chart

namespace Dorn_Chart {

void ListCell(Range cell, std::string_view text, const std::string& list) {
  using namespace line_shared_cpp;
  cell.validation().remove();
  cell.validation().add(platform::sheet::xlValidateList, std::nullopt, std::nullopt, list);
  Dorn_Func::SetTypedEntry(cell, text);
}

bool ReportFits(Dorn_Func::Report& r, std::int64_t rows, std::int64_t cols) {
  using namespace line_shared_cpp;
  const Range& A = r.Anchor();
  // The two limits differ: columns may reach the sheet's last one, while from row 1 at most
  // kMaxRows - 2 rows pass.
  if (A.row() + rows >= fm::kMaxRows || A.column() + cols > fm::kMaxCols + 1)
    return r.Refuse({"报告将超出工作表的最后一行或最后一列！", "The report would pass the last row or column of the sheet!"});
  return true;
}

void NamedSeries::Add(Dorn_Func::ReportNames& names, const Range& label, std::string values, const Range& x,
                      Dorn_Func::SeriesLook look) {
  using namespace line_shared_cpp;
  // Numbering restarts at 1 in each object, so two objects in one report need different prefixes.
  const std::string id = prefix_ + std::to_string(list_.Count() + 1);
  names.Cell(id + "Name", label);
  names.Cell(id + "X", x);
  // The list receives a view of the label text; a deque keeps earlier strings in place as it
  // grows, where a vector could move them.
  list_.Add(std::string_view(texts_.emplace_back("={" + id + "Name}")), std::move(values), "={" + id + "X}", look);
}

}  // namespace Dorn_Chart
