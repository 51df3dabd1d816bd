// The design sheet of a two-level factorial design: the level table, the basic design and
// alias blocks and the table of design, one row per run, with its run order drawn once.
// The table is laid out in memory (replicates, gathered blocks, centre rows) and written
// once over the whole extent, which is checked and asked about before anything is written.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <cstdio>
#include <numeric>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "analyses/doe/Dorn_DOE.h"
#include "analyses/doe/doe2k_catalogue.h"
#include "analyses/doe/doe_notice.h"
#include "analyses/doe/factorial_sheet.h"
#include "core/report_layout.h"
#include "core/report_plan.h"
#include "core/report_style.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_DOE {

namespace Dorn_DOEFactorialDesign_cpp {

using platform::formula::Value;
using namespace Dorn_Func;

// One run row of the table as laid out before it is written.
struct RunRow {
  std::int32_t block = 0;  // the basic block label first, the block number once numbered
  std::int32_t run = 0;    // position within the replicate; 0 for a centre point
  bool centre = false;
  std::int32_t centreIndex = 0;  // q of a centre row within its block, from 1
  std::string letters;           // one per factor, "A" the upper level
};

// A random number of [0, 1) for each of `count` items, no two alike, so that their ranks
// are a permutation.
std::vector<double> DistinctRandoms(std::size_t count, std::mt19937_64& gen) {
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), gen);
  std::uniform_real_distribution<double> jitter(0.05, 0.95);
  std::vector<double> out(count);
  for (std::size_t i = 0; i < count; ++i) out[i] = (double(order[i]) + jitter(gen)) / double(count);
  return out;
}

