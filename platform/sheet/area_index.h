#pragma once
// The areas of a per-sheet store (merged cells, validation, conditional formats) found by
// where they lie: each is filed under the squares of 64 x 64 cells it covers, one covering
// more than 256 of them in a list of large ones, so the areas meeting a small area are found
// among its neighbours rather than among all. A store of 100,000 areas then takes each new one
// in constant time, where comparing with every other made opening it quadratic.

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sheet/format_grid.h"

namespace platform::sheet {

template <class Id>
class AreaIndex {
 public:
  void add(const Area& a, Id id) {
    if (squares(a) > kMostSquares) {
      large_.emplace_back(a, id);
      return;
    }
    for (std::int32_t r = a.row1 >> kShift; r <= a.row2 >> kShift; ++r)
      for (std::int32_t c = a.col1 >> kShift; c <= a.col2 >> kShift; ++c) squares_[key(r, c)].emplace_back(a, id);
  }
  void clear() {
    squares_.clear();
    large_.clear();
  }

  // Calls f(id, area) once for each area filed that meets `a`.
  template <class F>
  void meeting(const Area& a, F&& f) const {
    for (const auto& [area, id] : large_)
      if (overlaps(area, a)) f(id, area);
    // An area filed under several squares is told from the square where its common part
    // with `a` begins.
    auto tell = [&](std::uint64_t square, const std::pair<Area, Id>& e) {
      const auto common = intersect(e.first, a);
      if (common && key(common->row1 >> kShift, common->col1 >> kShift) == square) f(e.second, e.first);
    };
    if (squares(a) > kMostSquares) {
      for (const auto& [square, list] : squares_)
        for (const auto& e : list) tell(square, e);
      return;
    }
    for (std::int32_t r = a.row1 >> kShift; r <= a.row2 >> kShift; ++r)
      for (std::int32_t c = a.col1 >> kShift; c <= a.col2 >> kShift; ++c)
        if (auto it = squares_.find(key(r, c)); it != squares_.end())
          for (const auto& e : it->second) tell(it->first, e);
  }

 private:
  static constexpr int kShift = 6;
  static constexpr std::int64_t kMostSquares = 256;
  static std::int64_t squares(const Area& a) {
    return (std::int64_t((a.row2 >> kShift) - (a.row1 >> kShift)) + 1) *
           (std::int64_t((a.col2 >> kShift) - (a.col1 >> kShift)) + 1);
  }
  static std::uint64_t key(std::int32_t r, std::int32_t c) {
    return std::uint64_t(std::uint32_t(r)) << 32 | std::uint32_t(c);
  }
  std::unordered_map<std::uint64_t, std::vector<std::pair<Area, Id>>> squares_;
  std::vector<std::pair<Area, Id>> large_;
};

}  // namespace platform::sheet
