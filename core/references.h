#pragma once
// The one way the add-in writes a reference to cells or to a sheet-level name: every
// sheet-qualified reference in a formula, a name definition or a chart series comes from
// here, so a sheet named "Bob's data" or "数据 2" works wherever its cells are named.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sheet/range.h"
#include "platform/sheet/sheet_fwd.h"

namespace Dorn_Func {

using platform::sheet::Range;

// How the cells are written: absolute A1 ("$A$2:$A$11"), relative A1 ("A2:A11"), as a copy
// of a formula moves it, A1 with the rows fixed ("A$2:A$11"), which a copy down keeps while
// a copy across moves it, absolute R1C1 ("R2C1:R11C1"), as chart series take it, or A1 with
// the columns fixed ("$A2:$A11").
enum class RefForm : std::uint8_t { A1, A1Relative, A1RowAbsolute, R1C1, A1ColumnAbsolute };

// A sheet name as the prefix of a reference: always quoted, apostrophes doubled
// ("'Bob''s data'!"), which every formula, name definition and series text accepts.
std::string SheetPrefix(std::string_view sheetName);

// The range qualified by its sheet ("'Data'!$A$2:$A$11"); the areas of a range of several
// areas each carry the prefix, joined by ",".
std::string SheetRef(const Range& range, RefForm form = RefForm::A1);

// The range on its own sheet, without a prefix ("$B$3"), for formulas of that sheet.
std::string LocalRef(const Range& range, RefForm form = RefForm::A1);

// A sheet-level name qualified by its sheet ("'Bob''s data'!XAxes"), for series text and
// formulas on other sheets.
std::string SheetNameRef(const platform::sheet::Worksheet& sheet, std::string_view name);

}  // namespace Dorn_Func
