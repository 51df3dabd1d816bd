// The stem-and-leaf display: the numbers in ascending order with the stem and leaf of each,
// and beside them one line per stem that occurs, the longest lines marked. Values and texts
// only; the whole extent is known before anything is written.

#include <algorithm>
#include <vector>

#include "analyses/eda/Dorn_EDA.h"
#include "analyses/eda/stem_leaf.h"
#include "core/Dorn_Func.h"
#include "platform/formula/value.h"
#include "platform/sheet/format.h"

namespace Dorn_EDA {

namespace Dorn_EDAStemLeaf_cpp {

using namespace Dorn_Func;
namespace fm = platform::formula;

constexpr ReportCell kStemLeafHead[] = {
    LabelCell(0, 0, {"茎叶图（枝叶图）", "Stem-and-leaf Display"}, kBold),
    LabelCell(2, 0, {"数据表", "Datasheet"}),
    LabelCell(3, 0, {"排序后的数据", "Ordered Data"}),
    LabelCell(3, 1, {"枝", "Stem"}),
    LabelCell(3, 2, {"叶", "Leaf"}),
    LabelCell(2, 4, {"图", "Display"}),
    LabelCell(3, 4, {"枝的单位：", "Stem unit:"}),
    InputCell(3, 5, "Unit", kLeft),
    LabelCell(4, 4, {"枝", "Stem"}, kBold),
    LabelCell(4, 5, {"叶", "Leaf"}, kBold),
    GridFrame(2, 4, 2, 2),
};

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

    const Range& Anchor = r.Anchor();
    if (!r.Begin(std::max({21, n + 4, L + 5}), 8)) return false;
    r.Write(kStemLeafHead, Anchor);
    r.Fill("Unit", unit);

    // The datasheet: each value with its stem and leaf, as texts ("-0" stays a text).
    fm::Array values(n, 1);
    fm::Array texts(n, 2);
    for (std::int32_t i = 0; i < n; ++i) {
      values.at(i, 0) = fm::Value(sorted[i]);
      texts.at(i, 0) = fm::Value(AsText(parts[i].stem));
      texts.at(i, 1) = fm::Value(AsText(std::string(1, parts[i].leaf)));
    }
    Anchor.offset(4, 0).resize(n, 1).setValue(values);
    Anchor.offset(4, 1).resize(n, 2).setValue(texts);

    // The display, its longest lines' stems in red bold parentheses.
    fm::Array display(L, 2);
    for (std::int32_t i = 0; i < L; ++i) {
      const DisplayLine& line = lines[i];
      display.at(i, 0) = fm::Value(AsText(line.longest ? "(" + line.stem + ")" : line.stem));
      display.at(i, 1) = fm::Value(AsText(line.leaves));
    }
    Anchor.offset(5, 4).resize(L, 2).setValue(display);
    for (std::int32_t i = 0; i < L; ++i)
      if (lines[i].longest) {
        const Range stem = Anchor.offset(5 + i, 4);
        stem.font().setColor(platform::sheet::rgb(255, 0, 0));
        stem.font().setBold(true);
      }
    const Range lineArea = Anchor.offset(4, 4).resize(L + 1, 2);
    DrawTableGrid(lineArea, false, false);
    lineArea.interior().setColor(platform::sheet::rgb(255, 255, 0));
    DrawTableGrid(Anchor.offset(2, 0).resize(n + 2, 3), true, true);

    r.CalculateNow();
    r.Block().columns().autoFit();
    Anchor.offset(0, 3).entireColumn().setColumnWidth(1);
    r.Finish(false);
    return true;
  });
}

}  // namespace Dorn_EDA
