#include "platform/io/workbook_import.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

#include "platform/formula/address.h"
#include "platform/formula/ast.h"
#include "platform/formula/formula.h"
#include "platform/formula/function.h"
#include "platform/formula/number_format.h"
#include "platform/formula/number_text.h"
#include "platform/io/io_error.h"
#include "platform/io/open_budget.h"
#include "platform/io/readers.h"
#include "platform/io/text_encoding.h"
#include "platform/io/xlsx_detail.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io::detail {

using formula::Area;
using sheet::CellFormat;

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

// The codes of the built-in number formats an xlsx file names only by id: those the file
// format lists, the currency and accounting formats (5-8, 41-44) as the programs that write
// them by id alone (openpyxl) mean them, and the East Asian dates and times (27-36, 50-58)
// in their Simplified Chinese forms.
std::string builtinNumberFormat(std::size_t id) {
  switch (id) {
    case 0: return "General";
    case 1: return "0";
    case 2: return "0.00";
    case 3: return "#,##0";
    case 4: return "#,##0.00";
    case 5: return "\"$\"#,##0_);(\"$\"#,##0)";
    case 6: return "\"$\"#,##0_);[Red](\"$\"#,##0)";
    case 7: return "\"$\"#,##0.00_);(\"$\"#,##0.00)";
    case 8: return "\"$\"#,##0.00_);[Red](\"$\"#,##0.00)";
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
    case 27: case 36: case 50: case 52: case 57: return "yyyy\"年\"m\"月\"";
    case 28: case 29: case 51: case 53: case 54: case 58: return "m\"月\"d\"日\"";
    case 30: return "m-d-yy";
    case 31: return "yyyy\"年\"m\"月\"d\"日\"";
    case 32: return "h\"时\"mm\"分\"";
    case 33: return "h\"时\"mm\"分\"ss\"秒\"";
    case 34: case 55: return "上午/下午h\"时\"mm\"分\"";
    case 35: case 56: return "上午/下午h\"时\"mm\"分\"ss\"秒\"";
    case 37: return "#,##0 ;(#,##0)";
    case 38: return "#,##0 ;[Red](#,##0)";
    case 39: return "#,##0.00;(#,##0.00)";
    case 40: return "#,##0.00;[Red](#,##0.00)";
    case 41: return "_(* #,##0_);_(* \\(#,##0\\);_(* \"-\"_);_(@_)";
    case 42: return "_(\"$\"* #,##0_);_(\"$\"* \\(#,##0\\);_(\"$\"* \"-\"_);_(@_)";
    case 43: return "_(* #,##0.00_);_(* \\(#,##0.00\\);_(* \"-\"??_);_(@_)";
    case 44: return "_(\"$\"* #,##0.00_);_(\"$\"* \\(#,##0.00\\);_(\"$\"* \"-\"??_);_(@_)";
    case 45: return "mm:ss";
    case 46: return "[h]:mm:ss";
    case 47: return "mmss.0";
    case 48: return "##0.0E+0";
    case 49: return "@";
    default: return "General";
  }
}

std::optional<formula::Value> fileNumber(std::string_view text) {
  if (auto v = formula::parseDecimal(text, formula::BeyondRange::Largest)) return formula::Value(*v);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  if (text.starts_with("-") || text.starts_with("+")) text.remove_prefix(1);
  auto is = [&](std::string_view word) {
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(),
                      [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
  };
  if (is("INF") || is("NAN")) return formula::Value(formula::ErrorCode::Num);
  // A number past any double ("1e400") is no value a cell holds, as an infinity is none.
  const bool numeral = !text.empty() && text.find_first_not_of("0123456789.eE+-") == std::string_view::npos;
  if (numeral && std::isinf(formula::leadingDecimal(text))) return formula::Value(formula::ErrorCode::Num);
  return std::nullopt;
}

std::optional<double> fileDate(std::string_view text) {
  auto whole = [](std::string_view digits) -> long {
    long n = 0;
    if (digits.empty()) return -1;
    for (char c : digits) {
      if (c < '0' || c > '9') return -1;
      n = n * 10 + (c - '0');
    }
    return n;
  };
  double serial = 0;
  std::string_view time = text;
  if (text.size() >= 10 && text[4] == '-' && text[7] == '-') {
    long y = whole(text.substr(0, 4)), m = whole(text.substr(5, 2)), d = whole(text.substr(8, 2));
    // A date before 1900 (other programs keep such dates) counts back from 1900-01-01 as the
    // host's serials of January and February 1900 do: 1899-12-31 is 0, then negative serials.
    // It is the date 400·k years later, less the 146,097 days of each 400 years and the host's
    // 29 February 1900 the later date counts.
    const long cycles = y >= 1 && y < 1900 && m >= 1 && m <= 12 && d >= 1 && d <= 31 ? (2300 - y) / 400 : 0;
    auto date = y < 0 || m < 0 || d < 0 ? std::nullopt
                                         : formula::dateSerial(static_cast<int>(y + 400 * cycles), static_cast<int>(m),
                                                               static_cast<int>(d));
    if (!date) return std::nullopt;
    if (cycles > 0) *date -= 146097.0 * static_cast<double>(cycles) + 1;
    serial = *date;
    time = text.substr(10);
    if (time.empty()) return serial;
    if (time.front() != 'T') return std::nullopt;
    time.remove_prefix(1);
  }
  if (time.ends_with("Z")) time.remove_suffix(1);
  if (time.size() < 5 || time[2] != ':') return std::nullopt;
  long h = whole(time.substr(0, 2)), mi = whole(time.substr(3, 2));
  double sec = 0;
  if (time.size() > 5) {
    if (time[5] != ':') return std::nullopt;
    auto s = formula::parseDecimal(time.substr(6));
    if (!s) return std::nullopt;
    sec = *s;
  }
  if (h < 0 || h > 24 || mi < 0 || mi > 59 || sec < 0 || sec >= 61) return std::nullopt;
  return serial + (h * 3600 + mi * 60 + sec) / 86400.0;
}

double inDateSystem(double serial, formula::DateSystem system) {
  // The 1904 system has no 29 February 1900: the days before it are a day further back.
  if (system == formula::DateSystem::D1904 && serial < 60) serial += 1;
  return serial - formula::dateOffset(system);
}

std::optional<double> fileDuration(std::string_view text) {
  bool negative = text.starts_with("-");
  if (negative) text.remove_prefix(1);
  if (!text.starts_with("P")) return std::nullopt;
  text.remove_prefix(1);
  double seconds = 0;
  bool inTime = false, any = false;
  while (!text.empty()) {
    if (text.front() == 'T') {
      inTime = true;
      text.remove_prefix(1);
      continue;
    }
    std::size_t unit = text.find_first_not_of("0123456789.");
    if (unit == 0 || unit == std::string_view::npos) return std::nullopt;
    auto n = formula::parseDecimal(text.substr(0, unit));
    if (!n) return std::nullopt;
    const char u = text[unit];
    const double scale = !inTime && u == 'D' ? 86400 : inTime && u == 'H' ? 3600
                         : inTime && u == 'M' ? 60 : inTime && u == 'S' ? 1 : 0;
    if (scale == 0) return std::nullopt;  // years and months have no fixed length
    seconds += *n * scale;
    any = true;
    text.remove_prefix(unit + 1);
  }
  if (!any) return std::nullopt;
  return (negative ? -seconds : seconds) / 86400.0;
}

namespace {

// How the scan for unknown functions reads a character of formula text: the first of a name,
// one within it, or one the scan stops at (a quote, a bracket, an opening parenthesis). ASCII
// alone, as the classic locale classifies it.
enum : unsigned char { kNameStart = 1, kNamePart = 2, kScanStop = 4 };
constexpr std::array<unsigned char, 256> kFormulaChars = [] {
  std::array<unsigned char, 256> t{};
  for (int c = 0; c < 256; ++c) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (letter || c == '_' || c == '\\') t[c] = kNameStart | kNamePart;
    if ((c >= '0' && c <= '9') || c == '.' || c == '?') t[c] = kNamePart;
  }
  for (char c : {'"', '\'', '[', '('}) t[static_cast<unsigned char>(c)] = kScanStop;
  return t;
}();
unsigned char formulaChar(char c) { return kFormulaChars[static_cast<unsigned char>(c)]; }

// Whether `name` names a function of the host. The names found last are remembered: the
// formulas of a sheet call the same few, and a function once known stays known.
bool knownFunction(std::string_view name) {
  thread_local std::array<std::string, 8> found;
  thread_local std::size_t next = 0;
  for (const std::string& f : found)
    if (f == name) return true;
  if (!formula::findFunction(name)) return false;
  found[next++ % found.size()].assign(name);
  return true;
}

}  // namespace

