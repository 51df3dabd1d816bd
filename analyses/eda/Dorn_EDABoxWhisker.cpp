// The box-and-whisker plot: quartiles, median, whiskers at the clipped fences and the count
// beyond them for all data and for each column, live over the user's range through the
// sheet-level names BWData and BWData_1 ... BWData_k; then the box plot of all data, of
// every column and of the columns beside all data, each box drawn from seven XY series.

#include <cstdio>
#include <string>
#include <vector>

#include "analyses/eda/Dorn_EDA.h"
#include "analyses/eda/eda_data.h"
#include "core/Dorn_Func.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/series.h"
#include "platform/formula/value.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/worksheet.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui.h"

namespace Dorn_EDA {

namespace {

using namespace Dorn_Func;
namespace ch = platform::chart;
namespace fm = platform::formula;
namespace sh = platform::sheet;

constexpr ReportCell kAllDataTable[] = {
    LabelCell(0, 0, {"全部数据", "All Data"}, kBold),
    LabelCell(1, 0, {"第一四分位数", "First Quartile"}),
    LabelCell(2, 0, {"中位数", "Median"}),
    LabelCell(3, 0, {"第三四分位数", "Third Quartile"}),
    LabelCell(4, 0, {"下须线", "Lower Whisker"}),
    LabelCell(5, 0, {"上须线", "Upper Whisker"}),
    LabelCell(6, 0, {"须线外个数", "Out-of Whiskers"}),
    GridFrame(1, 0, 6, 2),
};

constexpr ReportCell kEachColumnLabels[] = {
    LabelCell(8, 0, {"各列数据", "Each Column Data"}, kBold),
    LabelCell(9, 0, {"统计量", "Statistics"}, kCentre),
    LabelCell(10, 0, {"第一四分位数", "First Quartile"}),
    LabelCell(11, 0, {"中位数", "Median"}),
    LabelCell(12, 0, {"第三四分位数", "Third Quartile"}),
    LabelCell(13, 0, {"下须线", "Lower Whisker"}),
    LabelCell(14, 0, {"上须线", "Upper Whisker"}),
    LabelCell(15, 0, {"须线外个数", "Out-of Whiskers"}),
};

// The statistics of the group {Group} down from its first cell. The whiskers are the fences
// 1.5 interquartile ranges out, clipped to the group's extremes; the count compares numbers
// with the whisker cells, so a value equal to a whisker is inside.
constexpr ReportCell kGroupStats[] = {
    FormulaCell(0, 0, "Q1", "=Quartile({Group},1)"),
    FormulaCell(1, 0, "Median", "=Median({Group})"),
    FormulaCell(2, 0, "Q3", "=Quartile({Group},3)"),
    FormulaCell(3, 0, "LowerWhisker",
                "=IF(QUARTILE({Group},1)-1.5*(QUARTILE({Group},3)-QUARTILE({Group},1))<MIN({Group}),MIN({Group}),"
                "QUARTILE({Group},1)-1.5*(QUARTILE({Group},3)-QUARTILE({Group},1)))"),
    FormulaCell(4, 0, "UpperWhisker",
                "=IF(QUARTILE({Group},3)+1.5*(QUARTILE({Group},3)-QUARTILE({Group},1))>MAX({Group}),MAX({Group}),"
                "QUARTILE({Group},3)+1.5*(QUARTILE({Group},3)-QUARTILE({Group},1)))"),
    FormulaCell(5, 0, "", "=SumProduct(IsNumber({Group})*(({Group}<{LowerWhisker})+({Group}>{UpperWhisker})))"),
};

// A column's heading above its statistics.
constexpr ReportCell kColumnHead[] = {LabelCell(0, 0, "X{i}", kCentre)};

// The box figure's lines in thin black; the points beyond the whiskers as red circles.
constexpr SeriesLook kBoxLine{.lineColorIndex = 1, .lineWeight = platform::xl::xlThin};
constexpr SeriesLook kBeyondPoints{.lineColorIndex = 1,
                                   .lineWeight = platform::xl::xlThin,
                                   .lineStyle = platform::xl::xlLineStyleNone,
                                   .markerStyle = ch::xlMarkerStyleCircle,
                                   .markerColorIndex = 3,
                                   .markerSize = 4};

constexpr Bilingual kWholeData{"数据整体", "Whole Data"};

// One group's cells in the tables and the data cells beyond its whiskers.
struct Group {
  Range first;  // the First Quartile cell; the other statistics below it
  double lower = 0;
  double upper = 0;
  std::vector<Range> beyond;
};

std::string Number(double x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.15g", x);
  return buf;
}
std::string Pair(double a, double b) { return "={" + Number(a) + "," + Number(b) + "}"; }

// The seven series of group `g`'s box at x = c (the seventh only when asked: a chart of one
// box leaves it out when there is no point beyond the whiskers). `name` names the whisker
// series; `emptyNames` gives the other six the empty name.
void AddBox(SeriesList& s, ReportNames& names, const Group& group, const std::string& g, double c,
            Bilingual name, bool emptyNames, bool seventh) {
  const std::string key = "G" + g + "_";
  const char* stats[] = {"Q1", "Median", "Q3", "LW", "UW"};
  for (int i = 0; i < 5; ++i)
    if (!names.Has(key + stats[i])) names.Cell(key + stats[i], group.first.offset(i, 0));
  auto cell = [&](const char* stat) { return "{" + key + stat + "}"; };
  const Bilingual none = emptyNames ? Bilingual("=\"\"") : Bilingual();
  s.Add(name, "=" + cell("LW") + "," + cell("UW"), Pair(c, c), kBoxLine);
  s.Add(none, "=" + cell("Q1") + "," + cell("Q1"), Pair(c - 0.5, c + 0.5), kBoxLine);
  s.Add(none, "=" + cell("Median") + "," + cell("Median"), Pair(c - 0.5, c + 0.5), kBoxLine);
  s.Add(none, "=" + cell("Q3") + "," + cell("Q3"), Pair(c - 0.5, c + 0.5), kBoxLine);
  s.Add(none, "=" + cell("Q1") + "," + cell("Q3"), Pair(c - 0.5, c - 0.5), kBoxLine);
  s.Add(none, "=" + cell("Q1") + "," + cell("Q3"), Pair(c + 0.5, c + 0.5), kBoxLine);
  if (!seventh) return;
  if (group.beyond.empty()) {
    s.Add(none, "", "");
    return;
  }
  std::string refs, xs;
  for (const Range& cellBeyond : group.beyond) {
    refs += (refs.empty() ? "=" : ",") + SheetRef(cellBeyond, RefForm::R1C1);
    xs += (xs.empty() ? "={" : ",") + Number(c);
  }
  // The positions differ by chart: all data stands at 1 alone and at 2k + 1 beside the columns.
  const std::string at = key + "BeyondAt" + std::to_string(static_cast<int>(c));
  if (!names.Has(key + "Beyond")) names.Text(key + "Beyond", refs);
  if (!names.Has(at)) names.Text(at, xs + "}");
  s.Add(none, "{" + key + "Beyond}", "{" + at + "}", kBeyondPoints);
}

// The group names at the lower whisker ends: the whisker series shows its name at point 1.
void LabelWhiskers(ch::Chart& chart, std::int32_t boxes) {
  for (std::int32_t b = 0; b < boxes; ++b) {
    ch::Series& whisker = chart.SeriesCollection(7 * b + 1);
    whisker.HasDataLabels(true);
    whisker.DataLabels().ShowSeriesName(true);
    whisker.DataLabels().ShowValue(false);
    whisker.Points(2).DataLabel().Caption("");
  }
}

}  // namespace

bool EDABoxWhisker(const Range& DataRange, const OutputOptions& Output) {
  OutputOptions out = Output;
  out.byColumn = true;  // the label line is the first row
  return RunReport(out, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, Holds::Numbers);
    if (!data) return false;
    if (std::optional<ColumnRefusal> refusal = ColumnWithoutBox(*data)) return r.Refuse(refusal->text());
    const std::int32_t n = data->rows().count();
    const std::int32_t k = data->columns().count();
    const Range& Anchor = r.Anchor();
    sh::Worksheet& sheet = r.Sheet();

    r.DefineName("BWData", *data);
    for (std::int32_t j = 1; j <= k; ++j) r.DefineName("BWData_" + std::to_string(j), data->columns(j));
    if (!r.Begin(16, k + 1)) return false;

    // Groups 1 ... k are the columns, group k + 1 all data.
    std::vector<Group> groups(static_cast<std::size_t>(k) + 1, Group{Anchor});
    r.Write(kAllDataTable, Anchor);
    r.Write(kGroupStats, Anchor.offset(1, 1), {.count = 1, .bind = [&](std::int32_t, ReportNames& g) {
                                                 g.SheetName("Group", sheet, "BWData");
                                               }});
    groups[k].first = Anchor.offset(1, 1);
    r.Write(kEachColumnLabels, Anchor);
    r.Write(kColumnHead, Anchor.offset(9, 1), {.count = k, .stepRows = 0, .stepCols = 1});
    r.Write(kGroupStats, Anchor.offset(10, 1),
            {.count = k, .stepRows = 0, .stepCols = 1, .bind = [&](std::int32_t j, ReportNames& g) {
               g.SheetName("Group", sheet, "BWData_" + std::to_string(j + 1));
             }});
    DrawTableGrid(Anchor.offset(9, 0).resize(7, k + 1), true, true);
    for (std::int32_t j = 0; j < k; ++j) groups[j].first = Anchor.offset(10, j + 1);

    // The whiskers as calculated now; the scans take the numeric cells only, as the counts do.
    for (Group& g : groups) {
      for (auto [offset, value] : {std::pair{3, &g.lower}, std::pair{4, &g.upper}}) {
        Range whisker = g.first.offset(offset, 0);
        whisker.calculate();
        const fm::Value v = whisker.value();
        if (!v.isNumber()) throw std::runtime_error("Type mismatch");
        *value = v.asNumber();
      }
    }
    const fm::Array values = data->values();
    for (std::int32_t i = 0; i < n; ++i)
      for (std::int32_t j = 0; j < k; ++j) {
        const fm::Value& v = values.at(i, j);
        if (!v.isNumber()) continue;
        const double x = v.asNumber();
        if (x < groups[k].lower || x > groups[k].upper) groups[k].beyond.push_back(data->cells(i + 1, j + 1));
      }
    for (std::int32_t j = 0; j < k; ++j)
      for (std::int32_t i = 0; i < n; ++i) {
        const fm::Value& v = values.at(i, j);
        if (!v.isNumber()) continue;
        const double x = v.asNumber();
        if (x < groups[j].lower || x > groups[j].upper) groups[j].beyond.push_back(data->cells(i + 1, j + 1));
      }

    r.Finish();

    // Three charts of one size stacked from the sheet's top, one column right of the tables.
    const auto H = static_cast<float>(14 * Anchor.height());
    const auto W = static_cast<float>(H / 0.618);
    const auto L = static_cast<float>(Anchor.offset(0, k + 2).left());
    auto place = [&](int slot) { return ChartPlace{L, static_cast<float>(slot * H), W, H}; };
    ReportNames& names = r.Names();
    const std::string all = std::to_string(k + 1);
    std::string notices;
    auto notice = [&](Bilingual chart, std::int32_t series) {
      notices += (notices.empty() ? "" : "\n") + TooManySeriesNotice(chart, series, r.Language());
    };

    SeriesList allData;
    AddBox(allData, names, groups[k], all, 1, kWholeData, false, !groups[k].beyond.empty());
    LabelWhiskers(r.Draw({.name = "TavoxStat_BoxWhiskerAllChart", .type = ch::xlXYScatterLinesNoMarkers,
                          .axes = kHideCategoryAxis, .categoryMajorUnit = 1},
                         place(0), allData.Specs()),
                  1);

    SeriesList columns;
    std::vector<std::string> columnNames;
    for (std::int32_t j = 1; j <= k; ++j) columnNames.push_back("=\"X" + std::to_string(j) + "\"");
    for (std::int32_t j = 1; j <= k; ++j)
      AddBox(columns, names, groups[j - 1], std::to_string(j), 2 * j - 1, std::string_view(columnNames[j - 1]), true, true);
    const ChartSpec columnChart{.name = "TavoxStat_BoxWhiskerColumnChart", .type = ch::xlXYScatterLinesNoMarkers,
                                .axes = kHideCategoryAxis, .categoryMajorUnit = 1};
    if (7 * k <= ch::SeriesCollection::kMaxSeries)
      LabelWhiskers(r.Draw(columnChart, place(1), columns.Specs()), k);
    else
      notice({"各列的箱线图", "box plot of each column"}, 7 * k);

    // The columns as above and all data to their right.
    AddBox(columns, names, groups[k], all, 2 * k + 1, kWholeData, false, true);
    if (7 * (k + 1) <= ch::SeriesCollection::kMaxSeries)
      LabelWhiskers(r.Draw({.name = "TavoxStat_BoxWhiskerColAllChart", .type = ch::xlXYScatterLinesNoMarkers,
                            .axes = kHideCategoryAxis, .categoryMajorUnit = 1},
                           place(2), columns.Specs()),
                    k + 1);
    else
      notice({"各列与全部数据的箱线图", "box plot of the columns beside all data"}, 7 * (k + 1));
    Anchor.worksheet().select();
    Anchor.select();
    if (!notices.empty()) platform::ui::current().msgBox(notices, platform::ui::vbOKOnly, "^_^");
    return true;
  });
}

}  // namespace Dorn_EDA
