// The generator of the Pareto analysis's input: raw defect records (with the number each
// stands for, with its group, or both) copied into the report, their distinct defects and
// groups listed by array formulas in the order of first occurrence, and counted by live
// formulas into a defect column beside one frequency column, or one per group. Every list and
// count compares as "=" does, so a record is counted once in every layout: a code stored as
// the number 7 and one stored as the text "7" are two defects, each with its own records.

#include <algorithm>
#include <string>
#include <vector>

#include "analyses/quality/Dorn_QToolsPareto.h"
#include "core/category_lists.h"
#include "core/references.h"
#include "core/report_plan.h"
#include "core/report_table.h"
#include "platform/sheet/worksheet.h"
#include "platform/sheet/constants.h"

namespace Dorn_QTools {

namespace Dorn_QToolsParetoTable_cpp {

using namespace Dorn_Func;
namespace sh = platform::sheet;

// Defect and group codes: values of any kind but error values, which are no code and would
// stop the lists that read past them; an empty column is refused by name below.
constexpr DataRule kCodeRule{Holds::Values, Blanks::Missing, 0};

// ---- The copied records ----------------------------------------------------------------

// A column a copied input: the groups, the defects and the frequencies where the layout has
// them, in that order, under the title of the first; one grid over the "copied" columns.
constexpr ReportCell kCopyTitle[] = {LabelCell(0, 0, {"原始数据", "Original Data"}, kBold)};
constexpr ReportCell kGroupsHead[] = {LabelCell(1, 0, {"分组", "Groups"}, kCentre)};
constexpr ReportCell kDefectsHead[] = {LabelCell(1, 0, {"缺陷", "Defects"}, kCentre)};
constexpr ReportCell kFreqHead[] = {LabelCell(1, 0, {"频数", "Frequency"}, kCentre)};
constexpr ReportBand kGroupsBand{"Groups"};
constexpr ReportBand kDefectsBand{"Defects"};
constexpr ReportBand kFreqBand{"Frequency"};

// ---- Without groups: the statistics table --------------------------------------------------

// The distinct defects and their counts of records, or sums of the records' frequencies.
constexpr ReportCell kTable[] = {
    LabelCell(0, 0, {"统计表", "Statistical Table"}, kBold),
    LabelCell(1, 0, {"缺陷", "Defects"}, kCentre),
    LabelCell(1, 1, {"频数", "Frequency"}, kCentre),
};
constexpr ReportBand kTableBand{.name = "Table", .spaced = true};
constexpr PlanEntry kTableEntries[] = {
    BandTable("Table", kTable),
    BandArea("Table", "TableDefects", 2, 0, "n", 1),
    BandArea("Table", "TableCounts", 2, 1, "n", 1),
    BandFrame("Table", 1, 0, {"n", 1}, 2),
};

// ---- With groups: the distinct values, their numbers and the cross table -------------------

constexpr ReportCell kUnique[] = {
    LabelCell(0, 0, {"唯一值", "Unique Value"}, kBold),
    LabelCell(1, 0, {"分组", "Groups"}, kCentre),
    LabelCell(1, 1, {"缺陷", "Defects"}, kCentre),
};
constexpr ReportCell kCategories[] = {
    LabelCell(0, 0, {"种类数", "Categories"}, kBold),
    LabelCell(1, 0, {"分组", "Groups"}),
    LabelCell(2, 0, {"缺陷", "Defects"}),
    FormulaCell(1, 1, "GroupKinds", R"(=CountA({UniqueGroups})-CountIf({UniqueGroups},""))"),
    FormulaCell(2, 1, "DefectKinds", R"(=CountA({UniqueDefects})-CountIf({UniqueDefects},""))"),
    GridFrame(1, 0, 2, 2),
};
constexpr ReportCell kCrossTable[] = {
    LabelCell(0, 0, {"统计表", "Statistical Table"}, kBold),
    LabelCell(1, 0, {"缺陷", "Defects"}, kCentre),
};
constexpr ReportBand kGroupedBands[] = {
    {.name = "Unique", .spaced = true}, {.name = "Categories", .spaced = true}, {.name = "Table", .spaced = true}};
// The table of the "kinds" defects by the "groups" groups, each cell the records (or their
// frequencies) of its defect in its group.
constexpr PlanEntry kGroupedEntries[] = {
    BandTable("Unique", kUnique),
    BandArea("Unique", "UniqueGroups", 2, 0, "n", 1),
    BandArea("Unique", "UniqueDefects", 2, 1, "n", 1),
    BandFrame("Unique", 1, 0, {"n", 1}, 2),
    BandTable("Categories", kCategories),
    BandTable("Table", kCrossTable),
    BandArea("Table", "TableDefects", 2, 0, "kinds", 1),
    BandArea("Table", "TableGroups", 1, 1, 1, "groups"),
    BandArea("Table", "Cross", 2, 1, "kinds", "groups"),
    BandFrame("Table", 1, 0, {"kinds", 1}, {"groups", 1}),
};

// The plan of a layout: its copied columns, then the blocks of a layout with or without groups.
struct Plan {
  std::vector<ReportBand> bands;
  std::vector<PlanEntry> entries;
};
Plan PlanOf(bool frequency, bool groups) {
  Plan p;
  const auto copy = [&](const ReportBand& band, std::span<const ReportCell> head, std::string_view area) {
    if (p.bands.empty()) {
      p.entries.push_back(BandTable(band.name, kCopyTitle));
      p.entries.push_back(BandFrame(band.name, 1, 0, {"n", 1}, "copied"));
    }
    p.bands.push_back(band);
    p.entries.push_back(BandTable(band.name, head));
    p.entries.push_back(BandArea(band.name, area, 2, 0, "n", 1));
  };
  if (groups) copy(kGroupsBand, kGroupsHead, "GroupCopy");
  copy(kDefectsBand, kDefectsHead, "DefectCopy");
  if (frequency) copy(kFreqBand, kFreqHead, "FreqCopy");
  if (groups) {
    p.bands.insert(p.bands.end(), std::begin(kGroupedBands), std::end(kGroupedBands));
    p.entries.insert(p.entries.end(), std::begin(kGroupedEntries), std::end(kGroupedEntries));
  } else {
    p.bands.push_back(kTableBand);
    p.entries.insert(p.entries.end(), std::begin(kTableEntries), std::end(kTableEntries));
  }
  return p;
}

// The copies keep their number formats, so a date listed as a code stays a date.
void AddCopyHooks(std::vector<PlanHook>& hooks, const Range& defects, const std::optional<Range>& freq,
                  const std::optional<Range>& groups) {
  hooks.push_back({"DefectCopy", [defects](const Range& at) { PasteValuesAndNumberFormats(defects, at); }});
  if (freq) hooks.push_back({"FreqCopy", [freq](const Range& at) { PasteValuesAndNumberFormats(*freq, at); }});
  if (groups) hooks.push_back({"GroupCopy", [groups](const Range& at) { PasteValuesAndNumberFormats(*groups, at); }});
}

// Each distinct defect's records, or the sum of their frequencies.
void AddTableHooks(std::vector<PlanHook>& hooks, Report& r, bool frequency, std::int32_t n) {
  const ReportNames& names = r.Names();
  hooks.push_back({"TableDefects", [&r, &names, n](const Range& at) {
                     WriteDistinctList(r, at.cells(1, 1), names.Cells("DefectCopy"), n);
                   }});
  hooks.push_back({"TableCounts", [&names, frequency](const Range& at) {
                     const std::string_view count =
                         frequency ? R"(=If({~c}="","",Sum(({R}={~c})*({R}<>"")*If(IsNumber({Q}),{Q},0))))"
                                   : R"(=If({~c}="","",Sum(({R}={~c})*({R}<>""))))";
                     ReportNames column(&names);
                     column.Cell("c", names.Cells("TableDefects").cells(1, 1));
                     column.Cell("R", names.Cells("DefectCopy"));
                     if (frequency) column.Cell("Q", names.Cells("FreqCopy"));
                     Range(at).setFormulaArrayEach(column.Fill(count));
                   }});
}

// The distinct groups and defects, and the cross table of the defects by group.
void AddGroupedHooks(std::vector<PlanHook>& hooks, Report& r, bool frequency, std::int32_t n) {
  const ReportNames& names = r.Names();
  hooks.push_back({"UniqueGroups", [&r, &names, n](const Range& at) {
                     WriteDistinctList(r, at.cells(1, 1), names.Cells("GroupCopy"), n);
                   }});
  hooks.push_back({"UniqueDefects", [&r, &names, n](const Range& at) {
                     WriteDistinctList(r, at.cells(1, 1), names.Cells("DefectCopy"), n);
                   }});
  hooks.push_back({"TableDefects", [&names](const Range& at) {
                     Range(at).setFormulaArray(FillWith(names, "=Offset({u},,,{DefectKinds})",
                                                        {{"u", LocalRef(names.Cells("UniqueDefects").cells(1, 1))}}));
                   }});
  hooks.push_back({"TableGroups", [&names](const Range& at) {
                     Range(at).setFormulaArray(FillWith(names, "=Transpose(Offset({g},,,{GroupKinds}))",
                                                        {{"g", LocalRef(names.Cells("UniqueGroups").cells(1, 1))}}));
                     at.setHorizontalAlignment(sh::xlCenter);
                   }});
  hooks.push_back({"Cross", [&names, frequency](const Range& at) {
                     ReportNames cross(&names);
                     cross.Cell("G", names.Cells("GroupCopy"));
                     cross.Cell("R", names.Cells("DefectCopy"));
                     if (frequency) cross.Cell("Q", names.Cells("FreqCopy"));
                     cross.Text("t", names.Cells("TableGroups").cells(1, 1).address(true, false));
                     cross.Text("d", names.Cells("TableDefects").cells(1, 1).address(false, true));
                     Range(at).setFormulaArrayEach(
                         cross.Fill(frequency ? "=Sum(({G}={t})*({R}={d})*({G}<>\"\")*({R}<>\"\")*If(IsNumber({Q}),{Q},0))"
                                              : "=Sum(({G}={t})*({R}={d})*({G}<>\"\")*({R}<>\"\"))"));
                   }});
}

}  // namespace Dorn_QToolsParetoTable_cpp

bool WriteParetoStatTable(const Range& DefectRange, const Range* FreqRange, const Range* GroupRange,
                          const ParetoStatOptions& o) {
  using namespace Dorn_QToolsParetoTable_cpp;
  return RunReport(o.output, [&](Report& r) {
    const char code = o.RawDataType.empty() ? '0' : o.RawDataType.front();
    if (code < '1' || code > '4') return r.Refuse({"只能从列表项中选择！", "Please select from list items!"});
    const bool frequency = code == '2' || code == '4', grouped = code >= '3';
    const std::optional<Range> defects =
        r.Data(DefectRange, kCodeRule, {"缺陷数据范围和输出范围重叠！", "Overlap for defects data range and output range!"});
    if (!defects) return false;
    std::optional<Range> freq, groups;
    if (frequency) {
      freq = r.Data(*FreqRange, kParetoCountRule, {"频数数据范围和输出范围重叠！", "Overlap for frequency data range and output range!"});
      if (!freq) return false;
    }
    if (grouped) {
      groups = r.Data(*GroupRange, kCodeRule, {"分组数据范围和输出范围重叠！", "Overlap for groups data range and output range!"});
      if (!groups) return false;
    }
    if (defects->columns().count() != 1)
      return r.Refuse({"缺陷数据必须包含且只能为1列！", "Defects data range must be 1 columns!"});
    if (freq && freq->columns().count() != 1)
      return r.Refuse({"频数数据必须包含且只能为1列！", "Frequency data range must be 1 columns!"});
    if (groups && groups->columns().count() != 1)
      return r.Refuse({"分组数据必须包含且只能为1列！", "Groups data range must be 1 columns!"});
    const auto n = static_cast<std::int32_t>(defects->rows().count());
    if ((freq && freq->rows().count() != n) || (groups && groups->rows().count() != n))
      return r.Refuse({"各数据范围的行数必须相同！", "The data ranges must have the same number of rows!"});
    const std::int32_t kinds = DistinctCount(*defects);
    if (kinds == 0) return r.Refuse({"缺陷数据范围中没有数据！", "The defects data range holds no entry!"});
    std::int32_t groupCount = 0;
    if (groups) {
      groupCount = DistinctCount(*groups);
      if (groupCount == 0) return r.Refuse({"分组数据范围中没有数据！", "The groups data range holds no entry!"});
    }

    const Plan plan = PlanOf(frequency, grouped);
    ReportLayout lay(r, {plan.bands, plan.entries, {}, 16},
                     {{"n", n}, {"copied", 1 + frequency + grouped}, {"kinds", kinds}, {"groups", groupCount}});
    if (!lay.Begin()) return false;
    std::vector<PlanHook> hooks;
    AddCopyHooks(hooks, *defects, freq, groups);
    if (grouped)
      AddGroupedHooks(hooks, r, frequency, n);
    else
      AddTableHooks(hooks, r, frequency, n);
    lay.Write(hooks);
    r.Finish(false);
    return true;
  });
}

}  // namespace Dorn_QTools
