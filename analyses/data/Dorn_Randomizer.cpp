// The random-number report: title, the two parameters, the column headings and N x V cells
// that all hold one formula over the parameter cells. The grid is written once as a block of
// one formula, so a million cells are one share of the sheet.

#include "analyses/data/Dorn_Randomizer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analyses/data/randomizer_table.h"
#include "core/language.h"
#include "core/report_layout.h"
#include "core/report_plan.h"

namespace Dorn_Randomizer {

using namespace Dorn_Func;

std::string RandomFormula(int distribution, const std::string& p1, const std::string& p2, std::int32_t decimals) {
  const std::string d = std::to_string(decimals);
  switch (distribution) {
    case 1:
      return "=Round(NormInv(RAND()," + p1 + "," + p2 + ")," + d + ")";
    case 2:
      return "=Round(RAND()*(" + p2 + "-" + p1 + ")+" + p1 + "," + d + ")";
    case 3:
      return "=-Round(" + p1 + "*LN(RAND())," + d + ")";
    case 4:
      return "=Round(CritBinom(" + p1 + "," + p2 + ",RAND())," + d + ")";
    default:
      return "=Round(CritBinom(1," + p2 + ",RAND())," + d + ")";
  }
}

namespace Dorn_Randomizer_cpp {

// The title, the parameters (the exponential has one), the variables' headings and the N x V
// cells of one formula over the parameter cells: N + 6 rows by V columns, 2 at least.
constexpr ReportCell kHeader[] = {
    LabelCell(0, 0, "{Title}", kBold),
    LabelCell(2, 0, "{Para1Label}"),
    ValueCell(2, 1, "Para1"),
};
constexpr ReportCell kSecondParameter[] = {LabelCell(3, 0, "{Para2Label}"), ValueCell(3, 1, "Para2")};
constexpr ReportCell kHeading[] = {LabelCell(5, 0, {"变量{i}", "Variable {i}"}, kCentre)};
constexpr ReportBand kBand[] = {{"Generator"}};
constexpr PlanEntry kEntries[] = {
    BandTable("Generator", kHeader),
    When(BandTable("Generator", kSecondParameter), "second"),
    BandArea("Generator", "SecondCell", 3, 1, 1, 1),
    BandCopies("Generator", kHeading, {.count = "V", .stepRows = 0, .stepCols = 1}),
    BandArea("Generator", "Numbers", 6, 0, "N", "V"),
};

}  // namespace Dorn_Randomizer_cpp

bool ToolRandomizer(const RandomizerOptions& o) {
  using namespace Dorn_Randomizer_cpp;
  return RunReport(o.output, [&](Report& r) {
    const int number = DistributionNumber(o.Distribution);
    if (number == 0)
      return r.Refuse({"只能从列表项中选择！", "Please select from list items!"});
    if (o.Variables < 1 || o.RandomNumbers < 1)
      return r.Refuse({"变量个数和随机数个数必须是不小于1的整数！",
                       "The numbers of variables and of random numbers must be whole numbers of at least 1!"});
    const std::int64_t rows = static_cast<std::int64_t>(o.RandomNumbers) + 6;
    if (!ReportFits(r, o.output, rows, std::max(o.Variables, 2))) return false;
    ReportLayout lay(r, {kBand, kEntries}, {{"N", o.RandomNumbers}, {"V", o.Variables}, {"second", number != 3}});
    const Distribution& dist = kDistributions[number - 1];
    const std::int32_t lang = r.Language();
    ReportNames& names = r.Names();
    names.Text("Title", ByLang<std::string>(lang, std::string(dist.name.zh) + "随机数发生器",
                                            std::string(dist.name.en) + " Random Number Generation"));
    names.Text("Para1Label", std::string(dist.para1.in(lang)));
    names.Text("Para2Label", std::string(dist.para2.in(lang)));
    if (!lay.Begin()) return false;
    const std::string formula =
        RandomFormula(number, names.Cells("Para1").address(), names.Cells("SecondCell").address(), o.Deci);
    lay.Write({{"Numbers", [&](const Range& at) { Range(at).setFormula(formula); }}});
    r.Fill("Para1", o.Para1);
    if (number != 3) r.Fill("Para2", o.Para2);
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_Randomizer
