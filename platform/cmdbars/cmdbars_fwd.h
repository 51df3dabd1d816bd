#pragma once
// The command bars' classes by name, for a header that passes them by reference or pointer
// and so need not take in their definitions.

namespace platform::cmdbars {

class CommandBarControl;
class CommandBars;

}  // namespace platform::cmdbars
