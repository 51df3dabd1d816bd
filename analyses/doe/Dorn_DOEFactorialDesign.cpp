// The design sheet of a two-level factorial design: the level table, the basic design and
// alias blocks and the table of design, one row per run, with its run order drawn once.
// The table is laid out in memory (replicates, gathered blocks, centre rows) and written
// once over the whole extent, which is checked and asked about before anything is written.

#include <algorithm>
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
#include "core/Dorn_Func.h"
#include "core/report_layout.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_DOE {

namespace Dorn_DOEFactorialDesign_cpp {

using platform::formula::Value;
using Dorn_Func::Bilingual;

constexpr std::int32_t kBlueFont = 16711680;

// One run row of the table as laid out before it is written.
struct RunRow {
  std::int32_t block = 0;  // the basic block label first, the block number once numbered
  std::int32_t run = 0;    // position within the replicate; 0 for a centre point
  bool centre = false;
  std::int32_t centreIndex = 0;  // q of a centre row within its block, from 1
  std::string letters;           // one per factor, "A" the upper level
};

// A template filled from the cells given their names.
std::string Filled(std::string_view tmpl, std::initializer_list<std::pair<std::string_view, Range>> cells) {
  Dorn_Func::ReportNames names;
  for (const auto& [name, range] : cells) names.Cell(name, range);
  return names.Fill(tmpl);
}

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

using Dorn_Func::LabelCell;

// The sheet's labels, each written where the sheet's blocks are laid down in turn (a level
// table of six or more factors reaches under the alias block, whose labels then stand).
constexpr Dorn_Func::ReportCell kBasicLabels[] = {
    LabelCell(1, 3, {"基设计", "Basic Design"}),
    LabelCell(2, 3, {"因子数", "Factorials"}),
    LabelCell(3, 3, {"运行数", "Runs"}),
    LabelCell(4, 3, {"仿行数", "Replicates"}),
    LabelCell(5, 3, {"区组数", "Blocks"}),
    LabelCell(6, 3, {"中心点数", "Center Points"}),
};
constexpr Dorn_Func::ReportCell kTableHead[] = {
    LabelCell(12, 0, {"标准序", "Standard Rank"}), LabelCell(12, 1, {"运行序", "Run Rank"}),
    LabelCell(12, 2, {"区组序", "Block Rank"}),    LabelCell(12, 3, {"随机数", "Randomize"}),
    LabelCell(12, 4, {"随机数", "Randomize"}),     LabelCell(12, 5, {"中心点", "Center Point"}),
    LabelCell(12, 6, {"区组", "Block"}),           LabelCell(12, 7, {"运行", "Run"}),
};
constexpr Dorn_Func::ReportCell kTableTitle[] = {LabelCell(11, 0, {"设计表", "Table of Design"})};
constexpr Dorn_Func::ReportCell kAliasLabels[] = {
    LabelCell(1, 6, {"设计类型", "Design"}),
    LabelCell(2, 6, {"分辨率", "Resolution"}),
    LabelCell(3, 6, {"混杂", "Confounded"}),
    LabelCell(4, 6, {"设计生成元", "Design Generator"}),
    LabelCell(5, 6, {"区组生成元", "Block Generator"}),
    LabelCell(6, 6, {"可用项", "Usable Terms"}),
    LabelCell(7, 6, {"所选项", "Selected Terms"}),
    LabelCell(8, 6, {"项个数", "Terms"}),
};

void PutLabels(std::span<const Dorn_Func::ReportCell> labels, const Range& anchor, std::int32_t language) {
  Dorn_Func::ReportNames none;
  Dorn_Func::WriteCells(labels, anchor, none, language);
}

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

std::int64_t StatedRuns(const Range& corner, const DesignChoiceCounts& d) {
  std::int32_t textFactors = 0;
  for (std::int32_t j = 1; j <= d.factors; ++j) {
    const platform::formula::Value lower = Range(corner).resize(1, 1).offset(9, j).value();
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

// The run rows of the table of design under its header `head`: run order, block and the
// factors' levels as formulas over the level cells.
void WriteRunRows(const Range& head, const Range& levels, const std::vector<RunRow>& rows, const DesignChoiceCounts& d,
                  bool hasTextFactors, const std::vector<bool>& numeric) {
  const std::int32_t k = d.factors, B = d.blocks, C = d.centerPoints, N = static_cast<std::int32_t>(rows.size());
  std::random_device seed;
  std::mt19937_64 gen(seed());
  const std::vector<double> blockRandom = DistinctRandoms(B, gen), runRandom = DistinctRandoms(N, gen);
  Dorn_Func::ReportNames table;
  table.Cell("BlockRandoms", head.offset(1, 3).resize(B, 1));
  table.Cell("RunRandoms", head.offset(1, 4).resize(N, 1));
  table.Cell("BlockRankHead", head.offset(0, 2));
  // Text factors among the first j, for the centre rows' level pattern.
  std::vector<std::int32_t> textBefore(k + 1, 0);
  for (std::int32_t j = 1; j <= k; ++j) {
    const Value lower = levels.offset(9, j).value();
    textBefore[j] = textBefore[j - 1] + (hasTextFactors && !lower.isNumber() && !lower.isEmpty() ? 1 : 0);
  }
  // A level cell as a formula of the table's sheet names it.
  std::vector<std::string> lowerRef(k + 1), upperRef(k + 1), centreRef(k + 1);
  for (std::int32_t j = 1; j <= k; ++j) {
    Dorn_Func::ReportNames level;
    const auto bind = [&](std::string_view name, const Range& cells) {
      if (&cells.worksheet() == &head.worksheet())
        level.Cell(name, cells);
      else
        level.Data(name, cells);
    };
    bind("Lower", levels.offset(9, j));
    bind("Upper", levels.offset(10, j));
    bind("Levels", levels.offset(9, j).resize(2, 1));
    lowerRef[j] = level.Fill("={~Lower}");
    upperRef[j] = level.Fill("={~Upper}");
    centreRef[j] = level.Fill("=Average({~Levels})");
  }
  for (std::int32_t i = 1; i <= N; ++i) {
    const RunRow& row = rows[i - 1];
    Range line = head.offset(i, 0);
    line.setValue(Value(double(i)));
    // The run order: the run's random number within its block's rank, ranked.
    Dorn_Func::ReportNames run(&table);
    run.Cell("BlockRandom", line.offset(0, 3));
    run.Cell("RunRandom", line.offset(0, 4));
    run.Cell("Block", line.offset(0, 6));
    run.Text("Random", NumberText(runRandom[i - 1]));
    if (i <= B) {
      line.offset(0, 3).setValue(Value(blockRandom[i - 1]));
      line.offset(0, 2).setFormula(run.Fill("=Rank({~BlockRandom},{~BlockRandoms},1)"));
    }
    line.offset(0, 4).setFormula(run.Fill("={Random}+Offset({~BlockRankHead},{~Block},,,)"));
    line.offset(0, 1).setFormula(run.Fill("=Rank({~RunRandom},{~RunRandoms},1)"));
    line.offset(0, 5).setValue(Value(row.centre ? 1.0 : 0.0));
    line.offset(0, 6).setValue(Value(double(row.block)));
    line.offset(0, 7).setValue(Value(double(row.run)));
    for (std::int32_t j = 1; j <= k; ++j) {
      Range cell = line.offset(0, 7 + j);
      if (!row.centre) {
        const bool upper = j - 1 < std::int32_t(row.letters.size()) && row.letters[j - 1] == 'A';
        cell.setFormula(upper ? upperRef[j] : lowerRef[j]);
      } else if (!hasTextFactors || numeric[j]) {
        cell.setFormula(centreRef[j]);
      } else {
        const std::int32_t m = (1 << textBefore[j]) * C;
        const std::int32_t pos = row.centreIndex % m == 0 ? m : row.centreIndex % m;
        cell.setFormula(pos <= m / 2 ? lowerRef[j] : upperRef[j]);
      }
    }
  }
}

// The alias block beside the basic design: the design's type, resolution, generators and terms.
void WriteAliasBlock(const Range& anchor, const CatalogueDesign& entry, const std::string& terms, std::int32_t language) {
  const AliasRow& alias = entry.alias;
  const std::string& fraction = entry.fraction;
  // Alias block.
  const std::vector<std::string> usable = CommaTerms(alias.terms), selected = SplitTerms(terms);
  PutLabels(kAliasLabels, anchor, language);
  const std::string values[] = {fraction,
                                ResolutionText(alias.resolution, language),
                                NoticeText(alias.notice, language),
                                alias.designGenerator,
                                alias.blockGenerator,
                                JoinedTerms(usable),
                                terms};
  for (std::int32_t i = 0; i < 7; ++i)
    if (!values[i].empty()) anchor.offset(1 + i, 7).setValue(Value(values[i]));
  anchor.offset(8, 7).setValue(Value(double(selected.size())));
  Dorn_Func::DrawTableGrid(anchor.offset(1, 6).resize(8, 2), true, true);
}

// The design sheet from the catalogue entry `lookup` gives; `notice`: the fill notice at the end.
std::string BuildDesignSheet(const Range& Target, const std::optional<Range>& FactorDescription,
                             const DesignChoiceCounts& d, bool hasTextFactors, const std::string& terms,
                             std::int32_t language, const std::function<CatalogueDesign()>& lookup, bool notice) {
  const std::int32_t k = d.factors, n = d.runs, B = d.blocks, C = d.centerPoints, R = d.replicates;
  const std::int32_t G = CommonDivisor(B, R), b = B / G, h = R / G;
  Dorn_Func::OutputOptions out;
  out.target = Target.resize(1, 1);
  out.language = language;
  std::string address;
  Dorn_Func::RunReport(out, [&](Dorn_Func::Report& r) {
    const Range anchor = r.Anchor();
    // The level cells: the description block's with text factors, the builder's own otherwise.
    const Range levels = hasTextFactors && FactorDescription ? FactorDescription->resize(1, 1) : anchor;
    std::int32_t T = 0;
    std::vector<bool> numeric(k + 1, true);
    if (hasTextFactors) {
      for (std::int32_t j = 1; j <= k; ++j) {
        const Value lower = levels.offset(9, j).value(), upper = levels.offset(10, j).value();
        numeric[j] = lower.isNumber() || upper.isNumber();
        if (!levels.offset(9, j).value().isNumber() && !levels.offset(9, j).value().isEmpty()) ++T;
      }
      if (T == k) return r.Refuse({"不能全部都是文本因子！", "All factorial are text!"});
    }
    const CatalogueDesign entry = lookup();
    const std::vector<std::string>& design = entry.rows;
    if (design.size() != std::size_t(n))
      return r.Refuse({"系数库中没有这个设计！", "The coefficient database holds no such design!"});

    const std::int32_t centres = C << T;  // centre rows of each block
    const std::int32_t M = n * R, N = M + B * centres;
    if (!Dorn_Func::ReportFits(r, out, std::int64_t{N} + 13, k + 9)) return false;

    // The extent: the whole table with Y; with text factors the user's description block is
    // kept and only the basic design and alias cells beside it are taken.
    std::vector<Dorn_Func::BlockPart> parts;
    if (hasTextFactors) {
      parts.push_back({.row = 11, .col = 0, .rows = N + 2, .cols = k + 9});
      parts.push_back({.row = 1, .col = 3, .rows = 6, .cols = 2});
      parts.push_back({.row = 1, .col = 6, .rows = k >= 6 ? 7 : 8, .cols = 2});
    } else {
      parts.push_back({.row = 0, .col = 0, .rows = N + 13, .cols = k + 9});
    }
    if (!r.Begin(parts)) return false;

    const std::vector<RunRow> rows = LaidOutRuns(design, d, centres);


    // The level table and the parameter block.
    if (hasTextFactors) {
      const Range block = levels.resize(11, k + 1);
      for (std::int32_t edge : {platform::sheet::xlEdgeLeft, platform::sheet::xlEdgeTop, platform::sheet::xlEdgeBottom,
                                platform::sheet::xlEdgeRight})
        block.borders(edge).setLineStyle(platform::xl::xlLineStyleNone);
      // The parameters of the design built, which the analysis reads its run count from,
      // whatever the description block was written for.
      const std::int32_t stated[] = {k, n, R, B, C};
      for (std::int32_t i = 0; i < 5; ++i) levels.offset(2 + i, 1).setValue(Value(double(stated[i])));
      Dorn_Func::DrawTableGrid(levels.offset(2, 0).resize(5, 2), true, true);
      Dorn_Func::DrawTableGrid(levels.offset(8, 0).resize(3, k + 1), true, true);
    } else {
      WriteParameterBlock(anchor, d, language, -1.0, 1.0);
    }
    // Basic design block.
    PutLabels(kBasicLabels, anchor, language);
    anchor.offset(1, 3).font().setColor(kBlueFont);
    const std::int32_t basic[] = {k, n, h, b, C};
    for (std::int32_t i = 0; i < 5; ++i) anchor.offset(2 + i, 4).setValue(Value(double(basic[i])));
    Dorn_Func::DrawTableGrid(anchor.offset(2, 3).resize(5, 2), true, true);

    // The table of design: header and run rows, laid out and written row by row.
    const Range head = anchor.offset(12, 0);
    PutLabels(kTableHead, anchor, language);
    for (std::int32_t j = 1; j <= k; ++j) {
      // The sixth and seventh letters give way to the alias block's last row when k >= 6.
      if (!hasTextFactors && (j == 6 || j == 7))
        head.offset(0, 7 + j).setValue(Value(FactorLetter(j)));
      else if (hasTextFactors && j >= 6 && j <= 7)
        head.offset(0, 7 + j).setValue(Value(FactorLetter(j)));
      else
        head.offset(0, 7 + j).setFormula(Filled("={~Letter}", {{"Letter", levels.offset(8, j)}}));
    }
    head.offset(0, 8 + k).setValue(Value(std::string("Y")));

    WriteRunRows(head, levels, rows, d, hasTextFactors, numeric);
    head.resize(1, k + 9).setHorizontalAlignment(platform::xl::xlCenter);
    head.offset(1, 3).resize(N, 2).setNumberFormat("0");
    Dorn_Func::DrawTableGrid(head.resize(N + 1, k + 9), true, true);
    head.offset(1, 8 + k).resize(N, 1).interior().setColorIndex(Dorn_Func::InputCellColorIndex);
    PutLabels(kTableTitle, anchor, language);
    anchor.offset(11, 0).font().setColor(kBlueFont);

    WriteAliasBlock(anchor, entry, terms, language);


    const Range designRange = anchor.resize(N + 13, k + 9);
    Dorn_Func::DrawHighlightFrame(designRange);
    r.Finish();
    if (auto width = anchor.offset(0, 7).columnWidth(); width && *width > 12) anchor.offset(0, 7).setColumnWidth(12);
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
  for (std::size_t i = 0; i < responses.size(); ++i)
    Range(Target).offset(13 + static_cast<std::int32_t>(i), 8 + factors).setValue(Value(responses[i]));
}

}  // namespace Dorn_DOE
