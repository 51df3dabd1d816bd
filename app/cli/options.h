#pragma once
// The options of `tavostat run`, read from the command line. Every mistake is
// reported by the option's or the argument's name.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app::cli {

// A command line that cannot be run; what() names the option or argument at fault.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One step of the dialog script, in command-line order.
struct DialogStep {
  enum class Kind { Set, Click, Pick };
  Kind kind;
  std::string control;
  std::string value = {};  // Set and Pick
};

struct RunOptions {
  std::optional<std::string> open;          // --open FILE
  std::optional<std::string> select;        // --select RANGE
  std::optional<int> lang;                  // --lang 1033|2052
  std::optional<std::string> command;       // --command TAG
  std::vector<DialogStep> steps;            // --set, --pick and --click, in order
  std::vector<std::string> answers;         // --answer TEXT
  std::optional<std::string> save;          // --save FILE
  bool allowLoss = false;                   // --allow-loss
  std::optional<std::string> exportCharts;  // --export-charts DIR
  std::optional<std::uint64_t> seed;        // --seed N: RAND draws the same numbers each run
  bool help = false;                        // --help
  bool version = false;                     // --version

  // Whether any --click was given; without one the dialog gets cmdOK after the sets.
  bool hasClick() const;
};

// Reads the arguments after "run" ("--open=FILE" and "--open FILE" alike).
// Throws UsageError.
RunOptions parseRunOptions(const std::vector<std::string>& args);

// The usage text of `tavostat run`.
const char* runUsage();

// The usage text of `tavostat` itself: the workbench, the runner and the two questions.
const char* programUsage();

}  // namespace app::cli
