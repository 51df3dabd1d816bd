// The stem-and-leaf display: the numbers in ascending order with the stem and leaf of each,
// and beside them one line per stem that occurs, the longest lines marked. Values and texts
// only; the whole extent is known before anything is written.

#include <algorithm>
#include <vector>

#include "analyses/eda/Dorn_EDA.h"
#include "analyses/eda/eda_report.h"
#include "analyses/eda/stem_leaf.h"
#include "core/report_plan.h"
#include "core/report_style.h"
#include "platform/formula/value.h"
#include "platform/sheet/format.h"

namespace Dorn_EDA {

namespace Dorn_EDAStemLeaf_cpp {

using namespace Dorn_Func;
namespace fm = platform::formula;

constexpr ReportCell kDatasheetHead[] = {
    LabelCell(0, 0, {"茎叶图（枝叶图）", "Stem-and-leaf Display"}, kBold),
    LabelCell(2, 0, {"数据表", "Datasheet"}),
    LabelCell(3, 0, {"排序后的数据", "Ordered Data"}),
    LabelCell(3, 1, {"枝", "Stem"}),
    LabelCell(3, 2, {"叶", "Leaf"}),
};
constexpr ReportCell kDisplayHead[] = {
    LabelCell(2, 0, {"图", "Display"}),
    LabelCell(3, 0, {"枝的单位：", "Stem unit:"}),
    InputCell(3, 1, "Unit", kLeft),
    LabelCell(4, 0, {"枝", "Stem"}, kBold),
    LabelCell(4, 1, {"叶", "Leaf"}, kBold),
    GridFrame(2, 0, 2, 2),
};

// The datasheet of the n ordered values with their stems and leaves, a gap column, and the
// display of its L lines, framed and filled yellow under its heads: the head's 21 rows at
// least, by 8 columns.
constexpr ReportBand kBands[] = {{"Datasheet"}, {.name = "Gap", .cols = 1}, {"Display"}};
constexpr PlanEntry kEntries[] = {
    BandTable("Datasheet", kDatasheetHead),
    BandTable("Display", kDisplayHead),
    BandArea("Datasheet", "Values", 4, 0, "n", 1),
    BandArea("Datasheet", "Parts", 4, 1, "n", 2),
    BandArea("Display", "Lines", 5, 0, "L", 2),
    BandArea("Display", "LineArea", 4, 0, {"L", 1}, 2),
    BandFrame("Datasheet", 2, 0, {"n", 2}, 3),
};
constexpr ReportPlan kPlan{kBands, kEntries, 21, 8};

// The numbers of the values row by row, blanks left out.
std::vector<double> Numbers(const fm::Array& values) {
  std::vector<double> out;
  out.reserve(static_cast<std::size_t>(values.rows()) * values.cols());
  for (std::int32_t i = 0; i < values.rows(); ++i)
    for (std::int32_t j = 0; j < values.cols(); ++j)
      if (values.at(i, j).isNumber()) out.push_back(values.at(i, j).asNumber());
  return out;
}

// A text as the cell is to hold it: behind the text prefix, so "-0", "1" and "(2)" stay texts.
std::string AsText(const std::string& text) { return "'" + text; }

}  // namespace Dorn_EDAStemLeaf_cpp

bool EDAStemLeaf(const Range& DataRange, const StemLeafOptions& Options) {
  using namespace Dorn_EDAStemLeaf_cpp;
  return RunReport(Options.output, [&](Report& r) {
    std::optional<Range> data = r.Data(DataRange, kStemLeafRule);
    if (!data) return false;
    std::vector<double> sorted = Numbers(data->values());
    if (Options.unit && !(*Options.unit > 0)) return r.Refuse(kStemUnitRefusal);

    std::sort(sorted.begin(), sorted.end());
    const double unit = Options.unit ? *Options.unit : AutomaticStemUnit(sorted.front(), sorted.back());
    std::vector<StemLeaf> parts;
    parts.reserve(sorted.size());
    for (double v : sorted) parts.push_back(SplitStemLeaf(v, unit));
    const std::vector<DisplayLine> lines = DisplayLines(parts);
    const auto n = static_cast<std::int32_t>(sorted.size());
    const auto L = static_cast<std::int32_t>(lines.size());

    ReportLayout lay(r, kPlan, {{"n", n}, {"L", L}});
    if (!lay.Begin()) return false;

    // The datasheet: each value with its stem and leaf, as texts ("-0" stays a text).
    fm::Array values(n, 1);
    fm::Array texts(n, 2);
    for (std::int32_t i = 0; i < n; ++i) {
      values.at(i, 0) = fm::Value(sorted[i]);
      texts.at(i, 0) = fm::Value(AsText(parts[i].stem));
      texts.at(i, 1) = fm::Value(AsText(std::string(1, parts[i].leaf)));
    }
    // The display, its longest lines' stems in red bold parentheses.
    auto display = [&](const Range& at) {
      fm::Array cells(L, 2);
      for (std::int32_t i = 0; i < L; ++i) {
        const DisplayLine& line = lines[i];
        cells.at(i, 0) = fm::Value(AsText(line.longest ? "(" + line.stem + ")" : line.stem));
        cells.at(i, 1) = fm::Value(AsText(line.leaves));
      }
      Range(at).setValue(cells);
      for (std::int32_t i = 0; i < L; ++i)
        if (lines[i].longest) {
          const Range stem = at.cells(i + 1, 1);
          stem.font().setColor(platform::sheet::rgb(255, 0, 0));
          stem.font().setBold(true);
        }
    };
    lay.Write({{"Values", [&](const Range& at) { Range(at).setValue(values); }},
               {"Parts", [&](const Range& at) { Range(at).setValue(texts); }},
               {"Lines", display},
               {"LineArea", [](const Range& at) {
                  DrawTableGrid(at, false, false);
                  at.interior().setColor(platform::sheet::rgb(255, 255, 0));
                }}});
    r.Fill("Unit", unit);

    FinishBesideGap(r, lay);
    return true;
  });
}

}  // namespace Dorn_EDA
