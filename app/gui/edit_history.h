#pragma once
// The person's own edits of the sheets, to undo and redo: typing, clearing, pasting, moving,
// sorting and formatting. Each step puts cells back as snapshots hold them. Work of the
// add-in is not recorded: running it clears the history, as the host's does. Every workbook
// has a history of its own; steps are recorded in, and undone from, the active one's.

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace app::gui {

class EditHistory : public QObject {
  Q_OBJECT
 public:
  struct Step {
    QString caption;  // what was done, as "Undo <caption>" names it
    std::function<void()> undo;
    std::function<void()> redo;
  };

  // The workbook whose history the other calls use (any key that names it; null for none).
  void setActive(const void* workbook);
  // Drops a closed workbook's history.
  void forget(const void* workbook);

  void push(Step step);
  // Clears the history of every workbook.
  void clear();
  bool canUndo() const { return !stacks().done.empty(); }
  bool canRedo() const { return !stacks().undone.empty(); }
  QString undoCaption() const { return canUndo() ? stacks().done.back().caption : QString(); }
  QString redoCaption() const { return canRedo() ? stacks().undone.back().caption : QString(); }
  // Undoes or redoes the active workbook's last step. A step that cannot be carried out (its
  // sheet has gone) clears that history and passes its error on.
  void undo();
  void redo();

 Q_SIGNALS:
  void changed();

 private:
  struct Stacks {
    std::vector<Step> done;
    std::vector<Step> undone;
  };
  const Stacks& stacks() const;
  Stacks& stacks() { return books_[active_]; }

  static constexpr std::size_t kDepth = 100;
  const void* active_ = nullptr;
  std::map<const void*, Stacks> books_;
};

}  // namespace app::gui
