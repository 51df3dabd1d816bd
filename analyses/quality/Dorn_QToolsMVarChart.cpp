// The multi-vari chart. Combinations are numbered with factor 1 changing fastest; a group of
// depth k is the w_k = L_1 ... L_(k-1) consecutive combinations sharing the levels of factors
// k ... F. Line 1 is the mean of each combination's rows, line k >= 2 the mean of a group's
// rows, written once per group in its middle row; a mean counts the numbers present only.
// The chart draws one line per depth, broken after every L_k values of line k (k < F).

#include "analyses/quality/Dorn_QToolsMVarChart.h"

#include <cmath>
#include <deque>
#include <string>

#include "core/dialog_checks.h"
#include "core/globals.h"
#include "core/references.h"
#include "core/report_layout.h"
#include "core/report_run.h"
#include "core/report_style.h"
#include "platform/chart/chart.h"
#include "platform/chart/constants.h"
#include "platform/chart/format.h"
#include "platform/chart/series.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/application.h"
#include "platform/sheet/constants.h"

namespace Dorn_QTools {

namespace {

using namespace Dorn_Func;
namespace ch = platform::chart;
namespace sh = platform::sheet;
namespace xl = platform::xl;

// Far past any sheet's cells; products stop here.
constexpr std::int64_t kPastAnySheet = std::int64_t{1} << 40;

std::int64_t Times(std::int64_t x, std::int64_t y) {
  return x > 0 && y > kPastAnySheet / x ? kPastAnySheet : x * y;
}

std::string Labelled(std::int32_t lang, std::string_view zh, std::string_view en, std::string_view what) {
  return std::string(lang == kLangChinese ? zh : en) + std::string(what);
}

void Put(Range cell, const std::string& text) { cell.setValue(platform::formula::Value(text)); }

// The level (from 1) of a factor with `levels` levels in item `n` (from 1) of a sequence in
// which it keeps each level for `run` consecutive items.
std::int64_t LevelAt(std::int64_t n, std::int64_t run, std::int64_t levels) { return (n - 1) / run % levels + 1; }

// The rows are matched by their level descriptions: each level's must be there, and not an
// error value.
constexpr DataRule kDescriptionRule{Holds::Values, Blanks::Refused, 0};

// The filled template of design `d` at `block`: the descriptions of every factor's levels and
// the testing data (kMultiVariRule), where each combination (its repeats, consecutive rows)
// needs a number for its mean. The first breach is refused by name.
bool TemplateHolds(Report& r, const Range& block, const MVarDesign& d) {
  const auto F = static_cast<std::int32_t>(d.Factors());
  const auto M = static_cast<std::int32_t>(d.MostLevels());
  for (std::int32_t k = 1; k <= F; ++k) {
    const Range descriptions = block.offset(2, k).resize(static_cast<std::int32_t>(d.levels[k - 1]), 1);
    if (const auto breach = BreachOf(kDescriptionRule, descriptions)) return r.Refuse({breach->zh, breach->en});
  }
  const Range values = block.offset(M + 5, F).resize(static_cast<std::int32_t>(d.Rows()), 1);
  if (const auto breach = BreachOf(kMultiVariRule, values)) return r.Refuse({breach->zh, breach->en});
  const auto repeats = static_cast<std::int32_t>(d.repeats);
  const platform::formula::Array cells = values.values();
  for (std::int32_t first = 0; first < cells.rows(); first += repeats) {
    bool number = false;
    for (std::int32_t i = first; i < first + repeats && !number; ++i) number = cells.at(i, 0).isNumber();
    if (number) continue;
    const std::string rows = values.offset(first, 0).resize(repeats, 1).address();
    return r.Refuse({"组合" + rows + "中没有数值！", "The combination " + rows + " holds no number!"});
  }
  return true;
}

constexpr ReportCell kTitle[] = {
    LabelCell(0, 0, {"多变异图", "Multi-Vari Chart"}, kBold),
};

}  // namespace

std::int64_t MVarDesign::Combinations() const {
  std::int64_t p = 1;
  for (std::int64_t l : levels) p = Times(p, l);
  return p;
}

std::int64_t MVarDesign::Rows() const { return Times(Combinations(), repeats); }

std::int64_t MVarDesign::MostLevels() const {
  std::int64_t m = 0;
  for (std::int64_t l : levels) m = std::max(m, std::min(l, kPastAnySheet));
  return m;
}

std::string NormalisedLevelList(std::string_view text) {
  std::string s;
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i, 3) == "，") {
      s += ',';
      i += 3;
    } else {
      s += text[i++];
    }
  }
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  s = s.substr(first, s.find_last_not_of(" \t") - first + 1);
  if (!s.empty() && s.back() == ',') s.pop_back();
  return s;
}

