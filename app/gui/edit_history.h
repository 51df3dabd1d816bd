#pragma once
// The person's own edits of the sheets, to undo and redo: typing, clearing, pasting, moving,
// sorting and formatting. Each step puts cells back as snapshots hold them. Work of the
// add-in is not recorded: running it clears the history, as the host's does.

#include <QObject>
#include <QString>
#include <functional>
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

  void push(Step step);
  void clear();
  bool canUndo() const { return !done_.empty(); }
  bool canRedo() const { return !undone_.empty(); }
  QString undoCaption() const { return canUndo() ? done_.back().caption : QString(); }
  QString redoCaption() const { return canRedo() ? undone_.back().caption : QString(); }
  // Undoes or redoes the last step. A step that cannot be carried out (its sheet has gone)
  // clears the history and passes its error on.
  void undo();
  void redo();

 Q_SIGNALS:
  void changed();

 private:
  static constexpr std::size_t kDepth = 100;
  std::vector<Step> done_;
  std::vector<Step> undone_;
};

}  // namespace app::gui
