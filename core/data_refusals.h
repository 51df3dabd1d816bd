#pragma once
// The refusals of data that lack the numbers a report's arithmetic needs: the report's data
// check (Report::Data) shows them, the loads of the data arrays throw them.

#include "core/report_cells.h"

namespace Dorn_Func {

inline constexpr Bilingual kHoldsNoNumber{"数据范围中没有数值！", "The data range holds no number!"};
inline constexpr Bilingual kHoldsNotNumbers{"数据范围中含有非数值的数据！",
                                            "The data range holds values that are not numbers!"};

}  // namespace Dorn_Func
