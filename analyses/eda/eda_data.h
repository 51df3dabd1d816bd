#pragma once
// The family's checks of a data range before anything is written: the refusals name the
// sheet column that holds the offending cell.

#include <optional>

#include "core/report_table.h"
#include "platform/formula/value.h"

namespace Dorn_EDA {

using Dorn_Func::Range;

// A refusal's message, both languages, kept as its own texts.
struct ColumnRefusal {
  std::string zh;
  std::string en;
  Dorn_Func::Bilingual text() const { return {zh, en}; }
};

// Each looks at `values`, the values of `data` as read once by the engine.

// The first column holding a text, a logical or an error value beside the numbers: the
// stem-and-leaf display reads numbers only.
std::optional<ColumnRefusal> TextAmongNumbers(const Range& data, const platform::formula::Array& values);

// The first column without any number, or holding an error value: its box would have no
// quartiles.
std::optional<ColumnRefusal> ColumnWithoutBox(const Range& data, const platform::formula::Array& values);

}  // namespace Dorn_EDA
