#pragma once
// The exploratory data analysis engines: letter values, the stem-and-leaf display and the
// box-and-whisker plot, each a report at the dialog's target over one data range.

#include <optional>

#include "core/data_rule.h"
#include "core/output_options.h"
#include "core/report_cells.h"
#include "platform/sheet/range.h"

namespace Dorn_EDA {

using platform::sheet::Range;

// What each analysis's data may hold. Letter values pool every number of the range, blanks
// taking no part.
inline constexpr Dorn_Func::DataRule kLetterValueRule{Dorn_Func::Holds::OnlyNumbers};
// The stem-and-leaf display lists numbers only: a text among them is refused.
inline constexpr Dorn_Func::DataRule kStemLeafRule{Dorn_Func::Holds::OnlyNumbers};
// Each column of the box-and-whisker plot is a box of its own: each needs a number.
inline constexpr Dorn_Func::DataRule kBoxWhiskerRule{Dorn_Func::Holds::OnlyNumbers, Dorn_Func::Blanks::Missing, 1, 1,
                                                     Dorn_Func::Domain::Any, true};

// The stem unit of the display: chosen from the data's extremes when not given.
struct StemLeafOptions {
  Dorn_Func::OutputOptions output;
  std::optional<double> unit;  // a unit the user set (greater than 0); none: automatic
};

// A stem unit of 0 or below makes no stems: refused by the dialog and by the engine alike.
inline constexpr Dorn_Func::Bilingual kStemUnitRefusal{"枝的单位必须大于0！", "The stem unit must be greater than 0!"};

// Each true when the report was written; false after a refusal, the answer No or a trapped
// error, whose message has been shown.
bool EDALetterValue(const Range& DataRange, const Dorn_Func::OutputOptions& Output);
bool EDAStemLeaf(const Range& DataRange, const StemLeafOptions& Options);
bool EDABoxWhisker(const Range& DataRange, const Dorn_Func::OutputOptions& Output);

}  // namespace Dorn_EDA