std::string NumberText(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

// The sheet's blocks in the band "Sheet": the parameter block (the builder's own level cells
// -1 and 1, or the user's description kept), the basic design, the table of design and the
// alias block from row "aliasTop"; a level table of six or more factors reaches columns 6 and
// 7 of its letter row, so the alias block then stands a row higher, leaving the sixth and
// seventh factors their letters.
constexpr ReportCell kLevels[] = {NumberCell(9, 1, -1), NumberCell(10, 1, 1)};
constexpr ReportCell kBasicTitle[] = {LabelCell(1, 3, {"基设计", "Basic Design"}, kBlueFont)};
constexpr std::string_view kBasicNames[] = {"BasicFactorials", "BasicRuns", "BasicReplicates",
                                            "BasicBlocks", "BasicCenterPoints"};
constexpr auto kBasic = DesignCountValues(kBasicNames);
constexpr ReportCell kTableHead[] = {
    LabelCell(12, 0, {"标准序", "Standard Rank"}), LabelCell(12, 1, {"运行序", "Run Rank"}),
    LabelCell(12, 2, {"区组序", "Block Rank"}),    LabelCell(12, 3, {"随机数", "Randomize"}),
    LabelCell(12, 4, {"随机数", "Randomize"}),     LabelCell(12, 5, {"中心点", "Center Point"}),
    LabelCell(12, 6, {"区组", "Block"}),           LabelCell(12, 7, {"运行", "Run"}),
    NameArea(12, 2, 1, 1, "BlockRankHead"),
};
constexpr ReportCell kResponseHead[] = {LabelCell(12, 8, "Y")};
constexpr ReportCell kResponseCells[] = {InputCell(13, 8, {})};
constexpr ReportCell kTableTitle[] = {LabelCell(11, 0, {"设计表", "Table of Design"}, kBlueFont)};
constexpr Bilingual kTermCountLabel{"项个数", "Terms"};
constexpr ReportCell kAlias[] = {
    LabelCell(0, 6, {"设计类型", "Design"}),
    LabelCell(1, 6, {"分辨率", "Resolution"}),
    LabelCell(2, 6, {"混杂", "Confounded"}),
    LabelCell(3, 6, {"设计生成元", "Design Generator"}),
    LabelCell(4, 6, {"区组生成元", "Block Generator"}),
    LabelCell(5, 6, {"可用项", "Usable Terms"}),
    LabelCell(6, 6, {"所选项", "Selected Terms"}),
    LabelCell(7, 6, kTermCountLabel),
    ValueCell(0, 7, "Fraction"),
    ValueCell(1, 7, "Resolution"),
    ValueCell(2, 7, "Confounded"),
    ValueCell(3, 7, "DesignGenerator"),
    ValueCell(4, 7, "BlockGenerator"),
    ValueCell(5, 7, "UsableTerms"),
    ValueCell(6, 7, "SelectedTerms"),
    ValueCell(7, 7, "TermCount"),
    GridFrame(0, 6, 8, 2),
};
constexpr PlanEntry kBuilderLevels[] = {BandCopies("Sheet", kLevels, {.count = "k", .stepRows = 0, .stepCols = 1})};
constexpr PlanEntry kDesignSheet[] = {
    BandTable("Sheet", kBasicTitle),
    BandTable("Sheet", kDesignCountLabels, 0, 3),
    BandTable("Sheet", kBasic, 0, 3),
    BandTable("Sheet", kTableHead),
    BandArea("Sheet", "LetterHeads", 12, 8, 1, "k"),
    Shifted(BandTable("Sheet", kResponseHead), "k"),
    BandArea("Sheet", "RunRows", 13, 0, "N", {"k", 8}),
    BandStyle("Sheet", 12, 0, 1, {"k", 9}, kCentre),
    BandFrame("Sheet", 12, 0, {"N", 1}, {"k", 9}),
    Shifted(BandCopies("Sheet", kResponseCells, {.count = 1, .down = "N"}), "k"),
    BandTable("Sheet", kTableTitle),
    BandTable("Sheet", kAlias, "aliasTop"),
    // The extent the sheet takes whole, or around the user's description: the table, the
    // basic design and the alias cells beside it.
    BandArea("Sheet", "DesignRange", 0, 0, {"N", 13}, {"k", 9}),
    BandArea("Sheet", "TableArea", 11, 0, {"N", 2}, {"k", 9}),
    BandArea("Sheet", "BasicArea", 1, 3, 6, 2),
    BandArea("Sheet", "AliasArea", "aliasTop", 6, 8, 2),
    // The cells the analysis and the dialog read back (FactorialSheet): the parameters stated,
    // the level cells, the selected terms and their count, and the table's columns.
    BandArea("Sheet", "StatedCounts", 2, 1, 5, 1),
    BandArea("Sheet", "ParameterGrid", 2, 0, 5, 2),
    BandArea("Sheet", "Description", 0, 0, 11, {"k", 1}),
    BandArea("Sheet", "LevelTable", 8, 0, 3, {"k", 1}),
    BandArea("Sheet", "LetterCells", 8, 1, 1, "k"),
    BandArea("Sheet", "LevelCells", 9, 1, 2, "k"),
    BandArea("Sheet", "TermCells", {"aliasTop", 6}, 7, 2, 1),
    Shifted(BandArea("Sheet", "ResponseHead", 12, 8, 1, 1), "k"),
    BandArea("Sheet", "RunRanks", 13, 1, "N", 1),
    BandArea("Sheet", "BlockRanks", 13, 2, "N", 2),
    BandArea("Sheet", "RunRandomCells", 13, 4, "N", 1),
    BandArea("Sheet", "BlockColumn", 13, 6, "N", 1),
    BandArea("Sheet", "LevelColumns", 13, 8, "N", "k"),
    Shifted(BandArea("Sheet", "Responses", 13, 8, "N", 1), "k"),
};
constexpr ReportBand kSheet[] = {{"Sheet"}};
constexpr ReportPlan kDesignSheetPlan{kSheet, kDesignSheet};

// The alias block's first row: a row higher above a level table of six or more factors.
constexpr std::int32_t AliasTop(std::int32_t k) { return k >= 6 ? 0 : 1; }

std::string JoinedTerms(const std::vector<std::string>& terms) {
  std::string out;
  for (std::size_t i = 0; i < terms.size(); ++i) out += (i ? "," : "") + terms[i];
  return out;
}

}  // namespace Dorn_DOEFactorialDesign_cpp

