#pragma once
// The setter of a property that front ends observe (a control's caption, a form's font, a
// command bar button's tag): a value equal to the one held changes nothing and tells nobody, so
// observers hear of real changes only.

#include <type_traits>
#include <utility>

namespace platform {

// Stores `value` in `member` and calls `changed()` when the two differ; true when it stored.
template <class T, class Changed>
bool setProperty(T& member, std::type_identity_t<T> value, Changed&& changed) {
  if (member == value) return false;
  member = std::move(value);
  changed();
  return true;
}

}  // namespace platform
