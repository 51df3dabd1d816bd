#pragma once
// The few operating-system services the host and the add-in call: starting a
// program, opening a path or address with the desktop's handler, folder listings,
// file deletion and the environment. Callers go through os::current(), which tests
// replace with a fake, so that no test starts a real program.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::os {

// A failed operating-system call; what() is the system's own description.
class OsError : public std::runtime_error {
 public:
  OsError(int code, const std::string& description) : std::runtime_error(description), code_(code) {}
  // The errno value behind the failure (0 when there is none).
  int code() const { return code_; }

 private:
  int code_;
};

struct FolderEntry {
  std::string name;  // the file name without its folder
  bool isDirectory = false;
  bool isRegularFile = false;
  bool isHidden = false;  // a name that begins with "."
};

class System {
 public:
  virtual ~System() = default;

  // Starts argv[0] (found on PATH when it has no folder) with the other elements
  // as its arguments, exactly as given: no shell, no quoting, no word splitting.
  // Does not wait; returns the process id. Throws OsError when it cannot start.
  virtual int startProgram(const std::vector<std::string>& argv) = 0;

  // Opens a file, a folder or an address with the desktop's default handler.
  // Whether the handler manages to open it is not reported.
  virtual void openWithDefaultHandler(std::string_view pathOrAddress) = 0;

  // The entries of a folder, sorted by name. Throws OsError when it cannot be read.
  virtual std::vector<FolderEntry> listFolder(const std::filesystem::path& folder) = 0;

  // Deletes one file. Throws OsError when it is missing or cannot be deleted.
  virtual void deleteFile(const std::filesystem::path& file) = 0;

  // The value of an environment variable; nullopt when it is not set.
  virtual std::optional<std::string> environment(std::string_view name) = 0;
};

// The real services of this machine.
class LocalSystem : public System {
 public:
  int startProgram(const std::vector<std::string>& argv) override;
  void openWithDefaultHandler(std::string_view pathOrAddress) override;
  std::vector<FolderEntry> listFolder(const std::filesystem::path& folder) override;
  void deleteFile(const std::filesystem::path& file) override;
  std::optional<std::string> environment(std::string_view name) override;
};

// The services in use: a LocalSystem unless replaced.
System& current();

// Puts `replacement` in place of the current services for its lifetime.
class ScopedSystem {
 public:
  explicit ScopedSystem(System& replacement);
  ~ScopedSystem();
  ScopedSystem(const ScopedSystem&) = delete;
  ScopedSystem& operator=(const ScopedSystem&) = delete;

 private:
  System* previous_;
};

// The bounds of a program run to its end: wall-clock time and the bytes of output kept.
struct RunLimits {
  int seconds = 60;
  std::size_t maxOutput = std::size_t(1) << 30;
};

// How a program run to its end ended.
struct RunOutcome {
  std::string output;          // what it wrote to its standard output
  int exitCode = -1;           // its exit status; -1 when it did not exit by itself
  bool crashed = false;        // ended by a signal it did not ask for
  bool timedOut = false;       // still running at the time limit, and ended
  bool outputTooLarge = false; // wrote more than the limit, and ended
  bool succeeded() const { return exitCode == 0 && !timedOut && !outputTooLarge; }
};

// Starts argv[0] (found on PATH when it has no folder) with the other elements as its
// arguments, exactly as given (no shell), with no input and its error output discarded,
// and waits for it: its standard output is captured up to `limits.maxOutput`, and the
// program with every process it started is killed at `limits.seconds`. Throws OsError
// when it cannot start. A damaged input that crashes or hangs the program ends there.
RunOutcome runProgram(const std::vector<std::string>& argv, const RunLimits& limits = {});

// The regular, non-hidden files of a folder (what a listing of "normal files"
// returns), by name.
std::vector<std::string> normalFiles(System& system, const std::filesystem::path& folder);

// The user's folder of settings: $XDG_CONFIG_HOME, or ~/.config when that variable is unset
// or not an absolute path. Read from the process's own environment, never a replaced System:
// a test sets the variable to keep every settings file it writes out of the real home.
std::filesystem::path configHome();

// The user's folder of data files (pictures, templates of the user's own): $XDG_DATA_HOME,
// or ~/.local/share when that variable is unset or not an absolute path; read as configHome.
std::filesystem::path dataHome();

}  // namespace platform::os
