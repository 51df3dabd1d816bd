#include "core/report_run.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <system_error>

#include "core/chart_style.h"
#include "core/data_arrays.h"
#include "core/data_refusals.h"
#include "core/globals.h"
#include "core/range_checks.h"
#include "core/references.h"
#include "core/report_style.h"
#include "core/report_table.h"
#include "core/typed_entry.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/chart/series_text.h"
#include "platform/formula/formula.h"
#include "platform/sheet/application.h"
#include "platform/sheet/cell_store_inl.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/geometry.h"
#include "platform/sheet/names.h"
#include "platform/sheet/off_grid_error.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui.h"

namespace Dorn_Func {

namespace {

namespace ui = platform::ui;
namespace sh = platform::sheet;
namespace fm = platform::formula;
namespace ch = platform::chart;

// A definition as the sheet would show it, so that texts of one meaning compare equal.
std::string AsDefined(sh::Worksheet& sheet, const std::string& refersTo) {
  const fm::SheetResolver& sheets = sheet.application().sheetResolver();
  fm::CellRef origin{sheet.id(), 0, 0};
  return fm::renderFormula(*fm::parseFormula(refersTo, sheets, origin, fm::Dialect::A1), sheets,
                           origin);
}

// Whether every cell of the range is a number, empty or the empty text.
bool IsEmptyValue(const fm::Value& v) { return v.isEmpty() || (v.isText() && v.asText().empty()); }

// The options with the application named: the dialog's, else the one of the cells the report
// goes to, else the host's connected one.
OutputOptions WithApplication(OutputOptions output) {
  if (output.app) return output;
  if (!output.newSheet && output.target)
    output.app = &output.target->application();
  else if (output.newSheet && output.newSheetAfter)
    output.app = &output.newSheetAfter->application();
  else
    output.app = ExcelApp;
  return output;
}

// Whether `chart` is the chart of a report other than the one taking `taken`: none of the
// cells its series read is one of `taken`, and some of them hold data. A chart over cells
// the new report covers goes with the report it belongs to, and one whose cells were all
// cleared belongs to no report any more.
bool ChartOfAnotherReport(const ch::Chart& chart, sh::Worksheet& sheet, const std::vector<Range>& taken) {
  sh::Application& app = sheet.application();
  bool holdsData = false;
  for (const auto& series : chart.SeriesCollection()) {
    for (const ch::SeriesData* data : {&series->Values(), &series->XValues()}) {
      if (!data->isFormula()) continue;
      const ch::SeriesReading reading = ch::readSeriesText(data->formula(), app.evalContext(), sheet.id());
      for (const fm::Area& area : reading.reference.areas) {
        if (!app.sheetById(area.sheet)) continue;
        const Range cells(app, area.sheet, {area});
        for (const Range& part : taken)
          if (RangesOverlap(cells, part, false)) return false;
        holdsData = holdsData || RangeHasData(cells, false);
      }
    }
  }
  return holdsData;
}

// The columns of `fitted` that hold a cell outside `own` (another report above or below the
// new one, a note of the user's), with their widths in characters.
std::vector<std::pair<std::int32_t, double>> SharedColumns(const Range& fitted, const std::vector<Range>& own) {
  sh::Worksheet& sheet = fitted.worksheet();
  auto isOwn = [&](std::int32_t row, std::int32_t col) {
    return std::any_of(own.begin(), own.end(), [&](const Range& part) {
      if (part.sheetId() != sheet.id()) return false;
      const auto& areas = part.areaList();
      return std::any_of(areas.begin(), areas.end(), [&](const fm::Area& a) { return a.contains(row, col); });
    });
  };
  std::vector<std::pair<std::int32_t, double>> shared;
  for (const fm::Area& area : fitted.areaList())
    for (std::int32_t col = area.col1; col <= area.col2; ++col) {
      if (std::any_of(shared.begin(), shared.end(), [&](const auto& s) { return s.first == col; })) continue;
      bool outside = false;
      sheet.cellStore().visit(fm::Area{sheet.id(), 0, col, fm::kMaxRows - 1, col},
                              [&](std::int32_t row, std::int32_t c, const sh::CellView&) {
                                outside = !isOwn(row, c);
                                return !outside;
                              });
      if (outside) shared.emplace_back(col, sheet.geometry().columnWidth(col));
    }
  return shared;
}

}  // namespace

std::optional<Range> FirstEmptyCell(const Range& range) {
  for (std::size_t k = 1; k <= range.areaCount(); ++k) {
    const Range area = range.areas(k);
    std::optional<Range> found;
    area.forEachValue([&](std::int32_t i, std::int32_t j, const fm::Value& v) {
      if (IsEmptyValue(v)) found = area.resize(1, 1).offset(i, j);
      return !found;
    });
    if (found) return found;
  }
  return std::nullopt;
}

ManualCalculation::ManualCalculation(sh::Application& app, bool hold) : app_(&app), hold_(hold) {
  if (hold_) app_->setCalculation(sh::xlCalculationManual);
}

ManualCalculation::~ManualCalculation() {
  try {
    restore();
  } catch (...) {
    // A host that refuses the mode leaves nothing more to do here.
  }
}

void ManualCalculation::restore() {
  if (hold_ && app_->calculation() != sh::xlCalculationAutomatic)
    app_->setCalculation(sh::xlCalculationAutomatic);
}

Report::Report(const OutputOptions& output)
    : output_(WithApplication(output)), calculation_(*output_.app, output.holdCalculation) {}

std::optional<Range> Report::Data(const Range& range, const DataRule& rule, Bilingual overlap) {
  Range data = StripLabelLine(range, output_.hasLabel, output_.byColumn, true);
  if (std::optional<DataRefusal> breach = BreachOf(rule, data)) {
    ui::current().msgBox(breach->in(output_.language), ui::vbOKOnly, "^_^");
    return std::nullopt;
  }
  inputs_.push_back({data, overlap});
  return data;
}

bool Report::Refuse(Bilingual message) {
  ui::current().msgBox(std::string(message.in(output_.language)), ui::vbOKOnly, "^_^");
  return false;
}

const Range& Report::Anchor() {
  if (!anchor_) {
    if (output_.newSheet) {
      sh::Workbook& book = output_.newSheetAfter ? output_.newSheetAfter->parent() : *App().activeWorkbook();
      auto sheets = book.worksheets();
      sh::Worksheet* after = output_.newSheetAfter ? output_.newSheetAfter : &sheets.item(sheets.count());
      anchor_ = sheets.add(nullptr, after).range("A1");
    } else {
      if (!output_.target) throw ReportError("a report without a target cell or a new sheet");
      anchor_ = output_.target->resize(1, 1);
    }
  }
  return *anchor_;
}

sh::Worksheet& Report::Sheet() { return Anchor().worksheet(); }

void Report::DefineName(std::string_view name, std::string_view refersTo) {
  definitions_.push_back({std::string(name), std::string(refersTo), true});
  names_.SheetName(name, Sheet(), std::string(name));
}

void Report::DefineName(std::string_view name, const Range& cells) {
  definitions_.push_back({std::string(name), "=" + SheetRef(cells), false});
  names_.SheetName(name, Sheet(), std::string(name));
}

std::vector<std::string> Report::ReusedNames(const std::vector<PendingName>& names) {
  std::vector<std::string> reused;
  for (const PendingName& n : names) {
    std::optional<sh::Name> held = Sheet().names().find(n.name);
    if (held && held->scope() == Sheet().id() && held->refersTo() != AsDefined(Sheet(), n.refersTo))
      reused.push_back(n.name);
  }
  return reused;
}

bool Report::Begin(std::int32_t rows, std::int32_t cols, std::span<const BlockPart> more) {
  std::vector<BlockPart> all{{0, 0, rows, cols}};
  all.insert(all.end(), more.begin(), more.end());
  return Begin(all);
}

bool Report::MayWrite(const std::vector<Range>& written, const std::vector<Range>& taken, bool& covers,
                      std::vector<PendingName>& pending) {
  const bool fresh = output_.newSheet;
  const std::int32_t lang = output_.language;
  for (const Input& input : inputs_) {
    for (const Range& part : written) {
      if (!RangesOverlap(input.range, part, fresh)) continue;
      ui::current().msgBox(std::string(input.overlap.in(lang)), ui::vbOKOnly, "^_^");
      return false;
    }
  }
  const std::string confirm = ByLang<std::string>(lang, "请确认", "Please confirm");
  const int question = ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2;
  covers = std::any_of(written.begin(), written.end(), [&](const Range& part) { return RangeHasData(part, fresh); });
  if (covers) {
    int answer = ui::current().msgBox(
        ByLang<std::string>(lang, "目标区域含有数据，将被覆盖，继续吗？",
                            "Target range have data, are you sure to cover them?"),
        question, confirm);
    if (answer != ui::vbYes) return false;
  }
  if (std::optional<std::string> sheet = SheetLosingCharts(taken)) {
    int answer = ui::current().msgBox(
        ByLang<std::string>(lang, "工作表“" + *sheet + "”上另一报告的图表将被删除，继续吗？",
                            "The charts of another report on the sheet \"" + *sheet + "\" will be deleted. Continue?"),
        question, confirm);
    if (answer != ui::vbYes) return false;
  }
  for (const Definition& d : definitions_)
    pending.push_back({d.name, d.isTemplate ? names_.Fill(d.text) : d.text});
  if (!fresh) {
    std::vector<std::string> reused = ReusedNames(pending);
    if (!reused.empty()) {
      std::string list;
      for (const std::string& n : reused)
        list += (list.empty() ? "" : ByLang<std::string>(lang, "、", ", ")) + n;
      int answer = ui::current().msgBox(
          ByLang<std::string>(
              lang,
              "本工作表已有使用名称" + list + "的其它报告，其公式和图表将随新报告改变。继续吗？",
              "This sheet holds another report that uses the names " + list +
                  "; its formulas and charts would follow the new report. Continue?"),
          question, confirm);
      if (answer != ui::vbYes) return false;
    }
  }
  return true;
}

void Report::DrawsChartsOn(sh::Worksheet* sheet) { drawSheets_.push_back(sheet); }

std::optional<std::string> Report::SheetLosingCharts(const std::vector<Range>& taken) {
  for (sh::Worksheet* drawn : drawSheets_) {
    sh::Worksheet& sheet = drawn ? *drawn : Sheet();
    for (ch::ChartObject& object : sheet.chartObjects())
      if (IsOldChartName(object.Name()) && ChartOfAnotherReport(object.Chart(), sheet, taken)) return sheet.name();
  }
  return std::nullopt;
}

bool Report::Begin(std::span<const BlockPart> given) {
  if (given.empty()) throw ReportError("a report's block without a part");
  std::vector<Range> parts, frozen;
  for (const BlockPart& p : given) {
    parts.push_back(Anchor().offset(p.row, p.col).resize(p.rows, p.cols));
    if (p.frozen || parts.size() == 1) frozen.push_back(parts.back());  // the main rectangle always
  }
  bool covers = false;
  std::vector<PendingName> pending;
  if (!MayWrite(parts, parts, covers, pending)) return false;
  for (Range part : parts) {
    if (covers) part.clearContents();
    ResetOutputStyle(part, output_.language);
  }
  for (const PendingName& n : pending) Sheet().names().add(n.name, n.refersTo);
  block_ = parts.front();
  parts_ = std::move(parts);
  frozen_ = std::move(frozen);
  return true;
}

bool Report::BeginAreas(std::span<const ReportArea> areas) {
  if (areas.empty()) throw ReportError("a report over fixed areas without an area");
  std::vector<Range> written, frozen, taken;
  for (const ReportArea& a : areas) {
    if (a.written) written.push_back(a.cells);
    if (a.frozen) frozen.push_back(a.cells);
    taken.push_back(a.cells);
  }
  bool covers = false;
  std::vector<PendingName> pending;
  if (!MayWrite(written, taken, covers, pending)) return false;
  if (covers)
    for (Range cells : written) {
      cells.unMerge();  // an earlier report's merges would cut through the new one's cells
      cells.clear();
    }
  const std::int32_t lang = output_.language;
  for (const ReportArea& a : areas) {
    a.cells.validation().remove();
    if (!a.written || !a.reportFont) continue;
    SetReportFont(a.cells, lang);
  }
  for (const PendingName& n : pending) Sheet().names().add(n.name, n.refersTo);
  block_ = areas.front().cells;
  parts_ = std::move(written);
  frozen_ = std::move(frozen);
  return true;
}

bool Report::NoEmptyCell(const Range& range) {
  std::optional<Range> empty = FirstEmptyCell(range);
  if (!empty) return true;
  const std::string address = empty->address();
  return Refuse({"单元格" + address + "为空！", "Cell " + address + " is empty!"});
}

const Range& Report::Block() const {
  if (!block_) throw ReportError("a report's block before Begin");
  return *block_;
}

void Report::Write(std::span<const ReportCell> table, const Range& at) {
  WriteCells(table, at, names_, output_.language);
}

void Report::Write(std::span<const ReportCell> table, const Range& at, const Repeat& repeat) {
  WriteRepeated(table, at, repeat, names_, output_.language);
}

void Report::Fill(std::string_view name, double value) {
  names_.Cells(name).setValue(platform::formula::Value(value));
}

void Report::Fill(std::string_view name, std::string_view typed) {
  SetTypedEntry(names_.Cells(name), typed);
}

void Report::Finish(bool fitColumns) {
  calculation_.restore();
  Block();  // a Finish before Begin is a programming error
  if (fitColumns) {
    // The frozen parts fitted together: a column two parts share takes the widest text of both.
    Range fitted = frozen_.front();
    for (std::size_t i = 1; i < frozen_.size(); ++i) fitted = Sheet().application().unionOf(fitted, frozen_[i]);
    FitColumns(fitted);
  }
  // A report that could not be frozen is not a finished report: the run fails and says so.
  for (const Range& part : frozen_)
    if (!output_.includeFormula && !ConvertToValues(part, false))
      throw std::runtime_error(ByLang<std::string>(output_.language, "报告无法转换为数值！",
                                                   "The report could not be converted to values!"));
  Sheet().select();
  Anchor().select();
  finished_ = true;
}

void Report::FitColumns(const Range& cells) {
  Block();  // a fitting before Begin is a programming error
  // A column the report shares with other cells is only widened, so that the texts of a
  // report above or below it keep the room they had.
  std::vector<Range> own = parts_;
  own.insert(own.end(), frozen_.begin(), frozen_.end());
  const std::vector<std::pair<std::int32_t, double>> shared = SharedColumns(cells, own);
  cells.columns().autoFit();
  sh::SheetGeometry& geometry = cells.worksheet().geometry();
  for (const auto& [col, width] : shared)
    if (geometry.columnWidth(col) < width) geometry.setColumnWidth(col, col, width);
}

void Report::Notice(std::string message) {
  if (!message.empty()) notices_.push_back(std::move(message));
}

bool Report::Confirm(Bilingual question, Bilingual title) {
  return ui::current().msgBox(std::string(question.in(output_.language)), ui::vbYesNoCancel | ui::vbDefaultButton1,
                              std::string(title.in(output_.language))) == ui::vbYes;
}

void Report::End() {
  if (finished_) {
    const Range& selected = selectAtEnd_ ? *selectAtEnd_ : Anchor();
    selected.worksheet().select();
    selected.select();
  }
  if (notices_.empty()) return;
  std::string text = notices_.front();
  for (std::size_t i = 1; i < notices_.size(); ++i) text += "\n" + notices_[i];
  ui::current().msgBox(text, ui::vbOKOnly, "^_^");
}

void Report::ClearCharts(sh::Worksheet* sheet) {
  if (!sheet) sheet = &Sheet();
  if (std::find(chartSheets_.begin(), chartSheets_.end(), sheet) != chartSheets_.end()) return;
  DeleteOldCharts(sheet->chartObjects());
  chartSheets_.push_back(sheet);
}

platform::chart::Chart& Report::Draw(const ChartSpec& spec, const ChartPlace& place,
                                     std::span<const SeriesSpec> series) {
  sh::Worksheet& sheet = place.sheet ? *place.sheet : Sheet();
  ClearCharts(&sheet);
  return DrawChart(sheet, spec, place, names_, output_.language, series);
}

namespace {

std::string DoesNotFitMessage(const OutputOptions& output) {
  const std::string cell = output.newSheet || !output.target ? "$A$1" : output.target->resize(1, 1).address();
  // From A1 no other output cell helps: the data or the counts asked for are too large.
  if (cell == "$A$1")
    return ByLang<std::string>(output.language, "报表即使从单元格$A$1起也超出了工作表的边界：数据或所要求的数目对此报表过大！",
                               "The report does not fit on a sheet even from cell $A$1: the data or the counts asked "
                               "for are too large for it!");
  return ByLang<std::string>(output.language, "报表从输出单元格" + cell + "起超出了工作表的边界，请选择靠左上的输出单元格！",
                             "The report does not fit on the sheet from its output cell " + cell +
                                 ": choose an output cell further up and to the left!");
}

}  // namespace

void ShowRunError(const std::exception& e, std::int32_t lang) {
  // An allocation that failed, or a thread that could not start, says only its type.
  const auto* system = dynamic_cast<const std::system_error*>(&e);
  const bool noMemory = dynamic_cast<const std::bad_alloc*>(&e) ||
                        (system && system->code() == std::errc::resource_unavailable_try_again);
  const std::string text =
      noMemory ? ByLang<std::string>(lang, "内存不足，无法完成此报表！", "Not enough memory for this report!") : e.what();
  ui::current().msgBox(text, ui::vbOKOnly, ByLang<std::string>(lang, "错误！", "Error!"));
}

void ShowRunError(const std::exception& e) { ShowRunError(e, UILanguage); }

bool RunReport(const OutputOptions& output, const std::function<bool(Report&)>& body) {
  std::optional<Report> report;
  try {
    report.emplace(output);
    if (!body(*report)) return false;
    report->End();
    return true;
  } catch (const ReportError&) {
    throw;
  } catch (const sh::OffGridError&) {
    // The report's cells from its output cell reach past the sheet's last row or column.
    report.reset();
    ShowRunError(std::runtime_error(DoesNotFitMessage(output)), output.language);
    return false;
  } catch (const std::exception& e) {
    report.reset();  // calculation automatic before the message
    ShowRunError(e, output.language);
    return false;
  }
}

std::string LayOutOnNewSheet(const std::function<std::string(sh::Worksheet&)>& layOut) {
  return LayOutOnNewSheet(ExcelApp, UILanguage, layOut);
}

std::string LayOutOnNewSheet(sh::Application* app, std::int32_t language,
                             const std::function<std::string(sh::Worksheet&)>& layOut) {
  OutputOptions output;
  output.newSheet = true;
  output.holdCalculation = false;
  output.language = language;
  output.app = app;
  std::string result;
  RunReport(output, [&](Report& r) {
    sh::Worksheet& sheet = r.Sheet();
    sheet.activate();
    result = layOut(sheet);
    return true;
  });
  return result;
}

}  // namespace Dorn_Func