std::int64_t LevelItems(std::string_view normalised) {
  return static_cast<std::int64_t>(std::count(normalised.begin(), normalised.end(), ',')) + 1;
}

std::optional<std::vector<std::int64_t>> LevelCounts(std::string_view normalised) {
  std::vector<std::int64_t> counts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = normalised.find(',', start);
    const std::string_view item = normalised.substr(start, comma == std::string_view::npos ? comma : comma - start);
    const std::optional<double> v = RegionalValue(item);
    if (!v || !(*v < 2147483647.5)) return std::nullopt;
    const double whole = std::nearbyint(*v);  // halves to even
    if (whole < 1) return std::nullopt;
    counts.push_back(static_cast<std::int64_t>(whole));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return counts;
}

std::pair<std::string, std::string> DataSizeMessage(const MVarDesign& d) {
  const std::string rows = std::to_string(d.TemplateRows()), cols = std::to_string(d.Factors() + 1);
  return {"数据范围选择错误！（行数=" + rows + "，列数=" + cols + "）",
          "Data range is error! (Rows=" + rows + ", Columns=" + cols + ")"};
}

std::string FactorLetter(std::int64_t k) {
  std::string letters;
  for (; k > 0; k = (k - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (k - 1) % 26));
  return letters;
}

std::string QToolMVarDesign(const Range& TargetCell, std::int32_t FactorCount, std::string_view LevelList,
                            std::int32_t RepeatCount, std::int32_t language) {
  const std::optional<std::vector<std::int64_t>> levels = LevelCounts(LevelList);
  if (!levels || static_cast<std::int64_t>(levels->size()) != FactorCount || RepeatCount < 1) return {};
  const MVarDesign d{*levels, RepeatCount};
  // The designer holds calculation manual while it writes and sets it automatic again before
  // the columns are fitted to the formulas' texts, on every path.
  ManualCalculation calculation(TargetCell.application());
  return LayOutTemplate(TargetCell, d.TemplateRows(), d.Factors() + 1, language, [&](Report&, const Range& at) {
    const std::int32_t F = static_cast<std::int32_t>(d.Factors());
    const std::int32_t M = static_cast<std::int32_t>(d.MostLevels());
    const std::int32_t N = static_cast<std::int32_t>(d.Rows());
    const std::int32_t lang = language;
    auto text = [&](std::string_view zh, std::string_view en, std::string_view what = {}) {
      return Labelled(lang, zh, en, what);
    };

    // The level table: a column per factor, a row per level, the descriptions to overwrite.
    Put(at, text("水平描述", "Level Description"));
    at.font().setBold(true);
    Put(at.offset(1, 0), text("水平", "Level"));
    for (std::int32_t k = 1; k <= F; ++k) Put(at.offset(1, k), text("因素", "Factor ", FactorLetter(k)));
    at.offset(1, 0).resize(1, F + 1).font().setBold(true);
    for (std::int32_t g = 1; g <= M; ++g) {
      const std::string n = std::to_string(g);
      Put(at.offset(g + 1, 0), text("水平", "Level ", n));
      for (std::int32_t k = 1; k <= F; ++k)
        if (d.levels[k - 1] >= g) Put(at.offset(g + 1, k), text("描述", "Desc. ", n));
    }
    at.offset(2, 1).resize(M, F).interior().setColorIndex(InputCellColorIndex);
    at.offset(1, 0).resize(M + 1, F + 1).setHorizontalAlignment(xl::xlCenter);
    DrawTableGrid(at.offset(1, 0).resize(M + 1, F + 1), true, true);

    // The data sheet: factor 1 outermost, the repeats of a combination together; each factor
    // cell shows its level's description.
    const Range sheet = at.offset(M + 3, 0);
    Put(sheet, text("试验数据表", "Testing Data Sheet"));
    sheet.font().setBold(true);
    for (std::int32_t k = 1; k <= F; ++k) Put(sheet.offset(1, k - 1), text("因素", "Factor ", FactorLetter(k)));
    Put(sheet.offset(1, F), text("试验数据", "Testing Data"));
    sheet.offset(1, 0).resize(1, F + 1).setHorizontalAlignment(xl::xlCenter);
    sheet.offset(1, 0).resize(1, F + 1).font().setBold(true);
    std::int64_t run = d.repeats;  // m_k: the rows that share a level of factor k
    for (std::int32_t k = F; k >= 1; --k) {
      const std::int64_t levelsK = d.levels[k - 1];
      for (std::int32_t g = 1; g <= N; ++g) {
        const auto v = static_cast<std::int32_t>(LevelAt(g, run, levelsK));
        const std::string a = at.offset(v + 1, k).address(false, false);
        sheet.offset(1 + g, k - 1).setFormula("=If(" + a + "=\"\",\"\"," + a + ")");
      }
      run = Times(run, levelsK);
    }
    if (N > 0) {
      sheet.offset(2, 0).resize(N, F).setHorizontalAlignment(xl::xlCenter);
      sheet.offset(2, F).resize(N, 1).interior().setColorIndex(InputCellColorIndex);
    }
    DrawTableGrid(sheet.offset(1, 0).resize(N + 1, F + 1), true, true);
    calculation.restore();
  });
}