bool mayCallUnknownFunction(std::string_view text) {
  // A name counts only before "(": the scan goes from one quote, bracket or parenthesis to
  // the next, passing over quoted and bracketed pieces, and reads the name back from a "(".
  for (std::size_t i = 0; i < text.size(); ++i) {
    while (i < text.size() && !(formulaChar(text[i]) & kScanStop)) ++i;
    if (i == text.size()) break;
    const char c = text[i];
    if (c != '(') {
      const std::size_t close = text.find(c == '[' ? ']' : c, i + 1);
      if (close == std::string_view::npos) return false;
      i = close;  // a doubled quote opens the next piece at once
      continue;
    }
    // The name is the run of a name's characters before "(", when the run begins as a name
    // does (a run from a digit is a number's tail, no name).
    std::size_t from = i;
    while (from > 0 && (formulaChar(text[from - 1]) & kNamePart)) --from;
    if (from == i || !(formulaChar(text[from]) & kNameStart)) continue;
    std::string_view name = text.substr(from, i - from);
    for (std::string_view prefix : {std::string_view("COM.MICROSOFT."), std::string_view("LEGACY.")})
      if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
    if (!knownFunction(name)) return true;
  }
  return false;
}

// Why a formula of the file is not read, in words for a formula nobody typed: its text, cut
// short, where the host's own message speaks of typing.
std::string unreadFormula(std::string_view text, const formula::FormulaError& e) {
  if (std::string_view(e.what()) != formula::kFormulaErrorMessage) return e.what();
  constexpr std::size_t kShown = 80;
  std::string shown(text.substr(0, kShown));
  // Cut where a character begins.
  while (shown.size() < text.size() && !shown.empty() && (static_cast<unsigned char>(text[shown.size()]) & 0xC0) == 0x80)
    shown.pop_back();
  return "\"" + shown + (shown.size() < text.size() ? "...\"" : "\"") + " is no formula the program reads";
}

bool linksOutside(std::string_view text) {
  // Only a "|" or a "[" can link: most formulas hold neither.
  if (text.find('|') == std::string_view::npos && text.find('[') == std::string_view::npos) return false;
  bool quoted = false;  // inside a quoted sheet name
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"' && !quoted) {
      const std::size_t close = text.find('"', i + 1);
      if (close == std::string_view::npos) return false;
      i = close;  // a doubled quote opens the next piece at once
    } else if (c == '\'') {
      quoted = !quoted;
    } else if (c == '|' && !quoted) {
      return true;
    } else if (c == '[') {
      std::size_t j = i + 1;
      while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
      if (j > i + 1 && j < text.size() && text[j] == ']') return true;
    }
  }
  return false;
}

// Text the host's formulas may not read: a "[" outside text in quotes, as a reference to a
// table's columns writes it (Tbl[val]). An array formula's results arrive cell by cell, and
// are kept for such a text.
bool mayNotRead(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') {
      const std::size_t close = text.find('"', i + 1);
      if (close == std::string_view::npos) return false;
      i = close;
    } else if (text[i] == '[') {
      return true;
    }
  }
  return false;
}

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
    throw IoError(LocalText{"文件含有地址“" + std::string(address) + "”，它不是单元格地址。",
                            "The file holds the address \"" + std::string(address) + "\", which is not a cell address."});
  long row = std::stol(std::string(address.substr(digits, i - digits)));
  if (row < 1 || row > formula::kMaxRows)
    throw IoError(LocalText{"文件引用了第 " + std::to_string(row) + " 行，超出了工作表的 1048576 行。",
                            "The file refers to row " + std::to_string(row) + ", outside the worksheet's 1048576 rows."});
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
  s_.hold();
  // What the file stored for a formula that may call a function the host does not know is
  // kept until the formulas are read, which tells whether it does.
  const bool unknown = f_.text.empty() ? f_.shared && unknownShares_.count(*f_.shared) : mayCallUnknownFunction(f_.text);
  if (unknown) {
    if (f_.shared) unknownShares_.insert(*f_.shared);
    s_.storeResult(f_.row, f_.col, result_);
  }
  // A formula that refers outside the workbook keeps the value the file stored, which its
  // cell holds should the formula not be read. A share's later cells have no text of their
  // own: they follow their first cell.
  if (f_.grammar == ss::formula_grammar_t::xlsx) {
    const bool linked = f_.text.empty() ? f_.shared && linkedShares_.count(*f_.shared) : linksOutside(f_.text);
    if (linked) {
      if (f_.shared) linkedShares_.insert(*f_.shared);
      s_.linkedValues[{f_.row, f_.col}] = result_;
    }
  }
  f_.result = result_;
  s_.f_.addResult(s_.ws_, f_.row, f_.col, std::move(result_));
  result_ = formula::Value();
  s_.holdFormula(std::move(f_));
  f_ = {};
}

