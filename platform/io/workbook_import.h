#pragma once
// What a workbook file tells the reader, collected and built into the model at the end, when
// every sheet exists, so that formulas and names can refer to any sheet. liborcus calls these
// classes through its import interfaces while it reads an .ods file; our own .xlsx reader
// calls them directly, and also hands over what those interfaces cannot carry (error values,
// text held in the cell).

#include <orcus/spreadsheet/import_interface.hpp>

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/formula/number_format.h"
#include "platform/formula/reference.h"
#include "platform/formula/value.h"
#include "platform/io/file_sheet_names.h"
#include "platform/io/formula_rows.h"
#include "platform/io/io_error.h"
#include "platform/io/open_budget.h"
#include "platform/io/readers.h"
#include "platform/io/sheet_parts.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/format.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io::detail {

namespace ss = orcus::spreadsheet;
namespace iface = orcus::spreadsheet::iface;
using formula::Area;
using sheet::CellFormat;

// A number as a file stores it: the double its text says, beyond the double range the
// largest of its sign; #NUM! for the infinities and NaN some writers store after an overflow;
// nullopt when the text is no number.
std::optional<formula::Value> fileNumber(std::string_view text);

// An ISO 8601 date and time ("2024-02-29T12:00:00", "2024-02-29", "12:30:00") as the serial
// number of the 1900 date system, whose 1900-01-01 is 1, 1900-03-01 61 (after the host's
// 29 February 1900) and 1899-12-31 0, earlier dates negative; nullopt for anything else.
std::optional<double> fileDate(std::string_view text);

// A serial of the 1900 date system (fileDate) as a serial of `system`.
double inDateSystem(double serial, formula::DateSystem system);

// An ISO 8601 duration ("PT12H30M00S", "-P1DT2H") in days; nullopt for anything else.
std::optional<double> fileDuration(std::string_view text);

// Whether .xlsx formula text refers outside the workbook: to another workbook by the index
// of its link ("[1]Sheet1!A1", "'[2]My data'!B2", "SUM([1]!Total)") or to a program by a
// link of the older kind ("Server|Topic!Item"). Texts in quotes are passed over.
bool linksOutside(std::string_view text);
// Whether formula text may call a function the host does not know: a name before "(" that
// names none of the host's (OpenFormula's own prefixes set aside). Quoted text and bracketed
// parts are passed over.
bool mayCallUnknownFunction(std::string_view text);

// ---------------------------------------------------------------- styles

inline std::int32_t toRgb(ss::color_elem_t r, ss::color_elem_t g, ss::color_elem_t b) {
  return sheet::rgb(r, g, b);
}

struct BorderSide {
  std::int32_t lineStyle = sheet::xlLineStyleNone;
  std::int32_t weight = sheet::xlThin;
  std::optional<sheet::Rgb> color;
};

void applyBorderStyle(BorderSide& side, ss::border_style_t s);

// The codes of the built-in number formats an xlsx file names only by id.
std::string builtinNumberFormat(std::size_t id);

class Styles final : public iface::import_styles {
 public:
  struct Xf {
    std::size_t font = 0, fill = 0, border = 0, protection = 0, numberFormat = 0;
    std::int32_t horizontal = sheet::xlGeneral, vertical = sheet::xlBottom;
    bool wrapText = false, shrinkToFit = false;
    std::int32_t orientation = sheet::xlHorizontal, indentLevel = 0;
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
    f.alignment.wrapText = x.wrapText;
    f.alignment.shrinkToFit = x.shrinkToFit;
    f.alignment.orientation = x.orientation;
    f.alignment.indentLevel = x.indentLevel;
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
    counted();
    fonts_.push_back(font_);
    font_ = sheet::Font();
    return fonts_.size() - 1;
  }