std::vector<std::string> SplitTerms(const std::string& terms) {
  using namespace Dorn_DOEFactorialDesign_cpp;
  std::vector<std::string> out;
  std::string current;
  for (char c : terms + ",") {
    if (c == ',') {
      if (!current.empty()) out.push_back(current);
      current.clear();
    } else if (c != ' ') {
      current += c;
    }
  }
  return out;
}

bool InteractionsHaveMainEffects(const std::vector<std::string>& terms) {
  using namespace Dorn_DOEFactorialDesign_cpp;
  std::string mains;
  for (const std::string& t : terms)
    if (t.size() == 1) mains += t;
  for (const std::string& t : terms)
    for (char c : t)
      if (mains.find(c) == std::string::npos) return false;
  return true;
}

std::optional<std::int32_t> WholeCell(const Range& cell) {
  const platform::formula::Value v = cell.value();
  if (!v.isNumber() || v.asNumber() != std::floor(v.asNumber()) || std::abs(v.asNumber()) > 1e6) return std::nullopt;
  return static_cast<std::int32_t>(v.asNumber());
}

std::array<Dorn_Func::PlanCount, 3> DesignSheetCounts(std::int32_t factors, std::int32_t runs) {
  using namespace Dorn_DOEFactorialDesign_cpp;
  return {{{"k", factors}, {"N", runs}, {"aliasTop", AliasTop(factors)}}};
}

Range FactorialSheet::place(std::string_view name) const {
  return Dorn_Func::PlanArea(Dorn_DOEFactorialDesign_cpp::kDesignSheetPlan, DesignSheetCounts(factors, runs), anchor, name);
}

Range FactorialSheet::termCells() const {
  const Range cells = place("TermCells");
  if (factors < 6 || WholeCell(cells.cells(2, 1))) return cells;
  // A sheet of six or more factors laid out before the alias block stood a row higher there
  // holds its terms where those of fewer factors stand.
  return FactorialSheet{anchor, 0, runs}.place("TermCells");
}

std::int64_t StatedRuns(const Range& corner, const DesignChoiceCounts& d) {
  const FactorialSheet sheet{corner, d.factors, 0};
  std::int32_t textFactors = 0;
  for (std::int32_t j = 1; j <= d.factors; ++j) {
    const platform::formula::Value lower = sheet.lowerLevel(j).value();
    if (!lower.isNumber() && !lower.isEmpty()) ++textFactors;
  }
  return std::int64_t{d.runs} * d.replicates + std::int64_t{d.blocks} * (std::int64_t{d.centerPoints} << textFactors);
}

namespace Dorn_DOEFactorialDesign_cpp {

// The runs as the table lists them: the catalogue's rows of every replicate, gathered by
// block, each block's centre rows at its end.
std::vector<RunRow> LaidOutRuns(const std::vector<std::string>& design, const DesignChoiceCounts& d,
                                std::int32_t centres) {
  const std::int32_t n = d.runs, B = d.blocks, R = d.replicates;
  const std::int32_t G = CommonDivisor(B, R), b = B / G, h = R / G;
  const std::int32_t M = n * R, N = M + B * centres;
  // Factorial rows of every replicate in catalogue order.
  std::vector<RunRow> rows;
  rows.reserve(N);
  for (std::int32_t rep = 1; rep <= R; ++rep)
    for (std::int32_t i = 0; i < n; ++i) {
      const std::string& text = design[i];
      std::string trimmed = text;
      trimmed.erase(0, trimmed.find_first_not_of(' '));
      trimmed.erase(trimmed.find_last_not_of(' ') + 1);
      rows.push_back({std::atoi(text.substr(0, 2).c_str()), i + 1, false, 0, trimmed.substr(std::min<std::size_t>(2, trimmed.size()))});
    }
  // More replicates than basic blocks: each block gathers its basic block from every replicate.
  if (b < h)
    std::stable_sort(rows.begin(), rows.end(), [](const RunRow& x, const RunRow& y) { return x.block < y.block; });
  const std::int32_t p = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(double(M) / B)));
  for (std::int32_t i = 1; i <= M; ++i) rows[i - 1].block = std::min(B, (i + p - 1) / p);
  // Centre rows at the end of every block.
  if (centres > 0) {
    std::vector<RunRow> withCentres;
    withCentres.reserve(N);
    for (std::int32_t x = 1; x <= B; ++x) {
      for (const RunRow& row : rows)
        if (row.block == x) withCentres.push_back(row);
      for (std::int32_t q = 1; q <= centres; ++q) withCentres.push_back({x, 0, true, q, {}});
    }
    rows = std::move(withCentres);
  }
  return rows;
}

