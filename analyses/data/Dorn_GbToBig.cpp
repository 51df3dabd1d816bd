// The GB/Big5 tool's work. Texts are Unicode here, so the conversion is between Simplified
// and Traditional characters, by OpenCC's tables for Taiwan (s2tw, tw2s). Each workbook is
// opened in a private host of its own, never shown, so the user's workbooks are not touched.

#include "analyses/data/Dorn_GbToBig.h"

#include <opencc.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <set>
#include <system_error>

#include "core/language.h"
#include "platform/chart/chart_objects.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/typed_input.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "platform/ui/ui.h"

namespace Dorn_GbToBig {

namespace fs = std::filesystem;
namespace sh = platform::sheet;
namespace ch = platform::chart;

namespace Dorn_GbToBig_cpp {

// One OpenCC converter, opened on first use and kept; none when its table cannot be loaded.
class Converter {
 public:
  // opencc_open reports failure by returning the pointer value -1, not null, so ok() compares with
  // that value, and both the destructor and convert() ask it before they touch the handle.
  explicit Converter(const char* config) : handle_(opencc_open(config)) {}
  ~Converter() {
    if (ok()) opencc_close(handle_);
  }
  // The handle has one owner; a copied Converter would close it a second time in its destructor.
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return handle_ != reinterpret_cast<opencc_t>(-1); }
  // Gives the input back unchanged when the table did not load, the text is empty or OpenCC fails,
  // so callers get a usable text without an error to handle.
  std::string convert(std::string_view text) const {
    if (!ok() || text.empty()) return std::string(text);
    // The length is passed along because a string_view need not end in a null. OpenCC allocates
    // the result, which must go back through its own free function once it has been copied.
    char* out = opencc_convert_utf8(handle_, text.data(), text.size());
    if (!out) return std::string(text);
    std::string result(out);
    opencc_convert_utf8_free(out);
    return result;
  }

