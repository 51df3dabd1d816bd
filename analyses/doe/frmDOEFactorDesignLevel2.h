#pragma once
// The "DOE: 2 Level Factorial Experiment Designs" dialog: the design chosen from the
// catalogue's lists, then one command per stage (factor description, design sheet,
// analysis).

#include <cstdint>
#include <optional>
#include <string>

#include "core/dialog_wiring.h"
#include "platform/sheet/range.h"

namespace Dorn_DOE {

struct DesignChoiceCounts;

class frmDOEFactorDesignLevel2 : public Dorn_Func::RangeDialogForm {
 public:
  frmDOEFactorDesignLevel2();

 private:
  void Form_Activate();
  void cmbFactor_Click();
  void cmbRun_Click();
  void cmbReplicate_Click();
  void cmbBlock_Click();
  void ShowResolutionAndTerms();
  void FillBlockList();
  void chkHasStringFactor_Click();
  void cmdFactorDescription_Click();
  void cmdDesign_Click();
  void cmdOK_Click();
  void ValidateCombo(std::string_view box, bool onlyWithItems, bool& cancel);
  // Runs a pick of a design list with the lists' own text changes kept from acting again.
  void Quietly(void (frmDOEFactorDesignLevel2::*pick)());
  // A count typed or restored into a design list acts as its pick once it is one of the items.
  void TypedCount(std::string_view box, void (frmDOEFactorDesignLevel2::*pick)());
  // The design, terms and ranges of a design sheet whose corner the selection starts at.
  void ShowDesignSheet(const platform::sheet::Range& corner);
  // The counts as the boxes hold them; none (told, focus on the box) when one is not whole.
  std::optional<std::int32_t> Count(std::string_view box);
  std::string SelectedTerms();
  // The design target and the counts of the design; false (told) when one is refused.
  bool ReadDesign(DesignChoiceCounts& d);

  bool quietLists_ = false;
};

}  // namespace Dorn_DOE
