#include "platform/formula/kept_fits.h"

#include <algorithm>

namespace platform::formula {

namespace {

bool Overlap(const Area& a, const Area& b) {
  return a.sheet == b.sheet && a.row1 <= b.row2 && b.row1 <= a.row2 && a.col1 <= b.col2 && b.col1 <= a.col2;
}

bool Reads(const KeptFits::Key& key, const Area& area) {
  auto hit = [&](const Area& a) { return Overlap(a, area); };
  return std::any_of(key.y.begin(), key.y.end(), hit) || std::any_of(key.x.begin(), key.x.end(), hit);
}

}  // namespace

std::shared_ptr<const stat::KeptFit> KeptFits::find(const Key& key) const {
  for (const Entry& e : entries_)
    if (e.key == key) return e.fit;
  return nullptr;
}

void KeptFits::keep(Key key, std::shared_ptr<const stat::KeptFit> fit) {
  std::erase_if(entries_, [&](const Entry& e) { return e.key == key; });
  if (entries_.size() >= kMaxEntries) entries_.erase(entries_.begin());
  entries_.push_back({std::move(key), std::move(fit)});
}

void KeptFits::forget(const Area& area) {
  if (entries_.empty()) return;
  std::erase_if(entries_, [&](const Entry& e) { return Reads(e.key, area); });
}

}  // namespace platform::formula
