#pragma once
// The "Classic DOE" dialog: an orthogonal table chosen from the catalogue and shown in array
// notation, the repeated trials, the significance level and the output place.

#include <string>

#include "core/dialog_wiring.h"

namespace Dorn_DOE {

class frmDOEClassic : public Dorn_Func::RangeDialogForm {
 public:
  frmDOEClassic();

 private:
  void Form_Activate();
  void chkInteraction_Click();
  void cmbTable_Click();
  void ValidateList(std::string_view box, bool& cancel);
  void cmdOK_Click();
};

// The numbers of a catalogue item's text as the notation shows them: trials, first level
// count and factor count, and the second set (empty texts for a table of one level set).
struct TableNotation {
  std::string trials, level1, factor1, level2, factor2;
  bool mixed = false;
};
TableNotation ParseTableItem(const std::string& item);

}  // namespace Dorn_DOE
