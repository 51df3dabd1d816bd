/*
 * Keeps function specs in one static table keyed by upper-cased name; lookups load the built-in
 * sets once before searching it.
 */
#include "platform/formula/function.h"

#include <mutex>
#include <unordered_map>

#include "platform/formula/functions/categories.h"

namespace platform::formula {
namespace {

std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

std::unordered_map<std::string, FunctionSpec>& table() {
  static std::unordered_map<std::string, FunctionSpec> t;
  return t;
}

// Concurrent first lookups wait here until every set is in; a lookup made from inside one of these
// calls would deadlock.
void registerBuiltins() {
  static std::once_flag once;
  std::call_once(once, [] {
    functions::registerLogicalFunctions();
    functions::registerLookupFunctions();
    functions::registerMathFunctions();
    functions::registerTextFunctions();
    functions::registerDateFunctions();
    functions::registerInfoFunctions();
    functions::registerStatisticalFunctions();
    functions::registerDistributionFunctions();
    functions::registerMatrixFunctions();
    functions::registerDatabaseFunctions();
    functions::registerEngineeringFunctions();
  });
}

}  // namespace

void registerFunctions(std::span<const FunctionSpec> specs) {
  for (const FunctionSpec& s : specs) table().insert_or_assign(upper(s.name), s);
}

const FunctionSpec* findFunction(std::string_view name) {
  registerBuiltins();
  std::string key = upper(name);
  // The order matters: "_xlfn._xlws.SORT" loses _XLFN. first, then _XLWS., which leaves SORT.
  for (std::string_view prefix : {std::string_view("_XLFN."), std::string_view("_XLWS.")})
    if (std::string_view(key).starts_with(prefix)) key.erase(0, prefix.size());
  auto it = table().find(key);
  // Map nodes stay put as the table grows, so the pointer stays valid; registering the name again
  // overwrites the spec behind it.
  return it == table().end() ? nullptr : &it->second;
}

}  // namespace platform::formula