// Level cells of the level table as a formula of the table's sheet names them.
std::string LevelFormula(Report& r, std::string_view tmpl, const Range& cells) {
  ReportNames level(&r.Names());
  if (&cells.worksheet() == &r.Sheet())
    level.Cell("Level", cells);
  else
    level.Data("Level", cells);
  return level.Fill(tmpl);
}

// The run rows of the table of design, `at` its runs x (k + 8) cells under the header: run
// order, block and the factors' levels as formulas over the level cells.
void WriteRunRows(Report& r, const Range& at, const FactorialSheet& levels, const std::vector<RunRow>& rows,
                  const DesignChoiceCounts& d, bool hasTextFactors, const std::vector<bool>& numeric) {
  const std::int32_t k = d.factors, B = d.blocks, C = d.centerPoints, N = static_cast<std::int32_t>(rows.size());
  // Drawn from the host's generator, so a run started from a given seed lays out the same
  // run order again.
  std::mt19937_64 gen(static_cast<std::uint64_t>(r.Sheet().application().random() * 0x1p53));
  const std::vector<double> blockRandom = DistinctRandoms(B, gen), runRandom = DistinctRandoms(N, gen);
  ReportNames table(&r.Names());
  table.Cell("BlockRandoms", at.cells(1, 4).resize(B, 1));
  table.Cell("RunRandoms", at.cells(1, 5).resize(N, 1));
  // Text factors among the first j, for the centre rows' level pattern.
  std::vector<std::int32_t> textBefore(k + 1, 0);
  for (std::int32_t j = 1; j <= k; ++j) {
    const Value lower = levels.lowerLevel(j).value();
    textBefore[j] = textBefore[j - 1] + (hasTextFactors && !lower.isNumber() && !lower.isEmpty() ? 1 : 0);
  }
  std::vector<std::string> lowerRef(k + 1), upperRef(k + 1), centreRef(k + 1);
  for (std::int32_t j = 1; j <= k; ++j) {
    lowerRef[j] = LevelFormula(r, "={~Level}", levels.lowerLevel(j));
    upperRef[j] = LevelFormula(r, "={~Level}", levels.upperLevel(j));
    centreRef[j] = LevelFormula(r, "=Average({~Level})", levels.place("LevelCells").columns(j));
  }
  for (std::int32_t i = 1; i <= N; ++i) {
    const RunRow& row = rows[i - 1];
    const auto cell = [&](std::int32_t col) { return at.cells(i, col + 1); };
    cell(0).setValue(Value(double(i)));
    // The run order: the run's random number within its block's rank, ranked.
    ReportNames run(&table);
    run.Cell("BlockRandom", cell(3));
    run.Cell("RunRandom", cell(4));
    run.Cell("Block", cell(6));
    run.Text("Random", NumberText(runRandom[i - 1]));
    if (i <= B) {
      cell(3).setValue(Value(blockRandom[i - 1]));
      cell(2).setFormula(run.Fill("=Rank({~BlockRandom},{~BlockRandoms},1)"));
    }
    cell(4).setFormula(run.Fill("={Random}+Offset({~BlockRankHead},{~Block},,,)"));
    cell(1).setFormula(run.Fill("=Rank({~RunRandom},{~RunRandoms},1)"));
    cell(5).setValue(Value(row.centre ? 1.0 : 0.0));
    cell(6).setValue(Value(double(row.block)));
    cell(7).setValue(Value(double(row.run)));
    for (std::int32_t j = 1; j <= k; ++j) {
      if (!row.centre) {
        const bool upper = j - 1 < std::int32_t(row.letters.size()) && row.letters[j - 1] == 'A';
        cell(7 + j).setFormula(upper ? upperRef[j] : lowerRef[j]);
      } else if (!hasTextFactors || numeric[j]) {
        cell(7 + j).setFormula(centreRef[j]);
      } else {
        const std::int32_t m = (1 << textBefore[j]) * C;
        const std::int32_t pos = row.centreIndex % m == 0 ? m : row.centreIndex % m;
        cell(7 + j).setFormula(pos <= m / 2 ? lowerRef[j] : upperRef[j]);
      }
    }
  }
  Range(at).columns(4).resize(N, 2).setNumberFormat("0");
}