void SheetImport::holdFormula(PendingFormula f) {
  HeldFormula& h = formulas_.emplace_back();
  h.row = f.row;
  h.col = f.col;
  h.grammar = f.grammar;
  if (f.shared) h.shared = *f.shared;
  if (!f.text.empty()) {
    h.text = static_cast<std::uint32_t>(formulaTexts_.size());
    formulaTexts_.push_back(std::move(f.text));
  }
  if (f.result.isEmpty()) {
    h.result = HeldResult::Empty;
  } else if (f.result.type() == formula::ValueType::Number) {
    h.result = HeldResult::Number;
    h.number = f.result.asNumber();
  } else if (f.result.type() == formula::ValueType::Text && f.result.asText().empty()) {
    h.result = HeldResult::EmptyText;
  } else {
    h.result = HeldResult::Other;
    h.otherResult = static_cast<std::uint32_t>(otherResults_.size());
    otherResults_.push_back(std::move(f.result));
  }
}

formula::Value SheetImport::storedResult(const HeldFormula& f) const {
  switch (f.result) {
    case HeldResult::Empty: return {};
    case HeldResult::Number: return f.number;
    case HeldResult::EmptyText: return std::string();
    case HeldResult::Other: return otherResults_[f.otherResult];
  }
  return {};
}

namespace {

formula::Value numberOrNum(double v) {
  return std::isfinite(v) ? formula::Value(v) : formula::Value(formula::ErrorCode::Num);
}

}  // namespace

void FormulaImport::set_result_value(double v) {
  result_ = numberOrNum(v);
}

void ArrayImport::set_result_value(ss::row_t r, ss::col_t c, double v) {
  result(r, c, numberOrNum(v));
}

void ArrayImport::set_formula(ss::formula_grammar_t grammar, std::string_view formula) {
  a_.grammar = grammar;
  // A one-cell array formula of an .xlsx file that is the one above it one row down joins it
  // (commit), and says what it says; its text is only kept to compare the next with.
  follows_ = false;
  if (grammar == ss::formula_grammar_t::xlsx && a_.area.row1 == a_.area.row2 && a_.area.col1 == a_.area.col2) {
    auto last = s_.lastArrayCell_.find(a_.area.col1);
    if (last != s_.lastArrayCell_.end()) {
      SheetImport::LastArrayCell& l = last->second;
      const PendingArray& above = s_.arrays_[l.index];
      follows_ = above.area.col1 == above.area.col2 && above.area.row2 + 1 == a_.area.row1 &&
                 (above.cells || above.area.row1 == above.area.row2) && above.grammar == grammar && l.spansRead &&
                 followsOneRowDown(l.text, l.spans, formula, l.nextSpans);
      if (follows_) {
        l.spans.swap(l.nextSpans);
        l.text.assign(formula);
        unknown_ = l.unknown;
        notRead_ = l.notRead;
        return;
      }
    }
  }
  a_.text = std::string(formula);
  unknown_ = mayCallUnknownFunction(formula);
  notRead_ = grammar == ss::formula_grammar_t::xlsx && (linksOutside(formula) || mayNotRead(formula));
}

// Results arrive by their offset inside the array's range.
void ArrayImport::result(ss::row_t r, ss::col_t c, formula::Value v) {
  if (notRead_) s_.linkedValues[{a_.area.row1 + r, a_.area.col1 + c}] = v;
  if (unknown_) s_.storeResult(a_.area.row1 + r, a_.area.col1 + c, v);
  s_.storeArrayResult(a_.area.row1 + r, a_.area.col1 + c, v);
  s_.f_.addResult(s_.ws_, a_.area.row1 + r, a_.area.col1 + c, std::move(v));
}

void TableImport::commit() {
  formula::RefSpec spec;
  const std::size_t n = formula::scanRefBody(range_, 0, formula::Dialect::A1, {}, spec);
  std::optional<Area> area = n == range_.size() && n > 0 ? spec.resolve({s_.ws_.id(), 0, 0}) : std::nullopt;
  if (t_.name.empty()) t_.name = display_;
  // A table whose cells or columns do not add up is left out: its references do not read.
  if (area && !t_.name.empty() && static_cast<std::int32_t>(t_.columns.size()) == area->cols() &&
      t_.totalsRows >= 0 && t_.headerRows + t_.totalsRows <= area->rows()) {
    t_.area = *area;
    s_.ws_.tables().push_back(std::move(t_));
  }
  t_ = {};
  range_.clear();
  display_.clear();
  column_ = {};
}

void SheetImport::countCells(std::uint64_t n) {
  fileCells += n;
  f_.cellsInAll += n;
  if (fileCells > kMaxSheetCells || f_.cellsInAll > kMaxWorkbookCells)
    checkCellBudget(ws_.name(), fileCells, f_.cellsInAll);
  // A long opening shows that it goes on: the progress hook hears of the cells read as of
  // cells passed (the sheets it may draw are others, whole).
  ws_.parent().application().calculator().cellPassed();
}

void SheetImport::hold() {
  ++held;
  ++f_.heldInAll;
  if (held > kMaxSheetCells || f_.heldInAll > kMaxWorkbookCells) checkCellBudget(ws_.name(), held, f_.heldInAll);
}

