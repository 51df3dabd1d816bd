#include <algorithm>
#include <string>
#include <vector>

#include "platform/formula/address.h"
#include "platform/formula/formula.h"
#include "platform/formula/number_text.h"
#include "platform/io/io_error.h"
#include "platform/io/open_budget.h"
#include "platform/io/readers.h"
#include "platform/io/text_encoding.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/typed_input.h"
#include "platform/sheet/worksheet.h"

namespace platform::io::detail {

namespace {

struct PendingFormula {
  std::int32_t row, col;
  std::string text;
};

// A number written with a decimal comma and dots between its thousands ("-1.234,56",
// "1,5", "12,5%", "1.234") as the host types it ("-1234.56", "1.5", "12.5%", "1234");
// empty for any other field ("1.5", "29.02.2024", "a,b").
std::string pointedNumber(std::string_view field) {
  std::size_t i = 0;
  std::string out;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) out += field[i++];
  const std::size_t digitsFrom = i;
  bool grouped = false;
  while (i < field.size() && field[i] >= '0' && field[i] <= '9') out += field[i++];
  const std::size_t lead = i - digitsFrom;
  if (lead == 0) return {};
  // Dots stand between groups of three digits after a first group of one to three.
  while (i < field.size() && field[i] == '.') {
    std::size_t k = i + 1;
    while (k < field.size() && field[k] >= '0' && field[k] <= '9') ++k;
    if (lead > 3 || k - i - 1 != 3) return {};
    out.append(field.substr(i + 1, 3));
    grouped = true;
    i = k;
  }
  bool decimals = false;
  if (i < field.size() && field[i] == ',') {
    std::size_t k = i + 1;
    while (k < field.size() && field[k] >= '0' && field[k] <= '9') ++k;
    if (k == i + 1) return {};
    out += '.';
    out.append(field.substr(i + 1, k - i - 1));
    decimals = true;
    i = k;
  }
  if (i < field.size() && field[i] == '%') out += field[i++];
  if (i != field.size() || !(grouped || decimals)) return {};
  return out;
}

// Stores the fields of the text as the host stores typed entries. Constants go straight into
// the new sheet's cell store; formulas wait for the end, so that they are entered once every
// cell they read holds its value.
class CsvHandler {
 public:
  // `decimalComma`: numbers are written as a semicolon-separated export of a locale with a
  // decimal comma writes them ("1,5", "-1.234,56", "12,5%").
  CsvHandler(sheet::Worksheet& ws, bool decimalComma) : ws_(ws), decimalComma_(decimalComma) {}

  void endRow() {
    ++row_;
    col_ = 0;
  }
  void cell(std::string_view text) {
    if (row_ >= formula::kMaxRows)
      throw IoError(LocalText{"文件的行数超过工作表可容纳的行数（1048576）。", "The file has more rows than a worksheet holds (1048576)."});
    if (col_ >= formula::kMaxCols)
      throw IoError(LocalText{"文件的列数超过工作表可容纳的列数（16384）。", "The file has more columns than a worksheet holds (16384)."});
    // A cell's text holds no NUL character: the field keeps the rest of its text.
    std::string withoutNul;
    if (text.find('\0') != std::string_view::npos) {
      if (nulFields_++ == 0) firstNul_ = here();
      for (char c : text)
        if (c != '\0') withoutNul += c;
      text = withoutNul;
    }
    if (!text.empty()) {
      const std::string_view kept = withinCellLimit(text);
      if (kept.size() < text.size() && cut_++ == 0) firstCut_ = here();
      if (decimalComma_)
        if (const std::string number = pointedNumber(kept); !number.empty()) {
          store(number);
          ++col_;
          return;
        }
      store(kept);
    }
    ++col_;
  }
  // "B3": where the field being read stands.
  std::string here() const { return formula::columnLetters(col_) + std::to_string(row_ + 1); }