 private:
  opencc_t handle_;
};

std::string Text(std::int32_t lang, std::string_view zh, std::string_view en) {
  return Dorn_Func::ByLang<std::string>(lang, std::string(zh), std::string(en));
}

// A cell's constant to convert: a text that does not read as a number or a logical value.
bool ConvertsCell(const sh::Range& cell) {
  // A formula cell is passed over first: its value may be text too, but writing that back would
  // replace the formula by a constant.
  if (cell.hasFormula()) return false;
  const platform::formula::Value v = cell.value();
  if (!v.isText() || v.asText().empty()) return false;
  const sh::TypedInput typed = sh::parseTypedInput(v.asText());
  // A stored text "12" parses as a number and is left alone, while one such as "=abc" parses as a
  // formula though the cell holds none, and so counts as text to convert.
  return typed.isFormula || typed.value.isText();
}

// Stores `text` as the cell's text: behind a quote when typing it would store something else
// (a formula, a number).
void SetText(sh::Range& cell, const std::string& text) {
  const sh::TypedInput typed = sh::parseTypedInput(text);
  // Typing is good enough only if the parser would yield this very text. For "=abc" it reads a
  // formula, so "'=abc" is stored instead.
  const bool asTyped = !typed.isFormula && typed.value.isText() && typed.value.asText() == text;
  cell.setValue(platform::formula::Value(asTyped ? text : "'" + text));
}

// Converts the chart's title and those of its value and category axes, primary and secondary. An
// empty caption or one starting with "=" stays as it is. HasTitle and HasAxis are asked before
// each title or axis is fetched.
void ConvertTitles(ch::Chart& c, int direction) {
  auto convertCaption = [&](auto& title) {
    const std::string caption = title.Caption();
    if (!caption.empty() && caption.front() != '=') title.Caption(ConvertText(caption, direction));
  };
  if (c.HasTitle()) convertCaption(c.ChartTitle());
  for (int type : {ch::xlValue, ch::xlCategory})
    for (int group : {ch::xlPrimary, ch::xlSecondary})
      if (c.HasAxis(type, group) && c.Axes(type, group).HasTitle()) convertCaption(c.Axes(type, group).AxisTitle());
}

// Converts one opened workbook; the notes say what stayed as it was.
void ConvertWorkbook(sh::Workbook& book, int direction, const std::string& file, std::int32_t lang,
                     std::vector<std::string>& notes) {
  // Chart sheets have only their titles converted; their own names are left, though they count as
  // taken when a worksheet is renamed below.
  for (long i = 1; i <= book.charts().Count(); ++i) ConvertTitles(book.charts().Item(i).Chart(), direction);
  for (std::size_t i = 1; i <= book.worksheets().count(); ++i) {
    sh::Worksheet& ws = book.worksheets().item(i);
    // Skipping here leaves out the sheet's cells, its embedded charts and its name alike.
    if (ws.protectContents()) {
      notes.push_back(file +
                      Text(lang, "：工作表“" + ws.name() + "”受保护，未转换",
                           ": sheet \"" + ws.name() + "\" is protected and was left as it is"));
      continue;
    }
    const sh::Range used = ws.usedRange();
    const auto rows = static_cast<std::int32_t>(used.rows().count());
    const auto cols = static_cast<std::int32_t>(used.columns().count());
    for (std::int32_t r = 1; r <= rows; ++r)
      for (std::int32_t c = 1; c <= cols; ++c) {
        // The indices count from the used range's own corner, not from A1: with B3:D5 in use,
        // cells(1, 1) is B3.
        sh::Range cell = used.cells(r, c);
        if (ConvertsCell(cell)) SetText(cell, ConvertText(cell.value().asText(), direction));
      }
    ch::ChartObjects& charts = ws.chartObjects();
    for (long k = 1; k <= charts.Count(); ++k) ConvertTitles(charts.Item(k).Chart(), direction);
    const std::string name = ws.name();
    const std::string renamed = ConvertText(name, direction);
    // This must come before the search for the new name, since an unchanged name would find the
    // sheet itself and be noted as taken.
    if (renamed == name) continue;
    if (book.worksheets().find(renamed) || book.charts().find(renamed)) {
      notes.push_back(
          file + Text(lang, "：工作表“" + name + "”的新名称“" + renamed + "”已被占用，保留原名",
                      ": sheet \"" + name + "\" keeps its name, as \"" + renamed + "\" is taken"));
      continue;
    }
    ws.setName(renamed);
  }
}

// The target's folder is a source's folder: the same directory, however written.
bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  const bool same = fs::equivalent(a, b, ec);
  // An error, such as a path that does not exist, counts as "not the same folder".
  return !ec && same;
}

}  // namespace Dorn_GbToBig_cpp

std::string GbToBig5Text(std::string_view text) {
  using namespace Dorn_GbToBig_cpp;
  // The static local opens the table at the first call and keeps it until the program ends, so
  // converting cell by cell does not load it again each time.
  static const Converter s2tw("s2tw.json");
  return s2tw.convert(text);
}

std::string Big5ToGbText(std::string_view text) {
  using namespace Dorn_GbToBig_cpp;
  static const Converter tw2s("tw2s.json");
  return tw2s.convert(text);
}

std::string ConvertText(std::string_view text, int direction) {
  using namespace Dorn_GbToBig_cpp;
  // Every value other than 1 converts Big5 to GB.
  return direction == 1 ? GbToBig5Text(text) : Big5ToGbText(text);
}

std::string PickFolder(std::string_view title) {
  using namespace Dorn_GbToBig_cpp;
  std::optional<fs::path> folder = platform::ui::current().browseForFolder(title, {});
  return folder ? folder->string() : std::string();
}

