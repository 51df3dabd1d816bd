#pragma once
// Checking an entry against a cell's data validation, as the host checks what a person types
// into a cell when the entry is committed. Writes through the object model are never
// checked: only a front end calls this, for its person's entries.

#include <utility>
#include <vector>

#include "platform/formula/reference.h"
#include "platform/formula/value.h"
#include "platform/sheet/validation.h"

namespace platform::sheet {

class Application;
class Worksheet;

// A cell's rule and the cell its relative references count from: the top-left cell of the
// rule's first area, as the file format and the host read validation formulas.
struct CellRule {
  const ValidationRule* rule = nullptr;
  formula::CellRef origin;
};

// The rule of a cell (0-based row and column); `rule` is null when it has none.
CellRule ruleOf(Worksheet& ws, std::int32_t row, std::int32_t col);

// Whether `entry`, entered in `cell`, meets the rule. Bounds and custom formulas are computed
// at the cell, so a custom rule that reads the cell itself sees the entry when the entry was
// written before the check (as the host checks it). A blank entry passes when the rule
// ignores blanks, and so does any entry when a bound reads a blank cell; a bound that is no
// number or an error value fails every entry. Rules of no type (input messages only) pass
// everything.
bool meetsRule(Application& app, const CellRule& rule, const formula::CellRef& cell, const formula::Value& entry);

// A rule's two bounds as values at `cell` (empty where the rule has none), as the check
// computes them; for telling the person what the cell takes.
std::pair<formula::Value, formula::Value> ruleBounds(Application& app, const CellRule& rule,
                                                     const formula::CellRef& cell);

// The items a list rule offers in its in-cell drop-down: the typed items of "Yes,No,1.5"
// (numbers as numbers), or the values of the range or name its formula gives. Empty for
// other rules and for a formula that gives no range.
std::vector<formula::Value> listItems(Application& app, const CellRule& rule, const formula::CellRef& cell);

}  // namespace platform::sheet
