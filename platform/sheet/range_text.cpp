#include "platform/sheet/range_text.h"

#include "platform/formula/address.h"
#include "platform/formula/evaluator.h"
#include "platform/sheet/application.h"
#include "platform/sheet/calculator.h"
#include "platform/sheet/host_error.h"

namespace platform::sheet {

namespace {
std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

Range fromReference(Application& app, const formula::Reference& ref, const char* failure) {
  if (ref.areas.empty()) throw HostError(failure);
  for (const formula::Area& a : ref.areas)
    if (a.sheet != ref.areas.front().sheet || !app.sheetById(a.sheet)) throw HostError(failure);
  return Range(app, ref.areas.front().sheet, ref.areas);
}
}  // namespace

Range resolveRangeText(Application& app, formula::SheetId sheet, std::string_view text,
                       const char* failure) {
  text = trim(text);
  if (text.empty() || text.front() == '=') throw HostError(failure);
  Calculator& calc = app.calculator();
  Worksheet* ws = app.sheetById(sheet);
  const formula::CellRef origin = ws ? ws->activeCell() : formula::CellRef{sheet, 0, 0};
  if (auto ref = formula::parseAddress(text, calc, origin)) return fromReference(app, *ref, failure);
  // A name or an expression yielding a reference: evaluate it as a formula of the sheet.
  formula::FormulaPtr f;
  try {
    f = formula::parseFormula(std::string("=") + std::string(text), calc, origin);
  } catch (const formula::FormulaError&) {
    throw HostError(failure);
  }
  formula::Operand r = formula::evaluateFormula(*f, calc, origin, false);
  if (!r.isReference()) throw HostError(failure);
  return fromReference(app, r.reference(), failure);
}

}  // namespace platform::sheet
