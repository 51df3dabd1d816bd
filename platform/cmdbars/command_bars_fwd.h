#pragma once
// The command-bar classes by name only, for headers that hold or pass a control without
// using it (command_bars.h defines them).

#include <memory>

namespace platform::cmdbars {

class CommandBar;
class CommandBars;
class CommandBarControl;
using ControlPtr = std::shared_ptr<CommandBarControl>;

}  // namespace platform::cmdbars
