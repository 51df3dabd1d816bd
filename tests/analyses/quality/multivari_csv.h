#pragma once
// A filled multi-vari template as a .csv file holds it: the level table with the descriptions
// "Desc. g", an empty row, and the data sheet listing every combination (factor 1 outermost,
// the repeats together) by its descriptions beside the value of each data row. The headless
// runner reads it as the template the designer lays out, with values in place of formulas.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace quality_testing {

inline std::string MultiVariCsv(const std::vector<long>& levels, long repeats, const std::function<double(long g)>& value) {
  const long F = static_cast<long>(levels.size());
  long M = 0, N = repeats;
  for (long l : levels) M = std::max(M, l), N *= l;
  std::ostringstream s;
  auto letter = [](long k) { return std::string(1, static_cast<char>('A' + k - 1)); };
  s << "Level Description" << std::string(F, ',') << "\nLevel";
  for (long k = 1; k <= F; ++k) s << ",Factor " << letter(k);
  s << "\n";
  for (long g = 1; g <= M; ++g) {
    s << "Level " << g;
    for (long k = 1; k <= F; ++k) s << "," << (levels[k - 1] >= g ? "Desc. " + std::to_string(g) : "");
    s << "\n";
  }
  s << std::string(F, ',') << "\nTesting Data Sheet" << std::string(F, ',') << "\n";
  for (long k = 1; k <= F; ++k) s << "Factor " << letter(k) << ",";
  s << "Testing Data\n";
  char number[32];
  for (long g = 1; g <= N; ++g) {
    long run = repeats;
    std::vector<long> level(F);
    for (long k = F; k >= 1; --k) {
      level[k - 1] = (g - 1) / run % levels[k - 1] + 1;
      run *= levels[k - 1];
    }
    for (long k = 1; k <= F; ++k) s << "Desc. " << level[k - 1] << ",";
    std::snprintf(number, sizeof number, "%.6g", value(g));
    s << number << "\n";
  }
  return s.str();
}

}  // namespace quality_testing
