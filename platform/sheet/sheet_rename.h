#pragma once
// A sheet's new name carried into what its workbook keeps as formula text rather than as
// parsed formulas: chart series and titles linked to cells, validation and conditional-format
// formulas. Formulas of cells and defined names hold the sheet itself and follow by
// themselves.

#include <functional>
#include <string>
#include <string_view>

#include "platform/formula/reference.h"

namespace platform::sheet {

class Workbook;

// `text` with every reference prefix naming sheet `oldName` of this workbook ("Old!",
// "'Old Name'!", letter case aside) written for `newName`, quoted as it needs; string
// literals and prefixes naming another workbook are left as they are.
std::string renameSheetInText(std::string_view text, std::string_view oldName, std::string_view newName);

// Rewrites those texts on every sheet of `book` after the sheet `oldName` became `newName`.
void carrySheetRename(Workbook& book, std::string_view oldName, std::string_view newName);

// Each formula text `book` keeps (validation and conditional-format formulas, chart series,
// cell-linked titles) replaced by rewrite(text, origin): `origin` is the cell its relative
// references count from (a validation's or condition's first cell; A1 of a chart's sheet).
// Series text reaches `rewrite` with its "=" whether it was written with one or not.
using FormulaTextRewrite = std::function<std::string(const std::string& text, const formula::CellRef& origin)>;
void rewriteFormulaTexts(Workbook& book, const FormulaTextRewrite& rewrite);

}  // namespace platform::sheet
