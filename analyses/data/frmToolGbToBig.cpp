#include "analyses/data/frmToolGbToBig.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "analyses/data/Dorn_GbToBig.h"
#include "analyses/data/data_dialogs.h"
#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "core/dialog_registration.h"
#include "platform/formula/number_text.h"
#include "platform/forms/controls.h"
#include "platform/ui/ui.h"

namespace Dorn_GbToBig {

namespace frmToolGbToBig_cpp {

using namespace Dorn_Func::layout;
using Dorn_DataProcess::dialogs::MultiLine;
namespace fm = platform::forms;

constexpr ControlSpec kControls[] = {
    Check("chkTextBox", "I want to translate Chinese text", "我要转换中文文本", 120, 120, 4200, 345),
    Line("Line1", 120, 540, 5640),
    Label("lblSourceFile", "Source File", "源文件", 120, 660, 1200, 195),
    Label("lblTextbox", "Your text", "您的文本", 120, 660, 1200, 195),
    MultiLine(Box("txtSourceFile", "", 120, 900, 5160, 1560)),
    Button("cmdSourceFile", "...", "...", 5340, 900, 360, 320),
    Label("lblTargetPath", "Target Path", "目标路径", 120, 2580, 1200, 195),
    Box("txtTargetPath", "", 120, 2820, 5160, 320),
    Button("cmdTargetPath", "...", "...", 5340, 2820, 360, 320),
    Line("Line2", 120, 3300, 5640),
    Label("lblProgress", "0%", "0%", 120, 3480, 1200, 195),
    Button("cmdGbToBig", "GB to Big5", "GB到Big5", 1920, 3420, 1200, 360),
    Button("cmdBigToGb", "Big5 to GB", "Big5到GB", 3240, 3420, 1200, 360),
    Button("cmdCancel", "Cancel", "取消", 4560, 3420, 1080, 360),
};

constexpr fm::FormLayout kLayout{.caption = "GB<=>Big5 for Excel workbooks",
                                 .tag = "Excel文件内码转换器",
                                 .width = 5880,
                                 .height = 4320,
                                 .helpContextID = 0,
                                 .controls = kControls};

const TavoxStat::DialogRegistration<frmToolGbToBig> registerFrmToolGbToBig("frmToolGbToBig");

// The paths of the source box: each line, the text after the last line break left out.
std::vector<std::filesystem::path> SourceList(const std::string& text) {
  std::vector<std::filesystem::path> paths;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    paths.emplace_back(text.substr(start, end - start));
  return paths;
}

}  // namespace frmToolGbToBig_cpp

std::string ProgressText(int done, int total) {
  using namespace frmToolGbToBig_cpp;
  const double percent = std::nearbyint(static_cast<double>(done) / total * 100 * 100) / 100;
  return platform::formula::shortestNumberText(percent) + "%";
}

frmToolGbToBig::frmToolGbToBig() : Form("frmToolGbToBig", &frmToolGbToBig_cpp::kLayout) {
  using namespace frmToolGbToBig_cpp;
  onQueryUnload([](bool&, fm::UnloadMode) { Dorn_Func::ClearCurrentForm(); });
  onActivate([this] {
    Dorn_Func::SetupDialog(*this);
    Dorn_Func::TryStep([&] { get<fm::CheckBox>("chkTextBox").setValue(0); });
    chkTextBox_Click();
  });
  onClick("chkTextBox", [this] { chkTextBox_Click(); });
  onClick("cmdSourceFile", [this] { cmdSourceFile_Click(); });
  onClick("cmdTargetPath", [this] {
    const std::string folder = PickFolder("Open folder which your Excel files stored");
    if (!folder.empty()) Dorn_Func::SetBoxText(*this, "txtTargetPath", folder);
  });
  onClick("cmdGbToBig", [this] { Convert(1); });
  onClick("cmdBigToGb", [this] { Convert(2); });
}

void frmToolGbToBig::chkTextBox_Click() {
  using namespace frmToolGbToBig_cpp;
  const bool text = get<fm::CheckBox>("chkTextBox").value() != 0;
  Dorn_Func::TryStep([&] { get<fm::Label>("lblTextbox").setVisible(text); });
  Dorn_Func::TryStep([&] { get<fm::Label>("lblSourceFile").setVisible(!text); });
  Dorn_Func::TryStep([&] { get<fm::TextBox>("txtSourceFile").setEnabled(text); });
  Dorn_Func::TryStep([&] { get<fm::CommandButton>("cmdSourceFile").setEnabled(!text); });
  for (const char* c : {"lblTargetPath", "txtTargetPath", "cmdTargetPath"})
    Dorn_Func::TryStep([&] { control(c).setEnabled(!text); });
}

void frmToolGbToBig::cmdSourceFile_Click() {
  using namespace frmToolGbToBig_cpp;
  platform::ui::FileRequest request;
  request.filters = {{"Workbooks", "*.xlsx;*.xls;*.ods"}};
  const std::vector<std::filesystem::path> files = platform::ui::current().openFileNames(request);
  if (files.empty()) return;
  std::string list;
  for (const auto& f : files) list += f.string() + "\r\n";
  Dorn_Func::SetBoxText(*this, "txtSourceFile", list);
}

void frmToolGbToBig::Convert(int direction) {
  using namespace frmToolGbToBig_cpp;
  if (running_) return;  // a second conversion never starts while one runs
  if (get<fm::CheckBox>("chkTextBox").value() != 0) {
    const std::string text = Dorn_Func::BoxText(*this, "txtSourceFile");
    if (text.empty()) return;
    Dorn_Func::SetBoxText(*this, "txtSourceFile", ConvertText(text, direction));
  } else {
    ConvertWorkbookFiles(direction);
  }
  Dorn_Func::WriteFormSetting(*this);
}

void frmToolGbToBig::ConvertWorkbookFiles(int direction) {
  using namespace frmToolGbToBig_cpp;
  const std::vector<std::filesystem::path> sources = SourceList(Dorn_Func::BoxText(*this, "txtSourceFile"));
  const std::string target = Dorn_Func::BoxText(*this, "txtTargetPath");
  if (sources.empty() || target.empty()) return;
  running_ = true;
  ConversionResult result;
  try {
    result = ConvertWorkbooks(sources, target, direction, language(), [this](int done, int total) {
      Dorn_Func::TryStep([&] { get<fm::Label>("lblProgress").setCaption(ProgressText(done, total)); });
    });
  } catch (...) {
    running_ = false;
    throw;
  }
  running_ = false;
  platform::ui::current().msgBox(
      result.started ? ConversionMessage(result, language()) : result.refusal,
      platform::ui::vbOKOnly, "^_^");
}

}  // namespace Dorn_GbToBig
