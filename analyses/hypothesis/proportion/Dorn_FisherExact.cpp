#include "analyses/hypothesis/proportion/Dorn_FisherExact.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <stdexcept>

#include <boost/math/distributions/hypergeometric.hpp>

namespace Dorn_HypoEsti {

namespace Dorn_FisherExact_cpp {

namespace bm = boost::math;
using Policy = bm::policies::policy<bm::policies::underflow_error<bm::policies::ignore_error>,
                                    bm::policies::denorm_error<bm::policies::ignore_error>>;

enum class Tail { Lower, Upper, Both };

bool ReadTail(std::string_view keyword, Tail& tail) {
  std::string k(keyword);
  for (char& ch : k) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (k.empty() || k == "left" || k == "l") {
    tail = Tail::Lower;
  } else if (k == "right" || k == "r") {
    tail = Tail::Upper;
  } else if (k == "2" || k == "both" || k == "2tail" || k == "2-tail" || k == "2t") {
    tail = Tail::Both;
  } else {
    return false;
  }
  return true;
}

std::int32_t Margin(std::int32_t x, std::int32_t y) {
  std::int32_t sum;
  if (__builtin_add_overflow(x, y, &sum)) throw std::domain_error("Overflow");
  return sum;
}

// The law of one cell whose row total is R and column total C, in a table of N, carried as
// a mantissa and a power of two so that a term far below the double range still leads to
// the terms after it.
struct Term {
  double mantissa;
  int exponent;
};

// Keeps a term and the sum it belongs to in range, scaling both by the same power of two.
void Rescale(double& term, double& sum, int& exponent) {
  if (sum > 0x1p500) {
    term = std::ldexp(term, -500);
    sum = std::ldexp(sum, -500);
    exponent += 500;
  }
}

// Keeps a term that falls far below 1 in range, as a mantissa and a power of two.
void KeepInRange(double& term, int& exponent) {
  if (term < 0x1p-500) {
    term = std::ldexp(term, 500);
    exponent -= 500;
  }
}

Term FirstTerm(std::int64_t k, std::int64_t R, std::int64_t C, std::int64_t N) {
  using Law = bm::hypergeometric_distribution<double, Policy>;
  const Law law(static_cast<unsigned>(C), static_cast<unsigned>(R), static_cast<unsigned>(N));
  const double p = bm::pdf(law, static_cast<unsigned>(k));
  if (p >= DBL_MIN) return {p, 0};
  // Below the double range: from the law's mode, which is within it, up or down to k by the
  // ratio of neighbouring terms.
  const std::int64_t mode = static_cast<std::int64_t>(std::floor((double(R) + 1) * (double(C) + 1) / (double(N) + 2)));
  double term = bm::pdf(law, static_cast<unsigned>(mode));
  int exponent = 0;
  const double rest = double(N - R - C);
  for (std::int64_t j = mode; j < k; ++j) {
    term *= (double(R - j) * double(C - j)) / ((double(j) + 1) * (rest + double(j) + 1));
    KeepInRange(term, exponent);
  }
  for (std::int64_t j = mode; j > k; --j) {
    term *= double(j) * (rest + double(j)) / ((double(R - j) + 1) * (double(C - j) + 1));
    KeepInRange(term, exponent);
  }
  return {term, exponent};
}

// The sum of P(k) for k from `high` down to `low`: the first term from the law, every further
// one from the term before, P(k - 1) = P(k) k (N - R - C + k) / ((R - k + 1)(C - k + 1)).
// Terms below the double range add nothing.
double TailSum(std::int64_t high, std::int64_t low, std::int64_t R, std::int64_t C, std::int64_t N) {
  if (high < low) return 0;
  const Term first = FirstTerm(high, R, C, N);
  double term = first.mantissa, sum = first.mantissa;
  int exponent = first.exponent;
  const double rest = double(N - R - C);
  for (std::int64_t k = high; k > low; --k) {
    term *= double(k) * (rest + double(k)) / ((double(R - k) + 1) * (double(C - k) + 1));
    sum += term;
    Rescale(term, sum, exponent);
  }
  return std::ldexp(sum, exponent);
}

}  // namespace Dorn_FisherExact_cpp

std::variant<double, std::string> FisherExactP(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                                               std::string_view keyword) {
  using namespace Dorn_FisherExact_cpp;
  const std::int32_t m = std::min({a, b, c, d});
  if (m < 0) throw std::domain_error("Invalid procedure call or argument");
  Tail tail;
  if (!ReadTail(keyword, tail)) return std::string("#BadType");
  const std::int64_t R1 = Margin(a, b), R2 = Margin(c, d), C1 = Margin(a, c), C2 = Margin(b, d);
  const std::int64_t N = C1 + C2;

  if (tail == Tail::Both) {
    // The reference cell is the first smallest of a, c, b, d; it can take every value from 0
    // to the smaller of its margins.
    std::int64_t R = R1, C = C1;
    if (a != m) {
      if (c == m) {
        R = R2;
      } else if (b == m) {
        C = C2;
      } else {
        R = R2;
        C = C2;
      }
    }
    if (N == 0) throw std::domain_error("Division by zero");
    const std::int64_t lo = std::min(R, C), hi = std::max(R, C);
    const double E = double(R) * double(C) / double(N);
    if (E == m) return 1.0;
    std::int64_t kL, kU;
    if (m < E) {
      kL = m;
      kU = static_cast<std::int64_t>(std::ceil(2 * E - m));
    } else {
      kL = static_cast<std::int64_t>(std::floor(2 * E - m));
      kU = m;
    }
    return TailSum(kL, 0, lo, hi, N) + TailSum(lo, kU, lo, hi, N);
  }

  // One tail, on the law of the first cell of the row with the smaller total; the second
  // row's first cell moves against a, so its tails swap.
  bool lower = tail == Tail::Lower;
  std::int64_t R = R1, x = a;
  if (R2 < R1) {
    R = R2;
    x = c;
    lower = !lower;
  }
  const std::int64_t kmax = std::min(R, C1);
  // A tail taken as 1 minus the other holds its digits only while it is not small: past one
  // half of the other, the tail asked for is summed itself.
  if (x == m) {
    if (lower) return TailSum(x, 0, R, C1, N);
    if (x == 0) return 1.0;
    const double below = TailSum(x - 1, 0, R, C1, N);
    return below > 0.5 ? TailSum(kmax, x, R, C1, N) : 1 - below;
  }
  if (!lower) return TailSum(kmax, x, R, C1, N);
  if (x == kmax) return 1.0;
  const double above = TailSum(kmax, x + 1, R, C1, N);
  return above > 0.5 ? TailSum(x, 0, R, C1, N) : 1 - above;
}

}  // namespace Dorn_HypoEsti