bool QToolMVarChart(const Range& DataBlock, const MVarChartOptions& o) {
  return RunReport(o.output, [&](Report& r) {
    // The block that meets the template is refused like every report's: covering it would
    // clear the template before it is copied.
    const std::optional<Range> data = r.Data(DataBlock, Holds::Anything);
    if (!data) return false;
    const std::optional<std::vector<std::int64_t>> levels = LevelCounts(o.LevelList);
    if (!levels || static_cast<std::int64_t>(levels->size()) != o.FactorCount)
      return r.Refuse({"因素水平数的个数输入错误！", "Levels of each factors is error!"});
    const MVarDesign d{*levels, o.RepeatCount};
    const auto nR = static_cast<std::int64_t>(data->rows().count());
    const auto nC = static_cast<std::int64_t>(data->columns().count());
    if (nR != d.TemplateRows() || nC != d.Factors() + 1) {
      const auto [zh, en] = DataSizeMessage(d);
      return r.Refuse({zh, en});
    }
    if (!ReportFits(r, o.output, nR + 2, 3 * nC - 1)) return false;
    const std::int32_t F = static_cast<std::int32_t>(d.Factors());
    const std::int32_t P = static_cast<std::int32_t>(d.Combinations());
    const std::int32_t M = static_cast<std::int32_t>(d.MostLevels());
    const std::int32_t N = static_cast<std::int32_t>(d.Rows());
    if (!TemplateHolds(r, *data, d)) return false;
    const auto rows = static_cast<std::int32_t>(nR), cols = static_cast<std::int32_t>(nC);
    const Range& A = r.Anchor();
    const std::int32_t lang = r.Language();

    for (std::int32_t k = 1; k <= F; ++k)
      r.DefineName("Line_" + std::to_string(k),
                   "=Offset(" + LocalRef(A.offset(2, cols + F + k)) + ",,," + std::to_string(P) + ")");
    if (!r.Begin(rows + 2, 3 * cols - 1)) return false;
    r.Write(kTitle, A);

    // The template copied whole, formulas and formats included.
    data->copy();
    Range(A.offset(2, 0)).pasteSpecial(sh::xlPasteAll);
    A.application().setCutCopyMode(0);
    DrawOutline(A.offset(2, 0).resize(rows, cols));

    // The statistics table: a row per combination, its factors' descriptions and the means.
    const Range stats = A.offset(0, cols + 1);
    Put(stats, Labelled(lang, "统计量", "Statistics", ""));
    stats.font().setBold(true);
    for (std::int32_t k = 1; k <= F; ++k) {
      Put(stats.offset(1, k - 1), Labelled(lang, "因素", "Factor ", FactorLetter(k)));
      Put(stats.offset(1, F + k - 1), Labelled(lang, "线", "Line ", std::to_string(k)));
    }
    stats.offset(1, 0).resize(1, 2 * F).setHorizontalAlignment(xl::xlCenter);
    stats.offset(1, 0).resize(1, 2 * F).font().setBold(true);
    std::vector<std::int64_t> within(F + 1, 1);  // h_i = w_i: the combinations inside a level of factor i
    for (std::int32_t i = 2; i <= F; ++i) within[i] = Times(within[i - 1], d.levels[i - 2]);
    for (std::int32_t c = 1; c <= P; ++c)
      for (std::int32_t i = F; i >= 1; --i) {
        const auto v = static_cast<std::int32_t>(LevelAt(c, within[i], d.levels[i - 1]));
        stats.offset(c + 1, i - 1).setFormula("=" + A.offset(v + 3, i).address(false, false));
      }
    stats.offset(2, 0).resize(P, F).setHorizontalAlignment(xl::xlCenter);

    // Line k of combination c: its rows at the levels of factors k ... F over those rows'
    // numbers; line 1 in every row, line k >= 2 in the middle row of each group.
    const std::string values = A.offset(M + 7, F).resize(N, 1).address();
    auto mean = [&](std::int32_t c, std::int32_t k) {
      std::string terms;
      for (std::int32_t j = k; j <= F; ++j) {
        if (!terms.empty()) terms += "*";
        terms += "(" + A.offset(M + 7, j - 1).resize(N, 1).address() + "=" + stats.offset(c + 1, j - 1).address() + ")";
      }
      return "=Sum(" + terms + "*(" + values + "))/Sum(" + terms + "*IsNumber(" + values + "))";
    };
    for (std::int32_t k = 1; k <= F; ++k) {
      const std::int64_t w = within[k];
      const std::int64_t middle = (w + 1) / 2;  // the group's combination whose criteria are used
      const std::int64_t shown = w / 2 + 1;     // the group's combination whose row shows the mean
      for (std::int64_t first = 0; first < P; first += w)
        stats.offset(static_cast<std::int32_t>(first + shown + 1), F + k - 1)
            .setFormulaArray(mean(static_cast<std::int32_t>(first + middle), k));
    }
    DrawTableGrid(stats.offset(1, 0).resize(P + 1, 2 * F), true, true);

    r.Block().columns().autoFit();
    A.offset(0, cols).entireColumn().setColumnWidth(1);
    r.CalculateNow();

    // One line per depth, without x values: the points stand at the combination numbers.
    std::deque<std::string> names;
    SeriesList series;
    for (std::int32_t k = 1; k <= F; ++k) {
      const std::int32_t colour = k == 2 ? 12 : (k - 1) % 56 + 1;
      const std::string& zh = names.emplace_back("线" + std::to_string(k));
      const std::string& en = names.emplace_back("Line " + std::to_string(k));
      series.Add(Bilingual{zh, en}, "={Line_" + std::to_string(k) + "}", "",
                 SeriesLook{.lineColorIndex = colour, .markerStyle = ch::xlMarkerStyleCircle, .markerColorIndex = colour});
    }
    static constexpr ChartSpec kChart{
        .name = "TavoxStat_MultiVarChart", .type = ch::xlXYScatterLines, .legend = ch::xlLegendPositionTop};
    const Range left = A.offset(0, cols + 2 * F + 1), top = A.offset(1, 0);
    ch::Chart& chart = r.Draw(kChart, {left.left(), top.top(), 450, 280}, series.Specs());
    chart.DisplayBlanksAs(ch::xlInterpolated);
    // Line k < F is one polyline per L_k consecutive values: the line into the first value
    // of each next run is none.
    for (std::int32_t k = 1; k < F; ++k) {
      const std::int64_t w = within[k], shown = w / 2 + 1, run = d.levels[k - 1];
      ch::Series& s = chart.SeriesCollection(k);
      for (std::int64_t j = run; j * w < P; j += run)
        s.Points(static_cast<long>(j * w + shown)).Border().LineStyle(xl::xlLineStyleNone);
    }
    r.Finish(false);
    return true;
  });
}

}  // namespace Dorn_QTools
