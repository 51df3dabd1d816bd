#pragma once
// The number format dialog: the usual categories (General, Number with decimals and the
// thousands separator, Percentage with decimals, Date, Time, Text, Custom) beside the format
// code, which follows the choice and can be typed; a sample shows the active cell's value
// under the code.

#include <QDialog>

#include "platform/formula/format_categories.h"
#include "platform/formula/value.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace app::gui {

class NumberFormatDialog : public QDialog {
  Q_OBJECT
 public:
  // `code` is the cell's code now; `sample` the value the sample shows (a number when the
  // cell holds none).
  NumberFormatDialog(const QString& code, const platform::formula::Value& sample, QWidget* parent = nullptr);

  QString code() const;

 private:
  // The choice shown, from the category list and its options.
  platform::formula::FormatChoice shownChoice() const;
  // Shows a choice: its category, its options, and its code unless the code is being typed.
  void showChoice(const platform::formula::FormatChoice& choice, bool setCode);
  void categoryChosen();
  void optionChanged();
  void codeTyped();
  void updateSample();

  platform::formula::Value sample_;
  QListWidget* categories_;
  QLabel* decimalsLabel_;
  QSpinBox* decimals_;
  QCheckBox* thousands_;
  QListWidget* codes_;
  QLineEdit* code_;
  QLabel* sampleText_;
  // The category whose codes the list holds (Custom lists none).
  platform::formula::FormatCategory listedFor_ = platform::formula::FormatCategory::Custom;
  int showing_ = 0;  // set while the dialog shows a choice, so its own changes are not choices
};

}  // namespace app::gui
