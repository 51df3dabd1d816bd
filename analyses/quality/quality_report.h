#pragma once
// What the quality tools' engines share in writing their reports.

#include <cstdint>
#include <optional>

#include "core/data_rule.h"
#include "platform/sheet/range.h"

namespace Dorn_QTools {

// Where each row of the data is a subgroup: the first row without any number, as the refusal
// naming it ("The row $A$5:$C$5 holds no number!"); nullopt when every row holds one.
std::optional<Dorn_Func::DataRefusal> RowWithoutNumber(const platform::sheet::Range& data);

}  // namespace Dorn_QTools
