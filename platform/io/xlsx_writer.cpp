// .xlsx output through libxlsxwriter: every sheet's cells (formulas with the values our
// engine computed), formats, names, merged cells, sizes, validation, comments, conditional
// formats and charts. The file is written beside the target and renamed over it at the end.

#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <xlsxwriter.h>

#include "platform/formula/address.h"
#include "platform/formula/formula.h"
#include "platform/formula/number_text.h"
#include "platform/io/workbook_io.h"
#include "platform/io/xlsx_detail.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io {

namespace fs = std::filesystem;
using formula::Area;
using sheet::CellFormat;

namespace {

void check(lxw_error e, const std::string& what) {
  if (e != LXW_NO_ERROR) throw IoError(what + ": " + lxw_strerror(e));
}

uint8_t borderType(const sheet::Border& b) {
  if (!b.hasLine()) return LXW_BORDER_NONE;
  bool medium = b.weight == sheet::xlMedium || b.weight == sheet::xlThick;
  switch (b.lineStyle) {
    case sheet::xlDouble: return LXW_BORDER_DOUBLE;
    case sheet::xlDash: return medium ? LXW_BORDER_MEDIUM_DASHED : LXW_BORDER_DASHED;
    case sheet::xlDot: return LXW_BORDER_DOTTED;
    case sheet::xlDashDot: return medium ? LXW_BORDER_MEDIUM_DASH_DOT : LXW_BORDER_DASH_DOT;
    case sheet::xlDashDotDot:
      return medium ? LXW_BORDER_MEDIUM_DASH_DOT_DOT : LXW_BORDER_DASH_DOT_DOT;
    case sheet::xlSlantDashDot: return LXW_BORDER_SLANT_DASH_DOT;
    default: break;
  }
  switch (b.weight) {
    case sheet::xlHairline: return LXW_BORDER_HAIR;
    case sheet::xlMedium: return LXW_BORDER_MEDIUM;
    case sheet::xlThick: return LXW_BORDER_THICK;
    default: return LXW_BORDER_THIN;
  }
}

uint8_t horizontalAlign(std::int32_t h) {
  switch (h) {
    case sheet::xlLeft: return LXW_ALIGN_LEFT;
    case sheet::xlCenter: return LXW_ALIGN_CENTER;
    case sheet::xlRight: return LXW_ALIGN_RIGHT;
    case sheet::xlFill: return LXW_ALIGN_FILL;
    case sheet::xlJustify: return LXW_ALIGN_JUSTIFY;
    case sheet::xlCenterAcrossSelection: return LXW_ALIGN_CENTER_ACROSS;
    case sheet::xlDistributed: return LXW_ALIGN_DISTRIBUTED;
    default: return LXW_ALIGN_NONE;
  }
}

uint8_t verticalAlign(std::int32_t v) {
  switch (v) {
    case sheet::xlTop: return LXW_ALIGN_VERTICAL_TOP;
    case sheet::xlCenter: return LXW_ALIGN_VERTICAL_CENTER;
    case sheet::xlJustify: return LXW_ALIGN_VERTICAL_JUSTIFY;
    case sheet::xlDistributed: return LXW_ALIGN_VERTICAL_DISTRIBUTED;
    default: return LXW_ALIGN_VERTICAL_BOTTOM;
  }
}

// One library format per distinct cell format of a sheet; the default format writes none,
// so a plain cell costs nothing.
class FormatCache {
 public:
  explicit FormatCache(lxw_workbook* wb) : wb_(wb) {}

  // The font of a stretch of a rich text: the cell's font as the run changes it.
  lxw_format* fragment(const sheet::Font& cell, const sheet::CharacterFont& run) {
    sheet::Font font = cell;
    if (run.bold) font.bold = *run.bold;
    if (run.italic) font.italic = *run.italic;
    if (run.color) font.color = sheet::Color::fromRgb(*run.color);
    const int script = run.subscript.value_or(false) ? 2 : run.superscript.value_or(false) ? 1 : 0;
    std::string key = font.name + "|" + std::to_string(font.size) + "|" + std::to_string(font.bold) +
                      std::to_string(font.italic) + std::to_string(font.strikethrough) + "|" +
                      std::to_string(font.underline) + "|" + std::to_string(font.color.index) + "|" +
                      std::to_string(font.color.value) + "|" + std::to_string(script);
    auto it = fragments_.find(key);
    if (it != fragments_.end()) return it->second;
    lxw_format* x = workbook_add_format(wb_);
    format_set_font_name(x, font.name.c_str());
    format_set_font_size(x, font.size);
    if (font.bold) format_set_bold(x);
    if (font.italic) format_set_italic(x);
    if (font.strikethrough) format_set_font_strikeout(x);
    if (font.underline == sheet::xlUnderlineStyleSingle) format_set_underline(x, LXW_UNDERLINE_SINGLE);
    if (font.underline == sheet::xlUnderlineStyleDouble) format_set_underline(x, LXW_UNDERLINE_DOUBLE);
    if (!font.color.isAutomatic()) format_set_font_color(x, detail::fileColor(font.color.value));
    if (script == 2) format_set_font_script(x, LXW_FONT_SUBSCRIPT);
    if (script == 1) format_set_font_script(x, LXW_FONT_SUPERSCRIPT);
    fragments_.emplace(key, x);
    return x;
  }