void ArrayImport::commit() {
  s_.check(a_.area.row2, a_.area.col2);
  // An array formula's results take a cell each: its area is held to a stated size, and
  // counts among the sheet's cells.
  const std::uint64_t cells = std::uint64_t(a_.area.row2 - a_.area.row1 + 1) * std::uint64_t(a_.area.col2 - a_.area.col1 + 1);
  if (a_.area.row2 < a_.area.row1 || a_.area.col2 < a_.area.col1 || cells > kMaxArrayCells) {
    const std::string over = groupedCount(a_.area.row2 < a_.area.row1 || a_.area.col2 < a_.area.col1 ? 0 : cells),
                      most = groupedCount(kMaxArrayCells);
    throw IoError(LocalText{"工作表“" + s_.ws_.name() + "”含有覆盖 " + over + " 个单元格的数组公式，超过一个数组公式最多可覆盖的 " +
                                most + " 个。",
                            "the sheet \"" + s_.ws_.name() + "\" has an array formula over " + over +
                                " cells, more than the " + most + " an array formula may cover."});
  }
  s_.countCells(cells - 1);  // its first cell was counted as the file's
  // One-cell array formulas down a column, each the one above a row further down (as a
  // writer lays out a formula filled down), are held as one text with the rows they cover.
  if (cells == 1 && a_.grammar == ss::formula_grammar_t::xlsx) {
    SheetImport::LastArrayCell& last = s_.lastArrayCell_[a_.area.col1];
    if (follows_) {
      PendingArray& above = s_.arrays_[last.index];
      above.area.row2 = a_.area.row1;
      above.cells = true;
      a_ = {};
      follows_ = false;
      return;
    }
    last.index = s_.arrays_.size();
    last.text = a_.text;
    last.unknown = unknown_;
    last.notRead = notRead_;
    last.spansRead = rowSpans(last.text, last.spans);
  } else {
    s_.lastArrayCell_.clear();  // what is written later over it stays later
  }
  s_.arrays_.push_back(std::move(a_));
  a_ = {};
}

namespace {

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

}  // namespace

void SheetProperties::set_column_width(ss::col_t col, double width, orcus::length_unit_t unit) {
  setColumnWidths(col, col, width, unit);
}

// Column widths arrive in the file's unit; the model keeps characters of the standard font,
// whose digits are 7 pixels wide with 5 pixels of margin.
void SheetProperties::setColumnWidths(ss::col_t first, ss::col_t last, double width,
                                      orcus::length_unit_t unit) {
  if (!s_.f_.parts() || first < 0 || last < first || last >= formula::kMaxCols) return;
  std::optional<double> points = toPoints(width, unit);
  if (unit != orcus::length_unit_t::xlsx_column_digit && !points) return;
  double pixels = unit == orcus::length_unit_t::xlsx_column_digit ? std::round(width * 7)
                                                                  : *points * 4.0 / 3.0;
  double chars = std::clamp((pixels - 5) / 7, 0.0, sheet::SheetGeometry::kMaxColumnWidth);
  s_.f_.parts()->of(s_.ws_.id()).geometry.setColumnWidth(first, last, chars);
}

void SheetProperties::set_column_hidden(ss::col_t col, bool hidden) {
  if (hidden) setColumnsHidden(col, col);
}

void SheetProperties::setColumnsHidden(ss::col_t first, ss::col_t last) {
  if (!s_.f_.parts() || first < 0 || last < first || last >= formula::kMaxCols) return;
  s_.f_.parts()->of(s_.ws_.id()).geometry.setColumnHidden(first, last, true);
}

void SheetProperties::setOutlineLevel(bool rows, std::int32_t first, std::int32_t last, long level) {
  if (!s_.f_.parts() || first < 0 || last < first || last >= (rows ? formula::kMaxRows : formula::kMaxCols)) return;
  const auto l = static_cast<std::int32_t>(std::clamp(level, 0L, long(sheet::SheetGeometry::kMaxOutlineLevel)));
  sheet::SheetGeometry& g = s_.f_.parts()->of(s_.ws_.id()).geometry;
  if (rows)
    g.setRowOutlineLevel(first, last, l);
  else
    g.setColumnOutlineLevel(first, last, l);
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
  const Area area{s_.ws_.id(), r.first.row, r.first.column, r.last.row, r.last.column};
  sheet::MergeStore& merges = s_.f_.parts()->of(s_.ws_.id()).merges;
  // A merge would take in those it overlaps and hide cells they show: the first stays, and
  // the later one is left out, and told.
  if (area.count() > 1 && !merges.touching(area).empty()) {
    s_.f_.overlappingMerge(s_.ws_, area);
    return;
  }
  merges.merge(area);
}

void SheetImport::set_value(ss::row_t row, ss::col_t col, double value) {
  check(row, col);
  hold();
  // An overflow some writers store as "INF": the host's error for a number out of range.
  if (std::isfinite(value))
    ws_.cellStore().setNumber(row, col, value);
  else
    ws_.cellStore().setError(row, col, formula::ErrorCode::Num);
}

void SheetImport::set_auto(ss::row_t row, ss::col_t col, std::string_view s) {
  check(row, col);
  hold();
  if (auto n = formula::parseNumberText(s)) {
    ws_.cellStore().setNumber(row, col, *n);
  } else if (!s.empty()) {
    ws_.cellStore().setText(row, col, std::string(s));
  }
}

void SheetImport::set_string(ss::row_t row, ss::col_t col, ss::string_id_t sindex) {
  check(row, col);
  hold();
  const std::string* s = f_.strings().at(sindex);
  if (s == nullptr) throw IoError(LocalText{"文件引用了其中没有的文本。", "The file refers to a text that it does not hold."});
  ws_.cellStore().setText(row, col, *s);
  if (const std::vector<sheet::TextRun>* runs = f_.strings().runsAt(sindex)) ws_.richText().set(row, col, *runs);
}

void WorkbookImport::setResult(const sheet::Worksheet& ws, std::int32_t row, std::int32_t col,
                               formula::Value v) {
  if (!results_) return;
  if (resultIndex_.empty())
    for (std::size_t i = 0; i < results_->size(); ++i) {
      const FormulaResult& r = (*results_)[i];
      resultIndex_.emplace(std::tuple(r.sheet, r.row, r.col), i);
    }
  auto it = resultIndex_.find({ws.name(), row, col});
  if (it != resultIndex_.end()) {
    (*results_)[it->second].value = std::move(v);
  } else {
    resultIndex_.emplace(std::tuple(ws.name(), row, col), results_->size());
    results_->push_back({ws.name(), row, col, std::move(v)});
  }
}

