#pragma once
// The formulas of a legacy .xls file (BIFF8): a formula's parsed tokens, as the FORMULA,
// SHRFMLA, ARRAY and NAME records hold them, back into the A1 text a person types.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::io::detail {

// What the workbook's own records say that a formula's tokens refer to.
struct XlsFormulaBook {
  std::vector<std::string> sheets;  // every sheet's name as the host holds it, in the workbook's order
  // The references of 3-D tokens (EXTERNSHEET): a sheet or a span of sheets of this workbook,
  // or of another (`own` false), which is not read.
  struct Sheets {
    bool own = false;
    std::uint16_t first = 0, last = 0;
    std::uint16_t book = 0;  // the SUPBOOK record it points to
  };
  std::vector<Sheets> references;
  std::vector<bool> ownBooks;  // of each SUPBOOK record, whether it is this workbook
  // Of each SUPBOOK record, the functions an add-in's offers (its EXTERNNAME records, which
  // external name tokens call by number: EDATE, NETWORKDAYS ...); none for a workbook's.
  std::vector<std::vector<std::string>> addInFunctions;
  // The defined names (NAME records), in order: as a formula writes each, empty for one that
  // is not read.
  std::vector<std::string> names;
  // Of each defined name, the sheet it belongs to (from 1); 0 for a name of the workbook.
  std::vector<std::uint16_t> nameSheets;
};

// The text of a formula ("=SUM(A1:B2)") whose tokens are `tokens` and whose constant arrays
// follow in `extra`, in the cell at `row`, `col`. `relative` reads the offsets of a shared
// formula's tokens from that cell. Nullopt for a formula with a token the text cannot give
// (a data table, a reference to another workbook, a function not known by its number).
std::optional<std::string> xlsFormulaText(std::string_view tokens, std::string_view extra, std::uint16_t row,
                                          std::uint16_t col, const XlsFormulaBook& book, bool relative);
// The same for a defined name's formula, whose relative references count from A1.
std::optional<std::string> xlsNameText(std::string_view tokens, std::string_view extra, const XlsFormulaBook& book);

}  // namespace platform::io::detail
