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
#include "platform/sheet/typed_input.h"
#include "platform/sheet/worksheet.h"

namespace platform::io::detail {

namespace {

struct PendingFormula {
  std::int32_t row, col;
  std::string text;
};

// Stores the fields of the text as the host stores typed entries. Constants go straight into
// the new sheet's cell store; formulas wait for the end, so that they are entered once every
// cell they read holds its value.
class CsvHandler {
 public:
  explicit CsvHandler(sheet::Worksheet& ws) : ws_(ws) {}

  void endRow() {
    ++row_;
    col_ = 0;
  }
  void cell(std::string_view text) {
    if (row_ >= formula::kMaxRows)
      throw IoError("The file has more rows than a worksheet holds (1048576).");
    if (col_ >= formula::kMaxCols)
      throw IoError("The file has more columns than a worksheet holds (16384).");
    if (!text.empty()) {
      const std::string_view kept = withinCellLimit(text);
      if (kept.size() < text.size() && cut_++ == 0) firstCut_ = here();
      store(kept);
    }
    ++col_;
  }
  // "B3": where the field being read stands.
  std::string here() const { return formula::columnLetters(col_) + std::to_string(row_ + 1); }

  const std::vector<PendingFormula>& formulas() const { return formulas_; }
  int cut() const { return cut_; }
  const std::string& firstCut() const { return firstCut_; }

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
  std::int32_t row_ = 0;
  std::int32_t col_ = 0;
  std::vector<PendingFormula> formulas_;
  int cut_ = 0;
  std::string firstCut_;
};

// Reads comma-separated text as RFC 4180 writes it: a line ends at CR LF, LF or CR alike (as
// Windows, Unix and old Macintosh files end theirs); a field in double quotes holds commas,
// line ends and quotes written twice. Blanks after a closing quote are passed over; a quote
// never closed takes the rest of the file, as spreadsheet programs read it.
void parseCsv(std::string_view text, CsvHandler& handler) {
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
          i = n;
          break;
        }
        i = q + 1;
        if (i < n && text[i] == '"') {
          keep("\"");
          ++i;
          continue;
        }
        while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
        if (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n')
          throw IoError("The file is not valid comma-separated text: the quoted field at " + handler.here() +
                        " is followed by text before the next comma.");
        break;
      }
      handler.cell(quoted);
    } else {
      std::size_t end = text.find_first_of(",\r\n", i);
      if (end == std::string_view::npos) end = n;
      handler.cell(text.substr(i, end - i));
      i = end;
    }
    if (i >= n) break;
    if (text[i] == ',') {
      // A comma that ends the text ends its last line with an empty field.
      if (++i == n) break;
      continue;
    }
    i += text[i] == '\r' && i + 1 < n && text[i + 1] == '\n' ? 2 : 1;
    handler.endRow();
  }
}

}  // namespace

void readCsv(sheet::Worksheet& ws, std::string_view bytes, std::vector<std::string>* notes) {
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
  // A Chinese code is weighed from the bytes, never named by the file: the person is told
  // which one the text was read in, so that a wrong guess is seen.
  if (notes && isGuessed(encoding))
    notes->push_back(std::string("the text's encoding, which the file does not name: it was read as ") +
                     encodingName(encoding));
  CsvHandler handler(ws);
  parseCsv(text, handler);
  if (notes && handler.cut() == 1)
    notes->push_back("the field at " + handler.firstCut() + ": a text longer than " + groupedCount(kMaxCellText) +
                     " characters, cut to that length, the most a cell holds");
  else if (notes && handler.cut() > 1)
    notes->push_back(std::to_string(handler.cut()) + " fields longer than " + groupedCount(kMaxCellText) +
                     " characters, the first at " + handler.firstCut() + ", cut to that length, the most a cell holds");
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
