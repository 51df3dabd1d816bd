#pragma once
// The "GB<=>Big5 for Excel workbooks" dialog: a text converted in its box, or a list of
// workbook files converted into a target folder; it stays open after each conversion.

#include <cstdint>
#include <string>

#include "platform/forms/form.h"

namespace Dorn_GbToBig {

class frmToolGbToBig : public platform::forms::Form {
 public:
  frmToolGbToBig();

 private:
  void chkTextBox_Click();
  void cmdSourceFile_Click();
  void Convert(int direction);
  void ConvertWorkbookFiles(int direction);
  bool running_ = false;
};

// The progress caption after `done` of `total` files: the percentage to two decimals,
// halves to the even digit, without trailing zeros ("33.33%", "100%").
std::string ProgressText(int done, int total);

}  // namespace Dorn_GbToBig
