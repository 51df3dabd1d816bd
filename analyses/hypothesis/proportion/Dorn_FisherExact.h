#pragma once
// Fisher's exact test of a two-by-two table a b / c d with all four margins fixed: the lower
// tail, the upper tail or both tails of the law of the table's first cell. The two-proportion
// report computes its three p values with it when it is written.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Dorn_HypoEsti {

// The p value, or the text "#BadType" for a keyword that names no tail. The keyword is
// compared in lower case: "left", "l" (and the empty keyword) the probability that the first
// cell is at most a; "right", "r" at least a; "2", "both", "2tail", "2-tail", "2t" the
// probability of the tables at least as far from the expected count of the table's smallest
// cell as the observed one. Throws std::domain_error for a negative count, a margin beyond
// the 32-bit range or a table of four zeros tested on both sides.
std::variant<double, std::string> FisherExactP(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                                               std::string_view tail = "l");

}  // namespace Dorn_HypoEsti
