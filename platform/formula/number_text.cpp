#include "platform/formula/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace platform::formula {
namespace {

// Decimal exponents outside [kMinFixedExponent, kMaxFixedExponent] are shown in scientific form.
constexpr int kMaxFixedExponent = 14;
constexpr int kMinFixedExponent = -9;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string formatGeneral(double x) {
  if (std::isnan(x) || std::isinf(x)) return "#NUM!";
  if (x == 0) return "0";
  // 15 significant digits: d.dddddddddddddde±x (to_chars writes what printf's %.14e writes)
  char buf[64];
  std::string s(buf, std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14).ptr);
  bool neg = s[0] == '-';
  if (neg) s.erase(0, 1);
  std::size_t e = s.find('e');
  int exp = std::atoi(s.c_str() + e + 1);
  std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = neg ? "-" : "";
  if (exp > kMaxFixedExponent || exp < kMinFixedExponent) {
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += exp < 0 ? "E-" : "E+";
    int a = std::abs(exp);
    if (a < 10) out += '0';
    out += std::to_string(a);
    return out;
  }
  if (exp < 0) {
    out += "0." + std::string(static_cast<std::size_t>(-exp - 1), '0') + digits;
  } else if (static_cast<std::size_t>(exp) + 1 >= digits.size()) {
    out += digits + std::string(exp + 1 - digits.size(), '0');
  } else {
    out += digits.substr(0, exp + 1) + "." + digits.substr(exp + 1);
  }
  return out;
}

std::string formatGeneralCell(double x) {
  constexpr int kWidth = 11;
  std::string full = formatGeneral(x);
  if (full.size() <= kWidth || !std::isfinite(x)) return full;
  const int sign = x < 0 ? 1 : 0;
  const double a = std::fabs(x);
  const int intDigits = a >= 1 ? static_cast<int>(std::floor(std::log10(a))) + 1 : 1;
  auto trimmed = [](std::string t) {
    if (t.find('.') != std::string::npos) {
      while (t.back() == '0') t.pop_back();
      if (t.back() == '.') t.pop_back();
    }
    return t;
  };
  char buf[64];
  if (sign + intDigits <= kWidth) {
    const int decimals = std::max(0, kWidth - sign - intDigits - 1);
    std::string fixed = trimmed(std::string(buf, std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals).ptr));
    // Significant digits left after the zeros behind the point: a small number cut to a few
    // digits reads better in E notation.
    const int zeros = a < 1 ? -static_cast<int>(std::floor(std::log10(a))) - 1 : 0;
    if (fixed.size() <= kWidth && (a >= 1 || decimals - zeros >= 6)) return fixed;
  }
  const int exponent = static_cast<int>(std::floor(std::log10(a)));
  const int expWidth = std::abs(exponent) >= 100 ? 5 : 4;  // "E+13", "E+100"
  const int decimals = std::max(0, kWidth - sign - 2 - expWidth);
  std::string sci(buf, std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, decimals).ptr);
  for (char& c : sci)
    if (c == 'e') c = 'E';
  std::size_t e = sci.find('E');
  std::string mantissa = trimmed(sci.substr(0, e));
  int exp = std::atoi(sci.c_str() + e + 1);
  std::string out = mantissa + (exp < 0 ? "E-" : "E+");
  if (std::abs(exp) < 10) out += '0';
  return out + std::to_string(std::abs(exp));
}

std::optional<double> parseNumberText(std::string_view t) {
  std::size_t b = 0, e = t.size();
  while (b < e && t[b] == ' ') ++b;
  while (e > b && t[e - 1] == ' ') --e;
  t = t.substr(b, e - b);
  if (t.empty()) return std::nullopt;
  bool percent = false;
  if (t.back() == '%') {
    percent = true;
    t.remove_suffix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  }
  std::string clean;
  std::size_t p = 0;
  if (p < t.size() && (t[p] == '+' || t[p] == '-')) {
    if (t[p] == '-') clean += '-';
    ++p;
  }
  // Integer part, with optional thousands separators in groups of three.
  std::size_t intStart = p, groupLen = 0;
  bool grouped = false;
  while (p < t.size() && (isDigit(t[p]) || t[p] == ',')) {
    if (t[p] == ',') {
      if (p == intStart || (grouped && groupLen != 3) || (!grouped && groupLen > 3)) return std::nullopt;
      grouped = true;
      groupLen = 0;
    } else {
      clean += t[p];
      ++groupLen;
    }
    ++p;
  }
  if (grouped && groupLen != 3) return std::nullopt;
  std::size_t intDigits = p - intStart;
  std::size_t fracDigits = 0;
  if (p < t.size() && t[p] == '.') {
    clean += '.';
    ++p;
    while (p < t.size() && isDigit(t[p])) {
      clean += t[p++];
      ++fracDigits;
    }
  }
  if (intDigits == 0 && fracDigits == 0) return std::nullopt;
  if (p < t.size() && (t[p] == 'e' || t[p] == 'E')) {
    clean += 'e';
    ++p;
    if (p < t.size() && (t[p] == '+' || t[p] == '-')) clean += t[p++];
    std::size_t expStart = p;
    while (p < t.size() && isDigit(t[p])) clean += t[p++];
    if (p == expStart) return std::nullopt;
  }
  if (p != t.size()) return std::nullopt;
  auto v = parseDecimal(clean);
  if (!v) return std::nullopt;
  return percent ? *v / 100 : *v;
}

