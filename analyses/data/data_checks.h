#pragma once
// What the engines that read numbers only (the linear transformations and the sort rank)
// check before anything is written: data holding a text, a logical or an error value are
// refused naming the first such cell, and data without a number are refused.

#include "core/output_options.h"

namespace Dorn_DataProcess {

// True when every cell of `data` is a number, empty or the empty text and at least one is
// a number; otherwise the refusal is told (titled "^_^") and False.
bool NumbersOnly(Dorn_Func::Report& r, const Dorn_Func::Range& data);

}  // namespace Dorn_DataProcess
