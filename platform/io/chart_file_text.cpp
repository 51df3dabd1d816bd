#include "platform/io/chart_file_text.h"

namespace platform::io::detail {

std::optional<std::string_view> fileText(std::span<const FileText> table, int value) {
  for (const FileText& t : table)
    if (t.value == value) return t.text;
  return std::nullopt;
}

std::optional<int> fileValue(std::span<const FileText> table, std::string_view text) {
  for (const FileText& t : table)
    if (t.text == text) return t.value;
  return std::nullopt;
}

}  // namespace platform::io::detail
