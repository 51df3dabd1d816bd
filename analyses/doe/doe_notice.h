#pragma once
// What the design families share: the notice shown once a block for the user to fill is
// laid out.

#include <cstdint>

namespace Dorn_DOE {

// "Please input your testing data in cyan cells." and where to select, titled "^_^".
void ShowFillNotice(std::int32_t language);

}  // namespace Dorn_DOE