// The factors' names as the table's level columns head them where a letter cell of the level
// table does not: the sixth and seventh factors' cells of a description block on which a
// design was built while the alias block's last row stood there hold its label and count,
// and take their letters back; read before the sheet is written.
std::vector<std::string> TakenLetterNames(Report& r, const FactorialSheet& levels, bool hasTextFactors) {
  const Range letters = levels.place("LetterCells");
  const Range termCount = FactorialSheet{r.Anchor(), 0, 0}.place("TermCells").cells(2, 1);
  std::vector<std::string> names(levels.factors + 1);
  if (!hasTextFactors) return names;
  for (std::int32_t j = 1; j <= levels.factors; ++j) {
    Range cell = letters.columns(j);
    if (&cell.worksheet() != &termCount.worksheet() || cell.row() != termCount.row() ||
        (cell.column() != termCount.column() && cell.column() != termCount.column() - 1))
      continue;
    const Value held = cell.value();
    const bool alias = held.isNumber() || (held.isText() && (held.asText() == kTermCountLabel.en || held.asText() == kTermCountLabel.zh));
    if (!alias) continue;
    names[j] = FactorLetter(j);
    cell.setValue(Value(names[j]));
  }
  return names;
}

// The factors' letters over the table's level columns, each a formula of the level block's
// letter cell, or the name kept for one the alias block takes.
void WriteLetterHeads(Report& r, const Range& at, const FactorialSheet& levels, const std::vector<std::string>& taken) {
  const Range letters = levels.place("LetterCells");
  for (std::int32_t j = 1; j <= at.columns().count(); ++j) {
    if (!taken[j].empty())
      at.cells(1, j).setValue(Value(taken[j]));
    else
      at.cells(1, j).setFormula(LevelFormula(r, "={~Level}", letters.columns(j)));
  }
}

// The alias block's values beside its labels: the design's type, resolution, generators and
// terms, each written as a text where the catalogue has one.
void FillAliasBlock(Report& r, const CatalogueDesign& entry, const std::string& terms) {
  const AliasRow& alias = entry.alias;
  const std::int32_t lang = r.Language();
  const std::pair<std::string_view, std::string> values[] = {
      {"Fraction", entry.fraction},
      {"Resolution", ResolutionText(alias.resolution, lang)},
      {"Confounded", NoticeText(alias.notice, lang)},
      {"DesignGenerator", alias.designGenerator},
      {"BlockGenerator", alias.blockGenerator},
      {"UsableTerms", JoinedTerms(CommaTerms(alias.terms))},
      {"SelectedTerms", terms},
  };
  for (const auto& [name, text] : values)
    if (!text.empty()) r.Names().Cells(name).setValue(Value(text));
  r.Fill("TermCount", static_cast<double>(SplitTerms(terms).size()));
}

