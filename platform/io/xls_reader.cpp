// Workbooks of the legacy .xls format (BIFF8, and BIFF5/7 of Excel 5.0 and 95, in an OLE
// compound file), read by our own walk of the records (xls_records.h): every worksheet with its
// cells' values as the file stores them (a number bit for bit, under its cell's own number
// format), the formulas and the values they last showed, the defined names, the date system,
// the merged cells, the column widths, row heights, hidden rows, columns and sheets. Fonts,
// borders and fills, comments and charts are not read, nor a formula whose tokens give no text
// (it keeps its value), nor the formulas of BIFF5 (each keeps its value); the opening note says so.
//
// The walk checks every length and count before it uses it, and refuses a file it cannot
// follow to its end as damaged, saying where.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/formula/address.h"
#include "platform/formula/formula.h"
#include "platform/io/io_error.h"
#include "platform/io/open_budget.h"
#include "platform/io/readers.h"
#include "platform/io/text_encoding.h"
#include "platform/io/workbook_import.h"
#include "platform/io/xls_records.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/names.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io::detail {

namespace {

void showAs(sheet::Worksheet& ws, std::int32_t row, std::int32_t col, const std::string& format) {
  ws.formats().modify(formula::Area{ws.id(), row, col, row, col}, [&](sheet::CellFormat& f) { f.numberFormat = format; });
}

// A formula read from the file, placed once every sheet holds its cells.
struct XlsFormulaCell {
  sheet::Worksheet* ws;
  std::int32_t row, col;
  XlsCell::Formula kind;
  std::string text;
  std::uint16_t rows, cols;
};

struct Unread {
  std::uint64_t count = 0;
  std::string first;  // the first cell ("Data!B2")
  std::vector<std::string> notComputed;  // the functions called that the host does not know
};

// The names, then the formulas, computed once all are placed. A formula the host does not
// read (or the file's tokens did not give) keeps the value the file stored, and is counted;
// one calling a function the host does not know keeps that value too.
Unread placeFormulas(sheet::Workbook& book, const std::vector<XlsName>& names, const std::vector<XlsFormulaCell>& pending) {
  auto& calc = book.application().calculator();
  const formula::SheetId first = book.sheetList().front()->id();
  for (const XlsName& n : names) {
    sheet::NameDef def;
    def.name = n.name;
    if (!n.sheet.empty()) {
      sheet::Worksheet* scope = book.worksheets().find(n.sheet);
      if (!scope) continue;
      def.scope = scope->id();
    }
    def.origin = {def.scope == formula::kNoSheet ? first : def.scope, 0, 0};
    def.visible = !n.hidden;
    if (!sheet::isValidName(def.name) || book.nameTable().find(def.scope, def.name)) continue;
    try {
      def.formula = formula::parseNameFormula(n.formulaText, calc, def.origin);
    } catch (const formula::FormulaError&) {
      continue;
    }
    book.nameTable().define(std::move(def));
  }
  Unread unread;
  auto hold = [&](const XlsFormulaCell& f) {
    if (unread.count++ == 0)
      unread.first = formula::sheetPrefix({}, f.ws->name()) + formula::columnLetters(f.col) + std::to_string(f.row + 1);
  };
  struct Loading {
    sheet::Calculator& calc;
    std::vector<formula::SheetId> sheets;
    ~Loading() { calc.endLoading(sheets); }
  } loading{calc, {}};
  for (const auto& ws : book.sheetList()) loading.sheets.push_back(ws->id());
  calc.beginLoading();
  for (const XlsFormulaCell& f : pending) {
    if (f.kind == XlsCell::Formula::Unread) {
      hold(f);
      continue;
    }
    formula::FormulaPtr p;
    try {
      p = formula::parseFormula(f.text, calc, {f.ws->id(), f.row, f.col});
    } catch (const formula::FormulaError&) {
      hold(f);
      continue;
    }
    const formula::Value stored = f.ws->cellStore().get(f.row, f.col).value();
    const std::vector<std::string> unknownNames = formula::unknownFunctions(*p);
    const bool unknown = !unknownNames.empty();
    for (const std::string& name : unknownNames)
      if (std::find(unread.notComputed.begin(), unread.notComputed.end(), name) == unread.notComputed.end())
        unread.notComputed.push_back(name);
    const formula::Area area{f.ws->id(), f.row, f.col, f.row + f.rows - 1, f.col + f.cols - 1};
    if (f.kind == XlsCell::Formula::ArrayStart) {
      f.ws->setArrayFormula(area, std::move(p));
    } else {
      f.ws->writeCells(area, [&](std::int32_t, std::int32_t) {
        sheet::Worksheet::CellInput in;
        in.kind = sheet::Worksheet::CellInput::Kind::Formula;
        in.formula = p;
        return in;
      });
    }
    if (unknown) calc.keepStoredResult({f.ws->id(), f.row, f.col}, stored);
  }
  return unread;
}

}  // namespace

