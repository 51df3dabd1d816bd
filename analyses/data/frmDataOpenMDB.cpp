/*
 * Takes a user from an Access file to a filled worksheet in separate clicks. Connect lists the
 * tables and queries of the file in the path box, choosing one fills the field list, Generate SQL
 * turns the selected fields into a statement, and OK runs whatever text the SQL box holds and
 * writes the result. The handlers share only database_ and the contents of the controls, so each
 * step relies on what the earlier ones left there. Exceptions raised while connecting, listing
 * fields or importing are caught in that handler and shown by Tell.
 */
#include "analyses/data/frmDataOpenMDB.h"

#include <optional>

#include "analyses/data/data_dialogs.h"
#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "core/dialog_registration.h"
#include "core/report_style.h"
#include "platform/common/xl_constants.h"
#include "platform/formula/reference.h"
#include "platform/forms/controls.h"
#include "platform/forms/frame.h"
#include "platform/profile/profile.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui.h"

namespace Dorn_DataProcess {

namespace {

namespace fm = platform::forms;
namespace sh = platform::sheet;
namespace ui = platform::ui;
using namespace Dorn_Func::layout;
using Dorn_DataProcess::dialogs::MultiLine;
using Dorn_Func::ByLang;

// Tab order: "Generate SQL" first (it holds the focus when the dialog opens), then the
// connection group row by row, the lists, the statement and the bottom row.
constexpr auto kControls = Dorn_Func::Join(
    std::array{Button("cmdSQL", "Generate SQL", "形成SQL语句", 120, 7500, 1440, 360),
               Label("Label86", "Step 1", "第1步", 120, 120, 1200, 195),
               Label("lblDataRange1", "MDB Path", "MDB文件路径", 120, 480, 1560, 195),
               Box("txtMdbPath", "", 1800, 420, 4200, 320),
               Button("cmdMdbPath", "Open", "打开", 6120, 420, 840, 320),
               Label("Label97", "Password of file", "MDB文件密码", 120, 900, 1560, 195),
               Box("txtFilePasswrod", "", 1800, 840, 2400, 320),
               Label("Label92", "MDW Path", "MDW文件路径", 120, 1320, 1560, 195),
               Box("txtMdwPath", "", 1800, 1260, 4200, 320),
               Button("cmdMdwPath", "Open", "打开", 6120, 1260, 840, 320),
               Label("Label93", "User", "用户", 120, 1740, 1560, 195),
               Box("txtUser", "", 1800, 1680, 2400, 320),
               Label("Label94", "Password", "口令", 120, 2160, 1560, 195),
               Box("txtPassword", "", 1800, 2100, 2400, 320),
               Button("cmdConnect", "Connect", "连接", 6120, 2100, 840, 320),
               Button("cmdSaveSetting", "Save Your Setting", "保存您的设置", 120, 2580, 1800, 360),
               Line("Line1", 120, 3060, 6960),
               Label("Label96", "Step 2", "第2步", 120, 3180, 1200, 195),
               Label("Label90", "Select Tables and Queries at Here!", "在此选择表和查询", 120, 3480, 3300, 195),
               Label("Label98", "Select Field at Here!", "在此选择字段", 3660, 3480, 3300, 195),
               List("lstDataSet", 120, 3720, 3300, 1800),
               MultiSelect(List("lstField", 3660, 3720, 3300, 1800)),
               Line("Line2", 120, 5640, 6960),
               Label("Label99", "SQL", "SQL语句", 120, 5760, 1200, 195),
               MultiLine(Box("txtSQL", "", 120, 6000, 6840, 1080))},
    // Of the output options only the new sheet; of the buttons no Example.
    Pick<0>(OutputBoxes({.newSheet = {120, 7140, 2400, 300}, .target = {}, .includeFormula = {}})), std::array{Line("Line3", 120, 7440, 6960)},
    Pick<kCancelButton, kHelpButton, kOKButton>(Buttons({.help = 4200, .example = 0, .ok = 5160, .cancel = 6120}, 7500)));

// The inner size follows the controls: the lines end at 120 + 6960 = 7080, and the bottom row ends
// at 7500 + 360 = 7860, which leaves 120 below it.
constexpr fm::FormLayout kLayout{.caption = "Read Data From Access Database",
                                 .tag = "从Access数据库读取数据",
                                 .width = fm::outerWidth(7080),
                                 .height = fm::outerHeight(7980),
                                 .helpContextID = 18001,
                                 .controls = kControls};

const TavoxStat::DialogRegistration<frmDataOpenMDB> registerFrmDataOpenMDB("frmDataOpenMDB");

constexpr std::string_view kSection = "MDBSetting";

// The controls of what this system does not use: a workgroup file, its user and passwords.
constexpr const char* kUnused[] = {"txtFilePasswrod", "txtMdwPath", "cmdMdwPath", "txtUser", "txtPassword"};

// Null when the form has no application or no worksheet is active; cmdOK_Click then ends without
// writing.
sh::Worksheet* ActiveSheet(const fm::Form& form) { return form.app() ? form.app()->activeSheet() : nullptr; }

// What could not be done, told as the failure it is: a scripted run ends there.
void Tell(const std::string& message) {
  ui::current().msgBox(message, ui::vbOKOnly);
  ui::current().noteRefusal();
}

// Writes `values` from the top-left cell of `target` as they are: a text that looks like a
// formula, a number or a date stays the text it is in the database.
void WriteValues(sh::Range& target, const platform::formula::Array& values) {
  sh::Worksheet& sheet = target.worksheet();
  const platform::formula::Area& at = target.firstArea();
  // Comes before the arrays are released and the cells written, so an exception here leaves this
  // block untouched.
  sheet.checkEditable(at);
  sheet.releaseArrays(at);
  sheet.writeCells(at, [&](std::int32_t row, std::int32_t col) {
    sh::Worksheet::CellInput in;
    // The callback gets sheet coordinates while the array counts from 0, so the block's first row
    // and column are subtracted: its top-left cell takes values.at(0, 0).
    in.value = values.at(row - at.row1, col - at.col1);
    in.kind = in.value.isEmpty() ? sh::Worksheet::CellInput::Kind::Clear : sh::Worksheet::CellInput::Kind::Value;
    return in;
  });
}

}  // namespace

std::string BrowseForFile(const std::string& extension, const std::string& title) {
  ui::FileRequest request;
  request.title = title;
  // The comparison is exact, so any other text, "MDB" included, gets the workgroup file filter.
  if (extension == "mdb")
    request.filters = {{"Access (*.mdb;*.accdb)", "*.mdb;*.accdb"}};
  else
    request.filters = {{"Mdw files(*.mdw)", "*.mdw"}};
  const std::optional<std::filesystem::path> chosen = ui::current().openFileName(request);
  return chosen ? chosen->string() : std::string();
}

std::string SelectStatement(const std::vector<std::string>& fields, const std::string& table) {
  // Without this an empty choice would give a statement with no column between Select and From.
  if (fields.empty()) return {};
  std::string list;
  // The comma goes in only once the list has content: fields a and b give "[a]" and then
  // "[a],[b]".
  for (const std::string& f : fields) list += (list.empty() ? "" : ",") + QuoteName(f);
  return "Select " + list + " From " + QuoteName(table);
}

frmDataOpenMDB::frmDataOpenMDB() : Form("frmDataOpenMDB", &kLayout) {
  onQueryUnload([](bool&, fm::UnloadMode) { Dorn_Func::ClearCurrentForm(); });
  onActivate([this] { Form_Activate(); });
  // The names must match those in kControls. cmdMdwPath has no handler here because Form_Activate
  // disables it.
  onClick("cmdSaveSetting", [this] { cmdSaveSetting_Click(); });
  onClick("cmdMdbPath", [this] { cmdMdbPath_Click(); });
  onClick("cmdConnect", [this] { cmdConnect_Click(); });
  onClick("lstDataSet", [this] { lstDataSet_Click(); });
  onClick("cmdSQL", [this] { cmdSQL_Click(); });
  onClick("cmdOK", [this] { cmdOK_Click(); });
}

void frmDataOpenMDB::Form_Activate() {
  Dorn_Func::SetupDialog(*this);
  const std::string tip = ByLang<std::string>(
      language(), "不需要：读取数据库不用工作组文件、用户或密码，也不保存密码。",
      "Not needed: the database is read without a workgroup file, user or password, "
      "and no password is kept.");
  // Each control gets a TryStep of its own, so that trouble with one need not keep the others from
  // being disabled.
  for (const char* name : kUnused)
    Dorn_Func::TryStep([&] {
      control(name).setEnabled(false);
      control(name).setToolTipText(tip);
    });
  const platform::profile::UserProfile file = Dorn_Func::ConfigFile();
  // Only the first pair is spelled out, as it fixes the element type for the braced ones.
  // cmdSaveSetting_Click holds the same three pairs; change both lists together, or a saved entry
  // will not come back.
  for (auto [key, box] : {std::pair{"MDBPath", "txtMdbPath"}, {"MDWPath", "txtMdwPath"}, {"User", "txtUser"}})
    Dorn_Func::TryStep([&, key = key, box = box] {
      Dorn_Func::SetBoxText(*this, box, Dorn_Func::profile_text::Read(file, kSection, key));
    });
  // The password boxes are blanked rather than loaded, unlike the workgroup path and user, which
  // are still shown although their boxes are disabled.
  for (const char* box : {"txtFilePasswrod", "txtPassword"})
    Dorn_Func::TryStep([&] { Dorn_Func::SetBoxText(*this, box, ""); });
}

// The three plain entries are written; the two password keys, which earlier versions kept,
// are removed.
void frmDataOpenMDB::cmdSaveSetting_Click() {
  const platform::profile::UserProfile file = Dorn_Func::ConfigFile();
  for (auto [key, box] : {std::pair{"MDBPath", "txtMdbPath"}, {"MDWPath", "txtMdwPath"}, {"User", "txtUser"}})
    Dorn_Func::TryStep([&, key = key, box = box] {
      platform::profile::writeString(file, kSection, key, Dorn_Func::BoxText(*this, box));
    });
  for (const char* key : {"MDBPW", "PW"})
    Dorn_Func::TryStep([&] { platform::profile::deleteKey(file, kSection, key); });
}

void frmDataOpenMDB::cmdMdbPath_Click() {
  const std::string path = BrowseForFile(
      "mdb",
      ByLang<std::string>(language(), "请选择Access数据库", "Please select an Access database"));
  // A cancelled chooser keeps the path that was in the box.
  if (path.empty()) return;
  Dorn_Func::SetBoxText(*this, "txtMdbPath", path);
  Dorn_Func::TryStep([&] { control("cmdMdbPath").setFocus(); });
}

// Connect, the table choice and OK each call this, so each works on the path in the box at that
// moment. Call it inside a try block: a missing file is thrown as MdbError, while an empty box
// just returns false without a message.
bool frmDataOpenMDB::OpenDatabase() {
  const std::string path = Dorn_Func::BoxText(*this, "txtMdbPath");
  if (path.empty()) return false;
  // A path that names no file is told, rather than leaving the person to guess why nothing
  // happened.
  if (!DatabaseFileExists(path, language()))
    throw MdbError(ByLang<std::string>(language(), "找不到数据库文件：" + path,
                                       "The database file " + path + " does not exist!"));
  database_.Open(path, language());
  return true;
}

void frmDataOpenMDB::cmdConnect_Click() {
  try {
    if (!OpenDatabase()) return;
    // Checked before the list is cleared, so a file with nothing to read leaves the earlier
    // entries on show.
    if (database_.Entries().empty())
      throw MdbError(ByLang<std::string>(
          language(),
          "此数据库中没有可读取的表或查询。Access 2007 起用密码加密的.accdb文件在此无法读取。",
          "This database holds no table or query that can be read. An .accdb file encrypted "
          "with a password (Access 2007 on) cannot be read here."));
    fm::ListBox& list = get<fm::ListBox>("lstDataSet");
    list.clear();
    for (const MdbEntry& e : database_.Entries()) list.addItem(e.name);
    // Index 0 exists because an empty database was turned away above. This must stay after the
    // loop: the choice it runs calls OpenDatabase again, which reopens database_ while its Entries
    // would still be being walked.
    list.setListIndex(0);  // runs the table choice
  } catch (const std::exception& e) {
    Tell(e.what());
    // The success message stands outside the try block, so a failure has to leave here.
    return;
  }
  ui::current().msgBox(
      ByLang<std::string>(language(), "成功连接，请选择一个表或查询！",
                          "Success for connection, please select a table or query!"),
      ui::vbOKOnly, "^_^");
}

void frmDataOpenMDB::lstDataSet_Click() {
  fm::ListBox& tables = get<fm::ListBox>("lstDataSet");
  if (tables.listIndex() < 0) return;
  try {
    if (!OpenDatabase()) return;
    // Read before the field list is cleared, so if this throws, the old fields stay listed.
    const std::vector<std::string> fields = database_.Fields(tables.list(tables.listIndex()));
    fm::ListBox& list = get<fm::ListBox>("lstField");
    list.clear();
    for (const std::string& f : fields) list.addItem(f);
    // All fields start selected, so Generate SQL pressed straight away names every column of the
    // table.
    for (int k = 0; k < list.listCount(); ++k) list.setSelected(k, true);
  } catch (const std::exception& e) {
    Tell(e.what());
  }
}

// Works from the two lists alone without opening the database, and replaces any statement typed
// into the box.
void frmDataOpenMDB::cmdSQL_Click() {
  fm::ListBox& list = get<fm::ListBox>("lstField");
  fm::ListBox& tables = get<fm::ListBox>("lstDataSet");
  std::vector<std::string> fields;
  // Fields are gathered in list order, whatever order they were clicked in.
  for (int k = 0; k < list.listCount(); ++k)
    if (list.selected(k)) fields.push_back(list.list(k));
  if (fields.empty() || tables.listIndex() < 0) return;
  Dorn_Func::SetBoxText(*this, "txtSQL", SelectStatement(fields, tables.list(tables.listIndex())));
}

// The query, the size limits and the questions all come before the first cell is changed, and a
// new sheet is added only after the counts are confirmed. Keep that order, so that a refusal or a
// No leaves existing cells as they were.
void frmDataOpenMDB::cmdOK_Click() {
  const std::string sql = Dorn_Func::BoxText(*this, "txtSQL");
  // A typed statement needs a selected table too. Only Connect fills that list, so this also
  // demands an earlier connection.
  if (sql.empty() || get<fm::ListBox>("lstDataSet").listIndex() < 0) return;
  ui::Ui& host = ui::current();
  try {
    if (!OpenDatabase()) return;
    // The header takes the first row: as many records as the sheet has rows less one.
    const std::int64_t most = platform::formula::kMaxRows - 1;
    const MdbResult result = database_.Run(sql, most);
    const std::int64_t n = static_cast<std::int64_t>(result.fields.size());
    const std::int64_t r = result.records.rows();
    // Header and records together may just fill the sheet: with 1,048,576 rows, 1,048,575 records
    // pass and one more is turned away.
    if (r > most) {
      host.msgBox(ByLang<std::string>(language(), "数据太多，Excel无法容纳！",
                                      "Too many data for Excel maximum rows!"),
                  ui::vbOKOnly, "^_^");
      return;
    }
    // With both limits passed, r + 1 and n fit the 32-bit casts further down.
    if (n > platform::formula::kMaxCols) {
      host.msgBox(ByLang<std::string>(language(), "字段太多，工作表无法容纳！",
                                      "Too many fields for the worksheet's columns!"),
                  ui::vbOKOnly, "^_^");
      return;
    }
    const std::string count = ByLang<std::string>(
        language(),
        "字段数：" + std::to_string(n) + "，记录数：" + std::to_string(r) + "，继续吗？",
        "Fields=" + std::to_string(n) + ", Records=" + std::to_string(r) +
            ", are you sure to continue?");
    // Anything but Yes ends the import, so No and Cancel act alike.
    if (host.msgBox(count, ui::vbYesNoCancel | ui::vbDefaultButton1,
                    ByLang<std::string>(language(), "请确认", "Please confirm")) != ui::vbYes)
      return;
    const bool newSheet = get<fm::CheckBox>("chkOutputToNewSheet").value() != 0;
    sh::Worksheet* sheet = ActiveSheet(*this);
    if (!sheet) return;
    if (newSheet) {
      auto sheets = sheet->parent().worksheets();
      // The null first argument leaves "before" unset and the second names the last sheet, so the
      // new one goes to the end. The pointer is moved to it, and all later writes follow.
      sheet = &sheets.add(nullptr, &sheets.item(sheets.count()));
      sheet->activate();
    }
    // One row more than the records, for the header: 3 fields and 10 records give A1:C11.
    sh::Range block = sheet->range("A1").resize(static_cast<std::int32_t>(r + 1), static_cast<std::int32_t>(n));
    // The whole sheet is tested, so data outside the block also brings up the question, although
    // only the block is cleared. The default button is No.
    if (!newSheet && Dorn_Func::RangeHasData(sheet->cells(), false)) {
      if (host.msgBox(
              ByLang<std::string>(language(), "目标工作簿含有数据，将被覆盖，继续吗？",
                                  "Current worksheet has data, are you sure to cover them?"),
              ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
              ByLang<std::string>(language(), "请确认", "Please confirm")) != ui::vbYes)
        return;
      block.clear();  // the cells the import writes, not the rest of the sheet
    }
    platform::formula::Array header(1, static_cast<std::int32_t>(n));
    for (std::int64_t k = 0; k < n; ++k) header.at(0, static_cast<std::int32_t>(k)) = platform::formula::Value(result.fields[k]);
    sh::Range top = block.resize(1, static_cast<std::int32_t>(n));
    // The header goes through WriteValues as well, so a field name that looks like a number or a
    // formula stays text.
    WriteValues(top, header);
    // An empty result writes the header alone, as a block of zero rows cannot be formed.
    if (r > 0) {
      sh::Range records = block.offset(1, 0).resize(static_cast<std::int32_t>(r), static_cast<std::int32_t>(n));
      WriteValues(records, result.records);
      // dateColumns counts from 0 and columns() from 1, hence k + 1. The format covers the record
      // rows, not the header.
      for (std::int64_t k = 0; k < n; ++k)
        if (result.dateColumns[k]) records.columns(static_cast<std::int32_t>(k + 1)).setNumberFormat("yyyy-mm-dd hh:mm:ss");
    }
    top.setHorizontalAlignment(sh::xlCenter);
    top.font().setBold(true);
    Dorn_Func::DrawTableGrid(block, true, true);
    // Comes last because the bold header and the date format change the width a column needs.
    block.columns().autoFit();
  } catch (const std::exception& e) {
    Tell(e.what());
  }
}

}  // namespace Dorn_DataProcess
