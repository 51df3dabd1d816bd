#include "platform/addin/registry.h"

#include <dlfcn.h>

#include <cctype>
#include <system_error>

#include "platform/os/system.h"
#include "platform/profile/profile.h"

namespace platform::addin {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBuffer = 4097;

std::string read(const fs::path& file, std::string_view section, std::string_view key) {
  return profile::readString(file, section, key, "", kBuffer);
}

int toLoadBehavior(const std::string& text) {
  try {
    return text.empty() ? 0 : std::stoi(text);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

fs::path defaultRegistryFile() { return os::configHome() / "tavostat" / "addins.ini"; }

void Registry::add(const Registration& r) {
  if (r.progId.empty()) throw RegistryError("An add-in needs a ProgId to be registered.");
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  // A fresh section, so that no key of an earlier registration lingers.
  profile::deleteSection(file_, r.progId);
  bool ok = profile::writeString(file_, r.progId, "FriendlyName", r.friendlyName) &&
            profile::writeString(file_, r.progId, "Description", r.description) &&
            profile::writeString(file_, r.progId, "LoadBehavior", std::to_string(r.loadBehavior)) &&
            profile::writeString(file_, r.progId, "Path", r.library.string());
  if (!ok) throw RegistryError("Cannot write the add-in registry " + file_.string() + ".");
}

bool Registry::remove(std::string_view progId) {
  if (!find(progId)) return false;
  if (!profile::deleteSection(file_, progId))
    throw RegistryError("Cannot write the add-in registry " + file_.string() + ".");
  return true;
}

std::optional<Registration> Registry::find(std::string_view progId) const {
  // Section names match without regard to letter case, as profile files do.
  auto same = [progId](const std::string& name) {
    if (name.size() != progId.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(name[i])) != std::tolower(static_cast<unsigned char>(progId[i])))
        return false;
    return true;
  };
  for (auto& r : all())
    if (same(r.progId)) return r;
  return std::nullopt;
}

std::vector<Registration> Registry::all() const {
  std::vector<Registration> out;
  for (const auto& section : profile::sectionNames(file_)) {
    Registration r;
    r.progId = section;
    r.friendlyName = read(file_, section, "FriendlyName");
    r.description = read(file_, section, "Description");
    r.loadBehavior = toLoadBehavior(read(file_, section, "LoadBehavior"));
    r.library = read(file_, section, "Path");
    out.push_back(std::move(r));
  }
  return out;
}

fs::path libraryOf(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || !info.dli_fname) return {};
  std::error_code ec;
  fs::path p = fs::absolute(info.dli_fname, ec);
  return ec ? fs::path(info.dli_fname) : p.lexically_normal();
}

}  // namespace platform::addin
