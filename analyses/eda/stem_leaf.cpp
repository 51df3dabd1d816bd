#include "analyses/eda/stem_leaf.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>

namespace Dorn_EDA {

namespace stem_leaf_cpp {

// 10^k, exact for the powers a double holds exactly (k up to 22).
double PowerOfTen(int k) {
  double p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

int Order(double x) {
  const double a = std::fabs(x);
  if (a == 0 || !std::isfinite(a)) return 1;
  if (a >= 1) {
    int digits = 1;
    while (digits < 308 && a >= PowerOfTen(digits)) ++digits;
    return digits;
  }
  // The first decimal p with a >= 10^-p; 1 / 10^p is the double the text "0.0..01" reads as.
  int p = 1;
  while (p < 330 && a < 1 / PowerOfTen(p)) ++p;
  return -p;
}

// The power k of a unit that is 10^k, when it is one.
bool TenToThe(double unit, int& k) {
  for (k = -20; k <= 22; ++k) {
    const double p = k >= 0 ? PowerOfTen(k) : 1 / PowerOfTen(-k);
    if (p == unit) return true;
  }
  return false;
}

// The value counted in leaf units u/10, exactly where the unit is a power of ten.
double InLeafUnits(double value, double unit) {
  int k = 0;
  if (TenToThe(unit, k)) {
    if (k >= 1) return value / PowerOfTen(k - 1);
    return value * PowerOfTen(1 - k);
  }
  return value * 10 / unit;
}

std::string Digits(double whole) {
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.0f", whole);
  return buf;
}

}  // namespace stem_leaf_cpp

double AutomaticStemUnit(double min, double max) {
  using namespace stem_leaf_cpp;
  const int e = std::max(Order(min), Order(max));
  return e >= 1 ? PowerOfTen(e - 1) : 1 / PowerOfTen(1 - e);
}

StemLeaf SplitStemLeaf(double value, double unit) {
  using namespace stem_leaf_cpp;
  // Halves to even: the host's rounding mode is to nearest, which nearbyint follows.
  const double m = std::nearbyint(InLeafUnits(value, unit));
  const double a = std::fabs(m);
  const double stem = std::floor(a / 10);
  const double leaf = a - stem * 10;
  StemLeaf s;
  s.stem = (value < 0 ? "-" : "") + Digits(stem);
  s.leaf = static_cast<char>('0' + static_cast<int>(leaf));
  return s;
}

std::vector<DisplayLine> DisplayLines(std::span<const StemLeaf> sorted) {
  using namespace stem_leaf_cpp;
  std::vector<DisplayLine> lines;
  for (const StemLeaf& s : sorted) {
    if (lines.empty() || lines.back().stem != s.stem) lines.push_back({s.stem, {}});
    lines.back().leaves += s.leaf;
    lines.back().leaves += ' ';
  }
  std::size_t longest = 0;
  for (const DisplayLine& l : lines) longest = std::max(longest, l.leaves.size());
  for (DisplayLine& l : lines) l.longest = l.leaves.size() == longest;
  return lines;
}

}  // namespace Dorn_EDA
