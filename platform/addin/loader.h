#pragma once
// Loading add-ins: the host opens each registered add-in library, makes its
// add-in object through the library's create entry point and raises the
// add-in events in order: OnConnection for each add-in as it loads,
// OnStartupComplete for all once the host has started, and at shut-down
// OnBeginShutdown for all, then OnDisconnection, deletion of the object and
// unloading of the library, the last loaded add-in first.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/addin/addin.h"
#include "platform/addin/registry.h"

namespace platform::addin {

// The environment variable that names another add-in folder.
inline constexpr const char* kAddinDirVariable = "TAVOSTAT_ADDIN_DIR";

// The add-in folder of the host program `program` (its own path): `overrideDir` when given
// and not empty; else the folder "addin" beside the program's folder when there is one (the
// build tree: build/bin/tavostat -> build/addin); else the folder the install puts it in,
// lib/tavostat/addin beside bin/ (P/bin/tavostat -> P/lib/tavostat/addin).
std::filesystem::path addinFolderOf(const std::filesystem::path& program, const char* overrideDir);

// An add-in that cannot be loaded or connected; what() says why.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An open shared library; closed when destroyed.
class SharedLibrary {
 public:
  // Throws LoadError with the loader's message when the file cannot be loaded.
  explicit SharedLibrary(const std::filesystem::path& file);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;
  // The address of an exported symbol, or null.
  void* symbol(const char* name) const;
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  void* handle_;
};

// Calls an add-in library's register or unregister entry point.
// Throws LoadError when the library or the entry point is missing or the entry
// point reports failure.
void registerLibrary(const std::filesystem::path& library, const std::filesystem::path& registryFile);
void unregisterLibrary(const std::filesystem::path& library, const std::filesystem::path& registryFile);

class AddInManager {
 public:
  explicit AddInManager(HostApplication& host) : host_(&host) {}
  // Unloads every add-in still loaded (as shutDown does).
  ~AddInManager();
  AddInManager(const AddInManager&) = delete;
  AddInManager& operator=(const AddInManager&) = delete;

  // Loads and connects, in registry order, every add-in registered to load at
  // start-up, then raises OnStartupComplete on each. An add-in that fails is
  // left out and its failure recorded in problems(); the others go on.
  void startUp(const Registry& registry);

  // Loads one add-in and raises its OnConnection. Throws LoadError (and keeps
  // nothing) when the library, its entry point or the connection fails.
  AddIn& load(const Registration& registration, ConnectMode mode = ConnectMode::Startup);
  // Raises OnStartupComplete on every loaded add-in, in load order.
  void startupComplete();
  // Disconnects and unloads one add-in; false when it is not loaded.
  bool unload(std::string_view progId, DisconnectMode mode = DisconnectMode::UserClosed);
  // OnBeginShutdown to all, then disconnection and unloading, last loaded first.
  void shutDown();

  std::vector<std::string> loadedProgIds() const;
  AddIn* find(std::string_view progId) const;
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  struct Loaded {
    AddInInfo info;
    std::unique_ptr<SharedLibrary> library;
    AddIn* object = nullptr;
  };
  void release(Loaded& loaded, DisconnectMode mode);
  void problem(const std::string& progId, const std::string& what);

  HostApplication* host_;
  std::vector<Loaded> loaded_;
  std::vector<std::string> problems_;
};

}  // namespace platform::addin
