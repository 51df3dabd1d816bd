// .xlsx and .ods through liborcus's import interfaces: orcus parses the package and calls
// the factory below, which collects what it hears and builds the model at the end, when
// every sheet exists, so formulas and names can refer to any sheet.

#include <orcus/exception.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/formula/address.h"
#include "platform/formula/formula.h"
#include "platform/formula/number_format.h"
#include "platform/formula/number_text.h"
#include "platform/io/io_error.h"
#include "platform/io/readers.h"
#include "platform/io/zip_check.h"
#include "platform/sheet/application.h"
#include "platform/sheet/host_error.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io::detail {

namespace ss = orcus::spreadsheet;
namespace iface = orcus::spreadsheet::iface;
using formula::Area;
using sheet::CellFormat;

namespace {

// ---------------------------------------------------------------- formula text of .ods

}  // namespace

std::string odsFormulaToA1(std::string_view text) {
  if (text.starts_with("of:")) text.remove_prefix(3);
  std::string out;
  out.reserve(text.size());
  if (!text.starts_with("=")) out += '=';
  bool inArray = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {  // strings pass through, doubled quotes included
      std::size_t j = i + 1;
      while (j < text.size()) {
        if (text[j] == '"') {
          if (j + 1 < text.size() && text[j + 1] == '"') {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      out.append(text.substr(i, std::min(j + 1, text.size()) - i));
      i = j;
      continue;
    }
    // OpenFormula qualifies functions the host knows by their plain names: LEGACY.TDIST is
    // TDIST, COM.MICROSOFT.X is X.
    if (out.empty() || !(std::isalnum(static_cast<unsigned char>(out.back())) || out.back() == '.' ||
                         out.back() == '_')) {
      bool skipped = false;
      for (std::string_view prefix : {std::string_view("LEGACY."), std::string_view("COM.MICROSOFT.")})
        if (text.substr(i).starts_with(prefix)) {
          i += prefix.size() - 1;
          skipped = true;
          break;
        }
      if (skipped) continue;
    }
    // Argument separators, and inside an array constant the column (";") and row ("|")
    // separators, become the A1 syntax's "," and ";".
    if (c == '{') inArray = true;
    if (c == '}') inArray = false;
    if (c == ';') {
      out += ',';
      continue;
    }
    if (c == '|' && inArray) {
      out += ';';
      continue;
    }
    if (c == '[') {
      // [.A1], [.A1:.B2], [$Sheet.A1:.B2], ['My sheet'.A1], [$Sheet.A1:$Other.B2]
      std::size_t close = text.find(']', i);
      if (close == std::string_view::npos) {
        out.append(text.substr(i));
        break;
      }
      std::string_view body = text.substr(i + 1, close - i - 1);
      std::string sheetName;
      bool first = true;
      std::size_t pos = 0;
      while (pos <= body.size()) {
        std::size_t colon = std::string_view::npos;
        bool inQuote = false;
        for (std::size_t k = pos; k < body.size(); ++k) {
          if (body[k] == '\'') inQuote = !inQuote;
          if (body[k] == ':' && !inQuote) {
            colon = k;
            break;
          }
        }
        std::string_view part = body.substr(pos, colon == std::string_view::npos ? body.npos
                                                                                  : colon - pos);
        // The sheet part ends at the last '.' outside quotes.
        std::size_t dot = std::string_view::npos;
        inQuote = false;
        for (std::size_t k = 0; k < part.size(); ++k) {
          if (part[k] == '\'') inQuote = !inQuote;
          if (part[k] == '.' && !inQuote) dot = k;
        }
        std::string_view sheet = dot == std::string_view::npos ? std::string_view{}
                                                                : part.substr(0, dot);
        std::string_view cell = dot == std::string_view::npos ? part : part.substr(dot + 1);
        if (sheet.starts_with("$")) sheet.remove_prefix(1);
        if (!first) out += ':';
        if (first && !sheet.empty()) {
          sheetName = std::string(sheet);
          out += sheetName;
          out += '!';
        }
        out.append(cell);
        first = false;
        if (colon == std::string_view::npos) break;
        pos = colon + 1;
      }
      i = close;
      continue;
    }
    out += c;
  }
  return out;
}

namespace {

// ---------------------------------------------------------------- styles

std::int32_t toRgb(ss::color_elem_t r, ss::color_elem_t g, ss::color_elem_t b) {
  return sheet::rgb(r, g, b);
}

struct BorderSide {
  std::int32_t lineStyle = sheet::xlLineStyleNone;
  std::int32_t weight = sheet::xlThin;
  std::optional<sheet::Rgb> color;
};

void applyBorderStyle(BorderSide& side, ss::border_style_t s) {
  using B = ss::border_style_t;
  switch (s) {
    case B::none: case B::unknown: side.lineStyle = sheet::xlLineStyleNone; return;
    case B::hair: side.lineStyle = sheet::xlContinuous; side.weight = sheet::xlHairline; return;
    case B::thin: case B::solid: side.lineStyle = sheet::xlContinuous; side.weight = sheet::xlThin; return;
    case B::medium: side.lineStyle = sheet::xlContinuous; side.weight = sheet::xlMedium; return;
    case B::thick: side.lineStyle = sheet::xlContinuous; side.weight = sheet::xlThick; return;
    case B::dashed: case B::fine_dashed: side.lineStyle = sheet::xlDash; side.weight = sheet::xlThin; return;
    case B::medium_dashed: side.lineStyle = sheet::xlDash; side.weight = sheet::xlMedium; return;
    case B::dotted: side.lineStyle = sheet::xlDot; side.weight = sheet::xlThin; return;
    case B::dash_dot: side.lineStyle = sheet::xlDashDot; side.weight = sheet::xlThin; return;
    case B::medium_dash_dot: side.lineStyle = sheet::xlDashDot; side.weight = sheet::xlMedium; return;
    case B::dash_dot_dot: side.lineStyle = sheet::xlDashDotDot; side.weight = sheet::xlThin; return;
    case B::medium_dash_dot_dot: side.lineStyle = sheet::xlDashDotDot; side.weight = sheet::xlMedium; return;
    case B::slant_dash_dot: side.lineStyle = sheet::xlSlantDashDot; side.weight = sheet::xlMedium; return;
    case B::double_border: case B::double_thin: side.lineStyle = sheet::xlDouble; side.weight = sheet::xlThick; return;
  }
}

// The codes of the built-in number formats an xlsx file names only by id.
std::string builtinNumberFormat(std::size_t id) {
  switch (id) {
    case 0: return "General";
    case 1: return "0";
    case 2: return "0.00";
    case 3: return "#,##0";
    case 4: return "#,##0.00";
    case 9: return "0%";
    case 10: return "0.00%";
    case 11: return "0.00E+00";
    case 12: return "# ?/?";
    case 13: return "# ?\?/??";
    case 14: return "m/d/yyyy";
    case 15: return "d-mmm-yy";
    case 16: return "d-mmm";
    case 17: return "mmm-yy";
    case 18: return "h:mm AM/PM";
    case 19: return "h:mm:ss AM/PM";
    case 20: return "h:mm";
    case 21: return "h:mm:ss";
    case 22: return "m/d/yyyy h:mm";
    case 37: return "#,##0 ;(#,##0)";
    case 38: return "#,##0 ;[Red](#,##0)";
    case 39: return "#,##0.00;(#,##0.00)";
    case 40: return "#,##0.00;[Red](#,##0.00)";
    case 45: return "mm:ss";
    case 46: return "[h]:mm:ss";
    case 47: return "mmss.0";
    case 48: return "##0.0E+0";
    case 49: return "@";
    default: return "General";
  }
}

class Styles final : public iface::import_styles {
 public:
  struct Xf {
    std::size_t font = 0, fill = 0, border = 0, protection = 0, numberFormat = 0;
    std::int32_t horizontal = sheet::xlGeneral, vertical = sheet::xlBottom;
  };

  // The model format of cell xf `index`; nullopt when the file has no such xf.
  std::optional<CellFormat> format(std::size_t index) const {
    if (index >= xfs_.size()) return std::nullopt;
    const Xf& x = xfs_[index];
    CellFormat f;
    auto nf = numberFormats_.find(x.numberFormat);
    f.numberFormat = nf != numberFormats_.end() ? nf->second : builtinNumberFormat(x.numberFormat);
    if (x.font < fonts_.size()) f.font = fonts_[x.font];
    if (x.fill < fills_.size()) f.interior = fills_[x.fill];
    if (x.border < borders_.size()) {
      const auto& b = borders_[x.border];
      for (std::size_t s = 0; s < sheet::kSideCount; ++s) {
        f.borders[s].lineStyle = b[s].lineStyle;
        f.borders[s].weight = b[s].weight;
        if (b[s].color) f.borders[s].color = sheet::Color::fromRgb(*b[s].color);
      }
    }
    if (x.protection < protections_.size()) {
      f.locked = protections_[x.protection].first;
      f.formulaHidden = protections_[x.protection].second;
    }
    f.alignment.horizontal = x.horizontal;
    f.alignment.vertical = x.vertical;
    return f;
  }
  std::size_t xfCount() const { return xfs_.size(); }

  void set_font_count(size_t) override {}
  void set_font_bold(bool b) override { font_.bold = b; }
  void set_font_italic(bool b) override { font_.italic = b; }
  void set_font_name(std::string_view s) override { font_.name = std::string(s); }
  void set_font_size(double point) override { font_.size = point; }
  void set_font_underline(ss::underline_t e) override {
    using U = ss::underline_t;
    switch (e) {
      case U::none: font_.underline = sheet::xlUnderlineStyleNone; break;
      case U::double_line: font_.underline = sheet::xlUnderlineStyleDouble; break;
      case U::single_accounting: font_.underline = sheet::xlUnderlineStyleSingleAccounting; break;
      case U::double_accounting: font_.underline = sheet::xlUnderlineStyleDoubleAccounting; break;
      default: font_.underline = sheet::xlUnderlineStyleSingle; break;
    }
  }
  void set_font_underline_width(ss::underline_width_t) override {}
  void set_font_underline_mode(ss::underline_mode_t) override {}
  void set_font_underline_type(ss::underline_type_t) override {}
  void set_font_underline_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                                ss::color_elem_t) override {}
  void set_font_color(ss::color_elem_t, ss::color_elem_t r, ss::color_elem_t g,
                      ss::color_elem_t b) override {
    font_.color = sheet::Color::fromRgb(toRgb(r, g, b));
  }
  void set_strikethrough_style(ss::strikethrough_style_t s) override {
    font_.strikethrough = s != ss::strikethrough_style_t::none;
  }
  void set_strikethrough_type(ss::strikethrough_type_t) override {}
  void set_strikethrough_width(ss::strikethrough_width_t) override {}
  void set_strikethrough_text(ss::strikethrough_text_t) override {}
  size_t commit_font() override {
    fonts_.push_back(font_);
    font_ = sheet::Font();
    return fonts_.size() - 1;
  }

  void set_fill_count(size_t) override {}
  void set_fill_pattern_type(ss::fill_pattern_t fp) override {
    fillPattern_ = fp;
  }
  void set_fill_fg_color(ss::color_elem_t, ss::color_elem_t r, ss::color_elem_t g,
                         ss::color_elem_t b) override {
    fillFg_ = toRgb(r, g, b);
  }
  void set_fill_bg_color(ss::color_elem_t, ss::color_elem_t r, ss::color_elem_t g,
                         ss::color_elem_t b) override {
    fillBg_ = toRgb(r, g, b);
  }
  size_t commit_fill() override {
    sheet::Interior in;
    if (fillPattern_ != ss::fill_pattern_t::none) {
      in.pattern = sheet::xlPatternSolid;
      if (auto c = fillFg_ ? fillFg_ : fillBg_) in.color = sheet::Color::fromRgb(*c);
    }
    fills_.push_back(in);
    fillPattern_ = ss::fill_pattern_t::none;
    fillFg_.reset();
    fillBg_.reset();
    return fills_.size() - 1;
  }

  void set_border_count(size_t) override {}
  void set_border_style(ss::border_direction_t dir, ss::border_style_t style) override {
    if (auto* s = side(dir)) applyBorderStyle(*s, style);
  }
  void set_border_color(ss::border_direction_t dir, ss::color_elem_t, ss::color_elem_t r,
                        ss::color_elem_t g, ss::color_elem_t b) override {
    if (auto* s = side(dir)) s->color = toRgb(r, g, b);
  }
  void set_border_width(ss::border_direction_t, double, orcus::length_unit_t) override {}
  size_t commit_border() override {
    borders_.push_back(border_);
    border_ = {};
    return borders_.size() - 1;
  }

  void set_cell_hidden(bool) override {}
  void set_cell_locked(bool b) override { protection_.first = b; }
  void set_cell_print_content(bool) override {}
  void set_cell_formula_hidden(bool b) override { protection_.second = b; }
  size_t commit_cell_protection() override {
    protections_.push_back(protection_);
    protection_ = {true, false};
    return protections_.size() - 1;
  }

  void set_number_format_count(size_t) override {}
  void set_number_format_identifier(size_t id) override { numberFormatId_ = id; }
  void set_number_format_code(std::string_view s) override { numberFormatCode_ = std::string(s); }
  size_t commit_number_format() override {
    std::size_t key = numberFormatId_.value_or(nextNumberFormat_);
    ++nextNumberFormat_;
    numberFormats_[key] = numberFormatCode_;
    numberFormatId_.reset();
    numberFormatCode_.clear();
    return key;
  }

  void set_cell_xf_count(size_t) override {}
  void set_cell_style_xf_count(size_t) override {}
  void set_dxf_count(size_t) override {}
  void set_xf_font(size_t index) override { xf_.font = index; }
  void set_xf_fill(size_t index) override { xf_.fill = index; }
  void set_xf_border(size_t index) override { xf_.border = index; }
  void set_xf_protection(size_t index) override { xf_.protection = index; }
  void set_xf_number_format(size_t index) override { xf_.numberFormat = index; }
  void set_xf_style_xf(size_t) override {}
  void set_xf_apply_alignment(bool) override {}
  void set_xf_horizontal_alignment(ss::hor_alignment_t align) override {
    using H = ss::hor_alignment_t;
    switch (align) {
      case H::left: xf_.horizontal = sheet::xlLeft; break;
      case H::center: xf_.horizontal = sheet::xlCenter; break;
      case H::right: xf_.horizontal = sheet::xlRight; break;
      case H::justified: xf_.horizontal = sheet::xlJustify; break;
      case H::distributed: xf_.horizontal = sheet::xlDistributed; break;
      case H::filled: xf_.horizontal = sheet::xlFill; break;
      default: xf_.horizontal = sheet::xlGeneral; break;
    }
  }
  void set_xf_vertical_alignment(ss::ver_alignment_t align) override {
    using V = ss::ver_alignment_t;
    switch (align) {
      case V::top: xf_.vertical = sheet::xlTop; break;
      case V::middle: xf_.vertical = sheet::xlCenter; break;
      case V::justified: xf_.vertical = sheet::xlJustify; break;
      case V::distributed: xf_.vertical = sheet::xlDistributed; break;
      default: xf_.vertical = sheet::xlBottom; break;
    }
  }
  size_t commit_cell_xf() override {
    xfs_.push_back(xf_);
    xf_ = {};
    return xfs_.size() - 1;
  }
  size_t commit_cell_style_xf() override {
    xf_ = {};
    return styleXfs_++;
  }
  size_t commit_dxf() override {
    xf_ = {};
    return dxfs_++;
  }

  void set_cell_style_count(size_t) override {}
  void set_cell_style_name(std::string_view) override {}
  void set_cell_style_xf(size_t) override {}
  void set_cell_style_builtin(size_t) override {}
  void set_cell_style_parent_name(std::string_view) override {}
  size_t commit_cell_style() override { return cellStyles_++; }

 private:
  BorderSide* side(ss::border_direction_t dir) {
    using D = ss::border_direction_t;
    using S = sheet::Side;
    switch (dir) {
      case D::left: return &border_[std::size_t(S::Left)];
      case D::top: return &border_[std::size_t(S::Top)];
      case D::bottom: return &border_[std::size_t(S::Bottom)];
      case D::right: return &border_[std::size_t(S::Right)];
      case D::diagonal_tl_br: return &border_[std::size_t(S::DiagonalDown)];
      case D::diagonal_bl_tr: return &border_[std::size_t(S::DiagonalUp)];
      default: return nullptr;
    }
  }

  sheet::Font font_;
  std::vector<sheet::Font> fonts_;
  ss::fill_pattern_t fillPattern_ = ss::fill_pattern_t::none;
  std::optional<sheet::Rgb> fillFg_, fillBg_;
  std::vector<sheet::Interior> fills_;
  std::array<BorderSide, sheet::kSideCount> border_{};
  std::vector<std::array<BorderSide, sheet::kSideCount>> borders_;
  std::pair<bool, bool> protection_{true, false};
  std::vector<std::pair<bool, bool>> protections_;
  std::optional<std::size_t> numberFormatId_;
  std::string numberFormatCode_;
  std::size_t nextNumberFormat_ = 0;
  std::map<std::size_t, std::string> numberFormats_;
  Xf xf_;
  std::vector<Xf> xfs_;
  std::size_t styleXfs_ = 0, dxfs_ = 0, cellStyles_ = 0;
};

// ---------------------------------------------------------------- shared strings

class SharedStrings final : public iface::import_shared_strings {
 public:
  const std::string* at(std::size_t i) const { return i < strings_.size() ? &strings_[i] : nullptr; }

  size_t append(std::string_view s) override {
    strings_.emplace_back(s);
    return strings_.size() - 1;
  }
  size_t add(std::string_view s) override {
    auto it = index_.find(std::string(s));
    if (it != index_.end()) return it->second;
    std::size_t i = append(s);
    index_.emplace(std::string(s), i);
    return i;
  }
  void set_segment_font(size_t) override {}
  void set_segment_bold(bool) override {}
  void set_segment_italic(bool) override {}
  void set_segment_font_name(std::string_view) override {}
  void set_segment_font_size(double) override {}
  void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                              ss::color_elem_t) override {}
  void append_segment(std::string_view s) override { segments_.append(s); }
  size_t commit_segments() override {
    std::size_t i = append(segments_);
    segments_.clear();
    return i;
  }

 private:
  std::vector<std::string> strings_;
  std::map<std::string, std::size_t> index_;
  std::string segments_;
};

// ---------------------------------------------------------------- what a sheet collects

struct PendingFormula {
  std::int32_t row = 0, col = 0;
  std::string text;
  std::optional<std::size_t> shared;
  ss::formula_grammar_t grammar = ss::formula_grammar_t::xlsx;
};

struct PendingArray {
  Area area;
  std::string text;
  ss::formula_grammar_t grammar = ss::formula_grammar_t::xlsx;
};

struct PendingName {
  std::string name;
  std::string text;
  std::optional<std::size_t> scope;  // sheet index, or the workbook
  ss::formula_grammar_t grammar = ss::formula_grammar_t::xlsx;
  bool isRange = false;
};

class Factory;

class NamedExpressions final : public iface::import_named_expression {
 public:
  NamedExpressions(Factory& f, std::optional<std::size_t> scope) : f_(f), scope_(scope) {}
  void set_base_position(const ss::src_address_t&) override {}
  void set_named_expression(std::string_view name, std::string_view expression) override {
    current_ = {std::string(name), std::string(expression), scope_, {}, false};
  }
  void set_named_range(std::string_view name, std::string_view range) override {
    current_ = {std::string(name), std::string(range), scope_, {}, true};
  }
  void commit() override;

 private:
  Factory& f_;
  std::optional<std::size_t> scope_;
  PendingName current_;
};

class SheetImport;

class FormulaImport final : public iface::import_formula {
 public:
  explicit FormulaImport(SheetImport& s) : s_(s) {}
  void set_position(ss::row_t row, ss::col_t col) override {
    f_ = {};
    f_.row = row;
    f_.col = col;
  }
  void set_formula(ss::formula_grammar_t grammar, std::string_view formula) override {
    f_.grammar = grammar;
    f_.text = std::string(formula);
  }
  void set_shared_formula_index(size_t index) override { f_.shared = index; }
  void set_result_string(std::string_view v) override { result_ = formula::Value(std::string(v)); }
  void set_result_value(double v) override { result_ = formula::Value(v); }
  void set_result_bool(bool v) override { result_ = formula::Value::boolean(v); }
  void set_result_empty() override { result_ = formula::Value(); }
  void commit() override;

 private:
  SheetImport& s_;
  PendingFormula f_;
  formula::Value result_;
};

class ArrayImport final : public iface::import_array_formula {
 public:
  explicit ArrayImport(SheetImport& s) : s_(s) {}
  void set_range(const ss::range_t& range) override {
    a_ = {};
    a_.area = {0, range.first.row, range.first.column, range.last.row, range.last.column};
  }
  void set_formula(ss::formula_grammar_t grammar, std::string_view formula) override {
    a_.grammar = grammar;
    a_.text = std::string(formula);
  }
  void set_result_string(ss::row_t r, ss::col_t c, std::string_view v) override {
    result(r, c, formula::Value(std::string(v)));
  }
  void set_result_value(ss::row_t r, ss::col_t c, double v) override {
    result(r, c, formula::Value(v));
  }
  void set_result_bool(ss::row_t r, ss::col_t c, bool v) override {
    result(r, c, formula::Value::boolean(v));
  }
  void set_result_empty(ss::row_t r, ss::col_t c) override { result(r, c, formula::Value()); }
  void result(ss::row_t r, ss::col_t c, formula::Value v);
  void commit() override;

 private:
  SheetImport& s_;
  PendingArray a_;
};

class SheetProperties final : public iface::import_sheet_properties {
 public:
  explicit SheetProperties(SheetImport& s) : s_(s) {}
  void set_column_width(ss::col_t col, double width, orcus::length_unit_t unit) override;
  void set_column_hidden(ss::col_t col, bool hidden) override;
  void set_row_height(ss::row_t row, double height, orcus::length_unit_t unit) override;
  void set_row_hidden(ss::row_t row, bool hidden) override;
  void set_merge_cell_range(const ss::range_t& range) override;

 private:
  SheetImport& s_;
};

class SheetImport final : public iface::import_sheet {
 public:
  SheetImport(Factory& f, sheet::Worksheet& ws, std::size_t index)
      : f_(f), ws_(ws), index_(index), names_(f, index) {}

  iface::import_sheet_properties* get_sheet_properties() override { return &properties_; }
  iface::import_named_expression* get_named_expression() override { return &names_; }
  iface::import_array_formula* get_array_formula() override { return &array_; }
  iface::import_formula* get_formula() override { return &formula_; }

  void set_auto(ss::row_t row, ss::col_t col, std::string_view s) override;
  void set_string(ss::row_t row, ss::col_t col, ss::string_id_t sindex) override;
  void set_value(ss::row_t row, ss::col_t col, double value) override {
    check(row, col);
    ws_.cellStore().setNumber(row, col, value);
  }
  void set_bool(ss::row_t row, ss::col_t col, bool value) override {
    check(row, col);
    ws_.cellStore().setBoolean(row, col, value);
  }
  void set_date_time(ss::row_t row, ss::col_t col, int year, int month, int day, int hour,
                     int minute, double second) override {
    check(row, col);
    double serial = formula::dateSerial(year, month, day).value_or(0);
    serial += (hour * 3600 + minute * 60 + second) / 86400.0;
    ws_.cellStore().setNumber(row, col, serial);
  }
  void set_format(ss::row_t row, ss::col_t col, size_t xf) override {
    check(row, col);
    if (xf != 0) formats_.push_back({row, col, row, col, xf});
  }
  void set_format(ss::row_t row1, ss::col_t col1, ss::row_t row2, ss::col_t col2,
                  size_t xf) override {
    check(row2, col2);
    if (xf != 0) formats_.push_back({row1, col1, row2, col2, xf});
  }
  void fill_down_cells(ss::row_t, ss::col_t, ss::row_t) override {}
  ss::range_size_t get_sheet_size() const override {
    return {formula::kMaxRows, formula::kMaxCols};
  }

  void check(ss::row_t row, ss::col_t col) const {
    if (row < 0 || row >= formula::kMaxRows || col < 0 || col >= formula::kMaxCols)
      throw IoError("The sheet \"" + ws_.name() + "\" has cells outside the worksheet's " +
                    "1048576 rows and 16384 columns.");
  }

  struct FormatSpan {
    std::int32_t row1, col1, row2, col2;
    std::size_t xf;
  };

  Factory& f_;
  sheet::Worksheet& ws_;
  std::size_t index_;
  NamedExpressions names_;
  FormulaImport formula_{*this};
  ArrayImport array_{*this};
  SheetProperties properties_{*this};
  std::vector<PendingFormula> formulas_;
  std::vector<PendingArray> arrays_;
  std::vector<FormatSpan> formats_;
};

class GlobalSettings final : public iface::import_global_settings {
 public:
  void set_origin_date(int, int, int) override {}
  void set_default_formula_grammar(ss::formula_grammar_t g) override { grammar_ = g; }
  ss::formula_grammar_t get_default_formula_grammar() const override { return grammar_; }
  void set_character_set(orcus::character_set_t) override {}

 private:
  ss::formula_grammar_t grammar_ = ss::formula_grammar_t::xlsx;
};

// Cell and range addresses inside the package ("A1", "$B$2:C9", ".A1", "$Sheet1.A1:.B2").
class ReferenceResolver final : public iface::import_reference_resolver {
 public:
  explicit ReferenceResolver(Factory& f) : f_(f) {}
  ss::src_address_t resolve_address(std::string_view address) override;
  ss::src_range_t resolve_range(std::string_view range) override {
    std::size_t colon = range.find(':');
    ss::src_range_t r;
    r.first = resolve_address(range.substr(0, colon));
    r.last = colon == std::string_view::npos ? r.first : resolve_address(range.substr(colon + 1));
    if (r.last.sheet < 0) r.last.sheet = r.first.sheet;
    return r;
  }

 private:
  Factory& f_;
};

class Factory final : public iface::import_factory {
 public:
  Factory(sheet::Workbook& book, WorkbookParts* parts, FileFormat format,
          std::vector<FormulaResult>* results)
      : book_(book), parts_(parts), format_(format), results_(results),
        names_(*this, std::nullopt) {}

  void addResult(const sheet::Worksheet& ws, std::int32_t row, std::int32_t col,
                 formula::Value v) {
    if (results_) results_->push_back({ws.name(), row, col, std::move(v)});
  }

  iface::import_global_settings* get_global_settings() override { return &settings_; }
  iface::import_shared_strings* get_shared_strings() override { return &strings_; }
  iface::import_named_expression* get_named_expression() override { return &names_; }
  iface::import_styles* get_styles() override { return &styles_; }
  iface::import_reference_resolver* get_reference_resolver(ss::formula_ref_context_t) override {
    return &resolver_;
  }
  // The index of the sheet named `name`, or -1.
  ss::sheet_t sheetIndex(std::string_view name) const {
    for (std::size_t i = 0; i < sheets_.size(); ++i)
      if (sheet::sameName(sheets_[i]->ws_.name(), name)) return static_cast<ss::sheet_t>(i);
    return -1;
  }

  iface::import_sheet* append_sheet(ss::sheet_t index, std::string_view name) override {
    std::string n(name);
    if (!sheet::isValidSheetName(n))
      throw IoError("The file has a sheet named \"" + n + "\", which is not a valid sheet name.");
    for (const auto& s : sheets_)
      if (sheet::sameName(s->ws_.name(), n))
        throw IoError("The file has two sheets named \"" + n + "\".");
    sheet::Worksheet* ws;
    if (sheets_.empty()) {
      // The new workbook's first sheet takes the first name; its other sheets go at the end.
      ws = book_.sheetList().front().get();
      ws->setName(n);
    } else {
      ws = &book_.insertSheet(sheets_.size(), n);
    }
    sheets_.push_back(std::make_unique<SheetImport>(*this, *ws, std::size_t(index)));
    return sheets_.back().get();
  }
  iface::import_sheet* get_sheet(std::string_view name) override {
    for (auto& s : sheets_)
      if (sheet::sameName(s->ws_.name(), name)) return s.get();
    return nullptr;
  }
  iface::import_sheet* get_sheet(ss::sheet_t index) override {
    return index >= 0 && std::size_t(index) < sheets_.size() ? sheets_[index].get() : nullptr;
  }
  void finalize() override {}

  // Builds what was collected into the model, once every sheet exists.
  void build();

  const SharedStrings& strings() const { return strings_; }
  WorkbookParts* parts() const { return parts_; }
  void addName(PendingName n) { pendingNames_.push_back(std::move(n)); }

 private:
  std::string formulaText(const std::string& text, ss::formula_grammar_t grammar) const {
    if (grammar == ss::formula_grammar_t::ods || format_ == FileFormat::Ods)
      return odsFormulaToA1(text);
    return text;
  }
  std::string nameText(const PendingName& n) const {
    if (format_ != FileFormat::Ods) return n.text;
    if (n.isRange) return odsFormulaToA1("[" + n.text + "]");
    return odsFormulaToA1(n.text);
  }

  sheet::Workbook& book_;
  WorkbookParts* parts_;
  FileFormat format_;
  std::vector<FormulaResult>* results_;
  GlobalSettings settings_;
  SharedStrings strings_;
  Styles styles_;
  NamedExpressions names_;
  ReferenceResolver resolver_{*this};
  std::vector<std::unique_ptr<SheetImport>> sheets_;
  std::vector<PendingName> pendingNames_;
};

ss::src_address_t ReferenceResolver::resolve_address(std::string_view address) {
  ss::src_address_t out{0, 0, 0};
  std::size_t sep = address.find_last_of("!.");
  if (sep != std::string_view::npos) {
    std::string_view sheetPart = address.substr(0, sep);
    address.remove_prefix(sep + 1);
    if (sheetPart.starts_with("$")) sheetPart.remove_prefix(1);
    if (sheetPart.size() >= 2 && sheetPart.front() == '\'' && sheetPart.back() == '\'')
      sheetPart = sheetPart.substr(1, sheetPart.size() - 2);
    if (!sheetPart.empty()) out.sheet = f_.sheetIndex(sheetPart);
  }
  std::size_t i = 0;
  if (i < address.size() && address[i] == '$') ++i;
  std::size_t letters = i;
  while (i < address.size() && std::isalpha(static_cast<unsigned char>(address[i]))) ++i;
  auto col = formula::columnFromLetters(address.substr(letters, i - letters));
  if (i < address.size() && address[i] == '$') ++i;
  std::size_t digits = i;
  while (i < address.size() && std::isdigit(static_cast<unsigned char>(address[i]))) ++i;
  if (!col || digits == i || i != address.size() || i - digits > 7)
    throw IoError("The file holds the address \"" + std::string(address) +
                  "\", which is not a cell address.");
  long row = std::stol(std::string(address.substr(digits, i - digits)));
  if (row < 1 || row > formula::kMaxRows)
    throw IoError("The file refers to row " + std::to_string(row) +
                  ", outside the worksheet's 1048576 rows.");
  out.row = static_cast<ss::row_t>(row - 1);
  out.column = *col;
  return out;
}

void NamedExpressions::commit() {
  if (!current_.name.empty()) f_.addName(std::move(current_));
  current_ = {};
}

void FormulaImport::commit() {
  s_.check(f_.row, f_.col);
  s_.f_.addResult(s_.ws_, f_.row, f_.col, std::move(result_));
  result_ = formula::Value();
  s_.formulas_.push_back(std::move(f_));
  f_ = {};
}

// Results arrive by their offset inside the array's range.
void ArrayImport::result(ss::row_t r, ss::col_t c, formula::Value v) {
  s_.f_.addResult(s_.ws_, a_.area.row1 + r, a_.area.col1 + c, std::move(v));
}

void ArrayImport::commit() {
  s_.check(a_.area.row2, a_.area.col2);
  s_.arrays_.push_back(std::move(a_));
  a_ = {};
}

// A length in points; nullopt for a unit the files do not use for sizes.
std::optional<double> toPoints(double v, orcus::length_unit_t unit) {
  using U = orcus::length_unit_t;
  switch (unit) {
    case U::point: return v;
    case U::inch: return v * 72;
    case U::centimeter: return v * 72 / 2.54;
    case U::millimeter: return v * 72 / 25.4;
    case U::twip: return v / 20;
    case U::pixel: return v * 0.75;
    default: return std::nullopt;
  }
}

// Column widths arrive in the file's unit; the model keeps characters of the standard font,
// whose digits are 7 pixels wide with 5 pixels of margin.
void SheetProperties::set_column_width(ss::col_t col, double width, orcus::length_unit_t unit) {
  if (!s_.f_.parts() || col < 0 || col >= formula::kMaxCols) return;
  std::optional<double> points = toPoints(width, unit);
  if (unit != orcus::length_unit_t::xlsx_column_digit && !points) return;
  double pixels = unit == orcus::length_unit_t::xlsx_column_digit ? std::round(width * 7)
                                                                  : *points * 4.0 / 3.0;
  double chars = std::clamp((pixels - 5) / 7, 0.0, sheet::SheetGeometry::kMaxColumnWidth);
  s_.f_.parts()->of(s_.ws_.id()).geometry.setColumnWidth(col, col, chars);
}

void SheetProperties::set_column_hidden(ss::col_t col, bool hidden) {
  if (!s_.f_.parts() || !hidden || col < 0 || col >= formula::kMaxCols) return;
  s_.f_.parts()->of(s_.ws_.id()).geometry.setColumnHidden(col, col, true);
}

void SheetProperties::set_row_height(ss::row_t row, double height, orcus::length_unit_t unit) {
  if (!s_.f_.parts() || row < 0 || row >= formula::kMaxRows) return;
  std::optional<double> points = toPoints(height, unit);
  if (!points) return;
  s_.f_.parts()->of(s_.ws_.id()).geometry.setRowHeight(
      row, row, std::clamp(*points, 0.0, sheet::SheetGeometry::kMaxRowHeight));
}

void SheetProperties::set_row_hidden(ss::row_t row, bool hidden) {
  if (!s_.f_.parts() || !hidden || row < 0 || row >= formula::kMaxRows) return;
  s_.f_.parts()->of(s_.ws_.id()).geometry.setRowHidden(row, row, true);
}

void SheetProperties::set_merge_cell_range(const ss::range_t& r) {
  s_.check(r.last.row, r.last.column);
  if (!s_.f_.parts()) return;
  s_.f_.parts()->of(s_.ws_.id()).merges.merge(
      {s_.ws_.id(), r.first.row, r.first.column, r.last.row, r.last.column});
}

void SheetImport::set_auto(ss::row_t row, ss::col_t col, std::string_view s) {
  check(row, col);
  if (auto n = formula::parseNumberText(s)) {
    ws_.cellStore().setNumber(row, col, *n);
  } else if (!s.empty()) {
    ws_.cellStore().setText(row, col, std::string(s));
  }
}

void SheetImport::set_string(ss::row_t row, ss::col_t col, ss::string_id_t sindex) {
  check(row, col);
  const std::string* s = f_.strings().at(sindex);
  if (s == nullptr) throw IoError("The file refers to a text that it does not hold.");
  ws_.cellStore().setText(row, col, *s);
}

void Factory::build() {
  auto& calc = book_.application().calculator();
  // Formats: one modify per distinct rectangle, cells of one xf merged down each column.
  for (auto& s : sheets_) {
    auto& spans = s->formats_;
    std::sort(spans.begin(), spans.end(), [](const auto& a, const auto& b) {
      return std::tie(a.col1, a.col2, a.row1) < std::tie(b.col1, b.col2, b.row1);
    });
    std::vector<SheetImport::FormatSpan> merged;
    for (const auto& sp : spans) {
      if (!merged.empty()) {
        auto& m = merged.back();
        if (m.xf == sp.xf && m.col1 == sp.col1 && m.col2 == sp.col2 && m.row2 + 1 == sp.row1) {
          m.row2 = sp.row2;
          continue;
        }
      }
      merged.push_back(sp);
    }
    std::map<std::size_t, std::optional<CellFormat>> cache;
    for (const auto& m : merged) {
      auto it = cache.find(m.xf);
      if (it == cache.end()) it = cache.emplace(m.xf, styles_.format(m.xf)).first;
      if (!it->second) continue;
      const CellFormat& f = *it->second;
      s->ws_.formats().modify(Area{s->ws_.id(), m.row1, m.col1, m.row2, m.col2},
                              [&](CellFormat& c) { c = f; });
    }
  }
  // Names before formulas, so that formulas find them.
  formula::SheetId first = sheets_.front()->ws_.id();
  for (const PendingName& n : pendingNames_) {
    if (n.name.starts_with("_xlnm.")) continue;  // print areas and the like
    formula::SheetId scope = formula::kNoSheet;
    if (n.scope) {
      if (*n.scope >= sheets_.size()) continue;
      scope = sheets_[*n.scope]->ws_.id();
    }
    sheet::NameDef def;
    def.name = n.name;
    def.scope = scope;
    def.origin = {scope == formula::kNoSheet ? first : scope, 0, 0};
    try {
      def.formula = formula::parseNameFormula(nameText(n), calc, def.origin);
    } catch (const formula::FormulaError& e) {
      throw IoError("The name \"" + n.name + "\" in the file has a definition that cannot be read (" +
                    e.what() + ").");
    }
    book_.nameTable().define(std::move(def));
  }
  for (auto& s : sheets_) {
    sheet::Worksheet& ws = s->ws_;
    auto parse = [&](const std::string& text, ss::formula_grammar_t grammar, std::int32_t row,
                     std::int32_t col) {
      try {
        return formula::parseFormula(formulaText(text, grammar), calc, {ws.id(), row, col});
      } catch (const formula::FormulaError& e) {
        throw IoError("The formula in cell " + ws.name() + "!" + formula::columnLetters(col) +
                      std::to_string(row + 1) + " cannot be read: " + e.what());
      }
    };
    std::map<std::size_t, formula::FormulaPtr> shared;
    for (const PendingFormula& f : s->formulas_)
      if (f.shared && !f.text.empty()) shared[*f.shared] = parse(f.text, f.grammar, f.row, f.col);
    for (const PendingFormula& f : s->formulas_) {
      formula::FormulaPtr p;
      if (f.shared) {
        auto it = shared.find(*f.shared);
        if (it != shared.end()) p = it->second;
      } else if (!f.text.empty()) {
        p = parse(f.text, f.grammar, f.row, f.col);
      }
      if (!p) throw IoError("A shared formula on sheet \"" + ws.name() + "\" has no definition.");
      ws.setCellFormula(f.row, f.col, std::move(p));
    }
    for (const PendingArray& a : s->arrays_) {
      Area area = a.area;
      area.sheet = ws.id();
      ws.setArrayFormula(area, parse(a.text, a.grammar, area.row1, area.col1));
    }
  }
}

}  // namespace

