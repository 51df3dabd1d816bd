#include <orcus/csv_parser.hpp>

#include <string>
#include <vector>

#include "platform/formula/formula.h"
#include "platform/formula/number_text.h"
#include "platform/io/io_error.h"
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

// Receives the fields of the parsed text and stores them as the host stores typed entries.
// Constants go straight into the new sheet's cell store; formulas wait for the end, so that
// they are entered once every cell they read holds its value.
class CsvHandler {
 public:
  explicit CsvHandler(sheet::Worksheet& ws) : ws_(ws) {}

  void begin_parse() {}
  void end_parse() {}
  void begin_row() { col_ = 0; }
  void end_row() { ++row_; }
  void cell(const char* p, std::size_t n, bool /*transient*/) {
    if (row_ >= formula::kMaxRows)
      throw IoError("The file has more rows than a worksheet holds (1048576).");
    if (col_ >= formula::kMaxCols)
      throw IoError("The file has more columns than a worksheet holds (16384).");
    if (n > 0) store(std::string_view(p, n));
    ++col_;
  }

  const std::vector<PendingFormula>& formulas() const { return formulas_; }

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
};

}  // namespace

void readCsv(sheet::Worksheet& ws, std::string_view bytes, std::vector<std::string>* notes) {
  const TextEncoding encoding = detectEncoding(bytes);
  std::string text = toUtf8(bytes, encoding);
  // A Chinese code is weighed from the bytes, never named by the file: the person is told
  // which one the text was read in, so that a wrong guess is seen.
  if (notes && isGuessed(encoding))
    notes->push_back(std::string("the text's encoding, which the file does not name: it was read as ") +
                     encodingName(encoding));
  orcus::csv::parser_config config;
  config.delimiters = std::string(1, ',');  // a literal here reads to GCC 12 as an overflow
  config.text_qualifier = '"';
  config.trim_cell_value = false;
  CsvHandler handler(ws);
  try {
    orcus::csv_parser<CsvHandler> parser(text.data(), text.size(), handler, config);
    parser.parse();
  } catch (const orcus::csv::parse_error& e) {
    std::string message = "The file is not valid comma-separated text: ";
    message += e.what();
    throw IoError(message);
  }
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
