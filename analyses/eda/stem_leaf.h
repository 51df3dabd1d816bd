#pragma once
// The arithmetic of the stem-and-leaf display: the automatic stem unit, each value's stem
// and one-digit leaf, and the display's lines with the longest marked.

#include <span>
#include <string>
#include <vector>

namespace Dorn_EDA {

// The unit 10^(e-1), e the greater order of the two extremes: the number of integer digits
// of a value of magnitude 1 or more, minus the position of the first non-zero decimal of one
// below 1, and 1 for 0. So 12 to 98.6 give 10, 3 to 9.5 give 1, 0.12 to 0.85 give 0.01.
double AutomaticStemUnit(double min, double max);

// A value's place in the display. The value is rounded to the leaf unit u/10 (halves to
// even) and then split, so a remainder that rounds up to a whole unit carries into the next
// stem: 9.6 with u = 10 is stem "1", leaf 0. A negative value's stem reads "-" and its
// quotient's digits, "-0" for one that rounds to less than a unit (-0.3 or -5 with u = 10).
struct StemLeaf {
  std::string stem;
  char leaf = '0';
};
StemLeaf SplitStemLeaf(double value, double unit);

// One line for each stem that occurs, in the order of the values (ascending), its leaves
// each followed by a space; the lines whose leaves are the longest are marked.
struct DisplayLine {
  std::string stem;
  std::string leaves;
  bool longest = false;
};
std::vector<DisplayLine> DisplayLines(std::span<const StemLeaf> sorted);

}  // namespace Dorn_EDA
