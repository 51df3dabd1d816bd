// The Classic DOE engine: the sheet of an orthogonal table written block by block from the
// anchor, every block at the offsets of the layout, and the parameters block and design
// table that open it. The table comes from the catalogue row the dialog's numbers name; the
// whole extent, through the trend chart's title, is checked and asked about once.

#include <algorithm>
#include <span>
#include <string>

#include "analyses/doe/Dorn_DOE.h"
#include "analyses/doe/classic_doe_sheet.h"
#include "core/globals.h"
#include "core/references.h"
#include "core/report_run.h"
#include "core/report_style.h"
#include "platform/common/xl_constants.h"
#include "platform/sheet/characters.h"
#include "platform/sheet/worksheet.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui.h"

namespace Dorn_DOE {

using platform::formula::Value;

std::string ClassicSheet::text(const char* zh, const char* en) const {
  return Dorn_Func::ByLang<std::string>(language, zh, en);
}

std::string Abs(const Range& cells) { return Dorn_Func::LocalRef(cells, Dorn_Func::RefForm::A1); }
std::string Rel(const Range& cells) { return Dorn_Func::LocalRef(cells, Dorn_Func::RefForm::A1Relative); }

namespace Dorn_DOEClassic_cpp {

// A number of the title cell: its digits, one blank before it when it is below 10.
std::string Padded(std::int32_t v) { return (v < 10 ? " " : "") + std::to_string(v); }

}  // namespace Dorn_DOEClassic_cpp

void WriteParametersAndDesign(const ClassicSheet& s) {
  using namespace Dorn_DOEClassic_cpp;
  const std::int32_t lang = s.language;
  s.at(0, 0).setValue(Value(s.text("DOE之设计", "DOE Design")));
  s.at(0, 0).font().setBold(true);
  struct Parameter {
    const char* zh;
    const char* en;
    std::int32_t value;
  };
  const Parameter params[] = {
      {"试验次数", "Trials", s.table.trials},
      {"位级数(水平数)", "Levels", s.table.levels},
      {"因素数", "Factors", s.table.factors},
      {"第二位级数(水平数)", "Second levels", s.table.levelsOther},
      {"第二因素数", "Second factors", s.table.factorsOther},
      {"重复试验", "Repeated trials", s.r},
  };
  for (std::int32_t i = 0; i < 6; ++i) {
    s.at(1 + i, 0).setValue(Value(s.text(params[i].zh, params[i].en)));
    if (params[i].value != 0 || i < 3 || i == 5) s.at(1 + i, 1).setValue(Value(double(params[i].value)));
  }
  s.area(1, 1, 6, 1).interior().setColorIndex(Dorn_Func::InputCellColorIndex);
  Dorn_Func::DrawTableGrid(s.area(1, 0, 6, 2), true, true);

  // The table's title in array notation: the trial count lowered, the factor counts raised.
  s.at(8, 0).setValue(Value(s.text("正交表", "Orthogonal table")));
  s.at(8, 0).font().setBold(true);
  const OrthogonalTable& t = s.table;
  std::string title = "L" + Padded(t.trials) + " (" + Padded(t.levels) + Padded(t.factors);
  if (t.levelsOther != 0) title += "×" + Padded(t.levelsOther) + Padded(t.factorsOther);
  title += " )";
  Range titleCell = s.at(9, 0);
  titleCell.setValue(Value(title));
  titleCell.font().setSize(Dorn_Func::ByLang(lang, 12.0, 10.0));
  titleCell.characters(2, 2).font().setSubscript(true);
  titleCell.characters(8, 2).font().setSuperscript(true);
  if (t.levelsOther != 0) titleCell.characters(13, 2).font().setSuperscript(true);
  s.at(0, 2).setColumnWidth(1);

  // The design table: runs in stored order.
  s.at(0, 3).setValue(Value(s.text("正交表", "Orthogonal table")));
  s.at(0, 3).font().setBold(true);
  s.at(1, 3).setValue(Value(s.text("试验序号", "No.")));
  for (std::int32_t j = 1; j <= s.k; ++j) s.at(1, 3 + j).setValue(Value("F" + std::to_string(j)));
  s.area(1, 3, 1, s.k + 1).font().setBold(true);
  for (std::int32_t t_ = 1; t_ <= s.n; ++t_) {
    s.at(1 + t_, 3).setValue(Value(double(t_)));
    for (std::int32_t j = 1; j <= s.k; ++j) s.at(1 + t_, 3 + j).setValue(Value(double(s.array.runs[t_ - 1][j - 1])));
  }
  Range design = s.area(1, 3, s.n + 1, s.k + 1);
  design.setHorizontalAlignment(platform::xl::xlCenter);
  Dorn_Func::DrawTableGrid(design, true, true);
}

namespace Dorn_DOEClassic_cpp {

// Every block of the sheet, in the order of the layout.
void WriteBlocks(const ClassicSheet& s) {
  WriteParametersAndDesign(s);
  WriteDescriptionsAndData(s);
  WriteColumnAssignment(s);
  WriteRangeAnalysis(s);
  WriteAnovaTable(s);
  WriteResultBlock(s);
}

}  // namespace Dorn_DOEClassic_cpp

bool WriteClassicDOE(const ClassicDOEOptions& o) {
  using namespace Dorn_DOEClassic_cpp;
  Dorn_Func::OutputOptions output = o.output;
  output.includeFormula = true;  // the data come after the run: the sheet keeps its formulas
  return Dorn_Func::RunReport(output, [&](Dorn_Func::Report& r) {
    const std::int32_t lang = r.Language();
    // Only a table of the catalogue, read by the catalogue's own numbers.
    const std::optional<OrthogonalTable> table =
        FindCatalogueTable(o.trials, o.levels1, o.factors1, o.levels2, o.factors2);
    const std::string item = CatalogueItem(o.trials, o.levels1, o.factors1, o.levels2, o.factors2);
    if (!table)
      return r.Refuse({"正交表目录中没有" + item + "！", item + " is not in the catalogue of orthogonal tables!"});
    std::optional<OrthogonalArray> array = ReadOrthogonalArray(*table);
    if (!array)
      return r.Refuse({"系数库中的正交表" + item + "与目录不符！",
                       "The orthogonal table " + item + " of the coefficient database does not agree with its catalogue!"});
    ClassicSheet s(r.Anchor());
    s.table = *table;
    s.array = std::move(*array);
    s.n = table->trials;
    s.k = table->columns();
    s.m = std::max(table->levels, table->levelsOther);
    s.r = o.repeatedTrials;
    s.language = lang;
    s.alpha = o.alpha;
    // A table without interaction columns is laid out as without interactions.
    s.interactions = o.hasInteraction && (s.array.kind == 1 || s.array.kind == 2);
    s.levelsOf.assign(s.k, 1);
    for (const auto& run : s.array.runs)
      for (std::int32_t j = 0; j < s.k; ++j) s.levelsOf[j] = std::max(s.levelsOf[j], run[j]);

    if (!r.Begin(s.rows(), s.cols())) return false;
    WriteBlocks(s);
    r.Finish();
    s.at(0, s.k + 4).setColumnWidth(7.5);
    s.at(0, 3).setColumnWidth(15);
    DrawTrendChart(s, [&](const Dorn_Func::ChartSpec& spec, const Dorn_Func::ChartPlace& place,
                          std::span<const Dorn_Func::SeriesSpec> series) { r.Draw(spec, place, series); });
    r.Notice(Dorn_Func::Bilingual{"请输入相应试验数据到青色单元格中！", "Please input relevant data of experiment into cyan cells."});
    return true;
  });
}

void LayOutClassicExample(const Range& Target, std::int32_t repeats, std::span<const double> measurements,
                          std::int32_t language) {
  using namespace Dorn_DOEClassic_cpp;
  // L9 (3^4) as the linear array over GF(3): run (a, b) sets a, b, a + b and 2a + b.
  ClassicSheet s(Target.resize(1, 1));
  s.table = {.trials = 9, .levels = 3, .factors = 4, .interaction = 2};
  s.array.kind = 2;
  for (std::int32_t a = 0; a < 3; ++a)
    for (std::int32_t b = 0; b < 3; ++b) s.array.runs.push_back({a + 1, b + 1, (a + b) % 3 + 1, (2 * a + b) % 3 + 1});
  s.n = 9;
  s.k = 4;
  s.m = 3;
  s.r = repeats;
  s.language = language;
  s.levelsOf.assign(4, 3);
  Dorn_Func::ResetOutputStyle(s.area(0, 0, s.rows(), s.cols()), language);
  WriteBlocks(s);
  for (std::size_t i = 0; i < measurements.size(); ++i)
    s.at(s.dataHeader() + 1 + std::int32_t(i) / repeats, s.k + 4 + std::int32_t(i) % repeats)
        .setValue(Value(measurements[i]));
  s.area(0, 0, s.rows(), s.cols()).columns().autoFit();
  s.at(0, s.k + 4).setColumnWidth(7.5);
  s.at(0, 3).setColumnWidth(15);
  // The chart through the protocol, which removes the sheet's earlier charts before it; the
  // calculation mode stays the host's.
  Dorn_Func::OutputOptions output;
  output.target = s.anchor;
  output.language = language;
  output.holdCalculation = false;
  Dorn_Func::Report r(output);
  DrawTrendChart(s, [&](const Dorn_Func::ChartSpec& spec, const Dorn_Func::ChartPlace& place,
                        std::span<const Dorn_Func::SeriesSpec> series) { r.Draw(spec, place, series); });
}

}  // namespace Dorn_DOE
