#include "analyses/spc/Dorn_SPCCauseTests.h"

#include <string>

#include "core/Dorn_Func.h"
#include "platform/sheet/format.h"
#include "platform/sheet/worksheet.h"

namespace Dorn_SPC {

namespace {

using namespace Dorn_Func;
namespace sh = platform::sheet;

constexpr const char* kLetters = "ABCDEFGH";

// The rule text of each test in the note on its letter, with its k; and how far the k list
// reaches around k.
struct Rule {
  const char* englishAfterK;
  const char* chineseBeforeK;
  const char* chineseAfterK;
  int spread;
};
constexpr Rule kRules[9] = {
    {},
    {"1 point more than 3 standard deviations from centerline", "一个点远离中心线超过3个标准偏差", "", 0},
    {" points in a row on same side of centerline", "连续", "点位于中心线一侧", 2},
    {" points in a row, all increasing or all decreasing", "连续", "点上升或下降", 2},
    {" points in a row, alternating up and down", "连续", "点交替上下变化", 2},
    {" out of 3 points > 2 standard deviations from centerline (same side)", "", "/3的点距中心线的距离超过2个标准差（同一侧）", 1},
    {" out of 5 points > 1 standard deviation from centerline (same side)", "", "/5的点距中心线的距离超过1个标准差（同一侧）", 1},
    {" points in a row within 1 standard deviation of centerline (either side)", "连续",
     "个点排列在中心线1个标准差范围内（任一侧）", 2},
    {" points in a row > 1 standard deviation from centerline (either side)", "连续", "个点距中心线的距离大于1个标准差（任一侧）",
     2},
};

std::string RuleText(int test, std::int32_t k, std::int32_t lang) {
  const Rule& rule = kRules[test];
  if (test == 1) return ByLang<std::string>(lang, rule.chineseBeforeK, rule.englishAfterK);
  const std::string kText = std::to_string(k);
  return ByLang<std::string>(lang, rule.chineseBeforeK + kText + rule.chineseAfterK, kText + rule.englishAfterK);
}

// The tests of the first subgroup row; every row below takes them with its own row's cells.
// {X} is the row's statistic, {I} its subgroup ID, {H} test 4's helper cell, {T} the row's
// test cells; test t's criteria are {Sel<t>}, {Let<t>} and {K<t>} (names or addresses), {KG<t>}
// the k of its guard where tests 2 and 3 read it apart. A test of points in a row fires only on
// a window of k statistics that are all numbers (a subgroup without readings breaks the row),
// and the others only on a point that is a number. The statistics are compared with the
// limits as numbers: a criterion text would keep only 15 digits of the centre line.
constexpr std::string_view kRowCount = R"(=If(CountIf({T},"")={Tests},"",{Tests}-CountIf({T},"")))";
// Test 1 fires on a number only: an empty statistic is no point beyond a limit, and its
// limits (an error where a sample size is missing) are not read.
constexpr std::string_view kTest1 =
    R"(=If({Sel1}="×","",If(IsNumber({X}),If(Or({X}>{UCL},{X}<{LCL}),{Let1},""),"")))";
constexpr std::string_view kTest1LowerMayBeEmpty =
    R"(=If({Sel1}="×","",If(IsNumber({X}),If(Or({X}>{UCL},And({X}<{LCL},{LCL}<>"")),{Let1},""),"")))";
constexpr std::string_view kTest2 =
    R"(=If(Or({Sel2}="×",{I}<{KG2}),"",If(Count(Offset({X},1-{K2},,{K2}))<{K2},"",If(Or(SumProduct(IsNumber(Offset({X},1-{K2},,{K2}))*(Offset({X},1-{K2},,{K2})>={CL}))={K2},SumProduct(IsNumber(Offset({X},1-{K2},,{K2}))*(Offset({X},1-{K2},,{K2})<={CL}))={K2}),{Let2},""))))";
constexpr std::string_view kTest3 =
    R"(=If(Or({Sel3}="×",{I}<{KG3}),"",If(Count(Offset({X},1-{K3},,{K3}))<{K3},"",If(Or(Sum(N(Offset({X},1-{K3},,{K3}-1)>=Offset({X},2-{K3},,{K3}-1)))={K3}-1,Sum(N(Offset({X},1-{K3},,{K3}-1)<=Offset({X},2-{K3},,{K3}-1)))={K3}-1),{Let3},""))))";
// Test 4 in two cells: the helper holds the alternation whose first step is a rise, the test
// cell the other one, or the helper's letter.
constexpr std::string_view kTest4Rising =
    R"(=If(Or({Sel4}="×",{I}<{K4}),"",If(Count(Offset({X},1-{K4},,{K4}))<{K4},"",If(Sum(N(Offset({X},1-{K4},,{K4}-1)<=Offset({X},2-{K4},,{K4}-1))*Mod({Mask},2),N(Offset({X},1-{K4},,{K4}-1)>=Offset({X},2-{K4},,{K4}-1))*(Mod({Mask},2)=0))={K4}-1,{Let4},""))))";
constexpr std::string_view kTest4 =
    R"(=If(Or({Sel4}="×",{I}<{K4}),"",If(Count(Offset({X},1-{K4},,{K4}))<{K4},"",If(Or({H}<>"",Sum(N(Offset({X},1-{K4},,{K4}-1)>=Offset({X},2-{K4},,{K4}-1))*Mod({Mask},2),N(Offset({X},1-{K4},,{K4}-1)<=Offset({X},2-{K4},,{K4}-1))*(Mod({Mask},2)=0))={K4}-1),{Let4},""))))";
constexpr std::string_view kTest5 =
    R"(=If(Or({Sel5}="×",{I}<{K5},Not(IsNumber({X}))),"",If(Or(SumProduct(IsNumber(Offset({X},-2,,3))*(Offset({X},-2,,3)>={CL}+2*{S}))>={K5},SumProduct(IsNumber(Offset({X},-2,,3))*(Offset({X},-2,,3)<={CL}-2*{S}))>={K5}),{Let5},"")))";
constexpr std::string_view kTest6 =
    R"(=If(Or({Sel6}="×",{I}<{K6},Not(IsNumber({X}))),"",If(Or(SumProduct(IsNumber(Offset({X},-4,,5))*(Offset({X},-4,,5)>={CL}+{S}))>={K6},SumProduct(IsNumber(Offset({X},-4,,5))*(Offset({X},-4,,5)<={CL}-{S}))>={K6}),{Let6},"")))";
constexpr std::string_view kTest7 =
    R"(=If(Or({Sel7}="×",{I}<{K7}),"",If(Count(Offset({X},1-{K7},,{K7}))<{K7},"",If(SumProduct(IsNumber(Offset({X},1-{K7},,{K7}))*((Offset({X},1-{K7},,{K7})>{CL}+{S})+(Offset({X},1-{K7},,{K7})<{CL}-{S})))=0,{Let7},""))))";
constexpr std::string_view kTest8 =
    R"(=If(Or({Sel8}="×",{I}<{K8}),"",If(Count(Offset({X},1-{K8},,{K8}))<{K8},"",If(SumProduct(IsNumber(Offset({X},1-{K8},,{K8}))*((Offset({X},1-{K8},,{K8})>{CL}+{S})+(Offset({X},1-{K8},,{K8})<{CL}-{S})))={K8},{Let8},""))))";

constexpr std::string_view kAbnormities = R"(=If({Sel}="×","",CountIf({Column},{Letter})))";
// Whether a chart has no spread, by its σ or its row's upper limit; a σ or limit that is no
// number leaves the tests as they are.
constexpr std::string_view kNoSpreadOfSigma = "IfError({S}<=1E-12*Abs({CL}),False)";
constexpr std::string_view kNoSpreadOfLimits = "IfError({UCL}-{CL}<=1E-12*Abs({CL}),False)";

}  // namespace

CauseTable LocationCauses(std::int32_t n) {
  return {.prefix = "", .mask = "RX", .labelColumn = n + 10, .statColumn = n + 7, .lcl = "LCL", .cl = "CL",
          .ucl = "UCL", .sigma = "Sigma1", .lowerLimitMayBeEmpty = false, .kByAddress = true};
}

CauseTable DispersionCauses(std::int32_t n) {
  return {.prefix = "R", .mask = "RR", .labelColumn = n + 20, .statColumn = n + 8, .lcl = "LCL2", .cl = "CL2",
          .ucl = "UCL2", .sigma = "Sigma2", .lowerLimitMayBeEmpty = true, .kByAddress = false};
}

void DefineCauseNames(Report& r, const CauseTable& t) {
  const Range& anchor = r.Anchor();
  for (int test = t.firstNamedTest; test <= t.tests; ++test) {
    const std::string letter = std::string(t.prefix) + kLetters[test - 1];
    const Range column = anchor.offset(0, t.labelColumn + test);
    r.DefineName(letter + "A", column);
    r.DefineName(letter + "B", column.offset(1, 0));
    r.DefineName(letter + "C", column.offset(2, 0));
  }
  // The subgroup IDs 1 to k - 1 of test 4: their parity numbers the steps of its window.
  r.DefineName(t.mask, "=Offset({FirstId},,," + std::string(t.prefix) + "DC-1)");
}

void WriteCriteriaHeader(Report& r, std::int32_t labelColumn, Bilingual title, const CauseTests& settings,
                         std::int32_t tests) {
  const std::int32_t lang = r.Language();
  const Range label = r.Anchor().offset(0, labelColumn);
  const std::int32_t lastRow = static_cast<std::int32_t>(label.worksheet().rows().count());
  Range(label).setValue(platform::formula::Value(std::string(title.in(lang))));
  Range(label.offset(1, 0)).setValue(platform::formula::Value(ByLang<std::string>(lang, "已选择", "Selected")));
  Range(label.offset(2, 0)).setValue(platform::formula::Value(std::string("k")));
  Range(label.offset(3, 0)).setValue(platform::formula::Value(ByLang<std::string>(lang, "异常数", "Abnormities")));
  Range selected = label.offset(1, 1).resize(1, tests);
  selected.validation().remove();
  selected.validation().add(sh::xlValidateList, std::nullopt, std::nullopt, "√,×");
  if (tests > 1) label.offset(2, 2).resize(1, tests - 1).validation().remove();
  for (int test = 1; test <= tests; ++test) {
    Range letter = label.offset(0, test);
    letter.setValue(platform::formula::Value(std::string(1, kLetters[test - 1])));
    letter.clearComments();
    letter.addComment(RuleText(test, settings.k[test], lang));
    Range(letter.offset(1, 0)).setValue(platform::formula::Value(std::string(settings.selected[test] ? "√" : "×")));
    if (tests > 1 && test >= 2) {
      const std::int32_t k = settings.k[test];
      Range kCell = letter.offset(2, 0);
      kCell.validation().add(sh::xlValidateList, std::nullopt, std::nullopt,
                             MakeNumberList(k - kRules[test].spread, k + kRules[test].spread));
      kCell.setValue(platform::formula::Value(static_cast<double>(k)));
    }
    // Down to the sheet's last row: results the user extends below the report are counted too.
    ReportNames names(&r.Names());
    names.Cell("Sel", letter.offset(1, 0));
    names.Cell("Letter", letter);
    names.Cell("Column", letter.offset(4, 0).resize(lastRow - (letter.row() + 4) + 1, 1));
    Range(letter.offset(3, 0)).setFormula(names.Fill(kAbnormities));
  }
}

void WriteCauseTests(Report& r, const CauseTable& t, std::int32_t m) {
  if (m < 1) return;
  const Range& anchor = r.Anchor();
  const Range first = anchor.offset(4, 0);
  ReportNames names(&r.Names());
  auto relative = [](const Range& cells) { return LocalRef(cells, RefForm::A1Relative); };
  names.Text("Tests", std::to_string(t.tests));
  names.Text("Mask", std::string(t.mask));
  names.Text("X", relative(first.offset(0, t.statColumn)));
  names.Text("I", relative(first.offset(0, t.idColumn)));
  names.Text("H", relative(first.offset(0, t.labelColumn - 1)));
  names.Text("T", relative(first.offset(0, t.labelColumn + 1).resize(1, t.tests)));
  auto limit = [&](std::string_view name) {
    return LocalRef(r.Names().Cells(name), t.limitsPerRow ? RefForm::A1Relative : RefForm::A1);
  };
  names.Text("LCL", limit(t.lcl));
  names.Text("CL", limit(t.cl));
  names.Text("UCL", limit(t.ucl));
  if (!t.sigma.empty()) names.Text("S", LocalRef(r.Names().Cells(t.sigma)));
  // Each test's letter, Selected and k cells, by name or by address.
  for (int test = 1; test <= t.tests; ++test) {
    const std::string n = std::to_string(test);
    const Range letter = anchor.offset(0, t.labelColumn + test);
    const bool named = test >= t.firstNamedTest;
    const std::string name = std::string(t.prefix) + kLetters[test - 1];
    names.Text("Let" + n, named ? name + "A" : LocalRef(letter));
    names.Text("Sel" + n, named ? name + "B" : LocalRef(letter.offset(1, 0)));
    const std::string k = named ? name + "C" : LocalRef(letter.offset(2, 0));
    names.Text("KG" + n, k);
    names.Text("K" + n,
               t.kByAddress && (test == 2 || test == 3) ? LocalRef(letter.offset(2, 0)) : k);
  }
  auto rows = [&](std::int32_t col) { return first.offset(0, col).resize(m, 1); };
  if (t.tests >= 4) {
    Range helper = rows(t.labelColumn - 1);
    helper.setFormulaArrayEach(names.Fill(kTest4Rising));
    helper.font().setColor(sh::rgb(255, 255, 255));
  }
  rows(t.labelColumn).setFormula(names.Fill(kRowCount));
  const std::string_view tests[9] = {{}, t.lowerLimitMayBeEmpty ? kTest1LowerMayBeEmpty : kTest1, kTest2, kTest3,
                                     kTest4, kTest5, kTest6, kTest7, kTest8};
  // Without a spread (σ, or the row's limit beyond the centre line, within round-off of 0)
  // every point lies on the centre line and its sigma lines: no test reads a verdict from it.
  const std::string flat = names.Fill(t.sigma.empty() ? kNoSpreadOfLimits : kNoSpreadOfSigma);
  for (int test = 1; test <= t.tests; ++test) {
    Range cells = rows(t.labelColumn + test);
    const std::string formula = "=If(" + flat + ",\"\"," + names.Fill(tests[test]).substr(1) + ")";
    if (test == 3 || test == 4)
      cells.setFormulaArrayEach(formula);
    else
      cells.setFormula(formula);
  }
}

std::string JoinedLetters(const Range& first, std::int32_t tests) {
  std::string out = "=";
  for (std::int32_t t = 0; t < tests; ++t)
    out += (t ? "&" : "") + LocalRef(first.offset(0, t), RefForm::A1Relative);
  return out;
}

}  // namespace Dorn_SPC