  void set_fill_count(size_t) override {}
  // liborcus's fills (of .ods files) are solid.
  void set_fill_pattern_type(ss::fill_pattern_t fp) override {
    fillPattern_ = fp == ss::fill_pattern_t::none ? sheet::xlPatternNone : sheet::xlPatternSolid;
  }
  // A pattern of the host (XlPattern) as our .xlsx reader reads it.
  void setFillPattern(std::int32_t pattern) { fillPattern_ = pattern; }
  void set_fill_fg_color(ss::color_elem_t, ss::color_elem_t r, ss::color_elem_t g,
                         ss::color_elem_t b) override {
    fillFg_ = toRgb(r, g, b);
  }
  void set_fill_bg_color(ss::color_elem_t, ss::color_elem_t r, ss::color_elem_t g,
                         ss::color_elem_t b) override {
    fillBg_ = toRgb(r, g, b);
  }
  // The fill about to be committed is a gradient, which the model does not keep.
  void markGradient() { gradients_.insert(fills_.size()); }
  // Whether cell xf `index` fills its cells with a gradient.
  bool gradientAt(std::size_t index) const { return index < xfs_.size() && gradients_.count(xfs_[index].fill); }
  size_t commit_fill() override {
    counted();
    sheet::Interior in;
    if (fillPattern_ == sheet::xlPatternSolid) {
      in.pattern = sheet::xlPatternSolid;
      if (auto c = fillFg_ ? fillFg_ : fillBg_) in.color = sheet::Color::fromRgb(*c);
    } else if (fillPattern_ != sheet::xlPatternNone) {
      // A pattern's lines take the foreground colour, the cell behind them the background.
      in.pattern = fillPattern_;
      in.color = fillBg_ ? sheet::Color::fromRgb(*fillBg_) : sheet::Color::automatic();
      if (fillFg_) in.patternColor = sheet::Color::fromRgb(*fillFg_);
    }
    fills_.push_back(in);
    fillPattern_ = sheet::xlPatternNone;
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
    counted();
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
    counted();
    std::size_t key = numberFormatId_.value_or(nextNumberFormat_);
    ++nextNumberFormat_;
    // A style without a number format of its own (liborcus gives an .ods cell style without a
    // data style an empty code) shows General, and is saved so.
    numberFormats_[key] = numberFormatCode_.empty() ? "General" : numberFormatCode_;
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
  // What liborcus's interface does not carry of an xf's alignment, as our .xlsx reader reads it.
  void setXfText(bool wrapText, bool shrinkToFit, std::int32_t orientation, std::int32_t indentLevel) {
    xf_.wrapText = wrapText;
    xf_.shrinkToFit = shrinkToFit;
    xf_.orientation = orientation;
    xf_.indentLevel = indentLevel;
  }
  size_t commit_cell_xf() override {
    counted();
    xfs_.push_back(xf_);
    xf_ = {};
    return xfs_.size() - 1;
  }
  size_t commit_cell_style_xf() override {
    counted();
    xf_ = {};
    return styleXfs_++;
  }
  size_t commit_dxf() override {
    counted();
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

  // One more format, font, fill or border read: the file is refused past the budget.
  void counted() { checkStyles(++records_); }

  std::uint64_t records_ = 0;
  sheet::Font font_;
  std::vector<sheet::Font> fonts_;
  std::int32_t fillPattern_ = sheet::xlPatternNone;
  std::optional<sheet::Rgb> fillFg_, fillBg_;
  std::vector<sheet::Interior> fills_;
  std::array<BorderSide, sheet::kSideCount> border_{};
  std::set<std::size_t> gradients_;  // the fills that are gradients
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
  // The looks of the characters of text i, when they differ from their cell's.
  const std::vector<sheet::TextRun>* runsAt(std::size_t i) const {
    auto it = runs_.find(i);
    return it == runs_.end() ? nullptr : &it->second;
  }
  // A text read with its runs; `mended` says that it held bytes that were not UTF-8.
  std::size_t appendRich(std::string_view s, std::vector<sheet::TextRun> runs, bool mended = false) {
    std::size_t i = append(s);
    if (!runs.empty()) runs_.emplace(i, std::move(runs));
    if (mended) mended_.insert(i);
    return i;
  }
  // Whether text i held bytes that were not UTF-8, read as U+FFFD.
  bool mendedAt(std::size_t i) const { return mended_.count(i) > 0; }
  bool anyMended() const { return !mended_.empty(); }

  size_t append(std::string_view s) override {
    checkSharedTexts(strings_.size() + 1);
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
  std::map<std::size_t, std::vector<sheet::TextRun>> runs_;
  std::set<std::size_t> mended_;
};

// ---------------------------------------------------------------- what a sheet collects

struct PendingFormula {
  std::int32_t row = 0, col = 0;
  std::string text;
  std::optional<std::size_t> shared;
  ss::formula_grammar_t grammar = ss::formula_grammar_t::xlsx;
  formula::Value result;  // what the file stored, which the cell holds should the formula not be read
};

struct PendingArray {
  Area area;
  std::string text;
  ss::formula_grammar_t grammar = ss::formula_grammar_t::xlsx;
  // A column of one-cell array formulas, each the one above one row down (`text` is the
  // first's), rather than one formula over the area.
  bool cells = false;
};


struct PendingName {
  std::string name;
  std::string text;
  std::optional<std::size_t> scope;  // sheet index, or the workbook
  ss::formula_grammar_t grammar = ss::formula_grammar_t::xlsx;
  bool isRange = false;
  bool hidden = false;  // not listed to the person, as a program hides names of its own
};

class WorkbookImport;

class NamedExpressions final : public iface::import_named_expression {
 public:
  NamedExpressions(WorkbookImport& f, std::optional<std::size_t> scope) : f_(f), scope_(scope) {}
  void set_base_position(const ss::src_address_t&) override {}
  void set_named_expression(std::string_view name, std::string_view expression) override {
    current_ = {std::string(name), std::string(expression), scope_, {}, false};
  }
  void set_named_range(std::string_view name, std::string_view range) override {
    current_ = {std::string(name), std::string(range), scope_, {}, true};
  }
  // After set_named_expression: the name is hidden.
  void set_hidden() { current_.hidden = true; }
  void commit() override;

 private:
  WorkbookImport& f_;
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
  void set_result_value(double v) override;
  void set_result_bool(bool v) override { result_ = formula::Value::boolean(v); }
  void set_result_empty() override { result_ = formula::Value(); }
  void set_result_error(formula::ErrorCode e) { result_ = formula::Value(e); }
  void commit() override;

 private:
  SheetImport& s_;
  PendingFormula f_;
  formula::Value result_;
  // Shared formulas whose text refers outside the workbook: their cells keep their values.
  std::set<std::size_t> linkedShares_;
  // Shared formulas whose text may call a function the host does not know.
  std::set<std::size_t> unknownShares_;
};

class ArrayImport final : public iface::import_array_formula {
 public:
  explicit ArrayImport(SheetImport& s) : s_(s) {}
  void set_range(const ss::range_t& range) override {
    a_ = {};
    a_.area = {0, range.first.row, range.first.column, range.last.row, range.last.column};
  }
  void set_formula(ss::formula_grammar_t grammar, std::string_view formula) override;
  // Whether the array's formula may call a function the host does not know: the results of
  // its later cells, which arrive apart, are kept too.
  bool mayCallUnknown() const { return unknown_; }
  void set_result_string(ss::row_t r, ss::col_t c, std::string_view v) override {
    result(r, c, formula::Value(std::string(v)));
  }
  void set_result_value(ss::row_t r, ss::col_t c, double v) override;
  void set_result_bool(ss::row_t r, ss::col_t c, bool v) override {
    result(r, c, formula::Value::boolean(v));
  }
  void set_result_empty(ss::row_t r, ss::col_t c) override { result(r, c, formula::Value()); }
  void set_result_error(ss::row_t r, ss::col_t c, formula::ErrorCode e) {
    result(r, c, formula::Value(e));
  }
  void result(ss::row_t r, ss::col_t c, formula::Value v);
  void commit() override;

 private:
  SheetImport& s_;
  PendingArray a_;
  bool unknown_ = false;  // its text may call a function the host does not know
  bool notRead_ = false;  // its text may refer outside the workbook or not be read: results kept
  bool follows_ = false;  // it joins the one-cell array formulas above it (lastArrayCell_)
};

class SheetProperties final : public iface::import_sheet_properties {
 public:
  explicit SheetProperties(SheetImport& s) : s_(s) {}
  void set_column_width(ss::col_t col, double width, orcus::length_unit_t unit) override;
  void set_column_hidden(ss::col_t col, bool hidden) override;
  void set_row_height(ss::row_t row, double height, orcus::length_unit_t unit) override;
  void set_row_hidden(ss::row_t row, bool hidden) override;
  void set_merge_cell_range(const ss::range_t& range) override;
  // Columns first..last at once, as .xlsx files give them.
  void setColumnWidths(ss::col_t first, ss::col_t last, double width, orcus::length_unit_t unit);
  void setColumnsHidden(ss::col_t first, ss::col_t last);
  // The outline level of rows (or columns) first..last.
  void setOutlineLevel(bool rows, std::int32_t first, std::int32_t last, long level);

 private:
  SheetImport& s_;
};

// A table of the sheet (xl/tables/tableN.xml): its name, cells and columns. The header row
// is the table's first row, as the files of the programs that write tables have it.
class TableImport final : public iface::import_table {
 public:
  explicit TableImport(SheetImport& s) : s_(s) {}
  void set_identifier(size_t) override {}
  void set_range(std::string_view ref) override { range_ = ref; }
  void set_totals_row_count(size_t n) override { t_.totalsRows = static_cast<std::int32_t>(n); }
  void set_name(std::string_view name) override { t_.name = name; }
  void set_display_name(std::string_view name) override { display_ = name; }
  void set_column_count(size_t) override {}
  void set_column_identifier(size_t) override {}
  void set_column_name(std::string_view name) override { column_.name = name; }
  void set_column_totals_row_label(std::string_view label) override { column_.totalsLabel = label; }
  void set_column_totals_row_function(ss::totals_row_function_t) override {}
  // The function as the file names it, and for "custom" its formula.
  void setColumnTotals(std::string_view function, std::string_view formula, bool array) {
    column_.totalsFunction = function;
    column_.totalsFormula = formula;
    column_.totalsArray = array;
  }
  void setColumnFormula(std::string_view formula, bool array) {
    column_.formula = formula;
    column_.formulaArray = array;
  }
  void commit_column() override {
    t_.columns.push_back(std::move(column_));
    column_ = {};
  }
  void set_style_name(std::string_view name) override { style().name = name; }
  void set_style_show_first_column(bool on) override { style().firstColumn = on; }
  void set_style_show_last_column(bool on) override { style().lastColumn = on; }
  void set_style_show_row_stripes(bool on) override { style().rowStripes = on; }
  void set_style_show_column_stripes(bool on) override { style().columnStripes = on; }
  void setHeaderRows(long n) { t_.headerRows = n == 0 ? 0 : 1; }
  void commit() override;

 private:
  formula::TableStyle& style() { return t_.style ? *t_.style : t_.style.emplace(); }

  SheetImport& s_;
  formula::TableShape t_;
  formula::TableColumn column_;
  std::string range_, display_;
};

class SheetImport final : public iface::import_sheet {
 public:
  SheetImport(WorkbookImport& f, sheet::Worksheet& ws, std::size_t index)
      : f_(f), ws_(ws), index_(index), names_(f, index) {}

  iface::import_sheet_properties* get_sheet_properties() override { return &properties_; }
  NamedExpressions* get_named_expression() override { return &names_; }
  iface::import_array_formula* get_array_formula() override { return &array_; }
  iface::import_formula* get_formula() override { return &formula_; }
  iface::import_table* get_table() override { return &table_; }

  void set_auto(ss::row_t row, ss::col_t col, std::string_view s) override;
  void set_string(ss::row_t row, ss::col_t col, ss::string_id_t sindex) override;
  void set_value(ss::row_t row, ss::col_t col, double value) override;
  // What liborcus's interfaces cannot say: text held in the cell itself, and error values.
  void set_text(ss::row_t row, ss::col_t col, std::string text) {
    check(row, col);
    hold();
    ws_.cellStore().setText(row, col, std::move(text));
  }
  void set_error(ss::row_t row, ss::col_t col, formula::ErrorCode e) {
    check(row, col);
    hold();
    ws_.cellStore().setError(row, col, e);
  }
  void set_bool(ss::row_t row, ss::col_t col, bool value) override {
    check(row, col);
    hold();
    ws_.cellStore().setBoolean(row, col, value);
  }
  void set_date_time(ss::row_t row, ss::col_t col, int year, int month, int day, int hour,
                     int minute, double second) override {
    check(row, col);
    hold();
    double serial = formula::dateSerial(year, month, day).value_or(0);
    serial += (hour * 3600 + minute * 60 + second) / 86400.0;
    ws_.cellStore().setNumber(row, col, serial);
  }
  void set_format(ss::row_t row, ss::col_t col, size_t xf) override {
    check(row, col);
    if (xf == 0) return;
    // A cell formatted as the one above it lengthens that cell's span down its column, so a
    // column of a million cells of one format is one span, not a million.
    if (static_cast<std::size_t>(col) >= columnSpan_.size()) columnSpan_.resize(static_cast<std::size_t>(col) + 1, kNoSpan);
    std::size_t& last = columnSpan_[static_cast<std::size_t>(col)];
    if (last != kNoSpan) {
      FormatSpan& above = formats_[last];
      if (above.xf == xf && above.col1 == col && above.col2 == col && above.row2 + 1 == row) {
        above.row2 = row;
        return;
      }
    }
    last = formats_.size();
    formats_.push_back({row, col, row, col, xf});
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
      throw IoError(LocalText{"工作表“" + ws_.name() + "”含有工作表 1048576 行和 16384 列之外的单元格。",
                              "The sheet \"" + ws_.name() + "\" has cells outside the worksheet's "
                              "1048576 rows and 16384 columns."});
  }

  struct FormatSpan {
    std::int32_t row1, col1, row2, col2;
    std::size_t xf;
  };

  WorkbookImport& f_;
  sheet::Worksheet& ws_;
  std::size_t index_;
  // Where the file keeps the sheet ("the part \"xl/worksheets/sheet1.xml\""), and how many
  // of its cells hold a value or a formula there: a sheet that comes out empty although its
  // file holds cells is refused, never opened blank.
  LocalText source;
  std::size_t fileCells = 0;
  // Counts `n` more cells of the file on this sheet (fileCells) and refuses the file, naming
  // the sheet and the limit, when the sheet or the workbook passes what it may hold; the
  // calculator's progress hook hears of each call.
  void countCells(std::uint64_t n);
  // Counts a cell stored on the sheet, held to the same limits: a reader that stores a
  // repeated cell once per repeat is stopped there.
  void hold();
  std::uint64_t held = 0;
  // The values the file stored for formulas that refer outside the workbook, which the cells
  // hold instead when those formulas cannot be read.
  std::map<std::pair<std::int32_t, std::int32_t>, formula::Value> linkedValues;
  // The values the file stored for formulas whose text may call a function the host does not
  // know: the cells of those that do keep them (Calculator::keepStoredResult).
  std::map<std::pair<std::int32_t, std::int32_t>, formula::Value> storedResults;
  // The cells of such formulas for which the file stored no result: those that do call one
  // show #NAME?, and are told.
  std::set<std::pair<std::int32_t, std::int32_t>> withoutStoredResult;
  void storeResult(std::int32_t row, std::int32_t col, const formula::Value& v) {
    if (v.isEmpty()) withoutStoredResult.emplace(row, col);
    else storedResults[{row, col}] = v;
  }
  // A result the file stored that the first reading did not take (an .ods date or time).
  void storeMissedResult(std::int32_t row, std::int32_t col, const formula::Value& v) {
    if (!v.isEmpty() && withoutStoredResult.erase({row, col}) > 0) storedResults[{row, col}] = v;
  }
  // The results the file stored in the cells of array formulas, which they hold should their
  // formula not be read; empty results are not held.
  struct ArrayResult {
    std::int32_t row, col;
    formula::Value value;
  };
  std::vector<ArrayResult> arrayResults;
  void storeArrayResult(std::int32_t row, std::int32_t col, const formula::Value& v) {
    if (!v.isEmpty()) arrayResults.push_back({row, col, v});
  }
  // The sheet's protection, set once its cells are built; its window's gridlines.
  bool protectedSheet = false;
  void hideGridlines() { ws_.setDisplayGridlines(false); }
  NamedExpressions names_;
  FormulaImport formula_{*this};
  ArrayImport array_{*this};
  TableImport table_{*this};
  SheetProperties properties_{*this};
  // A formula cell read, held in few bytes until the formulas are built: its text, and a
  // result other than a number or an empty text, are kept beside it (a share's later cells
  // have no text of their own). A million of them are gathered without moving them as they
  // grow.
  static constexpr std::uint32_t kNone32 = static_cast<std::uint32_t>(-1);
  enum class HeldResult : std::uint8_t { Empty, Number, EmptyText, Other };
  struct HeldFormula {
    std::int32_t row = 0, col = 0;
    std::uint32_t text = kNone32;         // in formulaTexts_
    std::uint32_t otherResult = kNone32;  // in otherResults_
    std::size_t shared = static_cast<std::size_t>(-1);
    double number = 0;
    ss::formula_grammar_t grammar = ss::formula_grammar_t::xlsx;
    HeldResult result = HeldResult::Empty;
  };
  void holdFormula(PendingFormula f);
  // What the file stored for held formula `f`.
  formula::Value storedResult(const HeldFormula& f) const;
  std::deque<HeldFormula> formulas_;
  std::deque<std::string> formulaTexts_;
  std::deque<formula::Value> otherResults_;
  std::vector<PendingArray> arrays_;
  // The first cells of array formulas read after a cell formula of their own was held there
  // (.ods): that formula is left out.
  std::set<std::pair<std::int32_t, std::int32_t>> arrayCorners;
  // Per column, the one-cell array formula last read there: its index in arrays_, its text
  // and what its text says: the next one down that follows it joins it instead of being held
  // apart, and says the same.
  struct LastArrayCell {
    std::size_t index = 0;
    std::string text;
    std::vector<RowSpan> spans, nextSpans;  // the rows of its text's references, and of the next's
    bool spansRead = false;                 // whether its text's references could be told
    bool unknown = false, notRead = false;
  };
  std::unordered_map<std::int32_t, LastArrayCell> lastArrayCell_;
  std::vector<FormatSpan> formats_;
  // The span each column's last formatted cell went into (kNoSpan: none yet).
  static constexpr std::size_t kNoSpan = static_cast<std::size_t>(-1);
  std::vector<std::size_t> columnSpan_;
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
  explicit ReferenceResolver(WorkbookImport& f) : f_(f) {}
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
  WorkbookImport& f_;
};

class WorkbookImport final : public iface::import_factory {
 public:
  WorkbookImport(sheet::Workbook& book, WorkbookParts* parts, FileFormat format,
                 std::vector<FormulaResult>* results)
      : book_(book), parts_(parts), format_(format), results_(results),
        names_(*this, std::nullopt) {}

  void addResult(const sheet::Worksheet& ws, std::int32_t row, std::int32_t col,
                 formula::Value v) {
    if (results_) results_->push_back({ws.name(), row, col, std::move(v)});
  }
  // Replaces the stored result of the formula at the cell, or adds it.
  void setResult(const sheet::Worksheet& ws, std::int32_t row, std::int32_t col, formula::Value v);
  // The sheets in the order they were appended.
  const std::vector<std::unique_ptr<SheetImport>>& sheets() const { return sheets_; }
  // A number format (when not empty) and text wrapping an .ods file gives the cells of `area`
  // of sheet `sheet`, which liborcus does not read: laid over the formats when they are built.
  struct FormatOverride {
    std::size_t sheet;
    formula::Area area;
    std::string numberFormat;
    bool wrapText = false;
  };
  void overrideFormat(FormatOverride o) { overrides_.push_back(std::move(o)); }

  iface::import_global_settings* get_global_settings() override { return &settings_; }
  iface::import_shared_strings* get_shared_strings() override { return &strings_; }
  NamedExpressions* get_named_expression() override { return &names_; }
  iface::import_styles* get_styles() override { return &styles_; }
  Styles& styles() { return styles_; }
  iface::import_reference_resolver* get_reference_resolver(ss::formula_ref_context_t) override {
    return &resolver_;
  }
  // The index of the sheet named `name`, or -1.
  ss::sheet_t sheetIndex(std::string_view name) const {
    name = shortNameOf(name);
    for (std::size_t i = 0; i < sheets_.size(); ++i)
      if (sheet::sameName(sheets_[i]->ws_.name(), name)) return static_cast<ss::sheet_t>(i);
    return -1;
  }

  iface::import_sheet* append_sheet(ss::sheet_t index, std::string_view name) override {
    std::string n(name);
    if (format_ == FileFormat::Ods) {
      auto taken = [&](std::string_view other) {
        for (const auto& s : sheets_)
          if (sheet::sameName(s->ws_.name(), other)) return true;
        return false;
      };
      n = sheetNames_.take(n, sheets_.size() + 1, FileSheetNames::Mend::TooLong, taken, parts_ ? &parts_->notKept : nullptr);
    }
    if (!sheet::isValidSheetName(n))
      throw IoError(LocalText{"文件中有名为“" + n + "”的工作表，这不是有效的工作表名称。",
                              "The file has a sheet named \"" + n + "\", which is not a valid sheet name."});
    for (const auto& s : sheets_)
      if (sheet::sameName(s->ws_.name(), n))
        throw IoError(LocalText{"文件中有两个名为“" + n + "”的工作表。", "The file has two sheets named \"" + n + "\"."});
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
    name = shortNameOf(name);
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
  sheet::Workbook& workbook() const { return book_; }
  void addName(PendingName n) { pendingNames_.push_back(std::move(n)); }
  // A sheet's print area from its own setting, which takes the place of a name the file
  // defines for it (Calc writes both).
  void setPrintArea(PendingName n) {
    std::erase_if(pendingNames_, [&](const PendingName& p) { return p.scope == n.scope && p.name == n.name; });
    pendingNames_.push_back(std::move(n));
  }
  // The cells of the file counted, and the cells stored, on every sheet so far.
  std::uint64_t cellsInAll = 0, heldInAll = 0;
  // A dynamic array formula begins at `cell` ("'My Data'!K2"): it is kept as an array formula
  // over the cells it filled, which the file says.
  void dynamicArrayAt(std::string cell) {
    if (dynamicArrays_++ == 0) firstDynamicArray_ = std::move(cell);
  }
  // A text of the file that held bytes that are not UTF-8, read with U+FFFD in place of each
  // bad sequence: that of a cell of `ws` (its value or formula), or of another `place` (a
  // sheet's name). The first three of each are named in what the file does not keep.
  void mendedCell(const sheet::Worksheet& ws, std::int32_t row, std::int32_t col);
  void mendedPlace(LocalText place);
  // A1 formula text of the file naming its renamed sheets by their names here.
  std::string withShortNames(std::string text) const { return sheetNames_.inFormula(std::move(text)); }
  // A merged range of `ws` that overlaps one read before it, which is left out.
  void overlappingMerge(const sheet::Worksheet& ws, const Area& area);

 private:
  std::string formulaText(const std::string& text, ss::formula_grammar_t grammar) const {
    if (grammar == ss::formula_grammar_t::ods || format_ == FileFormat::Ods)
      return sheetNames_.inFormula(odsFormulaToA1(text));
    return text;
  }
  std::string_view shortNameOf(std::string_view name) const { return sheetNames_.here(name); }
  // build()'s steps: the cells' formats, the names, each sheet's formulas and the results the
  // file stored for those the host does not compute.
  struct FormulaNotes;
  void buildFormats();
  void keepOwnLooks(sheet::Worksheet& ws) const;
  void buildNames();
  std::string keptName(const std::string& name, formula::SheetId scope,
                       std::unordered_map<std::string, int>& nextNumber) const;
  formula::FormulaPtr parseCellFormula(SheetImport& s, const std::string& text, ss::formula_grammar_t grammar,
                                       std::int32_t row, std::int32_t col, std::string& unread);
  void buildFormulas(SheetImport& s, FormulaNotes& notes);
  void keepStoredResults(SheetImport& s, FormulaNotes& notes);

  std::string nameText(const PendingName& n) const {
    if (format_ != FileFormat::Ods) return n.text;
    if (n.isRange) return sheetNames_.inFormula(odsFormulaToA1("[" + n.text + "]"));
    return sheetNames_.inFormula(odsFormulaToA1(n.text));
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
  std::size_t dynamicArrays_ = 0;
  std::string firstDynamicArray_;
  std::vector<std::string> mendedCells_;
  std::size_t mendedCellCount_ = 0;
  std::vector<LocalText> mendedPlaces_;
  std::size_t overlappingMerges_ = 0;
  std::string firstOverlappingMerge_;
  std::vector<FormatOverride> overrides_;
  FileSheetNames sheetNames_;  // the sheets of an .ods file whose names were too long
  std::map<std::tuple<std::string, std::int32_t, std::int32_t>, std::size_t> resultIndex_;
};

class Package;

// A merged area as the notes name it ("Data!A1:C5"), and the note of `count` merged areas left
// out because each overlaps one read before it, the first of them `first`.
std::string mergeText(const sheet::Worksheet& ws, const Area& area);
LocalText overlappingMergesNote(std::size_t count, const std::string& first);

// Reads the workbook, shared texts, styles and sheets of an .xlsx package into `book`.
// Throws IoError naming the part at fault.
void readXlsx(const Package& package, WorkbookImport& book);

}  // namespace platform::io::detail
