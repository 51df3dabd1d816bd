// The generator of the Pareto analysis's input: raw defect records (with the number each
// stands for, with its group, or both) copied into the report, their distinct defects and
// groups listed by array formulas in the order of first occurrence, and counted by live
// formulas into a defect column beside one frequency column, or one per group.

#include <algorithm>
#include <string>
#include <vector>

#include "analyses/quality/Dorn_QToolsPareto.h"
#include "analyses/quality/quality_report.h"
#include "core/Dorn_Func.h"
#include "platform/sheet/worksheet.h"
#include "platform/formula/functions/common.h"
#include "platform/sheet/constants.h"

namespace Dorn_QTools {

namespace Dorn_QToolsParetoTable_cpp {

using namespace Dorn_Func;
namespace fm = platform::formula;
namespace sh = platform::sheet;

// Where the blocks of a layout stand: the copied columns, the distinct values and their
// counts (layouts with groups), the statistics table.
struct Layout {
  bool frequency;
  bool groups;
  std::int32_t unique;      // first column of "Unique Value"; -1: none
  std::int32_t categories;  // first column of "Categories"; -1: none
  std::int32_t table;       // first column of "Statistical Table"
};
constexpr Layout kLayouts[] = {
    {false, false, -1, -1, 2},
    {true, false, -1, -1, 3},
    {false, true, 3, 6, 9},
    {true, true, 4, 7, 10},
};

constexpr Bilingual kGroupsHead{"分组", "Groups"};
constexpr Bilingual kDefectsHead{"缺陷", "Defects"};
constexpr Bilingual kFreqHead{"频数", "Frequency"};

// Each cell lists the first value of {R} that is not empty and not yet among the cells
// above it, the header included; empty text when none is left.
constexpr std::string_view kDistinct =
    "=If(Or((CountIf({Head}:{~Head},{R})=0)*({R}<>\"\")),Index({R},Match(1,(CountIf({Head}:{~Head},{R})=0)*({R}<>\"\"),0)),\"\")";

// The distinct non-empty values of a column as the distinct-value formula finds them: a value
// is new when no value listed before meets it as a COUNTIF criterion (case ignored).
std::int32_t DistinctCount(const Range& column) {
  const fm::Array values = column.values();
  std::vector<fm::Value> listed;
  for (std::int32_t i = 0; i < values.rows(); ++i) {
    const fm::Value& v = values.at(i, 0);
    if (v.isEmpty() || (v.isText() && v.asText().empty())) continue;
    const fm::functions::Criterion criterion(v);
    if (std::none_of(listed.begin(), listed.end(), [&](const fm::Value& d) { return criterion.matches(d); }))
      listed.push_back(v);
  }
  return static_cast<std::int32_t>(listed.size());
}

}  // namespace Dorn_QToolsParetoTable_cpp

bool WriteParetoStatTable(const Range& DefectRange, const Range* FreqRange, const Range* GroupRange,
                          const ParetoStatOptions& o) {
  using namespace Dorn_QToolsParetoTable_cpp;
  return RunReport(o.output, [&](Report& r) {
    const char code = o.RawDataType.empty() ? '0' : o.RawDataType.front();
    if (code < '1' || code > '4') return r.Refuse({"只能从列表项中选择！", "Please select from list items!"});
    const Layout& L = kLayouts[code - '1'];
    const Range defects = *r.Data(DefectRange, Holds::Anything,
                                  {"缺陷数据范围和输出范围重叠！", "Overlap for defects data range and output range!"});
    std::optional<Range> freq, groups;
    if (L.frequency) {
      freq = r.Data(*FreqRange, kParetoCountRule, {"频数数据范围和输出范围重叠！", "Overlap for frequency data range and output range!"});
      if (!freq) return false;
    }
    if (L.groups)
      groups = r.Data(*GroupRange, Holds::Anything, {"分组数据范围和输出范围重叠！", "Overlap for groups data range and output range!"});
    if (defects.columns().count() != 1)
      return r.Refuse({"缺陷数据必须包含且只能为1列！", "Defects data range must be 1 columns!"});
    if (freq && freq->columns().count() != 1)
      return r.Refuse({"频数数据必须包含且只能为1列！", "Frequency data range must be 1 columns!"});
    if (groups && groups->columns().count() != 1)
      return r.Refuse({"分组数据必须包含且只能为1列！", "Groups data range must be 1 columns!"});
    const auto n = static_cast<std::int32_t>(defects.rows().count());
    if ((freq && freq->rows().count() != n) || (groups && groups->rows().count() != n))
      return r.Refuse({"各数据范围的行数必须相同！", "The data ranges must have the same number of rows!"});
    const std::int32_t kinds = DistinctCount(defects);
    if (kinds == 0) return r.Refuse({"缺陷数据范围中没有数据！", "The defects data range holds no entry!"});
    std::int32_t groupCount = 0;
    if (groups) {
      groupCount = DistinctCount(*groups);
      if (groupCount == 0) return r.Refuse({"分组数据范围中没有数据！", "The groups data range holds no entry!"});
    }

    const Range& A = r.Anchor();
    ReportNames& names = r.Names();
    // The copied columns, in the order groups, defects, frequency.
    std::int32_t c = 0;
    const std::int32_t groupCol = groups ? c++ : -1;
    const std::int32_t defectCol = c++;
    const std::int32_t freqCol = freq ? c++ : -1;
    auto copied = [&](std::int32_t col) { return A.offset(2, col).resize(n, 1); };
    const std::int32_t s = L.table;
    if (!r.Begin(n + 2, std::max(16, s + 1 + groupCount))) return false;

    auto label = [&](const Range& cell, const Bilingual& text, bool centre) {
      Range(cell).setValue(fm::Value(std::string(text.in(r.Language()))));
      if (centre) cell.setHorizontalAlignment(sh::xlCenter);
    };
    auto title = [&](std::int32_t col, const Bilingual& text) {
      label(A.offset(0, col), text, false);
      A.offset(0, col).font().setBold(true);
    };
    auto spacer = [&](std::int32_t col) { A.offset(0, col).entireColumn().setColumnWidth(1); };

    title(0, {"原始数据", "Original Data"});
    if (groups) label(A.offset(1, groupCol), kGroupsHead, true);
    label(A.offset(1, defectCol), kDefectsHead, true);
    if (freq) label(A.offset(1, freqCol), kFreqHead, true);
    if (groups) PasteOnly(*groups, copied(groupCol), sh::xlPasteValues);
    PasteOnly(defects, copied(defectCol), sh::xlPasteValues);
    if (freq) PasteOnly(*freq, copied(freqCol), sh::xlPasteValues);
    DrawTableGrid(A.offset(1, 0).resize(n + 1, c), true, true);
    spacer(c);

    // A column of distinct values of `source` under its header at (1, col).
    auto distinct = [&](std::int32_t col, const Range& source) {
      ReportNames column(&names);
      column.Cell("Head", A.offset(1, col));
      column.Cell("R", source);
      copied(col).setFormulaArrayEach(column.Fill(kDistinct));
    };

    if (!groups) {
      title(s, {"统计表", "Statistical Table"});
      label(A.offset(1, s), kDefectsHead, true);
      label(A.offset(1, s + 1), kFreqHead, true);
      distinct(s, copied(defectCol));
      ReportNames column(&names);
      column.Cell("c", A.offset(2, s));
      column.Cell("R", copied(defectCol));
      if (freq) {
        column.Cell("Q", copied(freqCol));
        copied(s + 1).setFormulaArrayEach(column.Fill("=If({~c}=\"\",\"\",Sum(({R}={~c})*({R}<>\"\")*If(IsNumber({Q}),{Q},0)))"));
      } else {
        copied(s + 1).setFormula(column.Fill("=If({~c}=\"\",\"\",CountIf({R},{~c}))"));
      }
      DrawTableGrid(A.offset(1, s).resize(n + 1, 2), true, true);
    } else {
      const std::int32_t u = L.unique, k = L.categories;
      title(u, {"唯一值", "Unique Value"});
      label(A.offset(1, u), kGroupsHead, true);
      label(A.offset(1, u + 1), kDefectsHead, true);
      distinct(u, copied(groupCol));
      distinct(u + 1, copied(defectCol));
      DrawTableGrid(A.offset(1, u).resize(n + 1, 2), true, true);
      spacer(u + 2);

      title(k, {"种类数", "Categories"});
      label(A.offset(1, k), kGroupsHead, false);
      label(A.offset(2, k), kDefectsHead, false);
      ReportNames counts(&names);
      counts.Cell("G", copied(u));
      counts.Cell("D", copied(u + 1));
      A.offset(1, k + 1).setFormula(counts.Fill("=CountA({G})-CountIf({G},\"\")"));
      A.offset(2, k + 1).setFormula(counts.Fill("=CountA({D})-CountIf({D},\"\")"));
      DrawTableGrid(A.offset(1, k).resize(2, 2), true, true);
      spacer(k + 2);

      title(s, {"统计表", "Statistical Table"});
      label(A.offset(1, s), kDefectsHead, false);
      ReportNames cross(&names);
      cross.Cell("u", A.offset(2, u + 1));
      cross.Cell("kinds", A.offset(2, k + 1));
      cross.Cell("g", A.offset(2, u));
      cross.Cell("m", A.offset(1, k + 1));
      cross.Cell("G", copied(groupCol));
      cross.Cell("R", copied(defectCol));
      if (freq) cross.Cell("Q", copied(freqCol));
      cross.Text("t", A.offset(1, s + 1).address(true, false));
      cross.Text("d", A.offset(2, s).address(false, true));
      A.offset(2, s).resize(kinds, 1).setFormulaArray(cross.Fill("=Offset({u},,,{kinds})"));
      A.offset(1, s + 1).resize(1, groupCount).setFormulaArray(cross.Fill("=Transpose(Offset({g},,,{m}))"));
      A.offset(1, s).resize(1, groupCount + 1).setHorizontalAlignment(sh::xlCenter);
      A.offset(2, s + 1)
          .resize(kinds, groupCount)
          .setFormulaArrayEach(cross.Fill(freq ? "=Sum(({G}={t})*({R}={d})*({G}<>\"\")*({R}<>\"\")*If(IsNumber({Q}),{Q},0))"
                                               : "=Sum(({G}={t})*({R}={d})*({G}<>\"\")*({R}<>\"\"))"));
      DrawTableGrid(A.offset(1, s).resize(kinds + 1, groupCount + 1), true, true);
    }
    r.Finish(false);
    return true;
  });
}

}  // namespace Dorn_QTools
