/*
 * Decides whether an entry satisfies the validation rule of a cell, and supplies the bounds and
 * list items that go with it. ruleOf finds the rule and the origin of its relative references;
 * meetsRule then branches by rule type, taking list items from listItems, or computing a custom
 * formula or the bounds. Formula texts go through evaluateAt, which parses against the origin and
 * evaluates at the checked cell. Constant bounds and typed list items are read by parseTypedInput,
 * so they get the same value types as typed entries.
 */
#include "platform/sheet/validation_check.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "platform/formula/evaluator.h"
#include "platform/formula/formula.h"
#include "platform/formula/operand.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/typed_input.h"

namespace platform::sheet {

namespace {

using formula::Value;

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// What a rule's formula gives at `cell`: the whole operand, still a reference where it
// names one. Null when the text does not parse.
std::optional<formula::Operand> evaluateAt(Application& app, const CellRule& rule, const formula::CellRef& cell,
                                           const std::string& text) {
  Calculator& calc = app.calculator();
  formula::FormulaPtr f;
  try {
    // Relative references are parsed from the rule's origin and then evaluated at the cell. With
    // origin B2, "=A2" checked in B5 reads A5.
    f = formula::parseFormula(text, calc, rule.origin);
  } catch (const formula::FormulaError&) {
    return std::nullopt;
  }
  // Brings pending calculation up to date first, so the formula does not read old cell values.
  app.ensureCalculated();
  return formula::evaluateFormula(*f, calc, cell, false);
}

// A bound as a value: a formula computed at the cell, a constant read as typed.
Value boundValue(Application& app, const CellRule& rule, const formula::CellRef& cell, const std::string& text) {
  if (text.empty()) return Value();
  if (text.front() != '=') return parseTypedInput(text).value;
  std::optional<formula::Operand> r = evaluateAt(app, rule, cell, text);
  // A formula that does not parse becomes a name error, which meetsRule treats as a failed bound.
  if (!r) return Value(formula::ErrorCode::Name);
  // A bound reading one blank cell is blank, not the 0 a cell formula would show.
  if (r->isReference()) {
    formula::Array values = formula::resultArray(*r, app.calculator());
    if (values.rows() == 1 && values.cols() == 1) return values.at(0, 0);
  }
  return formula::resultValue(*r, app.calculator(), cell);
}

}  // namespace

std::pair<Value, Value> ruleBounds(Application& app, const CellRule& rule, const formula::CellRef& cell) {
  if (!rule.rule) return {};
  return {boundValue(app, rule, cell, rule.rule->formula1), boundValue(app, rule, cell, rule.rule->formula2)};
}

namespace {

// Between includes both ends: with 1 and 10, an entry of 10 passes between and fails not between.
// The one-bound operators ignore b.
bool compare(std::int32_t op, double x, double a, double b) {
  switch (op) {
    case xlBetween: return x >= a && x <= b;
    case xlNotBetween: return x < a || x > b;
    case xlEqual: return x == a;
    case xlNotEqual: return x != a;
    case xlGreater: return x > a;
    case xlLess: return x < a;
    case xlGreaterEqual: return x >= a;
    case xlLessEqual: return x <= a;
    default: return false;
  }
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so "é", two bytes long,
// counts as 1.
std::size_t characterCount(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The number a whole-number, decimal, date, time or length rule compares, or none.
std::optional<double> measured(std::int32_t type, const Value& entry) {
  if (type == xlValidateTextLength) {
    std::string text;
    formula::ErrorCode error{};
    // Length rules measure the entry's text form, so numbers have a length too.
    if (entry.isError() || !formula::coerceToText(entry, text, error)) return std::nullopt;
    return static_cast<double>(characterCount(text));
  }
  if (!entry.isNumber()) return std::nullopt;
  double x = entry.asNumber();
  // Whole means without a fraction: 5 gives 5, while 5.5 gives none and so fails whatever the
  // bounds are.
  if (type == xlValidateWholeNumber && x != std::floor(x)) return std::nullopt;
  return x;
}

bool sameItem(const Value& a, const Value& b) {
  // The types must match, so the text "1" does not match the number 1. Blanks and errors match no
  // item.
  if (a.type() != b.type() || a.isEmpty() || a.isError()) return false;
  return formula::compareValues(a, b) == 0;
}

}  // namespace

CellRule ruleOf(Worksheet& ws, std::int32_t row, std::int32_t col) {
  for (const auto& e : ws.validations().entries())
    for (const Area& a : e.areas)
      if (a.contains(row, col)) {
        // The origin comes from the entry's first area even when the cell lies in a later one. The
        // rule pointer points into the store and lasts only until the store changes.
        const Area& first = e.areas.front();
        return {&e.rule, formula::CellRef{ws.id(), first.row1, first.col1}};
      }
  return {};
}

bool meetsRule(Application& app, const CellRule& cellRule, const formula::CellRef& cell, const Value& entry) {
  if (!cellRule.rule) return true;
  const ValidationRule& rule = *cellRule.rule;
  if (rule.type == xlValidateInputOnly) return true;
  // Settles blank entries for every type below, lists and custom rules included.
  if (entry.isEmpty()) return rule.ignoreBlank;

  if (rule.type == xlValidateList) {
    for (const Value& item : listItems(app, cellRule, cell))
      if (sameItem(entry, item)) return true;
    return false;
  }
  if (rule.type == xlValidateCustom) {
    std::optional<formula::Operand> r = evaluateAt(app, cellRule, cell, rule.formula1);
    if (!r) return false;
    Value v = formula::resultValue(*r, app.calculator(), cell);
    bool ok = false;
    formula::ErrorCode error{};
    // A custom formula with a blank result follows ignoreBlank; otherwise the result must come out
    // as true, and a text never does.
    if (v.isEmpty()) return rule.ignoreBlank;
    return !v.isText() && formula::coerceToBoolean(v, ok, error) && ok;
  }

  std::optional<double> x = measured(rule.type, entry);
  if (!x) return false;
  const bool twoBounds = rule.op == xlBetween || rule.op == xlNotBetween;
  const Value first = boundValue(app, cellRule, cell, rule.formula1);
  // The second bound is computed only for between and not between, so a leftover one cannot fail
  // other operators.
  const Value second = twoBounds ? boundValue(app, cellRule, cell, rule.formula2) : Value();
  // Must come before the conversions below, which would otherwise treat a blank bound as something
  // to compare with.
  if (rule.ignoreBlank && (first.isEmpty() || (twoBounds && second.isEmpty()))) return true;
  double a = 0, b = 0;
  formula::ErrorCode error{};
  if (first.isError() || !formula::coerceToNumber(first, a, error)) return false;
  if (twoBounds && (second.isError() || !formula::coerceToNumber(second, b, error))) return false;
  return compare(rule.op, *x, a, b);
}

std::vector<Value> listItems(Application& app, const CellRule& cellRule, const formula::CellRef& cell) {
  std::vector<Value> items;
  if (!cellRule.rule || cellRule.rule->type != xlValidateList) return items;
  const std::string& source = cellRule.rule->formula1;
  if (!source.empty() && source.front() == '=') {
    std::optional<formula::Operand> r = evaluateAt(app, cellRule, cell, source);
    // A formula that gives a plain value, such as "=1+2", offers no items, and neither does one
    // that does not parse.
    if (!r || !r->isReference()) return items;
    // Cells are read row by row and blank ones skipped, so the items keep the order of the range.
    formula::Array values = formula::resultArray(*r, app.calculator());
    for (std::int32_t i = 0; i < values.rows(); ++i)
      for (std::int32_t j = 0; j < values.cols(); ++j)
        if (!values.at(i, j).isEmpty()) items.push_back(values.at(i, j));
    return items;
  }
  std::string_view rest = source;
  while (!rest.empty()) {
    std::size_t comma = rest.find(',');
    // For the last item find gives npos, and substr then takes all that is left. "Yes, No,,1.5"
    // yields Yes, No and the number 1.5; the empty place between commas is dropped.
    std::string_view item = trimmed(rest.substr(0, comma));
    if (!item.empty()) {
      Value v = parseTypedInput(item).value;
      // An item that reads as no constant is kept as its text, so it is not lost from the list.
      items.push_back(v.isEmpty() ? Value(std::string(item)) : v);
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return items;
}

}  // namespace platform::sheet
