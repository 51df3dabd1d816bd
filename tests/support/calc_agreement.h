#pragma once
// The agreement check of a family's reports with LibreOffice Calc: each report saved by our
// runner, all of them converted by Calc in one run (Calc recalculating every formula on load,
// see libreoffice.h), then every formula cell of each report compared with what Calc
// computed, and the report's names and chart objects found again in Calc's file; the few
// reports a suite asks to see drawn are printed to PDF by Calc in a second run.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/formula/value.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/names.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"
#include "support/libreoffice.h"
#include "support/run_command.h"

namespace test_support {

// The reports of a family's agreement check, made once for the whole suite: each run through
// the runner with "Include formula" ticked and saved as <name>.xlsx, then all of them
// converted by Calc in one start.
class CalcRound {
 public:
  // A fresh folder `prefix`<pid> with an add-in folder.
  explicit CalcRound(const std::string& prefix)
      : prefix_(prefix), dir_(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir_);
    addin_ = MakeAddinFolder(dir_);
  }
  // TAVO_KEEP_REPORTS names a folder that keeps a copy of every saved report, so the reports
  // of two builds can be compared file by file.
  ~CalcRound() {
    if (const char* keep = std::getenv("TAVO_KEEP_REPORTS"); keep && *keep) {
      std::error_code ec;
      std::filesystem::create_directories(keep, ec);
      for (const std::string& s : saved_)
        std::filesystem::copy_file(s, std::filesystem::path(keep) / std::filesystem::path(s).filename(),
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    std::filesystem::remove_all(dir_);
  }
  CalcRound(const CalcRound&) = delete;
  CalcRound& operator=(const CalcRound&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  const std::filesystem::path& addin() const { return addin_; }

  // Our run of report `name`: `command` on the selection `select` of `file`, the controls set
  // as `sets` says. `formulaBox`: the dialog has "Include formula", which is ticked (a
  // report that is always live has none).
  void run(const std::string& name, const std::filesystem::path& file, const std::string& select,
           const std::string& command, std::vector<std::string> sets, int lang = 1033, bool formulaBox = true) {
    // First: a click of OK among the steps closes the dialog.
    if (formulaBox) sets.insert(sets.begin(), "chkIncludeFormula=1");
    std::string& printed = printed_[name];
    status_[name] = RunCommand(RunnerArgs(file, select, command, sets, ours(name), lang), addin_, printed, &connect_);
    saved_.push_back(ours(name));
  }
  // Report `name` also drawn by Calc: printed to drawing(name) as PDF after the conversion of
  // the round (a second run of Calc, over the reports asked for only).
  void draw(const std::string& name) { drawn_.push_back(ours(name)); }
  std::filesystem::path drawing(const std::string& name) const { return dir_ / "pdf" / (prefix_ + name + ".pdf"); }
  // A workbook the suite saved itself at ours(name), converted with the reports.
  void add(const std::string& name) {
    status_[name] = 0;
    printed_[name];
    saved_.push_back(ours(name));
  }
  // Calc over every saved report, in one start; nothing where Calc is not installed.
  void convert() { convertTogether({this}); }
  // Calc over every saved report of all `rounds`, in one start: each report's copy is moved
  // to its own round's folder. A report's file is named by its round's prefix too, so the
  // reports of two rounds never meet under one name.
  static void convertTogether(const std::vector<CalcRound*>& rounds) {
    const std::string soffice = findSoffice();
    std::vector<std::string> inputs;
    for (CalcRound* r : rounds) {
      r->soffice_ = soffice;
      inputs.insert(inputs.end(), r->saved_.begin(), r->saved_.end());
    }
    if (soffice.empty() || inputs.empty()) return;
    const std::filesystem::path& work = rounds.front()->dir_;
    const std::filesystem::path out = work / "calc-all";
    const int status = convertWithCalc(soffice, work, inputs, out.string());
    std::vector<std::string> drawn;
    for (CalcRound* r : rounds) drawn.insert(drawn.end(), r->drawn_.begin(), r->drawn_.end());
    if (!drawn.empty()) convertWithCalc(soffice, work, drawn, (work / "pdf-all").string(), "pdf");
    for (CalcRound* r : rounds) {
      r->converted_ = status;
      std::filesystem::create_directories(r->dir_ / "calc");
      for (const std::string& s : r->saved_) {
        const std::filesystem::path copy = out / std::filesystem::path(s).filename();
        std::error_code ec;
        if (std::filesystem::exists(copy)) std::filesystem::rename(copy, r->dir_ / "calc" / copy.filename(), ec);
      }
      std::filesystem::create_directories(r->dir_ / "pdf");
      for (const std::string& s : r->drawn_) {
        const std::filesystem::path pdf = work / "pdf-all" / std::filesystem::path(s).filename().replace_extension(".pdf");
        std::error_code ec;
        if (std::filesystem::exists(pdf)) std::filesystem::rename(pdf, r->dir_ / "pdf" / pdf.filename(), ec);
      }
    }
  }

  const std::string& soffice() const { return soffice_; }
  std::string ours(const std::string& name) const { return (dir_ / (prefix_ + name + ".xlsx")).string(); }
  std::string theirs(const std::string& name) const { return (dir_ / "calc" / (prefix_ + name + ".xlsx")).string(); }

  // Our run of `name` ended well and told the user nothing.
  ::testing::AssertionResult ran(const std::string& name) const {
    auto s = status_.find(name);
    const std::string& printed = printed_.at(name);
    if (s == status_.end() || s->second != 0 || printed.find("[message]") != std::string::npos)
      return ::testing::AssertionFailure() << name << " did not run as it should:\n" << printed;
    return ::testing::AssertionSuccess();
  }
  // Calc ran and wrote its copy of `name`.
  ::testing::AssertionResult converted(const std::string& name) const {
    if (converted_ != 0) return ::testing::AssertionFailure() << "Calc ended with " << converted_;
    if (!std::filesystem::exists(theirs(name))) return ::testing::AssertionFailure() << "Calc wrote no " << name;
    return ::testing::AssertionSuccess();
  }

 private:
  std::string prefix_;
  std::filesystem::path dir_, addin_;
  TavoxStat::Connect connect_;
  std::map<std::string, int> status_;
  std::map<std::string, std::string> printed_;
  std::vector<std::string> saved_, drawn_;
  std::string soffice_;
  int converted_ = -1;
};

// The suites of one test program that check reports against Calc share one start of it. Each
// suite registers how it makes its reports before the tests run (CalcRoundTest does), and takes
// its round when it is set up: the first suite to ask makes the reports of every registered
// suite that has a test to run in this process, then Calc converts all of them in one start.
// A suite gives its round back when it is torn down (release); a fixture with both plain and
// parameterised tests is two suites to the test framework, which share its one round.
class CalcSuites {
 public:
  using Make = void (*)(CalcRound& round);

  static bool add(const std::string& suite, const std::string& prefix, Make make) {
    suites().push_back({suite, prefix, make, nullptr, 0});
    return true;
  }

  static CalcRound& round(const std::string& suite) {
    if (!made()) {
      made() = true;
      std::vector<CalcRound*> rounds;
      for (Suite& s : suites()) {
        s.users = suitesHere(s.name);
        if (s.users == 0) continue;
        s.round = std::make_unique<CalcRound>(s.prefix);
        s.make(*s.round);
        rounds.push_back(s.round.get());
      }
      if (!rounds.empty()) CalcRound::convertTogether(rounds);
    }
    for (Suite& s : suites())
      if (s.name == suite && s.round) return *s.round;
    throw std::logic_error("no Calc round for the suite " + suite);
  }

  static void release(const std::string& suite) {
    for (Suite& s : suites())
      if (s.name == suite && s.users > 0 && --s.users == 0) s.round.reset();
  }

 private:
  struct Suite {
    std::string name, prefix;
    Make make;
    std::unique_ptr<CalcRound> round;
    int users;  // the framework's suites of the fixture still to be torn down
  };
  static std::vector<Suite>& suites() {
    static std::vector<Suite> all;
    return all;
  }
  static bool& made() {
    static bool done = false;
    return done;
  }
  // How many of the framework's suites of the fixture `suite` run a test in this process (a
  // parameterised suite's name carries its instantiation's prefix: "Reports/MySuite").
  static int suitesHere(const std::string& suite) {
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    int count = 0;
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
      const ::testing::TestSuite& t = *unit.GetTestSuite(i);
      const std::string name = t.name();
      if ((name == suite || name.ends_with("/" + suite)) && t.test_to_run_count() > 0) ++count;
    }
    return count;
  }
};

// The fixture of a suite whose reports Calc checks. The suite derives from CalcRoundTest<Suite>
// (CalcRoundTest<Suite, ::testing::TestWithParam<P>> when parameterised) and declares, public,
//   static constexpr const char* kName = "MySuite";       // as TEST_F names it
//   static constexpr const char* kPrefix = "tavo_my_lo_";  // begins its reports' file names
//   static void MakeReports(CalcRound& round);             // runs or saves its reports
// Its round is made beside those of the program's other such suites and converted in the same
// start of Calc; its tests read it as round_.
template <class Suite, class Base = ::testing::Test>
class CalcRoundTest : public Base {
 protected:
  static void SetUpTestSuite() {
    static_cast<void>(registered_);
    round_ = &CalcSuites::round(Suite::kName);
  }
  static void TearDownTestSuite() { CalcSuites::release(Suite::kName); }

  static inline CalcRound* round_ = nullptr;

 private:
  // Before main: the first suite set up makes the round of every registered one.
  static inline const bool registered_ = CalcSuites::add(Suite::kName, Suite::kPrefix, &Suite::MakeReports);
};

// A cell where Calc is known to compute otherwise than the host, with the reason; a
// difference found is listed with its justification, never skipped silently.
struct KnownDifference {
  const char* report;
  const char* cell;  // "sheet!A1"
  const char* why;
};

inline std::string describeValue(const platform::formula::Value& v) {
  using platform::formula::ValueType;
  switch (v.type()) {
    case ValueType::Empty:
      return "(empty)";
    case ValueType::Number: {
      std::ostringstream o;
      o.precision(17);
      o << v.asNumber();
      return o.str();
    }
    case ValueType::Text:
      return "\"" + v.asText() + "\"";
    case ValueType::Boolean:
      return v.asBoolean() ? "TRUE" : "FALSE";
    case ValueType::Error:
      return std::string(platform::formula::errorText(v.asError()));
  }
  return {};
}

// Compares every formula cell of `ours` (read back and recalculated by our engine) with the
// result Calc stored in `theirs`; numbers agree to a relative 1e-9. Returns how many cells
// were compared.
inline int expectCalcAgrees(const std::string& ours, const std::string& theirs, std::string_view report,
                            const std::vector<KnownDifference>& known = {}) {
  using platform::formula::Value;
  std::map<std::tuple<std::string, int, int>, Value> calc;
  for (const platform::io::FormulaResult& r : platform::io::readFormulaResults(theirs))
    calc[{r.sheet, r.row, r.col}] = r.value;
  auto knownDifference = [&](const std::string& where) {
    return std::any_of(known.begin(), known.end(),
                       [&](const KnownDifference& k) { return report == k.report && where == k.cell; });
  };
  auto relDiff = [](double a, double b) {
    double scale = std::max(std::abs(a), std::abs(b));
    return scale == 0 ? 0 : std::abs(a - b) / scale;
  };
  platform::sheet::Application app;
  platform::sheet::Workbook& book = platform::io::openWorkbook(app, ours);
  int compared = 0;
  for (const auto& ws : book.sheetList()) {
    std::int32_t r1, c1, r2, c2;
    if (!ws->cellStore().usedBounds(r1, c1, r2, c2)) continue;
    ws->cellStore().visit(platform::formula::Area{ws->id(), r1, c1, r2, c2},
                          [&](std::int32_t row, std::int32_t col, const platform::sheet::CellView& v) {
                            if (v.kind != platform::sheet::CellKind::Formula) return true;
                            auto cell = ws->cells(row + 1, col + 1);
                            const std::string where = ws->name() + "!" + cell.address(false, false);
                            SCOPED_TRACE(std::string(report) + " " + where + " " + cell.formula());
                            auto it = calc.find({ws->name(), row, col});
                            if (it == calc.end()) {
                              ADD_FAILURE() << "Calc's output has no formula result";
                              return true;
                            }
                            if (knownDifference(where)) return true;
                            const Value mine = cell.value();
                            const Value& other = it->second;
                            ++compared;
                            if (mine.isNumber() && other.isNumber()) {
                              EXPECT_LE(relDiff(mine.asNumber(), other.asNumber()), 1e-9)
                                  << "ours " << mine.asNumber() << " Calc " << other.asNumber();
                            } else if (mine.isError() && other.isText()) {
                              EXPECT_EQ(platform::formula::errorText(mine.asError()), other.asText());
                            } else if (mine.isError() && other.isEmpty()) {
                              // The reader reports no result for a stored error: they agree in kind only.
                            } else if (mine == Value("") && other.isEmpty()) {
                              // Calc stores an empty text result as an empty string, which the
                              // reader reports as no result.
                            } else if (mine.isBoolean() && other.isNumber()) {
                              EXPECT_EQ(mine.asBoolean() ? 1.0 : 0.0, other.asNumber());
                            } else {
                              EXPECT_EQ(describeValue(mine), describeValue(other));
                            }
                            return true;
                          });
  }
  return compared;
}

// A name's definition with the sheet left out where it qualifies another name ("Data!DC-1" is
// "DC-1"): a sheet-level name that another one's definition names is written with its sheet
// or without it, which is one name on that sheet. Cell references keep their sheet.
inline std::string withoutSheetOfNames(const std::string& definition) {
  static const std::regex qualified(R"(('[^']*'|[A-Za-z_][\w.]*)!([A-Za-z_][\w.]*)(?![\w.$(]))");
  static const std::regex cell(R"([A-Za-z]{1,3}[0-9]+)");
  std::string out;
  auto at = definition.cbegin();
  for (std::sregex_iterator m(definition.begin(), definition.end(), qualified), end; m != end; ++m) {
    out.append(at, (*m)[0].first);
    out += std::regex_match((*m)[2].str(), cell) ? (*m)[0].str() : (*m)[2].str();
    at = (*m)[0].second;
  }
  return out.append(at, definition.cend());
}

// The names of `ours`, at both levels, and its chart objects (`charts`, in drawing order) are
// found again in `theirs`.
inline void expectNamesAndChartsSurvive(const std::string& ours, const std::string& theirs,
                                        const std::vector<std::string>& charts) {
  platform::sheet::Application app;
  platform::sheet::Workbook& book = platform::io::openWorkbook(app, ours);
  platform::sheet::Workbook& back = platform::io::openWorkbook(app, theirs);
  std::set<std::pair<std::string, std::string>> before, after;
  for (std::size_t i = 1; i <= book.names().count(); ++i)
    before.insert({book.names().item(i).name(), withoutSheetOfNames(book.names().item(i).refersTo())});
  for (std::size_t i = 1; i <= back.names().count(); ++i)
    after.insert({back.names().item(i).name(), withoutSheetOfNames(back.names().item(i).refersTo())});
  EXPECT_EQ(before, after);
  EXPECT_EQ(platform::io::chartObjectNames(ours), charts);
  EXPECT_EQ(platform::io::chartObjectNames(theirs), charts);
}

}  // namespace test_support