std::optional<double> parseDecimal(std::string_view t, BeyondRange beyond) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!t.empty() && blank(t.front())) t.remove_prefix(1);
  while (!t.empty() && blank(t.back())) t.remove_suffix(1);
  bool negative = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  // Only the plain decimal form: from_chars would also take "inf", "nan" and hex digits.
  // `magnitude` is the decimal exponent of the first significant digit before the exponent
  // part, for telling a value too large from one too small.
  std::size_t p = 0, digits = 0;
  long magnitude = 0;
  bool significant = false;
  for (; p < t.size() && isDigit(t[p]); ++p, ++digits) {
    if (significant) ++magnitude;
    else if (t[p] != '0') significant = true;
  }
  if (p < t.size() && t[p] == '.') {
    for (++p; p < t.size() && isDigit(t[p]); ++p, ++digits) {
      if (significant) continue;
      --magnitude;
      significant = t[p] != '0';
    }
  }
  if (digits == 0) return std::nullopt;
  long exponent = 0;
  if (p < t.size() && (t[p] == 'e' || t[p] == 'E')) {
    ++p;
    bool minus = p < t.size() && t[p] == '-';
    if (p < t.size() && (t[p] == '+' || t[p] == '-')) ++p;
    if (p == t.size() || !isDigit(t[p])) return std::nullopt;
    for (; p < t.size() && isDigit(t[p]); ++p) exponent = std::min(exponent * 10 + (t[p] - '0'), 1L << 20);
    if (minus) exponent = -exponent;
  }
  if (p != t.size()) return std::nullopt;
  double v = 0;
  auto res = std::from_chars(t.data(), t.data() + t.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // Beyond the range: too small is zero, too large as asked.
    if (significant && magnitude + exponent > 0) {
      if (beyond == BeyondRange::Refuse) return std::nullopt;
      v = std::numeric_limits<double>::max();
      return negative ? -v : v;
    }
    return negative ? -0.0 : 0.0;
  }
  if (res.ec != std::errc() || res.ptr != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return negative ? -v : v;
}

double leadingDecimal(std::string_view t) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  std::size_t b = 0;
  while (b < t.size() && blank(t[b])) ++b;
  std::size_t p = b;
  if (p < t.size() && (t[p] == '+' || t[p] == '-')) ++p;
  std::size_t digits = 0;
  for (; p < t.size() && isDigit(t[p]); ++p) ++digits;
  if (p < t.size() && t[p] == '.')
    for (++p; p < t.size() && isDigit(t[p]); ++p) ++digits;
  if (digits == 0) return 0;
  if (p < t.size() && (t[p] == 'e' || t[p] == 'E')) {
    std::size_t q = p + 1;
    if (q < t.size() && (t[q] == '+' || t[q] == '-')) ++q;
    if (q < t.size() && isDigit(t[q])) {
      while (q < t.size() && isDigit(t[q])) ++q;
      p = q;
    }
  }
  const std::string_view number = t.substr(b, p - b);
  if (auto v = parseDecimal(number)) return *v;
  // The only number parseDecimal refuses here is one beyond the double range.
  return number.front() == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

double fifteenDigits(double x) {
  if (x == 0 || !std::isfinite(x)) return x;
  char buf[40];
  char* end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14).ptr;
  double v = x;
  std::from_chars(buf, end, v);
  return v;
}

std::string shortestNumberText(double x) {
  if (!std::isfinite(x)) return "0";
  char buf[32];
  char* end = std::to_chars(buf, buf + sizeof buf, x).ptr;
  return std::string(buf, end);
}

}  // namespace platform::formula
