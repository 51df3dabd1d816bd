#pragma once
// Random numbers of five distributions: a header with the distribution's two parameter cells
// and a grid of worksheet formulas that draw from RAND() by inverse transformation, each
// rounded to the chosen number of decimals.

#include <cstdint>
#include <string>

#include "core/output_options.h"

namespace Dorn_Randomizer {

struct RandomizerOptions {
  Dorn_Func::OutputOptions output;
  std::string Distribution;  // the list item as shown; its first character is the number 1 to 5
  std::int32_t Variables = 0;
  std::int32_t RandomNumbers = 0;
  double Para1 = 0;
  double Para2 = 0;
  std::int32_t Deci = 0;
};

// The grid's formula for distribution 1 to 5 over the parameter cells `p1`, `p2` ("$B$3"),
// with `decimals` decimals: "=Round(NormInv(RAND(),$B$3,$B$4),2)" for the normal.
std::string RandomFormula(int distribution, const std::string& p1, const std::string& p2, std::int32_t decimals);

// Writes the report at the target (or A1 of a new sheet): True when it was written.
bool ToolRandomizer(const RandomizerOptions& Options);

}  // namespace Dorn_Randomizer
