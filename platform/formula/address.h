#pragma once
// Cell and range addresses in A1 and R1C1 style: column letters, $ markers, whole rows and
// columns, sheet and workbook prefixes. The lexer scans references with these functions, the
// sheet model formats Range.Address with them and INDIRECT parses its text with them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/formula/formula.h"
#include "platform/formula/reference.h"
#include "platform/formula/sheet_resolver.h"

namespace platform::formula {

// 0 -> "A", 25 -> "Z", 26 -> "AA", 16383 -> "XFD".
std::string columnLetters(std::int32_t col);
// "A" -> 0 ... "XFD" -> 16383, any case; nullopt for anything else.
std::optional<std::int32_t> columnFromLetters(std::string_view letters);

// One coordinate as written: absolute ($A, $1, R1, C1) keeps the 0-based coordinate, relative
// (A, 1, R[1], C) keeps the offset from the cell that holds the formula. In a formula group
// (cells down a column holding one formula, see formula.h) a row may be held the other way
// from how it is written (`grouped`): an absolute row that moves with the cell ($I$100 in row
// 100, $I$101 in row 101) as an offset, a relative one that stays (B3 in every row) as the
// row itself. Text written or read never holds a grouped coordinate.
struct RefCoord {
  std::int32_t value = 0;
  bool absolute = false;  // written with "$" (A1) or as a number of its own (R1C1)
  bool grouped = false;

  // True when `value` counts from the formula's cell.
  bool moves() const { return absolute == grouped; }
  // The 0-based row or column it points at from the cell's own, `base`.
  std::int32_t at(std::int32_t base) const { return moves() ? base + value : value; }
  // Points it at `pos` from `base`, held as it is held now.
  void place(std::int32_t pos, std::int32_t base) { value = moves() ? pos - base : pos; }
  bool operator==(const RefCoord&) const = default;
};

enum class RefShape : std::uint8_t { Cell, Area, Rows, Cols };

// The body of a reference (no sheet): a cell, a rectangle, whole rows or whole columns.
// Cell uses row1/col1 only; Rows uses row1/row2; Cols uses col1/col2.
struct RefSpec {
  RefShape shape = RefShape::Cell;
  RefCoord row1, col1, row2, col2;

  // The area this reference means in cell `origin` (sheet = origin.sheet), or nullopt when a
  // relative part falls off the grid; with `wrap`, a relative part past an edge comes in from
  // the other one (a name's references).
  std::optional<Area> resolve(const CellRef& origin, bool wrap = false) const;
  // True when the reference points at the same cells from every cell (no part of it moves).
  bool fixed() const {
    switch (shape) {
      case RefShape::Cell: return !row1.moves() && !col1.moves();
      case RefShape::Area: return !row1.moves() && !col1.moves() && !row2.moves() && !col2.moves();
      case RefShape::Rows: return !row1.moves() && !row2.moves();
      case RefShape::Cols: return !col1.moves() && !col2.moves();
    }
    return false;
  }
  bool operator==(const RefSpec&) const = default;
};

// Scans a reference body at text[pos] ("A1", "$A$1:B2", "A:A", "$3:$5", "R[-1]C2",
// "R2", "C3:C4", "RC"). Returns the number of characters used, 0 when there is none there.
// A match followed by a name character, "(" or "!" is no reference ("LOG10(", "A1B").
std::size_t scanRefBody(std::string_view text, std::size_t pos, Dialect dialect,
                        const CellRef& origin, RefSpec& out);

// Scans a sheet prefix at text[pos]: "Sheet1!", "'My Sheet'!" (quotes doubled inside),
// "'[Book1.xlsx]Sheet 1'!", "[Book1]Sheet1!". Returns the characters used including "!", 0
// when there is none. `workbook` is empty when the prefix names none.
std::size_t scanSheetPrefix(std::string_view text, std::size_t pos, std::string& workbook,
                            std::string& sheet);

// The same, or a prefix naming a span of sheets, a 3-D reference's ("Sheet1:Sheet3!",
// "'Sheet 1:Sheet 3'!"): `last` receives the span's last sheet, empty for one sheet.
std::size_t scanSheetSpanPrefix(std::string_view text, std::size_t pos, std::string& workbook,
                                std::string& sheet, std::string& last);

// The prefix the host writes before a reference: "Sheet1!", "'My Sheet'!", "[Book1]Sheet1!",
// "'[Book 1.xlsx]Sheet 1'!". An empty workbook writes the sheet alone.
std::string sheetPrefix(std::string_view workbook, std::string_view sheet);
// The prefix of a 3-D reference spanning the sheets from `first` to `last` ("Sheet1:Sheet3!").
std::string sheetSpanPrefix(std::string_view workbook, std::string_view first, std::string_view last);
// True when a sheet name must be quoted in formula text.
bool sheetNeedsQuotes(std::string_view sheet);

// The text of a reference body in `origin` ("#REF!" in A1 style when it falls off the grid).
// In R1C1 style one whole row or column is written short ("R2", "C") unless `shortForm` is
// false ("R2:R2"), which a range operand needs so that it reads back as the same operand.
std::string formatRefBody(const RefSpec& ref, const CellRef& origin, Dialect dialect,
                          bool shortForm = true);
// The same appended to `out`, in A1 style without building a text of its own.
void appendRefBody(std::string& out, const RefSpec& ref, const CellRef& origin, Dialect dialect,
                   bool shortForm = true);

// Range.Address: the address of `area` with the row and column absolute or relative (relative
// parts of R1C1 counted from relativeTo), in A1 or R1C1 style, with the sheet (withSheet) or
// the workbook and sheet (external). Whole columns and rows are written as $A:$B and $1:$2.
struct AddressOptions {
  bool rowAbsolute = true;
  bool columnAbsolute = true;
  Dialect style = Dialect::A1;
  bool external = false;
  bool withSheet = false;
  CellRef relativeTo{};
};
std::string formatAddress(const Area& area, const SheetResolver& sheets,
                          const AddressOptions& options = {});
// Every area of a reference, joined by ",".
std::string formatAddress(const Reference& ref, const SheetResolver& sheets,
                          const AddressOptions& options = {});

// Parses address text such as "A1:B2", "Sheet2!$A$1", "'[Book1.xlsx]My Sheet'!A:A",
// "R[1]C" or several areas joined by "," into a reference. Unqualified areas lie on
// origin.sheet; relative R1C1 parts count from origin. Nullopt when the text is no address
// or names an unknown sheet.
std::optional<Reference> parseAddress(std::string_view text, const SheetResolver& sheets,
                                      const CellRef& origin, Dialect dialect = Dialect::A1);

}  // namespace platform::formula
