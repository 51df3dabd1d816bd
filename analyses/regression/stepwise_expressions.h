#pragma once
// The additional variables of the stepwise regression: expressions over the X variables,
// named X1..XK as typed (an upper-case X and the variable's number), in the host's formula
// syntax. The dialog lets in only an expression that names nothing else; the engine splits
// the list it is given and puts each X's cell in place of its name.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sheet/sheet_fwd.h"

namespace Dorn_Regression {

// The expressions of a list joined by ",", cut at the commas that stand outside parentheses
// and quotes: "X1*X2,Power(X1,2)" holds two. An empty list holds none.
std::vector<std::string> SplitExpressions(std::string_view joined);

// True when `text` reads as a formula of `app` (from A1 of its active sheet) whose references
// are all among X1..XK, written so (no "$", no sheet, no range, no lower-case x), and which
// names no defined name.
bool NamesOnlyX(platform::sheet::Application& app, std::string_view text, std::int32_t K);

// `text` with each reference Xj replaced by `replacement(j)`; the rest as written. For a text
// that NamesOnlyX accepts.
std::string ReplaceX(platform::sheet::Application& app, std::string_view text, const std::function<std::string(std::int32_t)>& replacement);

}  // namespace Dorn_Regression