namespace {

struct PlacedFormula {
  std::int32_t col, row;
  formula::FormulaPtr formula;
};

// Stores the formulas a sheet's file gave, each column's unbroken stretches as one write: the
// cells of a shared formula come back as one block, and the sheet hears of each stretch once.
// A cell the file gives twice keeps its last formula.
void writeFormulas(sheet::Worksheet& ws, std::vector<PlacedFormula> cells) {
  std::stable_sort(cells.begin(), cells.end(), [](const PlacedFormula& a, const PlacedFormula& b) {
    return a.col != b.col ? a.col < b.col : a.row < b.row;
  });
  std::size_t kept = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (kept > 0 && cells[kept - 1].col == cells[i].col && cells[kept - 1].row == cells[i].row) --kept;
    if (kept != i) cells[kept] = std::move(cells[i]);
    ++kept;
  }
  cells.resize(kept);
  for (std::size_t i = 0; i < cells.size();) {
    std::size_t end = i + 1;
    while (end < cells.size() && cells[end].col == cells[i].col && cells[end].row == cells[end - 1].row + 1) ++end;
    const Area stretch{ws.id(), cells[i].row, cells[i].col, cells[end - 1].row, cells[i].col};
    ws.writeCells(stretch, [&, first = i](std::int32_t row, std::int32_t) {
      sheet::Worksheet::CellInput in;
      in.kind = sheet::Worksheet::CellInput::Kind::Formula;
      in.formula = cells[first + static_cast<std::size_t>(row - stretch.row1)].formula;
      return in;
    });
    i = end;
  }
}

// Per column, the last formula placed and how many cells above it hold the same: a cell that
// reads as the one above joins it, and one below a lone cell may make a group with it
// (formula::groupWith), so the cells of a group hold one formula from here on.
class FormulaRuns {
 public:
  explicit FormulaRuns(std::size_t cells) { placed_.reserve(cells); }

  void place(std::int32_t col, std::int32_t row, formula::FormulaPtr p) {
    ColumnRun& run = runs_[col];
    if (run.cells > 0) {
      PlacedFormula& above = placed_[run.last];
      if (above.row == row - 1) {
        if (formula::sameInRow(*above.formula, *p, row)) {
          p = above.formula;
        } else if (run.cells == 1) {
          if (formula::FormulaPtr g = formula::groupWith(above.formula, above.row, *p, row)) p = above.formula = g;
        }
      }
      run.cells = above.row == row - 1 && p == above.formula ? run.cells + 1 : 1;
    } else {
      run.cells = 1;
    }
    run.last = placed_.size();
    placed_.push_back({col, row, std::move(p)});
  }

  std::vector<PlacedFormula> take() { return std::move(placed_); }

 private:
  struct ColumnRun {
    std::size_t last = 0;
    std::int32_t cells = 0;
  };
  std::vector<PlacedFormula> placed_;
  std::unordered_map<std::int32_t, ColumnRun> runs_;
};

}  // namespace

// What the sheets' formulas leave the file's reader to tell: the functions the host does not
// compute whose cells keep what the file stored, and the cells whose formulas refer outside
// the workbook and hold the values the file stored (the first three named).
struct WorkbookImport::FormulaNotes {
  std::vector<std::string> notComputed;
  std::vector<std::string> withoutResult;  // not computed, in cells the file stored no result for
  std::vector<std::string> linkedCells;
  std::size_t linkedCount = 0;

  // Formulas the program cannot read: their cells (the first three), and why the first is not.
  std::vector<std::string> unreadCells;
  std::size_t unreadCount = 0;
  std::string firstUnread;

  // Cell (row, col) of `s` holds the value the file stored for its formula (`stored`, else
  // as kept in linkedValues), which refers outside the workbook (`unread` empty) or cannot be
  // read for `unread`.
  void holdValue(SheetImport& s, std::int32_t row, std::int32_t col, const std::string& unread = {},
                 const formula::Value* stored = nullptr) {
    auto it = s.linkedValues.find({row, col});
    if (stored && !stored->isEmpty()) s.ws_.setCellValue(row, col, *stored);
    else if (it != s.linkedValues.end() && !it->second.isEmpty()) s.ws_.setCellValue(row, col, it->second);
    const std::string cell = formula::sheetPrefix({}, s.ws_.name()) + formula::columnLetters(col) + std::to_string(row + 1);
    if (!unread.empty()) {
      if (unreadCount++ == 0) firstUnread = unread;
      if (unreadCells.size() < 3) unreadCells.push_back(cell);
    } else if (linkedCount++ < 3) {
      linkedCells.push_back(cell);
    }
  }
};

namespace {

// "A1, B2, C3 and 4 more".
std::string cellList(const std::vector<std::string>& cells, std::size_t count, bool chinese) {
  std::string out;
  for (const std::string& c : cells) out += (out.empty() ? "" : chinese ? "、" : ", ") + c;
  if (count > cells.size())
    out += chinese ? "等另外 " + std::to_string(count - cells.size()) + " 个" : " and " + std::to_string(count - cells.size()) + " more";
  return out;
}

}  // namespace

