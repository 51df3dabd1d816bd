#include "platform/addin/loader.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>

namespace platform::addin {
namespace {

namespace fs = std::filesystem;

std::string lastLoaderError() {
  const char* e = dlerror();
  return e ? e : "unknown error";
}

bool sameProgId(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

void callRegistration(const fs::path& library, const char* entry, const fs::path& registryFile) {
  SharedLibrary lib(library);
  auto fn = reinterpret_cast<RegisterFunction>(lib.symbol(entry));
  if (!fn) throw LoadError(library.string() + " does not export " + entry + ".");
  std::string file = registryFile.string();
  if (fn(file.empty() ? nullptr : file.c_str()) != 0)
    throw LoadError(std::string(entry) + " of " + library.string() + " failed.");
}

}  // namespace

fs::path addinFolderOf(const fs::path& program, const char* overrideDir) {
  if (overrideDir && *overrideDir) return fs::path(overrideDir);
  const fs::path programFolder = program.parent_path();
  fs::path built = programFolder.parent_path() / "addin";
  std::error_code ec;
  if (fs::is_directory(built, ec)) return built;
  return (programFolder / TAVO_ADDIN_FROM_PROGRAM).lexically_normal();
}

SharedLibrary::SharedLibrary(const fs::path& file) : file_(file) {
  dlerror();
  // Local binding: two add-ins may export the same entry-point names.
  handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) throw LoadError("Cannot load " + file.string() + ": " + lastLoaderError());
}

SharedLibrary::~SharedLibrary() {
  if (handle_) dlclose(handle_);
}

void* SharedLibrary::symbol(const char* name) const { return dlsym(handle_, name); }

void registerLibrary(const fs::path& library, const fs::path& registryFile) {
  callRegistration(library, kRegisterEntry, registryFile);
}

void unregisterLibrary(const fs::path& library, const fs::path& registryFile) {
  callRegistration(library, kUnregisterEntry, registryFile);
}

AddInManager::~AddInManager() { shutDown(); }

void AddInManager::startUp(const Registry& registry) {
  for (const auto& r : registry.all()) {
    if (!r.loadsAtStartup()) continue;
    try {
      load(r, ConnectMode::Startup);
    } catch (const std::exception& e) {
      problem(r.progId, e.what());
    }
  }
  startupComplete();
}

AddIn& AddInManager::load(const Registration& r, ConnectMode mode) {
  if (find(r.progId)) throw LoadError(r.progId + " is already loaded.");
  Loaded entry;
  entry.info.progId = r.progId;
  entry.info.description = r.description;
  entry.info.friendlyName = r.friendlyName;
  entry.info.library = r.library;
  entry.info.folder = r.library.parent_path();
  entry.library = std::make_unique<SharedLibrary>(r.library);
  auto create = reinterpret_cast<CreateFunction>(entry.library->symbol(kCreateEntry));
  if (!create) throw LoadError(r.library.string() + " does not export " + kCreateEntry + ".");
  entry.object = create();
  if (!entry.object) throw LoadError(r.progId + ": the add-in object could not be created.");
  try {
    entry.object->OnConnection(*host_, mode, entry.info);
  } catch (const std::exception& e) {
    delete entry.object;
    throw LoadError(r.progId + ": connection failed: " + e.what());
  }
  loaded_.push_back(std::move(entry));
  return *loaded_.back().object;
}

void AddInManager::startupComplete() {
  // An add-in may not stop the others from starting.
  for (auto& l : loaded_) {
    try {
      l.object->OnStartupComplete();
    } catch (const std::exception& e) {
      problem(l.info.progId, e.what());
    }
  }
}

void AddInManager::release(Loaded& l, DisconnectMode mode) {
  try {
    l.object->OnDisconnection(mode);
  } catch (const std::exception& e) {
    problem(l.info.progId, e.what());
  }
  // The object's code lives in the library: delete it before the library goes.
  delete l.object;
  l.object = nullptr;
  l.library.reset();
}

bool AddInManager::unload(std::string_view progId, DisconnectMode mode) {
  auto it = std::find_if(loaded_.begin(), loaded_.end(),
                         [&](const Loaded& l) { return sameProgId(l.info.progId, progId); });
  if (it == loaded_.end()) return false;
  Loaded l = std::move(*it);
  loaded_.erase(it);
  release(l, mode);
  return true;
}

void AddInManager::shutDown() {
  for (auto& l : loaded_) {
    try {
      l.object->OnBeginShutdown();
    } catch (const std::exception& e) {
      problem(l.info.progId, e.what());
    }
  }
  while (!loaded_.empty()) {
    Loaded l = std::move(loaded_.back());
    loaded_.pop_back();
    release(l, DisconnectMode::HostShutdown);
  }
}

std::vector<std::string> AddInManager::loadedProgIds() const {
  std::vector<std::string> ids;
  for (const auto& l : loaded_) ids.push_back(l.info.progId);
  return ids;
}

AddIn* AddInManager::find(std::string_view progId) const {
  for (const auto& l : loaded_)
    if (sameProgId(l.info.progId, progId)) return l.object;
  return nullptr;
}

void AddInManager::problem(const std::string& progId, const std::string& what) {
  problems_.push_back(progId + ": " + what);
}

}  // namespace platform::addin
