#pragma once
// The dialogs of the Tables menu's chi-square family, one layout and one order of checks: the
// input boxes, the level of significance (a number strictly between 0 and 1) and the output
// options; OK runs the command's engine.
//   frmTableCrossTable: row, column and layer variables and the missing-values choice.
//   frmTableChiSqGoodnessFit: categories, observed counts and expected proportions.
//   frmTableChiSqTest: one two-way table of counts.
//   frmTableRidit: one ordered two-way table and an optional standard group.
// and frmTableContingency, the contingency table of a two-way table (no level).

#include "analyses/tables/table_dialogs.h"
#include "core/dialog_wiring.h"

namespace Dorn_Table {

class frmTableCrossTable : public ThreeRangeDialogForm {
 public:
  frmTableCrossTable();
};

class frmTableChiSqGoodnessFit : public ThreeRangeDialogForm {
 public:
  frmTableChiSqGoodnessFit();
};

class frmTableChiSqTest : public Dorn_Func::RangeDialogForm {
 public:
  frmTableChiSqTest();
};

class frmTableContingency : public Dorn_Func::RangeDialogForm {
 public:
  frmTableContingency();
};

class frmTableRidit : public Dorn_Func::RangeDialogForm {
 public:
  frmTableRidit();
};

}  // namespace Dorn_Table
