#pragma once
// What the quality tools' engines share in writing their reports.

#include <cstdint>
#include <optional>

#include "core/data_rule.h"
#include "core/output_options.h"
#include "platform/sheet/range.h"

namespace Dorn_QTools {

// The data of a report whose rows are its subgroups, without its label line: checked against
// `rule`, and refused at the first row without any number ("The row $A$5:$C$5 holds no
// number!"); nullopt when refused.
std::optional<platform::sheet::Range> SubgroupRows(Dorn_Func::Report& r, const platform::sheet::Range& range,
                                                   const Dorn_Func::DataRule& rule);

}  // namespace Dorn_QTools
