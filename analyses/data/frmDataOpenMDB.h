#pragma once
// The "Read Data From Access Database" dialog: a database file read into a private copy
// ("Connect"), its tables and saved select queries listed, fields picked, a statement built
// or typed, and OK writing the statement's result into the active or a new worksheet. It
// stays open after an import. No workgroup file, user or password is used or kept.

#include <filesystem>
#include <string>

#include "analyses/data/mdb_import.h"
#include "platform/forms/form.h"

namespace Dorn_DataProcess {

class frmDataOpenMDB : public platform::forms::Form {
 public:
  frmDataOpenMDB();

 private:
  void Form_Activate();
  void cmdSaveSetting_Click();
  void cmdMdbPath_Click();
  void cmdConnect_Click();
  void lstDataSet_Click();
  void cmdSQL_Click();
  void cmdOK_Click();
  // The database named by the path box, read into the copy; false (after its message, if
  // any) when there is none to read.
  bool OpenDatabase();
  MdbDatabase database_;
};

// The platform's open-file chooser for a database ("mdb": .mdb and .accdb) or a workgroup
// file ("mdw"), titled `title`; empty when cancelled.
std::string BrowseForFile(const std::string& extension, const std::string& title);

// The statement "Generate SQL" builds: Select [a],[b] From [T], names quoted by QuoteName;
// empty when no field is given.
std::string SelectStatement(const std::vector<std::string>& fields, const std::string& table);

}  // namespace Dorn_DataProcess