void WorkbookImport::build() {
  // The Normal style's font: what the file's cells without a format of their own show.
  if (format_ == FileFormat::Xlsx)
    if (std::optional<CellFormat> normal = styles_.format(0)) book_.setNormalFont(normal->font);
  buildFormats();
  for (auto& s : sheets_) keepOwnLooks(s->ws_);
  // Names before formulas, so that formulas find them.
  buildNames();
  FormulaNotes notes;
  {
    // The formulas arrive out of date and are computed once the file is read: they register
    // what they read once all are written, each unit once.
    struct Loading {
      sheet::Calculator& calc;
      std::vector<formula::SheetId> sheets;
      ~Loading() { calc.endLoading(sheets); }
    } loading{book_.application().calculator(), {}};
    for (auto& s : sheets_) loading.sheets.push_back(s->ws_.id());
    loading.calc.beginLoading();
    for (auto& s : sheets_) {
      buildFormulas(*s, notes);
      keepStoredResults(*s, notes);
      if (s->protectedSheet) s->ws_.protect();
    }
  }
  if (parts_) {
    parts_->notComputed = std::move(notes.notComputed);
    parts_->notComputedWithoutResult = std::move(notes.withoutResult);
  }
  if (dynamicArrays_ > 0 && parts_)
    parts_->notKept.push_back(
        {(dynamicArrays_ == 1 ? "位于 " + firstDynamicArray_ + " 的动态数组公式"
                              : groupedCount(dynamicArrays_) + " 个动态数组公式（第一个在 " + firstDynamicArray_ + "）") +
             "：保留为数组公式，只覆盖文件保存时其结果所占的单元格",
         dynamicArrays_ == 1 ? "the dynamic array formula at " + firstDynamicArray_ +
                                   ": kept as an array formula over the cells its results filled when the file was saved"
                             : groupedCount(dynamicArrays_) + " dynamic array formulas, the first at " + firstDynamicArray_ +
                                   ": kept as array formulas over the cells their results filled when the file was saved"});
  if (overlappingMerges_ > 0 && parts_) parts_->notKept.push_back(overlappingMergesNote(overlappingMerges_, firstOverlappingMerge_));
  if ((mendedCellCount_ > 0 || !mendedPlaces_.empty()) && parts_) {
    LocalText where;
    if (mendedCellCount_ > 0)
      where = {"单元格 " + cellList(mendedCells_, mendedCellCount_, true),
               (mendedCellCount_ == 1 ? "the cell " : "the cells ") + cellList(mendedCells_, mendedCellCount_, false)};
    for (std::size_t i = 0; i < mendedPlaces_.size() && i < 3; ++i) {
      where.zh += (where.zh.empty() ? "" : "、") + mendedPlaces_[i].zh;
      where.en += (where.en.empty() ? "" : i + 1 == mendedPlaces_.size() || i == 2 ? " and " : ", ") + mendedPlaces_[i].en;
    }
    if (mendedPlaces_.size() > 3) {
      where.zh += "等";
      where.en += " and more";
    }
    parts_->notKept.push_back({"不是 UTF-8 的字节（" + where.zh + "）：每个错误序列读作 U+FFFD（\xEF\xBF\xBD）",
                               "bytes that are not UTF-8 (" + where.en +
                                   "): each bad sequence read as U+FFFD (\xEF\xBF\xBD)"});
  }
  if (notes.linkedCount > 0 && parts_)
    parts_->notKept.push_back(
        {"引用其他工作簿或程序的公式，未被读取：其单元格（" + cellList(notes.linkedCells, notes.linkedCount, true) +
             "）保留文件存储的值",
         "formulas that refer to other workbooks or programs, which are not read: their cells (" +
             cellList(notes.linkedCells, notes.linkedCount, false) + ") hold the values the file stored"});
  if (notes.unreadCount > 0 && parts_)
    parts_->notKept.push_back(
        {"程序无法读取的公式（" + notes.firstUnread + "）：其单元格（" + cellList(notes.unreadCells, notes.unreadCount, true) +
             "）保留文件存储的值",
         "formulas the program cannot read (" + notes.firstUnread + "): their cells (" +
             cellList(notes.unreadCells, notes.unreadCount, false) + ") hold the values the file stored"});
}

void WorkbookImport::mendedCell(const sheet::Worksheet& ws, std::int32_t row, std::int32_t col) {
  if (mendedCellCount_++ < 3)
    mendedCells_.push_back(formula::sheetPrefix({}, ws.name()) + formula::columnLetters(col) + std::to_string(row + 1));
}

void WorkbookImport::overlappingMerge(const sheet::Worksheet& ws, const Area& area) {
  if (overlappingMerges_++ == 0) firstOverlappingMerge_ = mergeText(ws, area);
}

std::string mergeText(const sheet::Worksheet& ws, const Area& area) {
  return formula::sheetPrefix({}, ws.name()) + formula::columnLetters(area.col1) + std::to_string(area.row1 + 1) + ":" +
         formula::columnLetters(area.col2) + std::to_string(area.row2 + 1);
}

LocalText overlappingMergesNote(std::size_t count, const std::string& first) {
  return {(count == 1 ? "与之前的合并单元格重叠的合并区域 " + first
                      : groupedCount(count) + " 个与之前的合并单元格重叠的合并区域（第一个为 " + first + "）") +
              "：未合并，其单元格照常显示",
          (count == 1 ? "the merged range " + first + ", which overlaps one before it"
                      : groupedCount(count) + " merged ranges overlapping ones before them, the first " + first) +
              ": left unmerged, their cells shown as they are"};
}

void WorkbookImport::mendedPlace(LocalText place) {
  if (std::find(mendedPlaces_.begin(), mendedPlaces_.end(), place) == mendedPlaces_.end())
    mendedPlaces_.push_back(std::move(place));
}

// Formats: one modify per distinct rectangle, cells of one xf merged down each column.
// A file writes every property of each run's font (its typeface and size too), also of the
// stretches in the cell's own font: a run keeps what differs from its cell's font, and a run
// that differs in nothing is none.
void WorkbookImport::keepOwnLooks(sheet::Worksheet& ws) const {
  std::vector<std::pair<sheet::RichTextStore::Key, std::vector<sheet::TextRun>>> changed;
  for (const auto& [at, runs] : ws.richText().all()) {
    const sheet::Font& cell = fileFont(ws.formats().at(at.first, at.second), book_.normalFont());
    std::vector<sheet::TextRun> own;
    for (sheet::TextRun run : runs) {
      sheet::CharacterFont& f = run.font;
      if (f.name && sheet::sameName(*f.name, cell.name)) f.name.reset();
      if (f.size == cell.size) f.size.reset();
      if (f.underline == cell.underline) f.underline.reset();
      if (f.strikethrough == cell.strikethrough) f.strikethrough.reset();
      if (!f.plain()) own.push_back(std::move(run));
    }
    if (own != runs) changed.emplace_back(at, std::move(own));
  }
  for (auto& [at, runs] : changed) {
    if (runs.empty()) ws.richText().remove(at.first, at.second);
    else ws.richText().set(at.first, at.second, std::move(runs));
  }
}

