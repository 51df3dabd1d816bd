#include "app/gui/edit_history.h"

namespace app::gui {

void EditHistory::push(Step step) {
  done_.push_back(std::move(step));
  if (done_.size() > kDepth) done_.erase(done_.begin());
  undone_.clear();
  Q_EMIT changed();
}

void EditHistory::clear() {
  if (done_.empty() && undone_.empty()) return;
  done_.clear();
  undone_.clear();
  Q_EMIT changed();
}

void EditHistory::undo() {
  if (done_.empty()) return;
  Step step = std::move(done_.back());
  done_.pop_back();
  try {
    step.undo();
  } catch (...) {
    clear();
    throw;
  }
  undone_.push_back(std::move(step));
  Q_EMIT changed();
}

void EditHistory::redo() {
  if (undone_.empty()) return;
  Step step = std::move(undone_.back());
  undone_.pop_back();
  try {
    step.redo();
  } catch (...) {
    clear();
    throw;
  }
  done_.push_back(std::move(step));
  Q_EMIT changed();
}

}  // namespace app::gui
