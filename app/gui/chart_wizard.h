#pragma once
// The Chart Wizard: a small dialog that puts a chart of a chosen type over the selected
// cells beside them, through the chart model.

#include <QDialog>
#include <string>

#include "platform/formula/reference.h"
#include "platform/sheet/sheet_fwd.h"

class QButtonGroup;
class QLineEdit;
class QListWidget;

namespace app::gui {

// The chart types the wizard offers, in its list's order.
struct ChartChoice {
  int type;  // an XlChartType
  const char* chinese;
  const char* english;
};
extern const ChartChoice kChartChoices[6];

// Adds a chart of `type` over `data` right of it: one series per column (or per row), a
// first line of labels naming the series and a first column of labels giving the
// categories (for an XY chart, a first column of numbers giving the X values). Returns the
// chart object's name.
std::string insertChart(platform::sheet::Application& app, platform::sheet::Worksheet& ws,
                        const platform::formula::Area& data, int type, bool seriesInColumns,
                        const std::string& title);

class ChartWizard : public QDialog {
  Q_OBJECT
 public:
  ChartWizard(platform::sheet::Application& app, platform::sheet::Worksheet& ws,
              const platform::formula::Area& data, QWidget* parent = nullptr);
  // The chart made by the last OK.
  const std::string& chartName() const { return made_; }

  void accept() override;

 private:
  platform::sheet::Application* app_;
  platform::sheet::Worksheet* ws_;
  QLineEdit* range_;
  QListWidget* types_;
  QButtonGroup* seriesIn_;
  QLineEdit* title_;
  std::string made_;
};

}  // namespace app::gui
