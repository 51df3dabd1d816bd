#include "analyses/hypothesis/poisson/poisson_dialogs.h"

#include "core/dialog_checks.h"

namespace Dorn_HypoEsti {

std::int32_t LengthValue(std::string_view text) { return static_cast<std::int32_t>(TypedCount(text)); }

SampleCounts ReadSampleCounts(platform::forms::Form& form, const PoissonSample& s) {
  return {TypedCount(Dorn_Func::BoxText(form, s.size)), TypedCount(Dorn_Func::BoxText(form, s.total)),
          LengthValue(Dorn_Func::BoxText(form, s.length))};
}

}  // namespace Dorn_HypoEsti
