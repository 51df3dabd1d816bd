#include "analyses/data/frmToolChartToPic.h"

#include <system_error>

#include "core/Dorn_Func.h"
#include "core/dialog_layout.h"
#include "core/dialog_registration.h"
#include "core/globals.h"
#include "platform/chart/chart_error.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/chart_picture.h"
#include "platform/forms/controls.h"
#include "platform/os/system.h"
#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "platform/ui/ui.h"

namespace Dorn_ChartToPic {

namespace {

namespace fs = std::filesystem;
namespace fm = platform::forms;
using namespace Dorn_Func::layout;

constexpr auto kControls = Dorn_Func::Join(std::array{
    Label("Label92", "Charts on this worksheet", "本工作表中的图表", 120, 120, 3000, 195),
    List("lstCharts", 120, 360, 2880, 1980),
    Label("Label93", "Picture Format", "图片格式", 3240, 360, 1200, 195),
    Option("opbJpg", "Jpg", "Jpg", 3360, 660, 900, 300),
    Option("opbGif", "Gif", "Gif", 3360, 1020, 900, 300),
    Button("cmdPath", "Picture Folder", "打开图片文件夹", 3240, 1920, 1320, 360),
    Line("Line1", 120, 2460, 4560)},
    Buttons({.help = 720, .example = 1680, .ok = 2640, .cancel = 3600}, 2580));

constexpr fm::FormLayout kLayout{.caption = "Tools: Convert Chart to Picture",
                                 .tag = "工具：图表转换为图片",
                                 .width = 4680,
                                 .height = 3420,
                                 .helpContextID = 13001,
                                 .controls = kControls};

const TavoxStat::DialogRegistration<frmToolChartToPic> registerFrmToolChartToPic("frmToolChartToPic");

bool Refused(unsigned char c) {
  return c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
         c == '<' || c == '>' || c == '|';
}

platform::sheet::Worksheet* ActiveSheet(const fm::Form& form) {
  return form.app() ? form.app()->activeSheet() : nullptr;
}

}  // namespace

fs::path PictureFolder() { return Dorn_Func::UserDataFile("ChartToPic"); }

std::string PictureFileName(platform::sheet::Worksheet& sheet, long index, std::string_view extension) {
  platform::chart::ChartObjects& charts = sheet.chartObjects();
  auto safe = [&](long k) {
    std::string base = sheet.name() + " " + charts.Item(k).Name();
    for (char& c : base)
      if (Refused(static_cast<unsigned char>(c))) c = '_';
    if (base.find_first_not_of(". ") == std::string::npos) base = "_";
    return base;
  };
  std::string base = safe(index);
  long same = 1;
  for (long k = 1; k < index; ++k)
    if (platform::sheet::sameName(safe(k), base)) ++same;
  if (same > 1) base += " (" + std::to_string(same) + ")";
  return base + std::string(extension);
}

frmToolChartToPic::frmToolChartToPic() : Form("frmToolChartToPic", &kLayout) {
  onQueryUnload([](bool&, fm::UnloadMode) { Dorn_Func::ClearCurrentForm(); });
  onActivate([this] { Form_Activate(); });
  onClick("cmdPath", [] {
    std::error_code ec;
    fs::create_directories(PictureFolder(), ec);
    try {
      platform::os::current().openWithDefaultHandler(PictureFolder().string());
    } catch (const std::exception&) {
      // The desktop's opener is not examined.
    }
  });
  onClick("cmdOK", [this] { cmdOK_Click(); });
}

void frmToolChartToPic::Form_Activate() {
  Dorn_Func::SetupDialog(*this);
  fm::ListBox& list = get<fm::ListBox>("lstCharts");
  Dorn_Func::TryStep([&] { list.clear(); });
  long count = 0;
  Dorn_Func::TryStep([&] {
    platform::sheet::Worksheet* sheet = ActiveSheet(*this);
    if (!sheet) return;
    platform::chart::ChartObjects& charts = sheet->chartObjects();
    count = charts.Count();
    for (long k = 1; k <= count; ++k) list.addItem(charts.Item(k).Name());
  });
  Dorn_Func::TryStep([&] { get<fm::OptionButton>("opbJpg").setValue(true); });
  Dorn_Func::TryStep([&] { control("cmdOK").setEnabled(count > 0); });
}

// Exports the selected chart; says so when none is selected, names the file written, and
// closes after a picture or a failure.
void frmToolChartToPic::cmdOK_Click() {
  fm::ListBox& list = get<fm::ListBox>("lstCharts");
  platform::ui::Ui& ui = platform::ui::current();
  if (list.selCount() == 0) {
    ui.msgBox(
        Dorn_Func::ByLang<std::string>(language(), "请选择一个图表！", "Please select a chart!"),
        platform::ui::vbOKOnly, "^_^");
    return;
  }
  const bool gif = get<fm::OptionButton>("opbGif").value();
  std::string written;
  try {
    platform::sheet::Worksheet* sheet = ActiveSheet(*this);
    if (!sheet) throw platform::chart::ChartError("There is no active worksheet");
    fs::create_directories(PictureFolder());
    for (int k = 0; k < list.listCount(); ++k) {
      if (!list.selected(k)) continue;
      const fs::path file = PictureFolder() / PictureFileName(*sheet, k + 1, gif ? ".gif" : ".jpg");
      platform::chart::ExportChart(sheet->chartObjects().Item(k + 1), file, gif ? "gif" : "jpg");
      written += "\n" + file.string();
    }
  } catch (const std::exception& e) {
    ui.msgBox(e.what(), platform::ui::vbOKOnly,
              Dorn_Func::ByLang<std::string>(language(), "错误！", "Error!"));
    unload();
    return;
  }
  ui.msgBox(Dorn_Func::ByLang<std::string>(language(), "图片已保存：", "The picture was saved:") +
                written,
            platform::ui::vbOKOnly, "^_^");
  unload();
}

}  // namespace Dorn_ChartToPic