void WorkbookImport::buildFormats() {
  std::string gradientAt, standardAt;  // the first cell of each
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
      if (it == cache.end()) {
        it = cache.emplace(m.xf, styles_.format(m.xf)).first;
        // What the model holds otherwise than the file: a gradient fill, and the host's
        // standard font set on cells of a file whose Normal style has another, which are the
        // Normal style's cells in the model.
        const bool gradient = gradientAt.empty() && styles_.gradientAt(m.xf);
        const bool standard = standardAt.empty() && it->second && *it->second == CellFormat() &&
                              !(book_.normalFont() == sheet::Font());
        if (gradient || standard) {
          const std::string at = formula::sheetPrefix({}, s->ws_.name()) + formula::columnLetters(m.col1) +
                                 std::to_string(m.row1 + 1);
          (gradient ? gradientAt : standardAt) = at;
          if (gradient && standard) standardAt = at;
        }
      }
      if (!it->second) continue;
      const CellFormat& f = *it->second;
      s->ws_.formats().modify(Area{s->ws_.id(), m.row1, m.col1, m.row2, m.col2},
                              [&](CellFormat& c) { c = f; });
    }
  }
  for (const FormatOverride& o : overrides_) {
    if (o.sheet >= sheets_.size()) continue;
    sheet::Worksheet& ws = sheets_[o.sheet]->ws_;
    ws.formats().modify(Area{ws.id(), o.area.row1, o.area.col1, o.area.row2, o.area.col2}, [&](CellFormat& c) {
      if (!o.numberFormat.empty()) c.numberFormat = o.numberFormat;
      if (o.wrapText) c.alignment.wrapText = true;
    });
  }
  if (parts_ && !gradientAt.empty())
    parts_->notKept.push_back({"单元格的渐变填充（第一个在 " + gradientAt + "），读取时不带填充",
                               "gradient fills of cells (the first in " + gradientAt + "), which are read without a fill"});
  if (parts_ && !standardAt.empty()) {
    const sheet::Font& normal = book_.normalFont();
    const std::string font = normal.name + " " + formula::shortestNumberText(normal.size);
    parts_->notKept.push_back({"字体为 Arial 10 的单元格（第一个在 " + standardAt + "），保存时改用“常规”样式的 " + font,
                               "cells in the font Arial 10 (the first in " + standardAt +
                                   "), which a save gives the Normal style's " + font});
  }
}

// `name` where a workbook of scope `scope` may define it, else a valid name of its own: what
// may not stand in a name becomes "_", one that reads as an address gains a "_" in front,
// and one already defined a number after it. `nextNumber` holds the number each such name
// tries next, so that many names made alike are numbered at once.
std::string WorkbookImport::keptName(const std::string& name, formula::SheetId scope,
                                     std::unordered_map<std::string, int>& nextNumber) const {
  const sheet::NameTable& names = book_.nameTable();
  if (sheet::isValidName(name) && !names.find(scope, name)) return name;
  std::string base;
  for (unsigned char c : name)
    base += std::isalnum(c) || c == '_' || c == '.' || c == '\\' || c >= 0x80 ? char(c) : '_';
  if (!sheet::isValidName(base)) base = "_" + base;
  std::string kept = base;
  if (!sheet::isValidName(kept) || names.find(scope, kept)) {
    int& k = nextNumber.try_emplace(std::to_string(scope) + ":" + sheet::upperCase(base), 2).first->second;
    for (;; ++k) {
      kept = base + "_" + std::to_string(k);
      if (sheet::isValidName(kept) && !names.find(scope, kept)) break;
    }
    ++k;
  }
  return kept;
}

namespace {

// The names of a file told one by one up to a few of each kind, the rest counted in one line:
// a file of a hundred thousand such names says so in a few lines.
class NameNotes {
 public:
  enum Kind : std::size_t { kInvalid, kRepeated, kOutside, kKinds };
  static constexpr std::size_t kTold = 3;

  // Whether a name of `kind` is told on a line of its own.
  bool tellsNext(std::size_t kind) { return ++counts_[kind] <= kTold; }

  // The line of those not told, for each kind that had more.
  void finish(std::vector<LocalText>& notKept) const {
    static const LocalText kWhat[kKinds] = {
        {"个不是有效名称的名称", " further names that are not valid names"},
        {"个在其范围内重复的名称", " further names repeated in their scope"},
        {"个引用另一工作簿的名称", " further names that refer to another workbook"}};
    static const LocalText kHow[kKinds] = {{"，各保留为有效的名称", ", each kept under a valid name of its own"},
                                      {"，各保留为其后加数字的名称", ", each kept with a number after it"},
                                      {"，均未读取", ", none of them read"}};
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
      if (counts_[kind] <= kTold) continue;
      const std::string more = std::to_string(counts_[kind] - kTold), all = std::to_string(counts_[kind]);
      notKept.push_back({"另有 " + more + " " + kWhat[kind].zh + "（共 " + all + " 个）" + kHow[kind].zh,
                         more + kWhat[kind].en + " (" + all + " in all)" + kHow[kind].en});
    }
  }

 private:
  std::size_t counts_[kKinds] = {};
};

}  // namespace

void WorkbookImport::buildNames() {
  auto& calc = book_.application().calculator();
  formula::SheetId first = sheets_.front()->ws_.id();
  std::unordered_map<std::string, int> nextNumber;
  NameNotes told;
  for (const PendingName& n : pendingNames_) {
    // A sheet's print area and print titles are its names "Print_Area" and "Print_Titles",
    // which the file writes with a prefix of its own; its other built-in names (a filter's
    // range and the like) go with what they belong to.
    const bool printName = n.scope && (n.name == "_xlnm.Print_Area" || n.name == "_xlnm.Print_Titles");
    if (n.name.starts_with("_xlnm.") && !printName) continue;
    formula::SheetId scope = formula::kNoSheet;
    if (n.scope) {
      if (*n.scope >= sheets_.size()) continue;
      scope = sheets_[*n.scope]->ws_.id();
    }
    sheet::NameDef def;
    def.name = printName ? n.name.substr(6) : n.name;
    // A name no workbook may hold (one that reads as a cell address, "A1"), or a second
    // name of the same scope, is kept under a name of its own, so that a save writes a file
    // other programs open; it is told.
    if (const std::string kept = keptName(def.name, scope, nextNumber); kept != def.name) {
      const bool valid = sheet::isValidName(def.name);
      if (parts_ && told.tellsNext(valid ? NameNotes::kRepeated : NameNotes::kInvalid))
        parts_->notKept.push_back(
            {(valid ? "在其范围内第二次出现的名称“" + def.name + "”，工作簿只容许一个"
                    : "名称“" + def.name + "”，它不是有效的名称") +
                 "：保留为“" + kept + "”",
             (valid ? "the second name \"" + def.name + "\" of its scope, which a workbook holds once"
                    : "the name \"" + def.name + "\", which is not a valid name") +
                 ": kept as \"" + kept + "\""});
      def.name = kept;
    }
    def.scope = scope;
    def.origin = {scope == formula::kNoSheet ? first : scope, 0, 0};
    def.visible = !n.hidden;
    try {
      def.formula = formula::parseNameFormula(nameText(n), calc, def.origin);
    } catch (const formula::FormulaError& e) {
      // A name for cells of another workbook is left out, and told.
      if (format_ == FileFormat::Xlsx && linksOutside(n.text)) {
        if (parts_ && told.tellsNext(NameNotes::kOutside))
          parts_->notKept.push_back({"名称“" + def.name + "”，它引用另一工作簿",
                                     "the name \"" + def.name + "\", which refers to another workbook"});
        continue;
      }
      // The formula reader's reason exists in English only.
      throw IoError(LocalText{"文件中名称“" + n.name + "”的定义无法读取（" + unreadFormula(n.text, e) + "）。",
                              "The name \"" + n.name + "\" in the file has a definition that cannot be read (" +
                                  unreadFormula(n.text, e) + ")."});
    }
    book_.nameTable().define(std::move(def));
  }
  if (parts_) told.finish(parts_->notKept);
}

