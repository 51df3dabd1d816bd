#pragma once
// The template manager: a small dialog over the workbook templates: those that ship in the
// add-in's Template folder, which is only read, and the user's own in the Template folder of the
// user's data folder ($XDG_DATA_HOME/TavoStat/Template). Creates a workbook from a template,
// saves the active workbook as a template of the user's own, deletes one of the user's own.

#include "platform/forms/form.h"

class frmTemplate : public platform::forms::Form {
 public:
  frmTemplate();

  void Form_Activate();
  // Refills lstTemplates with the ".xlt" files of the add-in's template folder, as listed, then
  // the user's own that the add-in's folder does not name.
  void FillTemplateList();
  void cmdOK_Click();
  void cmdSaveAsTemplate_Click();
  void cmdDeleteTemplate_Click();
};
