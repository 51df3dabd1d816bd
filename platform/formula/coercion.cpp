#include "platform/formula/coercion.h"

#include <cmath>

#include "platform/formula/eval_context.h"
#include "platform/formula/number_format.h"
#include "platform/formula/number_text.h"
#include "platform/formula/scalar_operators.h"
#include "platform/formula/text_chars.h"

namespace platform::formula {
namespace {

// The date system a date typed as text reads in where a formula wants a number, and the clock
// that gives a date without a year its year: those of the workbook whose formula is being
// computed, one formula at a time on a thread (TextReading).
thread_local DateSystem tTextDates = DateSystem::D1900;
thread_local EvalContext* tTextClock = nullptr;

TextClock threadClock() { return tTextClock ? textClock(*tTextClock) : TextClock{}; }

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool coerceToNumber(const Value& v, double& out, ErrorCode& error) {
  switch (v.type()) {
    case ValueType::Number: out = v.asNumber(); return true;
    case ValueType::Empty: out = 0; return true;
    case ValueType::Boolean: out = v.asBoolean() ? 1 : 0; return true;
    case ValueType::Error: error = v.asError(); return false;
    case ValueType::Text:
      if (auto n = numberFromText(v.asText(), tTextDates, threadClock())) {
        out = *n;
        return true;
      }
      error = ErrorCode::Value;
      return false;
  }
  return false;
}

std::optional<double> textAsNumber(std::string_view text) {
  return numberFromText(text, tTextDates, threadClock());
}

TextClock textClock(EvalContext& ctx) {
  auto year = [](void* clock) {
    const double today = std::floor(static_cast<EvalContext*>(clock)->now());
    if (!(today >= 1 && today <= kMaxDateSerial)) return 0;
    return dateFromSerial(static_cast<std::int32_t>(today)).year;
  };
  return TextClock{year, &ctx};
}

TextReading::TextReading(EvalContext& ctx, std::uint32_t sheet)
    : dates_(static_cast<std::uint8_t>(tTextDates)), clock_(tTextClock) {
  tTextDates = ctx.dateSystem(sheet);
  tTextClock = &ctx;
}

TextReading::~TextReading() {
  tTextDates = static_cast<DateSystem>(dates_);
  tTextClock = clock_;
}

bool coerceToText(const Value& v, std::string& out, ErrorCode& error) {
  switch (v.type()) {
    case ValueType::Number: out = formatGeneral(v.asNumber()); return true;
    case ValueType::Empty: out.clear(); return true;
    case ValueType::Boolean: out = v.asBoolean() ? "TRUE" : "FALSE"; return true;
    case ValueType::Error: error = v.asError(); return false;
    case ValueType::Text: out = v.asText(); return true;
  }
  return false;
}

bool coerceToBoolean(const Value& v, bool& out, ErrorCode& error) {
  switch (v.type()) {
    case ValueType::Number: out = v.asNumber() != 0; return true;
    case ValueType::Empty: out = false; return true;
    case ValueType::Boolean: out = v.asBoolean(); return true;
    case ValueType::Error: error = v.asError(); return false;
    case ValueType::Text: {
      std::string u;
      for (char c : v.asText()) u += lower(c);
      if (u == "true" || u == "false") {
        out = u == "true";
        return true;
      }
      error = ErrorCode::Value;
      return false;
    }
  }
  return false;
}

int compareValues(const Value& a0, const Value& b0) {
  // An empty side takes the other side's type; the values themselves are never copied, since
  // a comparison of a long column of texts would copy every text.
  static const Value kEmptyText(""), kFalse = Value::boolean(false), kZero(0.0);
  auto emptyLike = [](const Value& other) -> const Value& {
    switch (other.type()) {
      case ValueType::Text: return kEmptyText;
      case ValueType::Boolean: return kFalse;
      default: return kZero;
    }
  };
  const Value& a = a0.isEmpty() ? emptyLike(b0) : a0;
  const Value& b = b0.isEmpty() ? emptyLike(a0) : b0;
  auto rank = [](const Value& v) {
    switch (v.type()) {
      case ValueType::Number: return 0;
      case ValueType::Text: return 1;
      case ValueType::Boolean: return 2;
      default: return 3;
    }
  };
  int ra = rank(a), rb = rank(b);
  if (ra != rb) return ra < rb ? -1 : 1;
  switch (a.type()) {
    case ValueType::Number:
      return compareNumbers(a.asNumber(), b.asNumber());
    case ValueType::Text:
      // Without case in every script: "é" = "É", as lookups and criteria compare.
      return compareTextNoCase(a.asText(), b.asText());
    case ValueType::Boolean:
      return a.asBoolean() == b.asBoolean() ? 0 : (a.asBoolean() ? 1 : -1);
    default:
      return 0;
  }
}

}  // namespace platform::formula
