#pragma once
// What the add-in reaches of its host beyond the Application object: the command bars,
// opening and creating workbooks from files, and the help call (a worksheet's charts are
// its own, Worksheet::chartObjects()). The host side fills these at connection; until it
// does, a call that needs one fails like a refused host call (std::runtime_error with the
// host's message).

#include <filesystem>
#include <functional>
#include <string>

#include "platform/cmdbars/cmdbars_fwd.h"
#include "platform/sheet/sheet_fwd.h"

namespace Dorn_Func {

struct HostLinks {
  // The host's command bars ("Worksheet Menu Bar", "Standard").
  std::function<platform::cmdbars::CommandBars*()> commandBars;
  // Workbooks.Open(file, ReadOnly:=readOnly): the opened workbook, which becomes active.
  std::function<platform::sheet::Workbook&(const std::filesystem::path& file, bool readOnly)> openWorkbook;
  // Workbooks.Add(template): a new workbook based on a template file, made active.
  std::function<platform::sheet::Workbook&(const std::filesystem::path& templateFile)> addWorkbookFromTemplate;
  // Workbook.SaveAs(file, FileFormat, CreateBackup).
  std::function<void(platform::sheet::Workbook& book, const std::filesystem::path& file, int fileFormat,
                     bool createBackup)>
      saveWorkbookAs;
  // The host's help call with a topic number of the add-in's help; it throws when the
  // add-in folder has no help. When empty, the front end's help viewer is asked for the
  // topic of HelpFilePath().
  std::function<void(int topic)> openHelpTopic;
};

HostLinks& Host();

// The parts of Host() that callers use; each throws when the host has not provided it.
platform::cmdbars::CommandBars* HostCommandBars();  // null when the host has none

// The add-in's help index, AddinPath + "/Help/index.html": the dialogs show their Help
// button while it exists.
std::filesystem::path HelpFilePath();

}  // namespace Dorn_Func