  const std::vector<PendingFormula>& formulas() const { return formulas_; }
  int cut() const { return cut_; }
  const std::string& firstCut() const { return firstCut_; }
  int nulFields() const { return nulFields_; }
  const std::string& firstNul() const { return firstNul_; }
  // Where a quoted field that is never closed begins; empty when every quote closes.
  std::string unclosedQuote;

 private:
  void store(std::string_view text) {
    // A plain number, what most fields of a data file are, is stored at once: it types as
    // the same number in General format.
    const char first = text.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '.')
      if (auto x = formula::parseDecimal(text)) {
        ws_.cellStore().setNumber(row_, col_, *x);
        return;
      }
    sheet::TypedInput in = sheet::parseTypedInput(text);
    if (in.isFormula) {
      formulas_.push_back({row_, col_, std::move(in.formulaText)});
      return;
    }
    if (in.value.isEmpty()) return;
    ws_.cellStore().setValue(row_, col_, in.value);
    if (!in.numberFormat.empty()) {
      formula::Area a{ws_.id(), row_, col_, row_, col_};
      ws_.formats().modify(a, [&](sheet::CellFormat& f) { f.numberFormat = in.numberFormat; });
    }
  }

  sheet::Worksheet& ws_;
  bool decimalComma_ = false;
  std::int32_t row_ = 0;
  std::int32_t col_ = 0;
  std::vector<PendingFormula> formulas_;
  int cut_ = 0;
  std::string firstCut_;
  int nulFields_ = 0;
  std::string firstNul_;
};

// Reads separated text as RFC 4180 writes it, fields separated by `separator` (a comma, a
// semicolon or a tab): a line ends at CR LF, LF or CR alike (as Windows, Unix and old
// Macintosh files end theirs); a field in double quotes holds separators, line ends and quotes written twice.
// Blanks after a closing quote are passed over; a quote never closed takes the rest of the
// file, as spreadsheet programs read it, and the handler is told where it began.
void parseCsv(std::string_view text, char separator, CsvHandler& handler) {
  const char ends[] = {separator, '\r', '\n'};
  std::string quoted;  // a quoted field without its quotes, cut where a cell's text ends
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    if (text[i] == '"') {
      quoted.clear();
      // A line end inside the quotes is the cell's line break, LF whichever way the file
      // ends its lines; what passes a cell's text is not kept (and is cut with a note).
      auto keep = [&](std::string_view part) {
        for (std::size_t at = 0; at < part.size() && quoted.size() <= 4 * kMaxCellText;) {
          const std::size_t cr = std::min(part.find('\r', at), part.size());
          quoted.append(part.substr(at, std::min(cr - at, 4 * kMaxCellText + 1 - quoted.size())));
          if (cr == part.size()) break;
          quoted += '\n';
          at = cr + (cr + 1 < part.size() && part[cr + 1] == '\n' ? 2 : 1);
        }
      };
      for (++i;;) {
        const std::size_t q = text.find('"', i);
        keep(text.substr(i, q == std::string_view::npos ? n - i : q - i));
        if (q == std::string_view::npos) {
          handler.unclosedQuote = handler.here();
          i = n;
          break;
        }
        i = q + 1;
        if (i < n && text[i] == '"') {
          keep("\"");
          ++i;
          continue;
        }
        while (i < n && text[i] != separator && (text[i] == ' ' || text[i] == '\t')) ++i;
        if (i < n && text[i] != separator && text[i] != '\r' && text[i] != '\n')
          throw IoError(separator == '\t'   ? LocalText{"文件不是有效的制表符分隔文本：位于 " + handler.here() +
                                                              " 的带引号字段之后、下一个制表符之前还有文本。",
                                                          "The file is not valid tab-separated text: the quoted field at " +
                                                              handler.here() + " is followed by text before the next tab."}
                        : separator == ';' ? LocalText{"文件不是有效的分号分隔文本：位于 " + handler.here() +
                                                              " 的带引号字段之后、下一个分号之前还有文本。",
                                                          "The file is not valid semicolon-separated text: the quoted field at " +
                                                              handler.here() + " is followed by text before the next semicolon."}
                                           : LocalText{"文件不是有效的逗号分隔文本：位于 " + handler.here() +
                                                              " 的带引号字段之后、下一个逗号之前还有文本。",
                                                          "The file is not valid comma-separated text: the quoted field at " +
                                                              handler.here() + " is followed by text before the next comma."});
        break;
      }
      handler.cell(quoted);
    } else {
      std::size_t end = text.find_first_of(std::string_view(ends, 3), i);
      if (end == std::string_view::npos) end = n;
      handler.cell(text.substr(i, end - i));
      i = end;
    }
    if (i >= n) break;
    if (text[i] == separator) {
      // A separator that ends the text ends its last line with an empty field.
      if (++i == n) break;
      continue;
    }
    i += text[i] == '\r' && i + 1 < n && text[i + 1] == '\n' ? 2 : 1;
    handler.endRow();
  }
}

