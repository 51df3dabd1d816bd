#include "analyses/charts/grouped_block.h"

#include <algorithm>
#include <map>

#include "analyses/charts/category_tables.h"
#include "analyses/charts/chart_shared.h"
#include "core/Dorn_Func.h"
#include "platform/formula/functions/common.h"
#include "platform/formula/number_text.h"
#include "platform/formula/reference.h"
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

// A key as the host's exact MATCH compares it: letter case ignored.
std::string Folded(const std::string& key) { return fm::functions::encodeUtf8(fm::functions::upperText(fm::functions::decodeUtf8(key))); }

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
}

constexpr ReportCell kDataHead[] = {
    LabelCell(0, 0, {"原始数据", "Original Data"}, kBold),
};
constexpr ReportCell kYHead[] = {LabelCell(1, 0, "Y{i}", kCentre)};
constexpr ReportCell kGroupHead[] = {LabelCell(1, 0, {"组{i}", "Group {i}"}, kCentre)};
constexpr ReportCell kGroupsHead[] = {
    LabelCell(0, 0, {"分组", "Groups"}, kBold),
    LabelCell(1, 0, {"全部", "All"}, kCentre),
    LabelCell(1, 1, {"唯一", "Unique"}, kCentre),
};
// The key of a row: its group cells joined as text, the empty text when all are empty.
constexpr ReportCell kKey[] = {FormulaCell(2, 0, "", R"(={Keys}&"")")};

}  // namespace

namespace {

std::optional<GroupedData> Prepare(Report& r, std::span<const DataPart> inputs, const std::optional<Range>& GroupRange,
                                   bool UseGroups, std::int32_t valueColumnsPerY, const BlockRule& block,
                                   const NameRule& names) {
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
  GroupedData d{.data = copies.front(), .parts = copies, .group = {}, .rowGroup = {}, .keys = {}, .rows = {}};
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
    d.group = group->resize(std::min<std::int32_t>(group->rows().count(), d.n), d.g);
  }
  d.useGroups = UseGroups;
  d.W = valueColumnsPerY * d.k + d.g;
  WorkOutGroups(d, UseGroups);

  const Range& A = r.Anchor();
  r.DefineName("DS", A.offset(2, d.W + 1).resize(d.n, 1));
  if (names) names(d);
  const std::vector<BlockPart> parts = block(d);
  if (!r.Begin(parts)) return std::nullopt;
  return d;
}

}  // namespace

std::int32_t GroupedData::Largest() const {
  std::size_t most = 0;
  for (const auto& g : rows) most = std::max(most, g.size());
  return static_cast<std::int32_t>(most);
}

std::optional<GroupedData> PrepareGroupedReport(Report& r, const Range& DataRange,
                                                const std::optional<Range>& GroupRange, bool UseGroups,
                                                std::int32_t valueColumnsPerY, const BlockRule& block,
                                                const NameRule& names) {
  const DataPart part{DataRange, {"数据范围和输出范围重叠！", "Overlap for data range and output range!"}};
  return Prepare(r, std::span(&part, 1), GroupRange, UseGroups, valueColumnsPerY, block, names);
}

std::optional<GroupedData> PrepareGroupedReport(Report& r, std::span<const DataPart> data,
                                                const std::optional<Range>& GroupRange, bool UseGroups,
                                                const BlockRule& block, const NameRule& names) {
  return Prepare(r, data, GroupRange, UseGroups, 1, block, names);
}

GroupedBlock WriteGroupedDataBlock(Report& r, const GroupedData& d) {
  const Range& A = r.Anchor();
  const std::int32_t n = d.n, k = d.k, g = d.g, W = d.W;
  GroupedBlock b{.dataCopy = A.offset(2, 0).resize(n, k),
                 .groupCopy = A.offset(2, W - g).resize(n, g),
                 .all = A.offset(2, W + 1).resize(n, 1),
                 .unique = A.offset(2, W + 2).resize(n, 1),
                 .firstFree = W + 4};
  r.Write(kDataHead, A);
  r.Write(kYHead, A, {.count = k, .stepRows = 0, .stepCols = 1});
  r.Write(kGroupHead, A.offset(0, W - g), {.count = g, .stepRows = 0, .stepCols = 1});
  std::int32_t at = 0;
  for (const Range& part : d.parts) {
    PasteValues(part, b.dataCopy.offset(0, at));
    at += part.columns().count();
  }
  if (d.group) PasteValues(*d.group, b.groupCopy);
  if (!d.group || !d.useGroups)
    b.groupCopy.columns(1).setValue(fm::Array(n, 1, fm::Value(std::string("A"))));
  A.offset(1, 0).resize(1, W).setHorizontalAlignment(platform::xl::xlHAlignCenter);
  DrawTableGrid(A.offset(1, 0).resize(n + 1, W), true, true);
  A.offset(0, W).entireColumn().setColumnWidth(1);

  r.Write(kGroupsHead, A.offset(0, W + 1));
  std::string joined;
  for (std::int32_t c = 0; c < g; ++c) joined += (c ? "&" : "") + LocalRef(b.groupCopy.cells(1, c + 1), RefForm::A1Relative);
  r.Names().Text("Keys", joined);
  r.Write(kKey, A.offset(0, W + 1), {.count = n, .filled = true});
  // The distinct keys in order of first appearance: a row whose key is first found at its
  // own place gives its sheet row, every other row (and an empty key) the sheet's last row,
  // whose cell is empty; the i-th smallest of them is the i-th distinct key.
  // The key cells are named by their address, not by DS: the part every row computes alike is
  // then computed once a recalculation, and a later report's DS does not reach these cells.
  b.unique.setFormulaArrayEach(FillWith(r.Names(), "=If(Index({Column}:{Column},{Pick})=0,\"\",Index({Column}:{Column},{Pick}))",
                                        {{"Column", GetColumnLetters(b.all, false)},
                                         {"Pick", DistinctRowPick(b.all, A.row() + 1)}}));
  DrawTableGrid(A.offset(1, W + 1).resize(n + 1, 2), true, true);
  A.offset(0, W + 3).entireColumn().setColumnWidth(1);
  return b;
}

}  // namespace Dorn_Chart