// The user's description block with text factors, kept: its frame given back to the grids of
// its parameters and levels, and the parameters of the design built, which the analysis reads
// its run count from, whatever the block was written for.
void RestateDescription(const FactorialSheet& levels, const DesignChoiceCounts& d) {
  const Range block = levels.place("Description");
  for (std::int32_t edge : {platform::sheet::xlEdgeLeft, platform::sheet::xlEdgeTop, platform::sheet::xlEdgeBottom,
                            platform::sheet::xlEdgeRight})
    block.borders(edge).setLineStyle(platform::xl::xlLineStyleNone);
  const std::int32_t stated[] = {d.factors, d.runs, d.replicates, d.blocks, d.centerPoints};
  for (std::int32_t i = 0; i < 5; ++i) levels.stated(1 + i).setValue(Value(double(stated[i])));
  DrawTableGrid(levels.place("ParameterGrid"), true, true);
  DrawTableGrid(levels.place("LevelTable"), true, true);
}

// The design sheet from the catalogue entry `lookup` gives; `notice`: the fill notice at the end.
std::string BuildDesignSheet(const Range& Target, const std::optional<Range>& FactorDescription,
                             const DesignChoiceCounts& d, bool hasTextFactors, const std::string& terms,
                             std::int32_t language, const std::function<CatalogueDesign()>& lookup, bool notice) {
  const std::int32_t k = d.factors, n = d.runs, B = d.blocks, C = d.centerPoints, R = d.replicates;
  OutputOptions out;
  out.target = Target.resize(1, 1);
  out.language = language;
  std::string address;
  RunReport(out, [&](Report& r) {
    // The level cells: the description block's with text factors, the builder's own otherwise.
    const FactorialSheet levels{hasTextFactors && FactorDescription ? FactorDescription->resize(1, 1) : r.Anchor(), k, 0};
    std::int32_t T = 0;
    std::vector<bool> numeric(k + 1, true);
    if (hasTextFactors) {
      for (std::int32_t j = 1; j <= k; ++j) {
        const Value lower = levels.lowerLevel(j).value(), upper = levels.upperLevel(j).value();
        numeric[j] = lower.isNumber() || upper.isNumber();
        if (!lower.isNumber() && !lower.isEmpty()) ++T;
      }
      if (T == k) return r.Refuse({"不能全部都是文本因子！", "All factorial are text!"});
    }
    const CatalogueDesign entry = lookup();
    if (entry.rows.size() != std::size_t(n))
      return r.Refuse({"系数库中没有这个设计！", "The coefficient database holds no such design!"});

    const std::int32_t centres = C << T;  // centre rows of each block
    const std::int32_t N = n * R + B * centres;
    if (!ReportFits(r, out, kDesignSheetPlan, DesignSheetCounts(k, N))) return false;
    std::vector<PlanEntry> entries;
    if (!hasTextFactors) {
      const std::span<const PlanEntry> parameters = ParameterBlockEntries();
      entries.assign(parameters.begin(), parameters.end());
      entries.insert(entries.end(), std::begin(kBuilderLevels), std::end(kBuilderLevels));
    }
    entries.insert(entries.end(), std::begin(kDesignSheet), std::end(kDesignSheet));
    ReportLayout lay(r, {kSheet, entries}, {{"k", k}, {"N", N}, {"aliasTop", AliasTop(k)}});
    // The extent: the whole table with Y; with text factors the user's description block is
    // kept and only the basic design and alias cells beside it are taken.
    if (!(hasTextFactors ? lay.Begin({"TableArea", "BasicArea", "AliasArea"}) : lay.Begin({"DesignRange"})))
      return false;

    const std::vector<RunRow> rows = LaidOutRuns(entry.rows, d, centres);
    if (hasTextFactors) RestateDescription(levels, d);
    ReportNames& names = r.Names();
    const std::vector<std::string> taken = TakenLetterNames(r, levels, hasTextFactors);
    std::vector<PlanHook> hooks = {
        {"LetterHeads", [&](const Range& at) { WriteLetterHeads(r, at, levels, taken); }},
        {"RunRows", [&](const Range& at) { WriteRunRows(r, at, levels, rows, d, hasTextFactors, numeric); }},
        {"DesignRange", DrawHighlightFrame}};
    if (!hasTextFactors) hooks.push_back(FactorLetters());
    lay.Write(hooks);
    if (!hasTextFactors) FillParameterBlock(r, d);
    const std::int32_t basic[] = {k, n, R / CommonDivisor(B, R), B / CommonDivisor(B, R), C};
    const std::string_view basicNames[] = {"BasicFactorials", "BasicRuns", "BasicReplicates", "BasicBlocks",
                                           "BasicCenterPoints"};
    for (std::int32_t i = 0; i < 5; ++i) r.Fill(basicNames[i], basic[i]);
    FillAliasBlock(r, entry, terms);
    r.Finish();
    const Range designRange = names.Cells("DesignRange");
    if (auto width = designRange.columns(8).columnWidth(); width && *width > 12) designRange.columns(8).setColumnWidth(12);
    if (notice) ShowFillNotice(language);
    address = designRange.address();
    return true;
  });
  return address;
}

}  // namespace Dorn_DOEFactorialDesign_cpp

