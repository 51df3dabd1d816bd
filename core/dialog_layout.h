#pragma once
// A dialog's layout table stacked from pieces: Join puts the pieces' controls one after the
// other, in tab order, into one constexpr array for the form's layout.

#include <array>
#include <cstddef>

#include "platform/forms/form.h"

namespace Dorn_Func {

template <std::size_t N, std::size_t... M>
constexpr auto Join(const std::array<platform::forms::ControlSpec, N>& first,
                    const std::array<platform::forms::ControlSpec, M>&... rest) {
  std::array<platform::forms::ControlSpec, (N + ... + M)> all{};
  std::size_t i = 0;
  for (const platform::forms::ControlSpec& c : first) all[i++] = c;
  (
      [&] {
        for (const platform::forms::ControlSpec& c : rest) all[i++] = c;
      }(),
      ...);
  return all;
}

}  // namespace Dorn_Func
