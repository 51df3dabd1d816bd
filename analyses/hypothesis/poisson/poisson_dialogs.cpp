#include "analyses/hypothesis/poisson/poisson_dialogs.h"

namespace Dorn_HypoEsti {

std::int32_t LengthValue(std::string_view text) { return static_cast<std::int32_t>(TypedCount(text)); }

}  // namespace Dorn_HypoEsti
