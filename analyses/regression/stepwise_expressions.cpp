#include "analyses/regression/stepwise_expressions.h"

#include <optional>

#include "core/language.h"
#include "platform/formula/formula.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_Regression {

namespace stepwise_expressions_cpp {

namespace fm = platform::formula;

// The references and names of `text` as written, read from A1 of the application's active
// sheet; none when it does not parse.
std::optional<std::vector<fm::WrittenReference>> Written(platform::sheet::Application& app, std::string_view text) {
  platform::sheet::Worksheet* sheet = app.activeSheet();
  if (!sheet) return std::nullopt;
  try {
    return fm::writtenReferences(text, app.sheetResolver(), fm::CellRef{sheet->id(), 0, 0});
  } catch (const fm::FormulaError&) {
    return std::nullopt;
  }
}

// The number j of a reference written "Xj" (j from 1, no leading zero); 0 for any other.
std::int32_t XNumber(const fm::WrittenReference& w) {
  const std::string& t = w.text;
  if (w.name || t.size() < 2 || t.size() > 8 || t[0] != 'X' || t[1] == '0') return 0;
  std::int32_t j = 0;
  for (std::size_t i = 1; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return 0;
    j = j * 10 + (t[i] - '0');
  }
  return j;
}

}  // namespace stepwise_expressions_cpp

std::vector<std::string> SplitExpressions(std::string_view joined) {
  using namespace stepwise_expressions_cpp;
  std::vector<std::string> out;
  if (joined.empty()) return out;
  std::string item;
  int depth = 0;
  bool quoted = false;
  for (char c : joined) {
    if (c == '"') quoted = !quoted;
    if (!quoted && c == '(') ++depth;
    if (!quoted && c == ')' && depth > 0) --depth;
    if (c == ',' && !quoted && depth == 0) {
      out.push_back(item);
      item.clear();
    } else {
      item += c;
    }
  }
  out.push_back(item);
  return out;
}

bool NamesOnlyX(platform::sheet::Application& app, std::string_view text, std::int32_t K) {
  using namespace stepwise_expressions_cpp;
  const auto written = Written(app, text);
  if (!written) return false;
  for (const fm::WrittenReference& w : *written) {
    const std::int32_t j = XNumber(w);
    if (j < 1 || j > K) return false;
  }
  return true;
}

std::string ReplaceX(platform::sheet::Application& app, std::string_view text, const std::function<std::string(std::int32_t)>& replacement) {
  using namespace stepwise_expressions_cpp;
  const auto written = Written(app, text);
  if (!written) return std::string(text);
  std::string out;
  std::size_t at = 0;
  for (const fm::WrittenReference& w : *written) {
    out.append(text.substr(at, w.begin - at));
    out += replacement(XNumber(w));
    at = w.begin + w.text.size();
  }
  out.append(text.substr(at));
  return out;
}

}  // namespace Dorn_Regression
