#pragma once
// The "Tools: Convert Chart to Picture" dialog: the chart objects of the active sheet, a
// picture format, and OK saving the chosen chart as a picture into "ChartToPic" of the user's
// data folder (the add-in folder of an installed copy is only read).

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/forms/form.h"
#include "platform/sheet/sheet_fwd.h"

namespace Dorn_ChartToPic {

class frmToolChartToPic : public platform::forms::Form {
 public:
  frmToolChartToPic();

 private:
  void Form_Activate();
  void cmdOK_Click();
};

// The picture folder: $XDG_DATA_HOME/TavoStat/ChartToPic (~/.local/share/TavoStat/ChartToPic).
std::filesystem::path PictureFolder();

// The file name of chart object `index` (from 1) of `sheet`: the sheet's name, one space and
// the chart's name, with "/", "\", control characters and : * ? " < > | replaced by "_" and
// a name of dots alone made "_", so no name leaves the folder; a chart whose name comes out as
// an earlier chart object's of the sheet carries " (2)", " (3)" ...; then the extension.
std::string PictureFileName(platform::sheet::Worksheet& sheet, long index, std::string_view extension);

}  // namespace Dorn_ChartToPic
