#include "core/renamed_table.h"

namespace Dorn_Func {

RenamedTable::RenamedTable(std::span<const ReportCell> cells, std::string_view name) : name_(name) {
  cells_.assign(cells.begin(), cells.end());
  for (ReportCell& c : cells_) {
    if (c.name.starts_with('$')) c.name = Renamed(c.name, "$");
    c.text.zh = Renamed(c.text.zh, "{$");
    c.text.en = Renamed(c.text.en, "{$");
  }
}

std::string_view RenamedTable::Renamed(std::string_view text, std::string_view mark) {
  if (text.find(mark) == std::string_view::npos) return text;
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, from)) {
    out.append(text.substr(from, at - from));
    out.append(mark.substr(0, mark.size() - 1));  // the brace before the "$"
    out.append(name_);
    from = at + mark.size();
  }
  out.append(text.substr(from));
  return texts_.emplace_back(std::move(out));
}

}  // namespace Dorn_Func