// A formula of `s` that cannot be read is null: its cells hold the values the file stored.
// `unread` says why, empty for one referring outside the workbook.
formula::FormulaPtr WorkbookImport::parseCellFormula(SheetImport& s, const std::string& text,
                                                     ss::formula_grammar_t grammar, std::int32_t row, std::int32_t col,
                                                     std::string& unread) {
  unread.clear();
  try {
    return formula::parseFormula(formulaText(text, grammar), book_.application().calculator(), {s.ws_.id(), row, col});
  } catch (const formula::FormulaError& e) {
    if (!(s.linkedValues.count({row, col}) && linksOutside(text))) unread = unreadFormula(text, e);
    return nullptr;
  }
}

// The cell formulas of `s`, each shared formula parsed once, then its array formulas.
void WorkbookImport::buildFormulas(SheetImport& s, FormulaNotes& notes) {
  sheet::Worksheet& ws = s.ws_;
  struct Shared {
    formula::FormulaPtr formula;
    std::string unread;
  };
  std::map<std::size_t, Shared> shared;
  constexpr std::size_t kNoShare = static_cast<std::size_t>(-1);
  for (const SheetImport::HeldFormula& f : s.formulas_) {
    if (f.shared == kNoShare || f.text == SheetImport::kNone32) continue;
    Shared& one = shared[f.shared];
    one.formula = parseCellFormula(s, s.formulaTexts_[f.text], f.grammar, f.row, f.col, one.unread);
  }
  FormulaRuns runs(s.formulas_.size());
  std::string unread;
  sheet::Calculator& calc = book_.application().calculator();
  // Each pending formula is let go once placed: its text and result are held no longer than
  // the cells need them. The progress hook hears of each, as of the cells read.
  for (; !s.formulas_.empty(); s.formulas_.pop_front()) {
    calc.cellPassed();
    const SheetImport::HeldFormula& f = s.formulas_.front();
    if (!s.arrayCorners.empty() && s.arrayCorners.count({f.row, f.col})) continue;
    formula::FormulaPtr p;
    bool defined = true;
    if (f.shared != kNoShare) {
      auto it = shared.find(f.shared);
      defined = it != shared.end();
      if (defined) {
        p = it->second.formula;
        unread = it->second.unread;
      }
    } else if (f.text != SheetImport::kNone32) {
      p = parseCellFormula(s, s.formulaTexts_[f.text], f.grammar, f.row, f.col, unread);
    } else {
      defined = false;
    }
    if (!defined)
      throw IoError(LocalText{"工作表“" + ws.name() + "”上的一个共享公式没有定义。",
                              "A shared formula on sheet \"" + ws.name() + "\" has no definition."});
    if (!p) {
      const formula::Value stored = s.storedResult(f);
      notes.holdValue(s, f.row, f.col, unread, &stored);
      continue;
    }
    runs.place(f.col, f.row, std::move(p));
  }
  std::deque<std::string>().swap(s.formulaTexts_);
  std::deque<formula::Value>().swap(s.otherResults_);
  writeFormulas(ws, runs.take());
  // The results the file stored in array cells, looked up once an array's formula is not read.
  std::map<std::pair<std::int32_t, std::int32_t>, const formula::Value*> arrayResults;
  for (const PendingArray& a : s.arrays_) {
    Area area = a.area;
    area.sheet = ws.id();
    if (formula::FormulaPtr p = parseCellFormula(s, a.text, a.grammar, area.row1, area.col1, unread)) {
      if (a.cells)
        ws.setArrayCells(area, std::move(p));
      else
        ws.setArrayFormula(area, std::move(p));
      continue;
    }
    if (arrayResults.empty())
      for (const SheetImport::ArrayResult& r : s.arrayResults) arrayResults[{r.row, r.col}] = &r.value;
    for (std::int32_t r = area.row1; r <= area.row2; ++r)
      for (std::int32_t c = area.col1; c <= area.col2; ++c) {
        const auto stored = arrayResults.find({r, c});
        if (stored != arrayResults.end() || s.linkedValues.count({r, c}) || (r == area.row1 && c == area.col1) || a.cells)
          notes.holdValue(s, r, c, unread, stored != arrayResults.end() ? stored->second : nullptr);
      }
  }
  s.arrays_.clear();
  s.arrayCorners.clear();
  std::vector<SheetImport::ArrayResult>().swap(s.arrayResults);
  s.lastArrayCell_.clear();
}

// Formulas that call a function the host does not know keep the results the file stored;
// those the file stored none for show #NAME?. Both are named.
void WorkbookImport::keepStoredResults(SheetImport& s, FormulaNotes& notes) {
  auto& calc = book_.application().calculator();
  auto unknownAt = [&](std::int32_t row, std::int32_t col) {
    const sheet::CellView cell = s.ws_.cellStore().get(row, col);
    if (cell.kind != sheet::CellKind::Formula || !cell.formula->formula) return std::vector<std::string>();
    return formula::unknownFunctions(*cell.formula->formula);
  };
  auto add = [](std::vector<std::string>& to, const std::vector<std::string>& names) {
    for (const std::string& name : names)
      if (std::find(to.begin(), to.end(), name) == to.end()) to.push_back(name);
  };
  for (auto& [at, value] : s.storedResults) {
    const std::vector<std::string> unknown = unknownAt(at.first, at.second);
    if (unknown.empty()) continue;
    calc.keepStoredResult({s.ws_.id(), at.first, at.second}, std::move(value));
    add(notes.notComputed, unknown);
  }
  for (const auto& [row, col] : s.withoutStoredResult) add(notes.withoutResult, unknownAt(row, col));
  s.storedResults.clear();
  s.withoutStoredResult.clear();
}

}  // namespace platform::io::detail
