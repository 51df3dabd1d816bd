// GB/Big5 conversion: the text conversion against the opencc program, the dialog's text mode
// and its states, and file mode on workbooks written by the test: what is converted and what
// is not, the target folder refused when it holds a source, and the closing message.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "analyses/data/Dorn_GbToBig.h"
#include "analyses/data/frmToolGbToBig.h"
#include "data_fixture.h"
#include "platform/chart/axis.h"
#include "platform/chart/chart.h"
#include "platform/chart/chart_objects.h"
#include "platform/chart/series.h"
#include "platform/chart/text.h"
#include "platform/forms/controls.h"
#include "platform/io/workbook_io.h"

namespace data_gbtobig_test {

namespace fs = std::filesystem;
namespace sh = platform::sheet;
namespace ch = platform::chart;
using Dorn_GbToBig::frmToolGbToBig;
using platform::formula::Value;

// Reads in binary, so no line ending is translated and two results can be compared byte for byte.
// A file that cannot be opened gives an empty string rather than an error.
std::string bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Written once with the opencc program of Debian 12 (printf '%s' TEXT | opencc -c s2tw.json,
// and -c tw2s.json for the other way).
TEST(GbToBigText, AgreesWithTheOpenccProgram) {
  // The pair 软件和硬件 / 軟件和硬件 pins a conversion of characters only: the word keeps its second
  // character 件 and is not swapped for a regional term. Latin letters, digits and the empty text
  // come back unchanged.
  const std::pair<const char*, const char*> toTraditional[] = {
      {"质量管理", "質量管理"}, {"过程能力分析报告", "過程能力分析報告"}, {"软件和硬件", "軟件和硬件"},
      {"直方图 25 mm", "直方圖 25 mm"}, {"", ""}};
  for (auto [s, t] : toTraditional) EXPECT_EQ(Dorn_GbToBig::GbToBig5Text(s), t) << s;
  const std::pair<const char*, const char*> toSimplified[] = {
      {"品質管理", "品质管理"}, {"數據", "数据"}, {"這是繁體", "这是繁体"}, {"Cpk 1.33", "Cpk 1.33"}};
  for (auto [t, s] : toSimplified) EXPECT_EQ(Dorn_GbToBig::Big5ToGbText(t), s) << t;
}

TEST(GbToBigText, ProgressIsRoundedToTwoDecimals) {
  // 2 of 3 is 66.666..., so 66.67% tells rounding from cutting off. 1 of 8 gives 12.5% and 3 of 3
  // gives 100%: trailing zeros and a bare decimal point are dropped.
  const std::tuple<int, int, const char*> cases[] = {
      {1, 3, "33.33%"}, {2, 3, "66.67%"}, {3, 3, "100%"}, {1, 8, "12.5%"}, {1, 7, "14.29%"}};
  for (auto [done, total, text] : cases) EXPECT_EQ(Dorn_GbToBig::ProgressText(done, total), text);
}

// Source workbooks are built and saved to disk first, then handed to the dialog by path. A test
// reads its results from the written files, the message list and the dialog's controls.
class GbToBigTest : public data_testing::DataTest {
 protected:
  std::string box(platform::forms::Form& f, const char* name) { return Dorn_Func::BoxText(f, name); }
  bool enabled(platform::forms::Form& f, const char* name) { return f.control(name).enabled(); }

  // A workbook in Simplified Chinese: texts, numbers, a numeric text, a formula, a
  // logical value, a chart, a validation over its own sheet, a second sheet and a protected one.
  fs::path writeSource(const fs::path& folder, const std::string& name, bool protectedSheet = false) {
    fs::create_directories(folder);
    // A host of its own, apart from the fixture's, so the dialog meets this workbook only as the
    // saved file.
    sh::Application host;
    sh::Workbook& book = host.workbooks().add();
    sh::Worksheet& s = book.worksheets().item(1);
    s.setName("数据");
    s.range("A1").setValue(Value("质量管理"));
    s.range("A2").setValue(Value(123.0));
    s.range("A3").setValue(Value("'123"));  // texts as typed behind a quote
    // The quote keeps an entry that begins with "=" a text. It must be converted and written back
    // still as text, without turning into a formula.
    s.range("A6").setValue(Value("'=简体"));
    // Simplified characters inside a formula's string literals, there to show that formulas are
    // left alone.
    s.range("A4").setFormula("=\"简体\"&\"字\"");
    s.range("A5").setValue(Value::boolean(true));
    s.range("B1").setValue(Value("直方图"));
    // The list refers to its own sheet by name, so converting the sheet name has to carry this
    // reference along. The chart series below does the same for chart references.
    s.range("B2").validation().add(sh::xlValidateList, sh::xlValidAlertStop, sh::xlBetween, "='数据'!$A$1:$A$3");
    ch::Chart& c = s.chartObjects().Add(10, 10, 300, 200).Chart();
    ch::Series& series = c.SeriesCollection().NewSeries();
    series.Values("='数据'!$A$2:$A$3");
    c.HasTitle(true);
    c.ChartTitle().Caption("过程能力");
    c.Axes(ch::xlValue).HasTitle(true);
    c.Axes(ch::xlValue).AxisTitle().Caption("数据");
    // Placed after the first sheet, which is why the tests find it as item 2. Only its name says
    // hidden; nothing here changes its visibility.
    sh::Worksheet& hidden = book.worksheets().add(nullptr, &s);
    hidden.setName("隐藏");
    hidden.range("A1").setValue(Value("简体字"));
    if (protectedSheet) {
      sh::Worksheet& locked = book.worksheets().add(nullptr, &hidden);
      locked.setName("报告");
      locked.range("A1").setValue(Value("质量"));
      // Comes last, once the name and the cell are in place, so that the set-up does not write to
      // a protected sheet.
      locked.protect();
    }
    const fs::path file = folder / name;
    platform::io::saveXlsx(book, file.string());
    return file;
  }

  // Returns the dialog filled in but not yet run: the caller clicks the conversion it wants. The
  // files keep their order, which matters when two of them share a name.
  std::unique_ptr<frmToolGbToBig> openFileMode(const std::vector<fs::path>& files, const fs::path& target) {
    auto form = open<frmToolGbToBig>("A1");
    std::string answer;
    for (const fs::path& f : files) answer += (answer.empty() ? "" : "\n") + f.string();
    // The answer to the file picker must be queued before the click that asks for it. Several
    // paths go in as one text, separated by line breaks.
    ui.addAnswer(answer);
    form->userClick("cmdSourceFile");
    form->userSetValue("txtTargetPath", target.string());
    return form;
  }
};

// The same box holds the file list in file mode and the text to convert in text mode, so ticking
// the check box swaps which controls are enabled and which label shows.
TEST_F(GbToBigTest, TextModeConvertsTheBoxBothWays) {
  auto form = open<frmToolGbToBig>("A1");
  EXPECT_EQ(form->get<platform::forms::CheckBox>("chkTextBox").value(), 0);
  EXPECT_FALSE(enabled(*form, "txtSourceFile"));
  EXPECT_TRUE(enabled(*form, "txtTargetPath"));
  form->userClick("chkTextBox");
  EXPECT_TRUE(enabled(*form, "txtSourceFile"));
  EXPECT_FALSE(enabled(*form, "cmdSourceFile"));
  EXPECT_FALSE(enabled(*form, "txtTargetPath"));
  EXPECT_TRUE(form->control("lblTextbox").visible());
  EXPECT_FALSE(form->control("lblSourceFile").visible());
  // An empty box: nothing happens and nothing is saved.
  form->userClick("cmdGbToBig");
  // The settings file serves as the sign of a conversion that went ahead: absent after the click
  // on an empty box, present once a text was converted.
  EXPECT_FALSE(fs::exists(folder / "user" / "FormSetting.ini"));
  form->userSetValue("txtSourceFile", "过程能力分析报告");
  form->userClick("cmdGbToBig");
  EXPECT_EQ(box(*form, "txtSourceFile"), "過程能力分析報告");
  form->userClick("cmdBigToGb");
  EXPECT_EQ(box(*form, "txtSourceFile"), "过程能力分析报告");
  EXPECT_TRUE(form->isLoaded());
  EXPECT_TRUE(fs::exists(folder / "user" / "FormSetting.ini"));
  EXPECT_TRUE(messages().empty());
}

TEST_F(GbToBigTest, FileModeConvertsTextsTitlesAndSheetNamesOnly) {
  const fs::path source = writeSource(folder / "src", "质量.xlsx");
  // Taken before the run, to prove afterwards that the source was only read.
  const std::string before = bytes(source);
  auto form = openFileMode({source}, folder / "out");
  EXPECT_EQ(box(*form, "txtSourceFile"), source.string() + "\r\n");
  form->userClick("cmdGbToBig");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().front(), "Converted 1 of 1 workbooks.");
  EXPECT_EQ(form->get<platform::forms::Label>("lblProgress").caption(), "100%");
  EXPECT_EQ(bytes(source), before);

  // A fresh host, so the checks below see what was saved.
  sh::Application host;
  sh::Workbook& out = platform::io::openWorkbook(host, (folder / "out" / "质量.xlsx").string());
  sh::Worksheet& s = out.worksheets().item(1);
  EXPECT_EQ(s.name(), "數據");
  EXPECT_EQ(s.range("A1").value(), Value("質量管理"));
  EXPECT_EQ(s.range("A2").value(), Value(123.0));
  // Compared with a text, not with 123.0: a text of digits must not come back as a number.
  EXPECT_EQ(s.range("A3").value(), Value("123"));
  EXPECT_EQ(s.range("A6").value(), Value("=簡體"));
  EXPECT_FALSE(s.range("A6").hasFormula());
  EXPECT_EQ(s.range("A4").formula(), "=\"简体\"&\"字\"");
  EXPECT_EQ(s.range("A5").value(), Value::boolean(true));
  EXPECT_EQ(s.range("B1").value(), Value("直方圖"));
  // The reference follows the renamed sheet, and is read back without the quotes it was written
  // with.
  EXPECT_EQ(s.range("B2").validation().rule().formula1, "=數據!$A$1:$A$3");
  ch::Chart& c = s.chartObjects().Item(1).Chart();
  EXPECT_EQ(c.ChartTitle().Caption(), "過程能力");
  EXPECT_EQ(c.Axes(ch::xlValue).AxisTitle().Caption(), "數據");
  EXPECT_EQ(c.SeriesCollection(1).Values().formula(), "=數據!$A$2:$A$3");
  EXPECT_EQ(out.worksheets().item(2).name(), "隱藏");
  EXPECT_EQ(out.worksheets().item(2).range("A1").value(), Value("簡體字"));
}

// Missing, unreadable, protected and clashing sources are told in one closing message with the
// count.
TEST_F(GbToBigTest, FailuresComeInOneClosingMessage) {
  const fs::path good = writeSource(folder / "src", "a.xlsx", true);
  std::ofstream(folder / "src" / "bad.xlsx") << "not a workbook";
  fs::create_directories(folder / "out");  // an older target of a missing source stays
  std::ofstream(folder / "out" / "gone.xlsx") << "older";
  // Listed after the first a.xlsx, so this one is passed over: both would be written to the same
  // name in the target folder.
  const fs::path twin = writeSource(folder / "src2", "a.xlsx");  // a second a.xlsx
  auto form =
      openFileMode({good, folder / "src" / "bad.xlsx", folder / "src" / "gone.xlsx", twin}, folder / "out");
  form->userClick("cmdBigToGb");
  ASSERT_EQ(messages().size(), 1u);
  const std::string m = messages().front();
  // A search from position 0 backwards can match only at the start, so this tests the prefix. Of
  // the four sources only the first counts; its protected sheet is reported but does not make the
  // workbook a failure.
  EXPECT_EQ(m.rfind("Converted 1 of 4 workbooks.", 0), 0u) << m;
  EXPECT_NE(m.find(twin.string() + ": passed over, as this run already wrote \"a.xlsx\""), std::string::npos) << m;
  EXPECT_NE(m.find("a.xlsx: sheet \"报告\" is protected and was left as it is"), std::string::npos) << m;
  EXPECT_NE(m.find((folder / "src" / "bad.xlsx").string() + ": cannot be read"), std::string::npos) << m;
  EXPECT_NE(m.find((folder / "src" / "gone.xlsx").string() + ": the file does not exist"), std::string::npos) << m;
  EXPECT_EQ(bytes(folder / "out" / "gone.xlsx"), "older");
  EXPECT_FALSE(fs::exists(folder / "out" / "bad.xlsx"));
  // Progress counts the sources dealt with, not those converted: 4 of 4 here, though one was
  // written.
  EXPECT_EQ(form->get<platform::forms::Label>("lblProgress").caption(), "100%");
  for (const auto& entry : fs::directory_iterator(folder / "out"))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << "a temporary file is left";
}

// A legacy .xls source becomes name.xlsx, and the closing message says what did not carry over.
TEST_F(GbToBigTest, XlsSourceBecomesXlsxAndItsLossIsTold) {
  fs::create_directories(folder / "src");
  const fs::path source = folder / "src" / "legacy.xls";
  // The sample is looked up from the source tree, or from the current directory when the variable
  // is unset. If it is not there, copy_file throws and the test fails.
  const char* src = std::getenv("TAVO_SOURCE_DIR");
  fs::copy_file(fs::path(src ? src : ".") / "tests/platform/io/xls/legacy.xls", source);
  auto form = openFileMode({source}, folder / "out");
  form->userClick("cmdGbToBig");
  ASSERT_EQ(messages().size(), 1u);
  const std::string m = messages().front();
  EXPECT_EQ(m.rfind("Converted 1 of 1 workbooks.", 0), 0u) << m;
  EXPECT_NE(m.find("of a .xls workbook only the cells' values, number formats, formulas, names, merged cells"),
            std::string::npos)
      << m;
  sh::Application host;
  sh::Workbook& out = platform::io::openWorkbook(host, (folder / "out" / "legacy.xlsx").string());
  EXPECT_EQ(out.worksheets().item(1).range("B2").value(), Value("批次"));  // no other form
  // The character 軸 is already traditional and stays, as does the Latin text around it.
  EXPECT_EQ(out.worksheets().item(1).range("B4").value(), Value("shaft & 軸"));
  EXPECT_EQ(out.worksheets().item(2).name(), "第二 sheet");
}

// A target that is a source's folder, however written, is refused before any file is read.
TEST_F(GbToBigTest, TargetInTheSourceFolderIsRefused) {
  const fs::path source = writeSource(folder / "src", "a.xlsx");
  const std::string before = bytes(source);
  // The trailing "." makes the path differ as text from the source's folder while naming the same
  // place, so comparing the strings alone would not catch it.
  auto form = openFileMode({source}, folder / "src" / ".");
  form->userClick("cmdGbToBig");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().front(), "The target folder holds the source \"" + source.string() +
                                    "\": choose another target folder!");
  EXPECT_EQ(bytes(source), before);
  // Still at the start: the refusal comes before any source is counted.
  EXPECT_EQ(form->get<platform::forms::Label>("lblProgress").caption(), "0%");
  // A target whose parent is missing cannot be made.
  form->userSetValue("txtTargetPath", (folder / "no" / "such").string());
  // The refusal left the dialog open, so the same form is run again with another target. Two
  // levels are absent here, "no" and "such"; elsewhere a target with an existing parent is
  // accepted.
  form->userClick("cmdGbToBig");
  EXPECT_EQ(messages().back().rfind("The target folder \"" + (folder / "no" / "such").string() + "\" cannot be made", 0),
            0u);
}

}  // namespace data_gbtobig_test
