/*
 * Sorts the rows of one or more data ranges into groups by their joined group cells and supplies
 * what a report plan needs to write them. ReadGroupedData runs first and fills a GroupedData
 * without writing; the counts, names, writers and point places are derived from it. GroupedCounts
 * sizes the plan, NameGroupedBlock needs the laid-out cells, and the hooks paste the copies and
 * list the distinct keys. Group numbers start at 1 but the row indexes kept in `rows` at 0, so
 * cell lookups add 1.
 */
#include "analyses/charts/grouped_block.h"

#include <algorithm>
#include <map>

#include "analyses/charts/category_tables.h"
#include "analyses/charts/chart_shared.h"
#include "core/range_checks.h"
#include "core/references.h"
#include "core/report_run.h"
#include "core/report_table.h"
#include "core/settings.h"
#include "platform/chart/series.h"
#include "platform/formula/number_text.h"
#include "platform/formula/reference.h"
#include "platform/formula/text_chars.h"
#include "platform/sheet/application.h"
#include "platform/common/xl_constants.h"

namespace Dorn_Chart {

namespace {

using namespace Dorn_Func;
namespace fm = platform::formula;


// A cell's value as the host's "&" joins it.
std::string JoinedText(const fm::Value& v) {
  if (v.isNumber()) return fm::formatGeneral(v.asNumber());
  if (v.isText()) return v.asText();
  if (v.isBoolean()) return v.asBoolean() ? "TRUE" : "FALSE";
  return {};
}

// A distinct key: the key of its group's first row; no key below the last group.
constexpr ReportCell kFirstKey[] = {FormulaCell(0, 0, "", "={~Key}")};
constexpr ReportCell kNoKey[] = {FormulaCell(0, 0, "", R"(="")")};

// A key as the host's exact MATCH compares it: letter case ignored.
std::string Folded(const std::string& key) { return fm::encodeUtf8(fm::upperText(fm::decodeUtf8(key))); }

// One pass numbers the groups in order of first appearance: `seen` maps a folded key to its
// number, and `keys` holds the first spelling. Keys "a", "B", "A" and an empty one give rowGroup
// 1, 2, 1, 0 and rows {0, 2} and {1}.
void WorkOutGroups(GroupedData& d, bool UseGroups) {
  fm::Array values;
  std::int32_t groupRows = 0;
  if (d.group) {
    values = d.group->values();
    groupRows = static_cast<std::int32_t>(values.rows());
  }
  std::map<std::string, std::int32_t> seen;
  d.rowGroup.assign(d.n, 0);
  for (std::int32_t i = 0; i < d.n; ++i) {
    std::string key;
    for (std::int32_t c = 0; c < d.g; ++c) {
      // Only the first column is replaced by "A"; further group columns still join the key, which
      // matches what the GroupCopy hook writes. The row test below is needed because a group range
      // may be shorter than the data when groups are off.
      if (c == 0 && (!UseGroups || !d.group)) key += "A";
      else if (i < groupRows) key += JoinedText(values.at(i, c));
    }
    if (key.empty()) continue;
    auto [at, added] = seen.emplace(Folded(key), d.m() + 1);
    if (added) {
      d.keys.push_back(key);
      d.rows.emplace_back();
    }
    d.rowGroup[i] = at->second;
    d.rows[at->second - 1].push_back(i);
  }
  // One group column of numbers (dates are their serials): the charts plot the groups there.
  if (!UseGroups || !d.group || d.g != 1) return;
  // The result is all or nothing: groups starting with 2, 5 and "x" leave `values` empty, so its
  // size is either m or 0. Each group has at least the row that created it, so front() is valid.
  for (const std::vector<std::int32_t>& rows : d.rows) {
    const fm::Value& v = values.at(rows.front(), 0);
    if (!v.isNumber()) {
      d.values.clear();
      return;
    }
    d.values.push_back(v.asNumber());
  }
}


// The inputs checked and the groups worked out, nothing written.
std::optional<GroupedData> Read(Report& r, std::span<const DataPart> inputs, const std::optional<Range>& GroupRange,
                                bool UseGroups, std::int32_t valueColumnsPerY) {
  std::vector<Range> copies;
  std::int32_t k = 0;
  for (const DataPart& part : inputs) {
    std::optional<Range> data = r.Data(part.range, Holds::OnlyNumbers, part.overlap);
    if (!data) return std::nullopt;
    if (!copies.empty() && data->rows().count() != copies.front().rows().count()) {
      r.Refuse({"各数据范围的行数必须相同！", "The data ranges must have the same number of rows!"});
      return std::nullopt;
    }
    copies.push_back(*data);
    k += data->columns().count();
  }
  // At least one part is required, as front() of an empty list is undefined.
  GroupedData d{.data = copies.front(), .parts = copies, .group = {}, .rowGroup = {}, .keys = {}, .rows = {}, .values = {}};
  d.n = copies.front().rows().count();
  d.k = k;
  if (GroupRange) {
    std::optional<Range> group = r.Data(*GroupRange, Holds::Anything,
                                        {"分组数据范围和输出范围重叠！", "Overlap for group data range and output range!"});
    if (!group) return std::nullopt;
    if (UseGroups && group->rows().count() != d.n) {
      r.Refuse({"分组数据范围的行数必须与数据范围相同！", "The group range must have as many rows as the data range!"});
      return std::nullopt;
    }
    d.g = group->columns().count();
    // With groups off the row counts may differ: 12 group rows against 10 data rows are cut to 10,
    // so the paste stays within the block's n rows, while a shorter range keeps its length.
    d.group = group->resize(std::min<std::int32_t>(group->rows().count(), d.n), d.g);
  }
  d.useGroups = UseGroups;
  // With k = 2 and g = 1 the width is 3 for one value column per Y and 5 for two.
  d.W = valueColumnsPerY * d.k + d.g;
  WorkOutGroups(d, UseGroups);
  return d;
}

}  // namespace

std::int32_t GroupedData::Largest() const {
  std::size_t most = 0;
  for (const auto& g : rows) most = std::max(most, g.size());
  return static_cast<std::int32_t>(most);
}

std::optional<GroupedData> ReadGroupedData(Report& r, const Range& DataRange, const std::optional<Range>& GroupRange,
                                           bool UseGroups, std::int32_t valueColumnsPerY) {
  const DataPart part{DataRange, {"数据范围和输出范围重叠！", "Overlap for data range and output range!"}};
  return Read(r, std::span(&part, 1), GroupRange, UseGroups, valueColumnsPerY);
}

std::optional<GroupedData> ReadGroupedData(Report& r, std::span<const DataPart> data,
                                           const std::optional<Range>& GroupRange, bool UseGroups) {
  return Read(r, data, GroupRange, UseGroups, 1);
}

std::vector<PlanCount> GroupedCounts(const GroupedData& d) {
  return {{"n", d.n}, {"k", d.k}, {"g", d.g}, {"W", d.W}, {"m", d.m()}, {"M", d.Largest()}};
}

void NameGroupedBlock(Report& r, const GroupedData& d) {
  ReportNames& names = r.Names();
  r.DefineName("DS", names.Cells("All"));
  const Range groupCopy = names.Cells("GroupCopy");
  std::string joined;
  // For two group columns the text is a join such as D3&E3. The references are relative and name
  // the first data row, so the key formula filled down reads each row's own cells.
  for (std::int32_t c = 0; c < d.g; ++c) joined += (c ? "&" : "") + LocalRef(groupCopy.cells(1, c + 1), RefForm::A1Relative);
  names.Text("Keys", joined);
}

// The writers keep references to r and d, so both must outlive the run of the plan.
std::vector<PlanHook> GroupedHooks(Report& r, const GroupedData& d) {
  return {
      {"Data",
       [&d](const Range& at) {
         std::int32_t column = 1;
         for (const Range& part : d.parts) {
           PasteValues(part, at.cells(1, column));
           column += part.columns().count();
         }
       }},
      {"GroupCopy",
       [&d](const Range& at) {
         if (d.group) PasteValues(*d.group, at);
         // This follows the paste, so the "A" column replaces the first pasted one.
         if (!d.group || !d.useGroups) at.columns(1).setValue(fm::Array(d.n, 1, fm::Value(std::string("A"))));
       }},
      // The distinct keys in order of first appearance: group j's cell reads the key of the
      // group's first row, as the groups were worked out when the report was written, so a
      // cell reads one cell where finding the first rows would compare every key with every
      // other in each cell; the empty text below the last group.
      {"Unique",
       [&r, &d](const Range& at) {
         const Range all = r.Names().Cells("All");
         r.Write(kFirstKey, at, {.count = d.m(), .bind = [&](std::int32_t j, ReportNames& row) {
                                   row.Cell("Key", all.cells(d.rows[static_cast<std::size_t>(j)].front() + 1, 1));
                                 }});
         if (d.n > d.m()) r.Write(kNoKey, at.offset(d.m(), 0), {.count = d.n - d.m()});
       }},
  };
}

std::string GroupSeriesName(const ReportNames& names, std::int32_t j) {
  return FillWith(names, "={Entry}", {{"Entry", SheetRef(names.Cells("Unique").cells(j, 1), RefForm::R1C1)}});
}

// The values are sorted in a copy, since d.values follows first appearance and the smallest gap
// lies between neighbours. Values 1, 4, 2 with k = 2 give a gap of 1 and a unit of 0.25, so the
// first group's columns stand at 0.75 and 1.25. Equal values do not count as a gap, and k is at
// least 1 so the division holds.
GroupPlaces PlacesOf(const GroupedData& d) {
  GroupPlaces p{.values = d.values, .k = std::max(1, d.k)};
  std::vector<double> sorted = d.values;
  std::sort(sorted.begin(), sorted.end());
  double gap = 0;
  for (std::size_t j = 1; j < sorted.size(); ++j)
    if (const double step = sorted[j] - sorted[j - 1]; step > 0 && (gap == 0 || step < gap)) gap = step;
  p.gap = gap > 0 ? gap : 1;
  p.unit = p.gap / (2 * p.k);
  return p;
}

std::string FormulaNumber(double x) {
  const std::string text = fm::shortestNumberText(x);
  return x < 0 ? "(" + text + ")" : text;
}

void LabelGroupPoint(platform::chart::Series& series, std::int32_t point, const std::string& text) {
  platform::chart::Point& p = series.Points(point);
  p.HasDataLabel(true);
  p.DataLabel().Caption(text);
  p.DataLabel().Position(platform::chart::xlLabelPositionAbove);
}

// Groups and columns count from 1 but band copies from 0, hence j - 1. Y column i = 3 gets columns
// 5 and 6 of Points.
void EachGroupPair(ReportLayout& lay, std::string_view band, const GroupedData& d,
                   const std::function<void(std::int32_t j, std::int32_t i, const Range& first, const Range& second)>& each) {
  for (std::int32_t j = 1; j <= d.m(); ++j) {
    const Range points = lay.CopyNames(band, j - 1).Cells("Points");
    for (std::int32_t i = 1; i <= d.k; ++i) each(j, i, points.columns(2 * i - 1), points.columns(2 * i));
  }
}

}  // namespace Dorn_Chart