// Refusals are settled for the whole list before any workbook is opened. After that, each source
// stands alone: a missing, unreadable or failing file adds a note and the loop goes on to the
// next.
ConversionResult ConvertWorkbooks(const std::vector<fs::path>& sources, const fs::path& target,
                                  int direction, std::int32_t lang,
                                  const std::function<void(int, int)>& progress) {
  using namespace Dorn_GbToBig_cpp;
  ConversionResult result;
  result.total = static_cast<int>(sources.size());
  std::error_code ec;
  if (!fs::is_directory(target, ec)) {
    if (!fs::create_directory(target, ec) || ec) {
      result.refusal =
          Text(lang, "无法创建目标文件夹“" + target.string() + "”：" + ec.message(),
               "The target folder \"" + target.string() + "\" cannot be made: " + ec.message());
      return result;
    }
  }
  for (const fs::path& source : sources)
    if (SameFolder(source.parent_path().empty() ? fs::path(".") : source.parent_path(), target)) {
      result.refusal =
          Text(lang, "目标文件夹是源文件“" + source.string() + "”所在的文件夹，请另选目标文件夹！",
               "The target folder holds the source \"" + source.string() +
                   "\": choose another target folder!");
      return result;
    }
  result.started = true;
  sh::Application priv;  // the private host of this run, never shown
  std::set<fs::path> written;
  int done = 0;
  for (const fs::path& source : sources) {
    const std::string file = source.filename().string();
    // Only the last extension is replaced, so "a.xls" and "a.xlsm" both lead to "a.xlsx"; the set
    // of written destinations catches the second.
    const fs::path destination = target / fs::path(source.filename()).replace_extension(".xlsx");
    if (!fs::is_regular_file(source, ec)) {
      result.notes.push_back(source.string() +
                             Text(lang, "：文件不存在", ": the file does not exist"));
    } else {
      sh::Workbook* book = nullptr;
      try {
        book = &platform::io::openWorkbook(priv, source.string());
      } catch (const std::exception& e) {
        result.notes.push_back(source.string() + Text(lang, "：无法读取（", ": cannot be read (") +
                               e.what() + Text(lang, "）", ")"));
      }
      // The name is claimed only once the book has opened, so an unreadable source does not block
      // a later one with the same target name.
      if (book && !written.insert(destination).second) {
        result.notes.push_back(
            source.string() +
            Text(lang, "：本次已写入同名的目标文件“" + destination.filename().string() + "”，跳过",
                 ": passed over, as this run already wrote \"" + destination.filename().string() +
                     "\""));
      } else if (book) {
        // The temporary file lies in the target folder so that the rename stays within one file
        // system, and the process id keeps two running programs from sharing it.
        const fs::path temporary =
            target / ("." + destination.filename().string() + "." + std::to_string(::getpid()) + ".tmp.xlsx");
        try {
          // Calculation is manual while the cells are rewritten; the single calculate() afterwards
          // brings formulas up to date with the converted texts before saving.
          priv.setCalculation(sh::xlCalculationManual);
          ConvertWorkbook(*book, direction, file, lang, result.notes);
          priv.calculate();
          const std::vector<platform::LocalText> lost = platform::io::saveXlsx(*book, temporary.string());
          fs::rename(temporary, destination);
          // Counted only after the rename, when the finished file is in place.
          ++result.converted;
          for (const platform::LocalText& line : lost)
            result.notes.push_back(destination.filename().string() + Text(lang, "：", ": ") +
                                   line.in(lang == Dorn_Func::kLangChinese));
        } catch (const std::exception& e) {
          // The error_code form does not throw if the temporary file was never made, so the note
          // below is still added.
          fs::remove(temporary, ec);
          result.notes.push_back(
              destination.string() +
              Text(lang, "：无法转换或保存（", ": cannot be converted or saved (") + e.what() +
              Text(lang, "）", ")"));
        }
      }
      // Reached after success, failure and a repeated name alike, so no opened book stays in the
      // host for the next source.
      if (book) priv.workbooks().close(*book);
    }
    // Files passed over count as well, so the progress ends at the total.
    ++done;
    if (progress) progress(done, result.total);
  }
  return result;
}

// With three sources of which one is missing, the English text is "Converted 2 of 3 workbooks."
// and the note on its own line. The refusal text is not included.
std::string ConversionMessage(const ConversionResult& result, std::int32_t lang) {
  using namespace Dorn_GbToBig_cpp;
  std::string text = Text(lang,
                          "已转换" + std::to_string(result.converted) + "个工作簿，共" +
                              std::to_string(result.total) + "个。",
                          "Converted " + std::to_string(result.converted) + " of " +
                              std::to_string(result.total) + " workbooks.");
  for (const std::string& note : result.notes) text += "\n" + note;
  return text;
}

}  // namespace Dorn_GbToBig
