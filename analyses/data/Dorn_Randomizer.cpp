// The random-number report: title, the two parameters, the column headings and N x V cells
// that all hold one formula over the parameter cells. The grid is written once as a block of
// one formula, so a million cells are one share of the sheet.

#include "analyses/data/Dorn_Randomizer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analyses/data/randomizer_table.h"
#include "core/Dorn_Func.h"
#include "core/report_layout.h"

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

bool ToolRandomizer(const RandomizerOptions& o) {
  return RunReport(o.output, [&](Report& r) {
    const int number = DistributionNumber(o.Distribution);
    if (number == 0)
      return r.Refuse({"只能从列表项中选择！", "Please select from list items!"});
    if (o.Variables < 1 || o.RandomNumbers < 1)
      return r.Refuse({"变量个数和随机数个数必须是不小于1的整数！",
                       "The numbers of variables and of random numbers must be whole numbers of at least 1!"});
    const std::int64_t rows = static_cast<std::int64_t>(o.RandomNumbers) + 6;
    const std::int32_t cols = std::max(o.Variables, 2);
    if (!ReportFits(r, o.output, rows, cols)) return false;
    if (!r.Begin(static_cast<std::int32_t>(rows), cols)) return false;
    const Range& A = r.Anchor();
    const Distribution& dist = kDistributions[number - 1];
    const std::string titleZh = std::string(dist.name.zh) + "随机数发生器";
    const std::string titleEn = std::string(dist.name.en) + " Random Number Generation";
    std::vector<ReportCell> header = {LabelCell(0, 0, {titleZh, titleEn}, kBold), LabelCell(2, 0, dist.para1),
                                      NumberCell(2, 1, o.Para1)};
    if (number != 3) {
      header.push_back(LabelCell(3, 0, dist.para2));
      header.push_back(NumberCell(3, 1, o.Para2));
    }
    std::vector<std::string> headings;
    for (std::int32_t i = 1; i <= o.Variables; ++i)
      headings.push_back((r.Language() == kLangChinese ? "变量" : "Variable ") + std::to_string(i));
    for (std::int32_t i = 0; i < o.Variables; ++i) header.push_back(LabelCell(5, i, std::string_view(headings[i]), kCentre));
    r.Write(header, A);
    const std::string formula = RandomFormula(number, A.offset(2, 1).address(), A.offset(3, 1).address(), o.Deci);
    A.offset(6, 0).resize(o.RandomNumbers, o.Variables).setFormula(formula);
    r.Finish();
    return true;
  });
}

}  // namespace Dorn_Randomizer