void readXls(sheet::Workbook& book, std::string_view bytes, std::vector<LocalText>* notKept,
             std::vector<std::string>* notComputed) {
  std::size_t sheets = 0;
  std::vector<XlsFormulaCell> pending;
  // A text longer than a cell holds (a BIFF8 text may hold 65,535 characters) is cut to what
  // it holds, and told; the first such cell.
  std::uint64_t cut = 0;
  std::string firstCut;
  // Merged areas left out for overlapping one before them, and the first.
  std::size_t overlapping = 0;
  std::string firstOverlapping;
  // Each sheet goes into the workbook as soon as the walk has read it.
  auto place = [&](const XlsRecords& file, XlsSheetRecords& read) {
    // The new workbook's first sheet takes the first name; the others go at the end. The walk
    // gave each a name the host allows, distinct from the others'.
    const std::string& name = read.name;
    sheet::Worksheet* ws = sheets == 0 ? book.sheetList().front().get() : &book.insertSheet(book.sheetList().size(), name);
    if (sheets++ == 0) ws->setName(name);
    ws->setVisible(read.hidden == 1 ? sheet::xlSheetHidden : read.hidden == 2 ? sheet::xlSheetVeryHidden : sheet::xlSheetVisible);
    auto& cells = ws->cellStore();
    for (XlsCell& c : read.cells) {
      const std::int32_t row = c.row, col = c.col;
      if (col >= formula::kMaxCols) throw IoError(LocalText{"文件已损坏，或不是有效的 .xls 工作簿。", "the file is damaged or is not a valid .xls workbook."});
      switch (c.kind) {
        case XlsCell::Kind::Text: {
          const std::string_view kept = withinCellLimit(c.text);
          if (kept.size() < c.text.size()) {
            if (cut++ == 0) firstCut = formula::sheetPrefix({}, ws->name()) + formula::columnLetters(col) + std::to_string(row + 1);
            c.text.resize(kept.size());
          }
          cells.setText(row, col, std::move(c.text));
          break;
        }
        case XlsCell::Kind::Error: cells.setError(row, col, c.error); break;
        case XlsCell::Kind::Logical: cells.setBoolean(row, col, c.number != 0); break;
        case XlsCell::Kind::Number:
          // An infinity or NaN no spreadsheet holds is the error a calculation would give.
          if (std::isfinite(c.number)) cells.setNumber(row, col, c.number);
          else cells.setError(row, col, formula::ErrorCode::Num);
          break;
      }
      if (c.xf < file.formatCodes.size() && !file.formatCodes[c.xf].empty()) showAs(*ws, row, col, file.formatCodes[c.xf]);
      if (c.formula == XlsCell::Formula::None || c.formula == XlsCell::Formula::InArray) continue;
      XlsFormulaCell f{ws, row, col, c.formula, std::move(c.formulaText), 1, 1};
      if (c.formula == XlsCell::Formula::ArrayStart) {
        f.rows = c.arrayRows;
        f.cols = c.arrayCols;
        if (f.rows == 0 || f.cols == 0 || row + f.rows > formula::kMaxRows || col + f.cols > formula::kMaxCols)
          throw IoError(LocalText{"文件已损坏，或不是有效的 .xls 工作簿。", "the file is damaged or is not a valid .xls workbook."});
      }
      pending.push_back(std::move(f));
    }
    // A merge overlapping one before it would hide cells that one shows: left out, and told.
    for (const auto& [r1, r2, c1, c2] : read.merges) {
      const formula::Area area{ws->id(), r1, c1, r2, c2};
      if (ws->merges().touching(area).empty()) ws->merges().merge(area);
      else if (overlapping++ == 0) firstOverlapping = mergeText(*ws, area);
    }
    // Columns' width in 1/256 of a character with its margin, as .xlsx gives it.
    for (const auto& [first, last, width] : read.widths) {
      const double pixels = std::round(width / 256.0 * 7);
      ws->geometry().setColumnWidth(first, last, std::clamp((pixels - 5) / 7, 0.0, sheet::SheetGeometry::kMaxColumnWidth));
    }
    for (const auto& [row, twips] : read.heights)  // a row's height set by hand, in twips
      ws->geometry().setRowHeight(row, row, std::clamp(twips / 20.0, 0.0, sheet::SheetGeometry::kMaxRowHeight));
    for (const auto& [first, last] : read.hiddenRows) ws->geometry().setRowHidden(first, last, true);
    for (const auto& [first, last] : read.hiddenColumns) ws->geometry().setColumnHidden(first, last, true);
  };
  const XlsRecords file = walkXlsRecords(bytes, place);
  if (file.password)
    throw IoError(LocalText{"该工作簿受密码保护，本程序不读取受密码保护的工作簿。",
                            "the workbook is protected with a password, which the program does not read."});
  if (file.codePageUnread) throw IoError(LocalText{"其文本所用的代码页本程序无法读取。", "its texts are in a code page the program does not read."});
  if (!file.damage.en.empty()) throw IoError(file.damage);
  // The serial numbers stay as the file holds them, counted from 1904 as it says.
  if (file.date1904) book.setDateSystem(formula::DateSystem::D1904);
  if (sheets == 0) throw IoError(LocalText{"文件中没有工作表。", "The file holds no worksheet."});
  const Unread unread = placeFormulas(book, file.names, pending);
  if (notComputed) *notComputed = unread.notComputed;
  if (notKept) {
    notKept->insert(notKept->end(), file.notes.begin(), file.notes.end());
    // The formulas of BIFF5 are not read: their cells keep the values they last showed.
    if (file.biff == 5 && file.formulas > 0)
      notKept->push_back({"Excel 5.0/95 工作簿的公式：每个单元格保留其公式最后显示的值",
                          "the formulas of the Excel 5.0/95 workbook: each cell holds the value its formula last showed"});
    if (file.namesUnread)
      notKept->push_back({"Excel 5.0/95 工作簿定义的名称：未读取", "the names the Excel 5.0/95 workbook defines: not read"});
    if (overlapping > 0) notKept->push_back(overlappingMergesNote(overlapping, firstOverlapping));
    if (cut > 0)
      notKept->push_back({(cut == 1 ? std::string("一个") : groupedCount(cut) + " 个") + "长于 " + groupedCount(kMaxCellText) +
                              " 个字符的文本（" + (cut == 1 ? "" : "第一个在 ") + firstCut + "），已截断为单元格能容纳的长度",
                          (cut == 1 ? std::string("a text") : groupedCount(cut) + " texts") + " longer than " +
                              groupedCount(kMaxCellText) + " characters (" + firstCut + (cut == 1 ? ")" : " the first)") +
                              ", cut to what a cell holds"});
    if (unread.count > 0)
      notKept->push_back({(unread.count == 1 ? std::string("一个") : groupedCount(unread.count) + " 个") +
                              "程序无法读取的公式（" + (unread.count == 1 ? "" : "第一个在 ") + unread.first +
                              "）：保留其公式最后显示的值",
                          (unread.count == 1 ? std::string("a formula") : groupedCount(unread.count) + " formulas") +
                              " the program cannot read (" + unread.first + (unread.count == 1 ? ")" : " the first)") +
                              ": each cell holds the value its formula last showed"});
    notKept->push_back({"字体、颜色、边框、对齐、批注、图表和图片：.xls 工作簿只读取单元格的值、数字格式、公式、名称、合并单元格、"
                        "列宽、行高和隐藏的行列",
                        "fonts, colours, borders, alignment, comments, charts and pictures: of a .xls workbook only the "
                        "cells' values, number formats, formulas, names, merged cells, column widths, row heights and "
                        "hidden rows and columns are read"});
  }
}

}  // namespace platform::io::detail
