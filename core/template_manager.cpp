#include "core/template_manager.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/dialog_setup.h"
#include "core/globals.h"
#include "core/host_links.h"
#include "core/text_util.h"
#include "platform/os/system.h"
#include "platform/sheet/application.h"
#include "platform/sheet/host_error.h"
#include "platform/ui/ui.h"

using platform::forms::ControlKind;
using platform::forms::ControlSpec;
using platform::forms::FormLayout;
using platform::forms::ListBox;
namespace ui = platform::ui;
using namespace Dorn_Func;

namespace {

constexpr int kWorkbookTemplateFormat = 17;  // the host's xlTemplate file format

constexpr ControlSpec kControls[] = {
    {.kind = ControlKind::Label, .name = "Label86", .caption = "Templates", .tag = "模板", .left = 120, .top = 120,
     .width = 1800, .height = 255},
    {.kind = ControlKind::Line, .name = "Line1", .left = 120, .top = 420, .x2 = 5280, .y2 = 420},
    {.kind = ControlKind::ListBox, .name = "lstTemplates", .left = 120, .top = 540, .width = 3600, .height = 2400},
    {.kind = ControlKind::CommandButton, .name = "cmdOK", .caption = "OK", .tag = "确定", .left = 3900, .top = 540,
     .width = 1380, .height = 375, .isDefault = true},
    {.kind = ControlKind::CommandButton, .name = "cmdSaveAsTemplate", .caption = "New temp.", .tag = "新模板",
     .left = 3900, .top = 1020, .width = 1380, .height = 375},
    {.kind = ControlKind::CommandButton, .name = "cmdDeleteTemplate", .caption = "Delete", .tag = "删除模板",
     .left = 3900, .top = 1500, .width = 1380, .height = 375},
    {.kind = ControlKind::Line, .name = "Line2", .left = 120, .top = 3060, .x2 = 5280, .y2 = 3060},
    {.kind = ControlKind::CommandButton, .name = "cmdHelp", .caption = "Help", .tag = "帮助", .left = 2520,
     .top = 3180, .width = 1260, .height = 375},
    {.kind = ControlKind::CommandButton, .name = "cmdCancel", .caption = "Cancel", .tag = "取消", .left = 3900,
     .top = 3180, .width = 1380, .height = 375},
};
constexpr FormLayout kLayout{.caption = "Templates",
                             .tag = "模板",
                             .width = 5520,
                             .height = 4080,
                             .helpContextID = 20001,
                             .controls = kControls};

namespace fs = std::filesystem;

// The templates that ship with the add-in, and the user's own (where a template is saved).
fs::path ShippedFolder() { return AddinFile("Template"); }
fs::path UserFolder() { return UserDataFile("Template"); }

bool IsTemplateName(const std::string& name) {
  return name.size() >= 4 && LowerCase(name.substr(name.size() - 4)) == ".xlt";
}

// The file of a listed template: the user's own of that name, else the one that ships.
fs::path TemplateFile(const std::string& name) {
  std::error_code ec;
  const fs::path own = UserFolder() / name;
  return fs::is_regular_file(own, ec) ? own : ShippedFolder() / name;
}

void ShowError(const std::exception& e) { ui::current().msgBox(e.what(), ui::vbOKOnly, ByLang("错误！", "Error!")); }

void AskForSelection() {
  ui::current().msgBox(ByLang("请选择一个模板后再进行操作！", "Please select a template before click me!"), ui::vbOKOnly,
                       "^_^");
}

// The workbook's name without its last extension ("Q1.report.xls" gives "Q1.report").
std::string WithoutExtension(const std::string& name) {
  auto dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// A template name names a file inside the template folder, nothing else.
bool StaysInTemplateFolder(const std::string& name) {
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

}  // namespace

frmTemplate::frmTemplate() : Form("frmTemplate", &kLayout) {
  onActivate([this] { Form_Activate(); });
  onQueryUnload([](bool&, platform::forms::UnloadMode) { ClearCurrentForm(); });
  onClick("cmdOK", [this] { cmdOK_Click(); });
  onClick("cmdSaveAsTemplate", [this] { cmdSaveAsTemplate_Click(); });
  onClick("cmdDeleteTemplate", [this] { cmdDeleteTemplate_Click(); });
}

void frmTemplate::Form_Activate() {
  try {
    SetupDialog(*this);
    FillTemplateList();
    control("cmdOK").setToolTipText(
        ByLang("采用选定的模板创建文件", "Create new workbook with your selected template"));
    control("cmdSaveAsTemplate").setToolTipText(ByLang("将当前工作表保存为模板", "Save active workbook as new template"));
    control("cmdDeleteTemplate").setToolTipText(ByLang("删除选定的模板", "Delete selected template"));
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void frmTemplate::FillTemplateList() {
  try {
    auto& list = get<ListBox>("lstTemplates");
    list.clear();
    std::vector<std::string> shipped;
    for (const std::string& name : platform::os::normalFiles(platform::os::current(), ShippedFolder()))
      if (IsTemplateName(name)) {
        list.addItem(name);
        shipped.push_back(name);
      }
    // The user's folder is made by the first template saved; before that there is none.
    std::error_code ec;
    if (!fs::is_directory(UserFolder(), ec)) return;
    for (const std::string& name : platform::os::normalFiles(platform::os::current(), UserFolder()))
      if (IsTemplateName(name) && std::find(shipped.begin(), shipped.end(), name) == shipped.end())
        list.addItem(name);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void frmTemplate::cmdOK_Click() {
  try {
    const std::string selected = get<ListBox>("lstTemplates").text();
    if (selected.empty()) {
      AskForSelection();
      return;
    }
    if (!Host().addWorkbookFromTemplate) throw std::runtime_error("Method 'Add' of object 'Workbooks' failed");
    Host().addWorkbookFromTemplate(TemplateFile(selected));
    unload();
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void frmTemplate::cmdSaveAsTemplate_Click() {
  try {
    int answer = ui::current().msgBox(
        ByLang("您确认要把当前文档保存为Tavo模板吗？", "Are you sure to save this workbook as tavo template?"),
        ui::vbYesNoCancel + ui::vbDefaultButton2, ByLang("请确认", "Please confirm"));
    if (answer == ui::vbYes) {
      platform::sheet::Workbook* book = app() ? app()->activeWorkbook() : nullptr;
      if (!book) throw platform::sheet::HostError(platform::sheet::messages::kObjectDefined);
      std::string name = ui::current().inputText("Template name", "Please input your template name",
                                                 WithoutExtension(book->name()));
      if (!StaysInTemplateFolder(name)) {
        ui::current().msgBox(ByLang("模板名称不能包含文件夹或“..”！",
                                    "A template name can not contain a folder or \"..\"!"),
                             ui::vbOKOnly, "^_^");
      } else if (!name.empty()) {  // an empty or cancelled name saves nothing
        if (!Host().saveWorkbookAs) throw std::runtime_error("Method 'SaveAs' of object '_Workbook' failed");
        fs::create_directories(UserFolder());
        Host().saveWorkbookAs(*book, UserFolder() / (name + ".xlt"), kWorkbookTemplateFormat, true);
      }
    }
    unload();
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void frmTemplate::cmdDeleteTemplate_Click() {
  try {
    const std::string selected = get<ListBox>("lstTemplates").text();
    if (selected.empty()) {
      AskForSelection();
      return;
    }
    const fs::path file = TemplateFile(selected);
    if (file.parent_path() != UserFolder()) {
      ui::current().msgBox(ByLang("这个模板随加载项提供，不能删除！",
                                  "This template comes with the add-in and can not be deleted!"),
                           ui::vbOKOnly, "^_^");
      return;
    }
    int answer = ui::current().msgBox(ByLang("您确认要删除这个模板吗？", "Are you sure to delete this template?"),
                                      ui::vbYesNoCancel + ui::vbDefaultButton2, ByLang("请确认", "Please confirm"));
    if (answer != ui::vbYes) return;
    platform::os::current().deleteFile(file);
    FillTemplateList();
  } catch (const std::exception& e) {
    ShowError(e);
  }
}
