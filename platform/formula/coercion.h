#pragma once
// Value coercions and comparisons with the host's semantics. Below the evaluator and the
// worksheet functions, which both read values so, and shared with anyone who needs them (the
// sheet model's criteria, lookups).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/formula/value.h"

namespace platform::formula {

class EvalContext;
struct TextClock;

// The clock by which text read as a number takes a date without a year: `ctx`'s, as TODAY
// reads it.
TextClock textClock(EvalContext& ctx);

// While one lives, text read as a number on this thread (coerceToNumber, textAsNumber) takes
// its dates in the date system of `sheet`'s workbook and a date without a year in the year of
// `ctx`'s clock. Every evaluation of a formula opens one; a caller computing formulas by other
// means (a column's loop) opens its own.
class TextReading {
 public:
  TextReading(EvalContext& ctx, std::uint32_t sheet);
  ~TextReading();
  TextReading(const TextReading&) = delete;
  TextReading& operator=(const TextReading&) = delete;

 private:
  std::uint8_t dates_;
  EvalContext* clock_;
};

// Arithmetic view of a value: numbers as they are, empty 0, logicals 0/1, numeric text read
// as typed input; other text #VALUE!; an error stays that error. False with `error` set when
// there is no number.
bool coerceToNumber(const Value& v, double& out, ErrorCode& error);
// Text read as a number as the formula being computed reads it where it wants one: its dates
// in the date system of that formula's workbook.
std::optional<double> textAsNumber(std::string_view text);
// Text view: numbers in General format, logicals TRUE/FALSE, empty "". False on an error.
bool coerceToText(const Value& v, std::string& out, ErrorCode& error);
// Logical view: numbers TRUE unless 0, empty FALSE, text "TRUE"/"FALSE" only.
bool coerceToBoolean(const Value& v, bool& out, ErrorCode& error);

// The host's ordering for comparison operators: numbers < text < logicals, text without
// regard to case, an empty value as 0, "" or FALSE after the other side's type. Neither side
// may be an error. Returns <0, 0 or >0.
int compareValues(const Value& a, const Value& b);

}  // namespace platform::formula
