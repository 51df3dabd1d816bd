#pragma once
// References to the parts of a table as formulas write them: Tbl[val], Tbl[#All],
// Tbl[#Headers], Tbl[#Data], Tbl[#Totals], Tbl[[#This Row],[val]], Tbl[@val],
// Tbl[[c1]:[c2]], Tbl[[#Headers],[#Data],[val]].

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/formula/reference.h"
#include "platform/formula/sheet_resolver.h"

namespace platform::formula {

// The length of the bracketed part after a table's name at text[pos] (its "[" to its
// matching "]"), 0 when there is none there or it does not close. A "'" takes the character
// after it as it is.
std::size_t scanStructuredBody(std::string_view text, std::size_t pos);

// What a bracketed part means for `table` in cell `origin`.
struct StructuredArea {
  std::optional<Area> area;  // none: no cells (a part the table lacks, a row outside it): #REF! or #VALUE!
  bool thisRowOutside = false;  // "#This Row" from a row outside the table's data: #VALUE!
};
// Nullopt when the text names no part of the table (an unknown column or item).
std::optional<StructuredArea> structuredArea(const TableShape& table, std::string_view body, const CellRef& origin);

}  // namespace platform::formula
