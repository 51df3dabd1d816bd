#include "app/gui/edit_history.h"

namespace app::gui {

const EditHistory::Stacks& EditHistory::stacks() const {
  static const Stacks none;
  auto it = books_.find(active_);
  return it == books_.end() ? none : it->second;
}

void EditHistory::setActive(const void* workbook) {
  if (workbook == active_) return;
  active_ = workbook;
  Q_EMIT changed();
}

void EditHistory::forget(const void* workbook) {
  if (books_.erase(workbook) && workbook == active_) Q_EMIT changed();
}

void EditHistory::push(Step step) {
  Stacks& s = stacks();
  s.done.push_back(std::move(step));
  if (s.done.size() > kDepth) s.done.erase(s.done.begin());
  s.undone.clear();
  Q_EMIT changed();
}

void EditHistory::clear() {
  if (books_.empty()) return;
  books_.clear();
  Q_EMIT changed();
}

void EditHistory::undo() {
  Stacks& s = stacks();
  if (s.done.empty()) return;
  Step step = std::move(s.done.back());
  s.done.pop_back();
  try {
    step.undo();
  } catch (...) {
    forget(active_);
    throw;
  }
  s.undone.push_back(std::move(step));
  Q_EMIT changed();
}

void EditHistory::redo() {
  Stacks& s = stacks();
  if (s.undone.empty()) return;
  Step step = std::move(s.undone.back());
  s.undone.pop_back();
  try {
    step.redo();
  } catch (...) {
    forget(active_);
    throw;
  }
  s.done.push_back(std::move(step));
  Q_EMIT changed();
}

}  // namespace app::gui
