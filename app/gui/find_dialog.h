#pragma once
// Find (Ctrl+F, Edit menu): the next cell of the active sheet whose shown value or formula
// holds a text, found across then down from the active cell and from the top again past the
// last cell; Find Next goes on from the cell found.

#include <QDialog>
#include <QString>
#include <optional>

#include "platform/formula/reference.h"
#include "platform/sheet/sheet_fwd.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace app::gui {

class Workbench;

struct FindOptions {
  QString what;
  bool matchCase = false;
  bool wholeCell = false;  // the cell's whole text, not a part of it
  bool formulas = false;   // look in formulas (constants as typed) instead of shown values
};

// The first cell after `from` (across then down, then from the top) whose text matches;
// `from` itself only when no other cell does. Nullopt when none does or `what` is empty.
std::optional<platform::formula::CellRef> findNext(platform::sheet::Worksheet& ws, platform::formula::CellRef from,
                                                   const FindOptions& options);

class FindDialog : public QDialog {
  Q_OBJECT
 public:
  explicit FindDialog(Workbench& bench);
  FindOptions options() const;
  // Selects the next matching cell of the active sheet, or tells that none matches.
  void findNextCell();

 private:
  Workbench* bench_;
  QLineEdit* what_;
  QCheckBox* matchCase_;
  QCheckBox* wholeCell_;
  QComboBox* lookIn_;
  QPushButton* findNext_;
};

// Shows the workbench's Find dialog (one for the window), its text selected.
FindDialog& showFind(Workbench& bench);

}  // namespace app::gui
