// Chart export to pictures through the dialog, with a picture writer standing in for the
// workbench's renderer: the list of the active sheet's charts, file names made safe and made
// distinct, the refusal of OK with nothing selected, the message naming the file, the failure
// of the export, and the picture folder opened with the desktop's opener.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "analyses/data/frmToolChartToPic.h"
#include "data_fixture.h"
#include "platform/chart/chart_error.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/chart_picture.h"
#include "platform/forms/controls.h"
#include "platform/os/system.h"
#include "support/config_home.h"

namespace data_chart_to_pic_test {

namespace fs = std::filesystem;
namespace ch = platform::chart;
using Dorn_ChartToPic::frmToolChartToPic;
using Dorn_ChartToPic::PictureFileName;

class Opener : public platform::os::System {
 public:
  int startProgram(const std::vector<std::string>&) override { return 0; }
  void openWithDefaultHandler(std::string_view what) override { opened.emplace_back(what); }
  std::vector<platform::os::FolderEntry> listFolder(const fs::path&) override { return {}; }
  void deleteFile(const fs::path&) override {}
  std::optional<std::string> environment(std::string_view) override { return std::nullopt; }
  std::vector<std::string> opened;
};

class ChartToPicTest : public data_testing::DataTest {
 protected:
  void SetUp() override {
    // The user's data folder of this test alone.
    userData = folder / "user data";
    dataHome.emplace(userData);
    // The stand-in writes the filter's name, so a test sees which file got which format.
    ch::setPictureWriter([](const ch::ChartObject& object, const fs::path& file, std::string_view filter) {
      if (object.Name() == "broken") throw ch::ChartError("Export method of Chart class failed");
      std::ofstream(file) << filter;
    });
  }
  void TearDown() override {
    ch::setPictureWriter({});
    dataHome.reset();
  }
  void addChart(const std::string& name, platform::sheet::Worksheet* sheet = nullptr) {
    (sheet ? sheet : data)->chartObjects().Add(0, 0, 200, 100).Name(name);
  }
  // Pictures go to the user's data folder: the add-in folder of an installed copy is only read.
  fs::path pictures() const { return userData / "TavoStat" / "ChartToPic"; }
  fs::path userData;
  std::optional<test_support::ScopedDataHome> dataHome;
  static std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::string s;
    std::getline(in, s);
    return s;
  }
};

TEST_F(ChartToPicTest, FileNamesStayInTheFolderAndDiffer) {
  addChart("Chart 1");
  addChart("a/b\\c:d*e?f\"g<h>i|j\tk");
  addChart("Chart:1");
  addChart("Chart/1");
  addChart("..");
  data->setName("Sheet1");
  EXPECT_EQ(PictureFileName(*data, 1, ".jpg"), "Sheet1 Chart 1.jpg");
  EXPECT_EQ(PictureFileName(*data, 2, ".gif"), "Sheet1 a_b_c_d_e_f_g_h_i_j_k.gif");
  EXPECT_EQ(PictureFileName(*data, 3, ".jpg"), "Sheet1 Chart_1.jpg");
  EXPECT_EQ(PictureFileName(*data, 4, ".jpg"), "Sheet1 Chart_1 (2).jpg");
  EXPECT_EQ(PictureFileName(*data, 5, ".jpg"), "Sheet1 ...jpg");
  platform::sheet::Worksheet& dots = book->worksheets().item(2);
  dots.setName(".");
  addChart(".", &dots);
  EXPECT_EQ(PictureFileName(dots, 1, ".jpg"), "_.jpg");
}

TEST_F(ChartToPicTest, ExportsTheSelectedChartAndNamesTheFile) {
  addChart("Chart 1");
  addChart("Chart 2");
  book->worksheets().item(2).chartObjects().Add(0, 0, 10, 10).Name("Elsewhere");
  auto form = open<frmToolChartToPic>("A1");
  auto& list = form->get<platform::forms::ListBox>("lstCharts");
  ASSERT_EQ(list.listCount(), 2);
  EXPECT_EQ(list.list(1), "Chart 2");
  EXPECT_TRUE(form->get<platform::forms::OptionButton>("opbJpg").value());
  // Nothing selected: said so, the dialog stays.
  form->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Please select a chart!");
  EXPECT_TRUE(form->isLoaded());
  form->userSelect("lstCharts", "Chart 2");
  form->userClick("opbGif");
  form->userClick("cmdOK");
  const fs::path file = pictures() / "Data Chart 2.gif";
  EXPECT_EQ(read(file), "gif");
  EXPECT_EQ(messages().back(), "The picture was saved:\n" + file.string());
  EXPECT_FALSE(form->isLoaded());
  // The default after every activation is Jpg.
  auto again = open<frmToolChartToPic>("A1");
  again->userSelect("lstCharts", "Chart 1");
  again->userClick("cmdOK");
  EXPECT_EQ(read(pictures() / "Data Chart 1.jpg"), "jpg");
  EXPECT_FALSE(fs::exists(folder / "ChartToPic")) << "nothing is written into the add-in folder";
}

TEST_F(ChartToPicTest, NoChartDisablesOkAndAFailureIsShown) {
  auto empty = open<frmToolChartToPic>("A1");
  EXPECT_FALSE(empty->control("cmdOK").enabled());
  empty->unload();
  addChart("broken");
  auto form = open<frmToolChartToPic>("A1");
  form->userSelect("lstCharts", "broken");
  form->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Export method of Chart class failed");
  EXPECT_FALSE(form->isLoaded());
  // Without a renderer the host refuses the export the same way.
  ch::setPictureWriter({});
  addChart("Chart 2");
  auto bare = open<frmToolChartToPic>("A1");
  bare->userSelect("lstCharts", "Chart 2");
  bare->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Export method of Chart class failed");
}

TEST_F(ChartToPicTest, PictureFolderIsMadeAndOpened) {
  Opener opener;
  platform::os::ScopedSystem scope(opener);
  auto form = open<frmToolChartToPic>("A1");
  form->userClick("cmdPath");
  EXPECT_TRUE(fs::is_directory(pictures()));
  EXPECT_EQ(opener.opened, std::vector<std::string>{pictures().string()});
  EXPECT_TRUE(form->isLoaded());
}

}  // namespace data_chart_to_pic_test