std::string BuildFactorialDesign(const Range& Target, const std::optional<Range>& FactorDescription,
                                 const DesignChoiceCounts& d, bool hasTextFactors, const std::string& terms,
                                 std::int32_t language) {
  using namespace Dorn_DOEFactorialDesign_cpp;
  const std::int32_t b = BasicBlocks(d.blocks, d.replicates);
  return BuildDesignSheet(Target, FactorDescription, d, hasTextFactors, terms, language, [&] {
    return CatalogueDesign{DesignRowsOf(d.factors, d.runs, b), AliasOf(d.factors, d.runs, b).value_or(AliasRow{}),
                           FractionOf(d.factors, d.runs).value_or("")};
  }, true);
}

void LayOutFullFactorialExample(const Range& Target, std::int32_t factors, std::span<const double> responses,
                                std::int32_t language) {
  using namespace Dorn_DOEFactorialDesign_cpp;
  // The full design in standard order: factor j upper when bit j - 1 of the run index is set.
  CatalogueDesign entry;
  const std::int32_t n = 1 << factors;
  for (std::int32_t i = 0; i < n; ++i) {
    std::string row = "01";
    for (std::int32_t j = 0; j < factors; ++j) row += (i >> j) & 1 ? 'A' : '-';
    entry.rows.push_back(row);
  }
  std::vector<std::string> terms;
  for (std::int32_t order = 1; order <= factors; ++order)
    for (std::int32_t mask = 1; mask < n; ++mask)
      if (std::popcount(static_cast<unsigned>(mask)) == order) {
        std::string t;
        for (std::int32_t j = 0; j < factors; ++j)
          if (mask & (1 << j)) t += FactorLetter(j + 1);
        terms.push_back(t);
      }
  for (const std::string& t : terms) entry.alias.terms += t + ",";
  entry.alias.notice = "1";
  entry.fraction = "Full";
  const DesignChoiceCounts d{.factors = factors, .runs = n};
  BuildDesignSheet(Target, std::nullopt, d, false, JoinedTerms(terms), language, [&] { return entry; }, false);
  const Range cells = FactorialSheet{Target, factors, n}.responses();
  for (std::size_t i = 0; i < responses.size(); ++i) cells.cells(1 + static_cast<std::int32_t>(i), 1).setValue(Value(responses[i]));
}

}  // namespace Dorn_DOE