// The separators outside quotes of the first line that holds anything.
struct FirstLine {
  int tabs = 0, semicolons = 0, commas = 0;
};
FirstLine firstLine(std::string_view text) {
  FirstLine line;
  bool quoted = false;
  bool any = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    else if (quoted) continue;
    else if (c == '\r' || c == '\n') {
      if (any) break;
    } else {
      any = true;
      line.tabs += c == '\t';
      line.semicolons += c == ';';
      line.commas += c == ',';
    }
  }
  return line;
}

// Whether a field of semicolon-separated text outside quotes is a number with a decimal
// comma ("1,5"): the text was written where the comma is the decimal mark.
bool holdsDecimalCommas(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '"') {  // a quoted field, its quotes doubled inside, is passed over
      for (++i; i < text.size(); ++i)
        if (text[i] == '"' && (++i >= text.size() || text[i] != '"')) break;
    }
    const std::size_t end = std::min(text.find_first_of(";\r\n", i), text.size());
    const std::string_view field = text.substr(i, end - i);
    if (field.find(',') != std::string_view::npos && !pointedNumber(field).empty()) return true;
    i = end + 1;
  }
  return false;
}

}  // namespace

void readCsv(sheet::Worksheet& ws, std::string_view bytes, std::vector<LocalText>* notes, Separator separator) {
  const TextEncoding encoding = detectEncoding(bytes);
  // UTF-8 text is read where it lies; any other is converted once.
  std::string converted;
  std::string_view text;
  if (encoding == TextEncoding::Utf8) {
    text = utf8Text(bytes);
  } else {
    converted = toUtf8(bytes, encoding);
    text = converted;
  }
  // An 8-bit code is weighed from the bytes, never named by the file: the person is told
  // which one the text was read in, and which others read it too, so that a wrong guess is
  // seen.
  if (notes && isGuessed(encoding)) {
    LocalText line{std::string("文本的编码，文件未指明：按 ") + encodingName(encoding) + " 读取",
                   std::string("the text's encoding, which the file does not name: it was read as ") +
                       encodingName(encoding)};
    const std::vector<TextEncoding> others = alsoDecodesAs(bytes, encoding);
    for (std::size_t i = 0; i < others.size(); ++i) {
      line.zh += std::string(i == 0 ? "；也可能是 " : i + 1 == others.size() ? " 或 " : "、") + encodingName(others[i]);
      line.en += std::string(i == 0 ? "; it could also be " : i + 1 == others.size() ? " or " : ", ") +
                 encodingName(others[i]);
    }
    notes->push_back(line);
  }
  char sep = separator == Separator::Tab ? '\t' : ',';
  const FirstLine first = separator == Separator::Tab ? FirstLine{} : firstLine(text);
  // A spreadsheet program where the comma is the decimal mark separates its fields by
  // semicolons, also in a .csv file: its first line then holds more semicolons than
  // commas. Its numbers are read with their decimal commas where one of them has one.
  bool decimalComma = false;
  if (first.semicolons > first.commas && !(separator == Separator::Detect && first.tabs > 0)) {
    sep = ';';
    decimalComma = holdsDecimalCommas(text);
    if (notes) {
      notes->push_back({"字段的分隔符，文件未指明：按分号分隔的文本读取（其第一行含有的分号多于逗号）",
                        "the fields' separator, which the file does not name: it was read as semicolon-separated "
                        "text (its first line holds more semicolons than commas)"});
      if (decimalComma)
        notes->push_back({"数字的小数点，文件未指明：按小数逗号读取（“1,5”为 1.5，“1.234,5”为 1234.5）",
                          "the numbers' decimal mark, which the file does not name: they were read with a decimal "
                          "comma (\"1,5\" as 1.5, \"1.234,5\" as 1234.5)"});
    }
  } else if (separator == Separator::Detect) {
    sep = first.tabs > 0 ? '\t' : ',';
    if (notes)
      notes->push_back(sep == '\t' ? LocalText{"字段的分隔符，文件未指明：按制表符分隔的文本读取（其第一行含有制表符）",
                                               "the fields' separator, which the file does not name: it was read as "
                                               "tab-separated text (its first line holds a tab)"}
                                   : LocalText{"字段的分隔符，文件未指明：按逗号分隔的文本读取（其第一行不含制表符）",
                                               "the fields' separator, which the file does not name: it was read as "
                                               "comma-separated text (its first line holds no tab)"});
  }
  CsvHandler handler(ws, decimalComma);
  parseCsv(text, sep, handler);
  if (notes && handler.cut() == 1)
    notes->push_back({"位于 " + handler.firstCut() + " 的字段：长于 " + groupedCount(kMaxCellText) +
                          " 个字符的文本，已截断为单元格最多能容纳的长度",
                      "the field at " + handler.firstCut() + ": a text longer than " + groupedCount(kMaxCellText) +
                          " characters, cut to that length, the most a cell holds"});
  else if (notes && handler.cut() > 1)
    notes->push_back({std::to_string(handler.cut()) + " 个长于 " + groupedCount(kMaxCellText) + " 个字符的字段（第一个在 " +
                          handler.firstCut() + "），已截断为单元格最多能容纳的长度",
                      std::to_string(handler.cut()) + " fields longer than " + groupedCount(kMaxCellText) +
                          " characters, the first at " + handler.firstCut() + ", cut to that length, the most a cell holds"});
  if (notes && handler.nulFields() > 0)
    notes->push_back({(handler.nulFields() == 1 ? "位于 " + handler.firstNul() + " 的字段中的 NUL 字符"
                                                : std::to_string(handler.nulFields()) + " 个字段中的 NUL 字符（第一个在 " +
                                                      handler.firstNul() + "）") +
                          "，单元格无法容纳：已从其文本中略去",
                      (handler.nulFields() == 1 ? "NUL characters in the field at " + handler.firstNul()
                                                : "NUL characters in " + std::to_string(handler.nulFields()) +
                                                      " fields, the first at " + handler.firstNul()) +
                          ", which a cell cannot hold: they were left out of its text"});
  if (notes && !handler.unclosedQuote.empty())
    notes->push_back({"位于 " + handler.unclosedQuote + " 的带引号字段，其引号从未闭合：它包含文件的其余部分",
                      "the quoted field at " + handler.unclosedQuote +
                          ", whose quote is never closed: it holds the rest of the file"});
  // An entry that does not parse as a formula stays as its text, as the host keeps it.
  auto& calc = ws.application().calculator();
  for (const PendingFormula& f : handler.formulas()) {
    try {
      ws.setCellFormula(f.row, f.col,
                        formula::parseFormula(f.text, calc, {ws.id(), f.row, f.col}));
    } catch (const formula::FormulaError&) {
      ws.cellStore().setText(f.row, f.col, f.text);
    }
  }
}

}  // namespace platform::io::detail