void readSpreadsheet(sheet::Workbook& book, std::string_view bytes, FileFormat format,
                     WorkbookParts* parts, std::vector<FormulaResult>* results) {
  checkZipDirectory(bytes, format == FileFormat::Xlsx ? ".xlsx workbook" : ".ods workbook");
  Factory factory(book, parts, format, results);
  try {
    if (format == FileFormat::Xlsx) {
      orcus::orcus_xlsx filter(&factory);
      filter.read_stream(bytes);
    } else {
      orcus::orcus_ods filter(&factory);
      filter.read_stream(bytes);
    }
  } catch (const IoError&) {
    throw;
  } catch (const sheet::HostError& e) {
    throw IoError(std::string("The workbook cannot be read: ") + e.what());
  } catch (const std::exception& e) {
    std::string detail = e.what();
    throw IoError(std::string("the file is damaged or is not a ") +
                  (format == FileFormat::Xlsx ? "valid .xlsx workbook" : "valid .ods workbook") +
                  (detail.empty() ? "." : " (" + detail + ")."));
  }
  if (book.sheetList().empty() || factory.get_sheet(0) == nullptr)
    throw IoError("The file holds no worksheet.");
  try {
    factory.build();
  } catch (const IoError&) {
    throw;
  } catch (const std::exception& e) {
    throw IoError(std::string("The workbook cannot be read: ") + e.what());
  }
}

}  // namespace platform::io::detail