  lxw_format* get(const sheet::FormatGrid& grid, sheet::StyleId id) {
    if (id == sheet::kDefaultStyle) return nullptr;
    const CellFormat& f = grid.styles().get(id);
    auto it = byFormat_.find(&f);
    if (it != byFormat_.end()) return it->second;
    lxw_format* x = make(f);
    byFormat_.emplace(&f, x);
    return x;
  }

 private:
  lxw_format* make(const CellFormat& f) {
    lxw_format* x = workbook_add_format(wb_);
    if (f.numberFormat != "General") format_set_num_format(x, f.numberFormat.c_str());
    format_set_font_name(x, f.font.name.c_str());
    format_set_font_size(x, f.font.size);
    if (f.font.bold) format_set_bold(x);
    if (f.font.italic) format_set_italic(x);
    if (f.font.strikethrough) format_set_font_strikeout(x);
    switch (f.font.underline) {
      case sheet::xlUnderlineStyleSingle: format_set_underline(x, LXW_UNDERLINE_SINGLE); break;
      case sheet::xlUnderlineStyleDouble: format_set_underline(x, LXW_UNDERLINE_DOUBLE); break;
      case sheet::xlUnderlineStyleSingleAccounting:
        format_set_underline(x, LXW_UNDERLINE_SINGLE_ACCOUNTING);
        break;
      case sheet::xlUnderlineStyleDoubleAccounting:
        format_set_underline(x, LXW_UNDERLINE_DOUBLE_ACCOUNTING);
        break;
      default: break;
    }
    if (!f.font.color.isAutomatic()) format_set_font_color(x, detail::fileColor(f.font.color.value));
    if (f.interior.hasFill()) {
      format_set_pattern(x, LXW_PATTERN_SOLID);
      format_set_bg_color(x, detail::fileColor(f.interior.color.value));
    }
    using S = sheet::Side;
    const auto& b = f.borders;
    auto side = [&](S s, auto setType, auto setColor) {
      const sheet::Border& e = b[std::size_t(s)];
      if (!e.hasLine()) return;
      setType(x, borderType(e));
      if (!e.color.isAutomatic()) setColor(x, detail::fileColor(e.color.value));
    };
    side(S::Left, format_set_left, format_set_left_color);
    side(S::Top, format_set_top, format_set_top_color);
    side(S::Bottom, format_set_bottom, format_set_bottom_color);
    side(S::Right, format_set_right, format_set_right_color);
    const sheet::Border& down = b[std::size_t(S::DiagonalDown)];
    const sheet::Border& up = b[std::size_t(S::DiagonalUp)];
    if (down.hasLine() || up.hasLine()) {
      const sheet::Border& d = down.hasLine() ? down : up;
      format_set_diag_type(x, down.hasLine() && up.hasLine() ? LXW_DIAGONAL_BORDER_UP_DOWN
                              : down.hasLine()             ? LXW_DIAGONAL_BORDER_DOWN
                                                           : LXW_DIAGONAL_BORDER_UP);
      format_set_diag_border(x, borderType(d));
      if (!d.color.isAutomatic()) format_set_diag_color(x, detail::fileColor(d.color.value));
    }
    if (auto h = horizontalAlign(f.alignment.horizontal); h != LXW_ALIGN_NONE) format_set_align(x, h);
    if (f.alignment.vertical != sheet::xlBottom)
      format_set_align(x, verticalAlign(f.alignment.vertical));
    if (f.alignment.wrapText) format_set_text_wrap(x);
    if (f.alignment.shrinkToFit) format_set_shrink(x);
    if (f.alignment.indentLevel > 0) format_set_indent(x, f.alignment.indentLevel);
    switch (f.alignment.orientation) {
      case sheet::xlHorizontal: break;
      case sheet::xlUpward: format_set_rotation(x, 90); break;
      case sheet::xlDownward: format_set_rotation(x, -90); break;
      case sheet::xlVertical: format_set_rotation(x, 270); break;
      default:
        if (f.alignment.orientation >= -90 && f.alignment.orientation <= 90)
          format_set_rotation(x, static_cast<int16_t>(f.alignment.orientation));
    }
    if (!f.locked) format_set_unlocked(x);
    if (f.formulaHidden) format_set_hidden(x);
    return x;
  }

