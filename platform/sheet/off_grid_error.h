#pragma once
// A range that would reach past the sheet's edge (an offset or a resize from a cell too near the
// last row or column): the host's own refusal with its message and number, typed, so that a
// caller can tell its user which limit was met.

#include "platform/sheet/host_error.h"

namespace platform::sheet {

class OffGridError : public HostError {
 public:
  OffGridError() : HostError(messages::kObjectDefined) {}
};

}  // namespace platform::sheet