  lxw_workbook* wb_;
  std::map<const CellFormat*, lxw_format*> byFormat_;
  std::map<std::string, lxw_format*> fragments_;
};

std::string cellName(std::int32_t row, std::int32_t col) {
  return formula::columnLetters(col) + std::to_string(row + 1);
}

using Fixes = std::vector<detail::CachedValueFix>;

// A number the library writes with 16 significant digits; one that needs more gets its
// shortest exact text afterwards.
void writeNumber(lxw_worksheet* ws, std::int32_t r, std::int32_t c, double x, lxw_format* fmt,
                 Fixes& fixes) {
  worksheet_write_number(ws, r, c, x, fmt);
  if (!detail::libraryWritesExactly(x)) fixes.push_back({r, c, nullptr, {}, x});
}

// How the file types a value the library writes only as a number; null for a number.
const char* cachedType(const formula::Value& v) {
  switch (v.type()) {
    case formula::ValueType::Text: return "str";
    case formula::ValueType::Boolean: return "b";
    case formula::ValueType::Error: return "e";
    default: return nullptr;
  }
}

std::string cachedText(const formula::Value& v) {
  switch (v.type()) {
    case formula::ValueType::Text: return v.asText();
    case formula::ValueType::Boolean: return v.asBoolean() ? "1" : "0";
    case formula::ValueType::Error: return std::string(formula::errorText(v.asError()));
    default: return {};
  }
}

void writeValue(lxw_worksheet* ws, std::int32_t r, std::int32_t c, const formula::Value& v,
                lxw_format* fmt, Fixes& fixes) {
  switch (v.type()) {
    case formula::ValueType::Number: writeNumber(ws, r, c, v.asNumber(), fmt, fixes); break;
    case formula::ValueType::Text:
      if (v.asText().empty()) {
        // The library keeps no empty text; ="" shows the same and reads back as text.
        worksheet_write_formula_str(ws, r, c, "=\"\"", fmt, "");
      } else {
        worksheet_write_string(ws, r, c, v.asText().c_str(), fmt);
      }
      break;
    case formula::ValueType::Boolean: worksheet_write_boolean(ws, r, c, v.asBoolean(), fmt); break;
    case formula::ValueType::Error:
      // The library writes no error constant: a number in its place, typed afterwards.
      worksheet_write_number(ws, r, c, 0, fmt);
      fixes.push_back({r, c, "e", cachedText(v)});
      break;
    case formula::ValueType::Empty:
      if (fmt) worksheet_write_blank(ws, r, c, fmt);
      break;
  }
}

// A text whose characters look other than their cell: one fragment per stretch of one look.
// The library needs two fragments at least, so a text of one look is written as a plain one
// in that look's cell format (only the characters' own looks differ, so that is rare).
bool writeRichText(lxw_worksheet* ws, std::int32_t r, std::int32_t c, const std::string& text,
                   const std::vector<sheet::TextRun>& runs, const sheet::Font& cellFont, lxw_format* fmt,
                   FormatCache& formats) {
  std::vector<std::string> pieces;
  std::vector<lxw_rich_string_tuple> tuples;
  const std::int32_t count = sheet::characterCount(text);
  std::int32_t at = 0;
  std::size_t next = 0;
  while (at < count) {
    sheet::CharacterFont look;
    std::int32_t end = count;
    if (next < runs.size() && runs[next].start <= at) {
      look = runs[next].font;
      end = std::min(count, runs[next].start + runs[next].length);
      ++next;
    } else if (next < runs.size()) {
      end = std::min(count, runs[next].start);
    }
    if (end <= at) break;
    pieces.push_back(text.substr(sheet::byteOffset(text, at), sheet::byteOffset(text, end) - sheet::byteOffset(text, at)));
    tuples.push_back({formats.fragment(cellFont, look), nullptr});
    at = end;
  }
  if (tuples.size() < 2) return false;
  std::vector<lxw_rich_string_tuple*> list;
  for (std::size_t i = 0; i < tuples.size(); ++i) {
    tuples[i].string = pieces[i].data();
    list.push_back(&tuples[i]);
  }
  list.push_back(nullptr);
  return worksheet_write_rich_string(ws, r, c, list.data(), fmt) == LXW_NO_ERROR;
}

// The value a formula cell shows, for a viewer that does not recalculate: a number exact,
// anything else typed afterwards through `fixes`.
void fixResult(std::int32_t r, std::int32_t c, const formula::Value& v, Fixes& fixes) {
  if (v.isNumber()) {
    if (!detail::libraryWritesExactly(v.asNumber())) fixes.push_back({r, c, nullptr, {}, v.asNumber()});
  } else if (const char* type = cachedType(v)) {
    fixes.push_back({r, c, type, cachedText(v)});
  }
}

// A formula with the value it shows.
void writeFormula(lxw_worksheet* ws, std::int32_t r, std::int32_t c, const std::string& text,
                  const formula::Value& v, lxw_format* fmt, Fixes& fixes) {
  if (v.isText()) {
    worksheet_write_formula_str(ws, r, c, text.c_str(), fmt, v.asText().c_str());
    return;
  }
  worksheet_write_formula_num(ws, r, c, text.c_str(), fmt, v.isNumber() ? v.asNumber() : 0);
  fixResult(r, c, v, fixes);
}

uint8_t validationCriteria(std::int32_t op) {
  switch (op) {
    case sheet::xlNotBetween: return LXW_VALIDATION_CRITERIA_NOT_BETWEEN;
    case sheet::xlEqual: return LXW_VALIDATION_CRITERIA_EQUAL_TO;
    case sheet::xlNotEqual: return LXW_VALIDATION_CRITERIA_NOT_EQUAL_TO;
    case sheet::xlGreater: return LXW_VALIDATION_CRITERIA_GREATER_THAN;
    case sheet::xlLess: return LXW_VALIDATION_CRITERIA_LESS_THAN;
    case sheet::xlGreaterEqual: return LXW_VALIDATION_CRITERIA_GREATER_THAN_OR_EQUAL_TO;
    case sheet::xlLessEqual: return LXW_VALIDATION_CRITERIA_LESS_THAN_OR_EQUAL_TO;
    default: return LXW_VALIDATION_CRITERIA_BETWEEN;
  }
}

uint8_t conditionCriteria(std::int32_t op) {
  switch (op) {
    case sheet::xlNotBetween: return LXW_CONDITIONAL_CRITERIA_NOT_BETWEEN;
    case sheet::xlEqual: return LXW_CONDITIONAL_CRITERIA_EQUAL_TO;
    case sheet::xlNotEqual: return LXW_CONDITIONAL_CRITERIA_NOT_EQUAL_TO;
    case sheet::xlGreater: return LXW_CONDITIONAL_CRITERIA_GREATER_THAN;
    case sheet::xlLess: return LXW_CONDITIONAL_CRITERIA_LESS_THAN;
    case sheet::xlGreaterEqual: return LXW_CONDITIONAL_CRITERIA_GREATER_THAN_OR_EQUAL_TO;
    case sheet::xlLessEqual: return LXW_CONDITIONAL_CRITERIA_LESS_THAN_OR_EQUAL_TO;
    default: return LXW_CONDITIONAL_CRITERIA_BETWEEN;
  }
}

// Bound text without its "=": the library writes it as the formula of the bound.
std::string boundText(const std::string& s) { return s.starts_with("=") ? s.substr(1) : s; }

void writeValidation(lxw_worksheet* ws, const sheet::ValidationStore& store) {
  for (const auto& e : store.entries()) {
    const sheet::ValidationRule& r = e.rule;
    lxw_data_validation v{};
    std::string f1 = boundText(r.formula1), f2 = boundText(r.formula2);
    std::vector<std::string> items;
    std::vector<char*> list;
    switch (r.type) {
      case sheet::xlValidateWholeNumber: v.validate = LXW_VALIDATION_TYPE_INTEGER_FORMULA; break;
      case sheet::xlValidateDecimal: v.validate = LXW_VALIDATION_TYPE_DECIMAL_FORMULA; break;
      case sheet::xlValidateDate: v.validate = LXW_VALIDATION_TYPE_DATE_FORMULA; break;
      case sheet::xlValidateTime: v.validate = LXW_VALIDATION_TYPE_TIME_FORMULA; break;
      case sheet::xlValidateTextLength: v.validate = LXW_VALIDATION_TYPE_LENGTH_FORMULA; break;
      case sheet::xlValidateCustom: v.validate = LXW_VALIDATION_TYPE_CUSTOM_FORMULA; break;
      case sheet::xlValidateList:
        if (r.formula1.starts_with("=")) {
          v.validate = LXW_VALIDATION_TYPE_LIST_FORMULA;
        } else {
          v.validate = LXW_VALIDATION_TYPE_LIST;
          std::size_t start = 0;
          for (;;) {
            std::size_t comma = r.formula1.find(',', start);
            items.push_back(r.formula1.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
          }
          for (auto& s : items) list.push_back(s.data());
          list.push_back(nullptr);
          v.value_list = list.data();
        }
        break;
      default: v.validate = LXW_VALIDATION_TYPE_ANY; break;
    }
    bool twoBounds = r.op == sheet::xlBetween || r.op == sheet::xlNotBetween;
    if (v.validate == LXW_VALIDATION_TYPE_LIST_FORMULA ||
        v.validate == LXW_VALIDATION_TYPE_CUSTOM_FORMULA) {
      v.value_formula = f1.data();
    } else if (v.validate != LXW_VALIDATION_TYPE_LIST && v.validate != LXW_VALIDATION_TYPE_ANY) {
      v.criteria = validationCriteria(r.op);
      if (twoBounds) {
        v.minimum_formula = f1.data();
        v.maximum_formula = f2.data();
      } else {
        v.value_formula = f1.data();
      }
    }
    v.ignore_blank = r.ignoreBlank ? LXW_VALIDATION_ON : LXW_VALIDATION_OFF;
    v.show_input = r.showInput ? LXW_VALIDATION_ON : LXW_VALIDATION_OFF;
    v.show_error = r.showError ? LXW_VALIDATION_ON : LXW_VALIDATION_OFF;
    v.dropdown = r.inCellDropdown ? LXW_VALIDATION_ON : LXW_VALIDATION_OFF;
    v.error_type = r.alertStyle == sheet::xlValidAlertWarning     ? LXW_VALIDATION_ERROR_TYPE_WARNING
                   : r.alertStyle == sheet::xlValidAlertInformation ? LXW_VALIDATION_ERROR_TYPE_INFORMATION
                                                                   : LXW_VALIDATION_ERROR_TYPE_STOP;
    std::string it = r.inputTitle, im = r.inputMessage, et = r.errorTitle, em = r.errorMessage;
    if (!it.empty()) v.input_title = it.data();
    if (!im.empty()) v.input_message = im.data();
    if (!et.empty()) v.error_title = et.data();
    if (!em.empty()) v.error_message = em.data();
    for (const Area& a : e.areas)
      check(worksheet_data_validation_range(ws, a.row1, a.col1, a.row2, a.col2, &v),
            "The data validation of " + cellName(a.row1, a.col1) + " cannot be saved");
  }
}

void writeConditions(lxw_workbook* wb, lxw_worksheet* ws,
                     const sheet::ConditionalFormatStore& store) {
  for (const auto& c : store.all()) {
    lxw_format* fmt = workbook_add_format(wb);
    const sheet::ConditionFormat& cf = c->format;
    if (cf.bold && *cf.bold) format_set_bold(fmt);
    if (cf.italic && *cf.italic) format_set_italic(fmt);
    if (cf.underline && *cf.underline != sheet::xlUnderlineStyleNone)
      format_set_underline(fmt, LXW_UNDERLINE_SINGLE);
    if (cf.fontColor) format_set_font_color(fmt, detail::fileColor(cf.fontColor->value));
    if (cf.interiorColor) {
      format_set_pattern(fmt, LXW_PATTERN_SOLID);
      format_set_bg_color(fmt, detail::fileColor(cf.interiorColor->value));
    }
    lxw_conditional_format x{};
    std::string f1 = c->formula1, f2 = c->formula2;
    if (c->type == sheet::xlExpression) {
      x.type = LXW_CONDITIONAL_TYPE_FORMULA;
      x.value_string = f1.data();
    } else {
      x.type = LXW_CONDITIONAL_TYPE_CELL;
      x.criteria = conditionCriteria(c->op);
      if (c->op == sheet::xlBetween || c->op == sheet::xlNotBetween) {
        x.min_value_string = f1.data();
        x.max_value_string = f2.data();
      } else {
        x.value_string = f1.data();
      }
    }
    x.format = fmt;
    for (const Area& a : c->areas)
      check(worksheet_conditional_format_range(ws, a.row1, a.col1, a.row2, a.col2, &x),
            "The conditional format of " + cellName(a.row1, a.col1) + " cannot be saved");
  }
}

void writeSheet(lxw_workbook* wb, lxw_worksheet* ws, sheet::Worksheet& sheet,
                const SheetParts* parts, FormatCache& formats, std::vector<detail::ChartFix>& fixes,
                detail::ChartConstants& constants, std::vector<detail::CachedValueFix>& values,
                std::vector<std::string>& notes) {
  auto& calc = sheet.application().calculator();
  const sheet::FormatGrid& grid = sheet.formats();
  const formula::SheetId id = sheet.id();
  const Area all{id, 0, 0, formula::kMaxRows - 1, formula::kMaxCols - 1};

  // Formatted cells without contents: whole columns and rows as column and row formats,
  // other stretches as formatted blank cells.
  grid.forEachRun(all, [&](const Area& a, const CellFormat& f) {
    sheet::StyleId sid = grid.styleIdAt(a.row1, a.col1);
    if (sid == sheet::kDefaultStyle) return;
    lxw_format* fmt = formats.get(grid, sid);
    if (a.row1 == 0 && a.row2 == formula::kMaxRows - 1) {
      worksheet_set_column(ws, a.col1, a.col2, LXW_DEF_COL_WIDTH, fmt);
      return;
    }
    if (a.count() > 1 << 20) return;  // a band this wide is a row format the file cannot hold
    for (std::int32_t r = a.row1; r <= a.row2; ++r)
      for (std::int32_t c = a.col1; c <= a.col2; ++c) worksheet_write_blank(ws, r, c, fmt);
  });

  std::int32_t r1, c1, r2, c2;
  if (sheet.cellStore().usedBounds(r1, c1, r2, c2)) {
    sheet.cellStore().visitRuns(
        Area{id, r1, c1, r2, c2}, [&](std::int32_t col, const sheet::CellRun& run) {
          for (std::int32_t i = 0; i < run.count; ++i) {
            const std::int32_t row = run.row + i;
            lxw_format* fmt = formats.get(grid, grid.styleIdAt(row, col));
            if (run.kind == sheet::CellKind::Number) {
              writeNumber(ws, row, col, run.numbers[i], fmt, values);
              continue;
            }
            sheet::CellView v = run.at(i);
            if (v.kind == sheet::CellKind::Text) {
              const std::vector<sheet::TextRun>* rich = sheet.richText().find(row, col);
              if (rich && writeRichText(ws, row, col, *v.text, *rich, grid.at(row, col).font, fmt, formats))
                continue;
            }
            if (v.kind != sheet::CellKind::Formula) {
              writeValue(ws, row, col, v.value(), fmt, values);
              continue;
            }
            const sheet::FormulaCell& fc = *v.formula;
            if (fc.array) {
              const Area& area = fc.array->area;
              if (row != area.row1 || col != area.col1) continue;  // written with its anchor
              std::string text = "{" +
                                 formula::renderFormula(*fc.formula, calc, {id, row, col}) + "}";
              double first = fc.cached.isNumber() ? fc.cached.asNumber() : 0;
              worksheet_write_array_formula_num(ws, area.row1, area.col1, area.row2, area.col2,
                                                text.c_str(), fmt, first);
              fixResult(area.row1, area.col1, fc.cached, values);
              // The other cells of the array keep the values it spread over them, each with
              // its own type.
              for (std::int32_t rr = area.row1; rr <= area.row2; ++rr)
                for (std::int32_t cc = area.col1; cc <= area.col2; ++cc) {
                  if (rr == area.row1 && cc == area.col1) continue;
                  sheet::CellView o = sheet.cellStore().get(rr, cc);
                  if (o.kind != sheet::CellKind::Formula || o.formula->cached.isEmpty()) continue;
                  const formula::Value& cached = o.formula->cached;
                  worksheet_write_number(ws, rr, cc, cached.isNumber() ? cached.asNumber() : 0,
                                         formats.get(grid, grid.styleIdAt(rr, cc)));
                  fixResult(rr, cc, cached, values);
                }
              continue;
            }
            writeFormula(ws, row, col, formula::renderFormula(*fc.formula, calc, {id, row, col}),
                         fc.cached, fmt, values);
          }
          return true;
        });
  }

  const sheet::SheetGeometry& geometry = parts ? parts->geometry : sheet.geometry();
  const sheet::MergeStore& merges = parts ? parts->merges : sheet.merges();
  const sheet::ValidationStore& validation = parts ? parts->validation : sheet.validations();
  const sheet::CommentStore& comments = parts ? parts->comments : sheet.comments();
  const sheet::ConditionalFormatStore& conditions = parts ? parts->conditions : sheet.conditions();
  for (const auto& s : geometry.columnSpans()) {
    lxw_row_col_options o{};
    o.hidden = s.hidden;
    worksheet_set_column_opt(ws, s.first, s.last, s.size, nullptr, &o);
  }
  for (const auto& s : geometry.rowSpans()) {
    if (!s.custom && !s.hidden) continue;
    lxw_row_col_options o{};
    o.hidden = s.hidden;
    for (std::int32_t r = s.first; r <= s.last && r - s.first < 1 << 20; ++r)
      worksheet_set_row_opt(ws, r, s.size, nullptr, &o);
  }
  for (const Area& m : merges.all()) {
    // The library writes the merged area's first cell afresh: give it back its contents.
    lxw_format* fmt = formats.get(grid, grid.styleIdAt(m.row1, m.col1));
    sheet::CellView v = sheet.cellStore().get(m.row1, m.col1);
    std::string text = v.kind == sheet::CellKind::Text ? *v.text : std::string();
    check(worksheet_merge_range(ws, m.row1, m.col1, m.row2, m.col2, text.c_str(), fmt),
          "The merged cells at " + cellName(m.row1, m.col1) + " cannot be saved");
    if (v.kind == sheet::CellKind::Formula) {
      writeFormula(ws, m.row1, m.col1, formula::renderFormula(*v.formula->formula, calc,
                                                              {id, m.row1, m.col1}),
                   v.formula->cached, fmt, values);
    } else if (v.kind != sheet::CellKind::Text && !v.empty()) {
      writeValue(ws, m.row1, m.col1, v.value(), fmt, values);
    }
  }
  writeValidation(ws, validation);
  for (const auto& [key, c] : comments.all()) {
    lxw_comment_options o{};
    o.visible = c.visible ? LXW_COMMENT_DISPLAY_VISIBLE : LXW_COMMENT_DISPLAY_HIDDEN;
    std::string author = c.author;
    if (!author.empty()) o.author = author.data();
    check(worksheet_write_comment_opt(ws, key.first, key.second, c.text.c_str(), &o),
          "The comment of " + cellName(key.first, key.second) + " cannot be saved");
  }
  writeConditions(wb, ws, conditions);
  detail::writeCharts(wb, ws, sheet, sheet.chartObjects(), fixes, constants, notes);
  if (parts) detail::writeCharts(wb, ws, sheet, parts->charts, fixes, constants, notes);
}

// A sheet name for the chart constants that no sheet of the book has.
std::string constantsSheetName(const sheet::Workbook& book) {
  auto taken = [&](const std::string& name) {
    for (const auto& ws : book.sheetList())
      if (chart::sameName(ws->name(), name)) return true;
    return false;
  };
  std::string name = "TavoChartData";
  for (int i = 2; taken(name); ++i) name = "TavoChartData" + std::to_string(i);
  return name;
}

// The hidden sheet holding the chart constants, one constant per row.
void writeConstants(lxw_workbook* wb, const detail::ChartConstants& constants, Fixes& fixes) {
  if (constants.rows().empty()) return;
  lxw_worksheet* ws = workbook_add_worksheet(wb, constants.sheetName().c_str());
  if (!ws) throw IoError("The constants of the charts cannot be saved.");
  worksheet_hide(ws);
  for (std::size_t r = 0; r < constants.rows().size(); ++r) {
    const auto& row = constants.rows()[r];
    for (std::size_t c = 0; c < row.size(); ++c)
      writeValue(ws, static_cast<std::int32_t>(r), static_cast<std::int32_t>(c), row[c], nullptr, fixes);
  }
}

void writeNames(lxw_workbook* wb, sheet::Workbook& book) {
  auto& calc = book.application().calculator();
  for (const sheet::NameDef& d : book.nameTable().all()) {
    if (!d.formula) continue;
    std::string name = d.name;
    // The library finds a sheet-level name's sheet by the text between the quotes as it
    // stands: a doubled apostrophe there ("'Bob''s data'!") names no sheet and fails the save.
    if (d.scope != formula::kNoSheet) name = "'" + calc.sheetName(d.scope) + "'!" + d.name;
    // A sheet's own name refers to that sheet where its text names none: the file keeps
    // no sheet of its own for a definition.
    const formula::SheetId caller = d.scope != formula::kNoSheet ? d.scope : formula::kCallerSheet;
    std::string text = formula::renderFormula(*d.formula, calc, d.origin, formula::Dialect::A1, caller);
    check(workbook_define_name(wb, name.c_str(), text.c_str()),
          "The name \"" + d.name + "\" cannot be saved");
  }
}

// The library prints numbers through the C library, which follows the locale: where the
// desktop's locale writes a decimal comma, the file would say "1,5". While it lives, this
// thread prints numbers as the file format wants them.
class FileNumberLocale {
 public:
  FileNumberLocale() {
    locale_t base = duplocale(uselocale(static_cast<locale_t>(nullptr)));
    if (!base) return;
    c_ = newlocale(LC_NUMERIC_MASK, "C", base);
    if (!c_) {
      freelocale(base);
      return;
    }
    previous_ = uselocale(c_);
  }
  ~FileNumberLocale() {
    if (!c_) return;
    uselocale(previous_);
    freelocale(c_);
  }
  FileNumberLocale(const FileNumberLocale&) = delete;
  FileNumberLocale& operator=(const FileNumberLocale&) = delete;

 private:
  locale_t c_ = nullptr;
  locale_t previous_ = nullptr;
};

}  // namespace

std::vector<std::string> saveXlsx(sheet::Workbook& book, const std::string& path,
                                  const WorkbookParts* parts) {
  book.application().ensureCalculated();
  FileNumberLocale numbers;
  fs::path target = fs::absolute(path);
  std::error_code ec;
  if (!fs::is_directory(target.parent_path(), ec))
    throw IoError("'" + path + "' cannot be saved: the folder does not exist.");
  // The temporary file sits beside the target, so the final rename stays on one file system.
  std::string temp = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  int fd = mkstemp(temp.data());
  if (fd < 0) throw IoError("'" + path + "' cannot be saved: the folder is not writable.");
  // mkstemp makes the file private; a saved workbook gets the usual mode under the umask.
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  close(fd);
  std::vector<detail::ChartFix> fixes;
  detail::ChartConstants constants(constantsSheetName(book));
  std::vector<std::pair<std::size_t, std::vector<detail::CachedValueFix>>> values;
  std::vector<std::string> notes;
  try {
    lxw_workbook_options options{};
    options.use_zip64 = LXW_TRUE;
    lxw_workbook* wb = workbook_new_opt(temp.c_str(), &options);
    if (!wb) throw IoError("'" + path + "' cannot be saved: the file cannot be created.");
    try {
      FormatCache formats(wb);
      std::size_t number = 0;  // the N of the library's sheetN.xml
      for (const auto& ws : book.sheetList()) {
        ++number;
        lxw_worksheet* out = workbook_add_worksheet(wb, ws->name().c_str());
        if (!out) throw IoError("The sheet \"" + ws->name() + "\" cannot be saved.");
        if (ws.get() == book.activeSheet()) worksheet_activate(out);
        std::vector<detail::CachedValueFix> typed;
        writeSheet(wb, out, *ws, parts ? parts->find(ws->id()) : nullptr, formats, fixes, constants, typed,
                   notes);
        // In the order the library writes cells; a merged area's first cell may come twice.
        auto key = [](const detail::CachedValueFix& f) { return std::pair(f.row, f.col); };
        std::stable_sort(typed.begin(), typed.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
        typed.erase(std::unique(typed.begin(), typed.end(), [&](const auto& a, const auto& b) { return key(a) == key(b); }),
                    typed.end());
        if (!typed.empty()) values.emplace_back(number, std::move(typed));
      }
      Fixes constantFixes;
      writeConstants(wb, constants, constantFixes);
      if (!constantFixes.empty()) values.emplace_back(number + 1, std::move(constantFixes));
      writeNames(wb, book);
    } catch (...) {
      workbook_close(wb);
      throw;
    }
    check(workbook_close(wb), "'" + path + "' cannot be saved");
    if (!fixes.empty()) detail::applyChartFixes(temp, fixes);
    if (!values.empty()) detail::applyCachedValueFixes(temp, values);
    fs::rename(temp, target, ec);
    if (ec) throw IoError("'" + path + "' cannot be saved: " + ec.message() + ".");
  } catch (...) {
    fs::remove(temp, ec);
    throw;
  }
  book.setFileName(target.parent_path().string(), target.filename().string());
  book.setSaved(true);
  // One note per kind of loss: a chart with several such series says it once.
  std::vector<std::string> distinct;
  for (std::string& n : notes)
    if (std::find(distinct.begin(), distinct.end(), n) == distinct.end()) distinct.push_back(std::move(n));
  return distinct;
}

}  // namespace platform::io
