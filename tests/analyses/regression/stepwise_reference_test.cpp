// The stepwise regression report through the runner against a reference of its rules written
// out in Python on the correlation matrix, the final model against statsmodels OLS
// (reference/stepwise.py): Hald's cement data (Draper & Smith, Applied Regression Analysis,
// 3rd ed., ch. 15) at level 0.05 and E = 2, where X4, X1 and X2 are imported, X4 removed and
// X3 refused with F 1.832, again with every X moved by 1e8; and generated data with a tie at
// Step 1, an additional variable imported and a removal.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sheet/application.h"
#include "platform/sheet/worksheet.h"
#include "reg_fixture.h"

namespace regression_stepwise_reference_test {

using namespace reg_testing;

// One step of the cycle as the reference runs it: the candidate judged for import and its F,
// the removal F of each candidate of the model (0: not in it), the candidate removed (0: none).
struct Step {
  std::int32_t xn;
  double importF;
  const char* mark;
  std::vector<double> removalF;
  std::int32_t removed;
};

struct Reference {
  const char* name;
  std::string csv;
  std::vector<std::string> sets;
  std::int32_t M;
  double fCritical;
  std::vector<Step> steps;  // Step 1 on; the last imports nothing
  const char* imported;     // the variables lists of the last step that imported
  const char* removed;
  const char* current;
  std::vector<std::pair<const char*, double>> coefficients;  // b rows in the order of import, then b0
  double ssr, sse, f, p, r;
  const char* equation;  // how the equation cell begins
};

const Reference kHald = {
    "Hald",
    "y,x1,x2,x3,x4\n78.5,7,26,6,60\n74.3,1,29,15,52\n104.3,11,56,8,20\n87.6,11,31,8,47\n95.9,7,52,6,33\n"
    "109.2,11,55,9,22\n102.7,3,71,17,6\n72.5,1,31,22,44\n93.1,2,54,18,22\n115.9,21,47,4,26\n83.8,1,40,23,34\n"
    "113.3,11,66,9,12\n109.4,10,68,8,12\n",
    {"txtEstiRegVariables=2", "txtAddLevel=0.05"},
    4,
    4.844335674943618,
    {
        {4, 22.798520201382306, "(*)", {}, 0},
        {1, 108.22390933074364, "(*)", {108.22390933074418, 0, 0, 159.295210138311}, 0},
        {2, 5.025864648951688, "(*)", {154.00763529941324, 5.025864648951743, 0, 1.8632624221880678}, 4},
        {3, 1.8321283905882935, "(-)", {}, 0},
    },
    "X4, X1, X2",
    "X4",
    "X1, X2",
    {{"b1", 1.4683057422155532}, {"b2", 0.6622504912746437}, {"b0", 52.577348882089574}},
    2657.858593746964,
    57.90448317611385,
    229.50369711989381,
    4.406578907463945e-09,
    0.9892817467918995,
    "Regression Equation: Y=52.57734888",
};

// Hald's data with every X moved by 1e8 (exact in double): the same steps, F values, slopes and
// analysis of variance; the intercept is Hald's less 1e8 times the sum of the two slopes.
const Reference kHaldFarFromZero = [] {
  Reference r = kHald;
  r.name = "HaldFarFromZero";
  r.csv = "y,x1,x2,x3,x4\n";
  std::string line;
  for (std::istringstream rows(kHald.csv.substr(kHald.csv.find('\n') + 1)); std::getline(rows, line);) {
    std::istringstream cells(line);
    std::string cell;
    std::getline(cells, cell, ',');
    r.csv += cell;
    while (std::getline(cells, cell, ',')) r.csv += "," + std::to_string(100000000 + std::stoi(cell));
    r.csv += "\n";
  }
  r.coefficients.back().second = 52.577348882089574 - 1e8 * (1.4683057422155532 + 0.6622504912746437);
  r.equation = "Regression Equation: Y=-213055570.77";
  return r;
}();

// Sixteen rows in pairs that share Y, X1 and X4 and swap X2 and X3: X2 and X3 tie exactly at
// Step 1 and the lower index is imported. Levels 0.1 and 0.05, E = 2, the additional variable
// X1*X4 (candidate 5).
const Reference kGenerated = {
    "Generated",
    "y,x1,x2,x3,x4\n-136,2,15,11,28\n-59,9,10,3,23\n-145,2,20,8,31\n-47,17,5,9,32\n-111,3,11,10,25\n"
    "-160,6,16,17,40\n-127,19,12,17,47\n-100,3,13,6,23\n-136,2,11,15,28\n-59,9,3,10,23\n-145,2,8,20,31\n"
    "-47,17,9,5,32\n-111,3,10,11,25\n-160,6,17,16,40\n-127,19,17,12,47\n-100,3,6,13,23\n",
    {"txtEstiRegVariables=2", "txtExpression=X1*X4", "@cmdAdd", "@cmdOK"},
    5,
    3.1022133943833694,
    {
        {2, 14.506749331049718, "(*)", {}, 0},
        {3, 68.74608413959136, "(*)", {0, 68.74608413959139, 68.74608413959136, 0, 0}, 0},
        {4, 314.71019024627816, "(*)", {0, 2001.861287233033, 2001.8612872330325, 314.710190246275, 0}, 0},
        {5, 31.939027912223512, "(*)", {0, 1615.91410875254, 1615.91410875254, 159.33359327969347, 31.939027912221736}, 0},
        {1, 8.606929369557575, "(*)", {8.606929369557303, 57.50509253656805, 57.50509253656805, 2.633342243813638,
                                      35.6192413736993}, 4},
        {0, 0, "(-)", {}, 0},
    },
    "X2, X3, X4, X5, X1",
    "X4",
    "X2, X3, X5, X1",
    {{"b2", -4.378289101988264}, {"b3", -4.378289101988267}, {"b5", -0.06240382435382549},
     {"b1", 4.377410266864967}, {"b0", -27.109564193949424}},
    22704.415916485257,
    11.334083514743911,
    5508.795103645854,
    4.488035329182418e-18,
    0.999750492551197,
    "Regression Equation: Y=-27.1095641939",
};

// Hald's data with Y read a million higher (1000078.5 ...): the same steps, F values and
// sums of squares, the intercept a million higher; the coefficients scaled back from the
// standardised ones keep their digits.
Reference HaldAtAnOffset() {
  Reference r = kHald;
  r.name = "HaldAtAnOffset";
  r.csv = "y,x1,x2,x3,x4\n";
  for (std::size_t line = kHald.csv.find('\n') + 1; line < kHald.csv.size();) {
    const std::size_t comma = kHald.csv.find(',', line), end = kHald.csv.find('\n', line);
    char y[32];
    std::snprintf(y, sizeof y, "%.1f", 1e6 + std::stod(kHald.csv.substr(line, comma - line)));
    r.csv += y + kHald.csv.substr(comma, end + 1 - comma);
    line = end + 1;
  }
  r.coefficients.back().second += 1e6;
  r.equation = "Regression Equation: Y=1000052.577";
  return r;
}

void PrintTo(const Reference& r, std::ostream* os) { *os << r.name; }

class StepwiseReference : public RegRunnerTest, public ::testing::WithParamInterface<Reference> {
 protected:
  // The report's cell (row, column) from its label column c0, rows from the anchor.
  platform::formula::Value cell(std::int32_t row, std::int32_t col) {
    return sheet->range(At(c0, row, col)).value();
  }
  double number(std::int32_t row, std::int32_t col) {
    const platform::formula::Value v = cell(row, col);
    EXPECT_TRUE(v.isNumber()) << At(c0, row, col) << " holds " << sheet->range(At(c0, row, col)).text();
    return v.isNumber() ? v.asNumber() : std::nan("");
  }
  std::string text(std::int32_t row, std::int32_t col) {
    const platform::formula::Value v = cell(row, col);
    return v.isText() ? v.asText() : "";
  }
  // The first row at or after `from` whose label reads `label`.
  std::int32_t Find(const std::string& label, std::int32_t from = 0) {
    for (std::int32_t row = from; row < 400; ++row)
      if (text(row, 0) == label) return row;
    ADD_FAILURE() << label << " not found";
    return 0;
  }
  platform::sheet::Application host;
  platform::sheet::Worksheet* sheet = nullptr;
  std::int32_t c0 = 0;
};

TEST_P(StepwiseReference, StepsAndFinalModelMatchTheReference) {
  const Reference& ref = GetParam();
  const std::int32_t rows = static_cast<std::int32_t>(std::count(ref.csv.begin(), ref.csv.end(), '\n'));
  std::string printed;
  ASSERT_EQ(run(ref.csv, "data!A1:E" + std::to_string(rows), "ShowfrmRegStepwise", ref.sets, printed), 0) << printed;
  EXPECT_EQ(printed.find("[message]"), std::string::npos) << printed;
  sheet = &saved(host);
  c0 = 6 + ref.M + 2;  // the target G1, right of the data; the labels from column M + 2
  EXPECT_GE(Lre(number(9, 1), ref.fCritical), 12) << "F Critical";

  std::int32_t row = 0;
  for (std::size_t s = 0; s < ref.steps.size(); ++s) {
    const Step& step = ref.steps[s];
    const std::int32_t k = static_cast<std::int32_t>(s) + 1;
    SCOPED_TRACE("Step " + std::to_string(k));
    row = Find("Step " + std::to_string(k), row);
    const std::string ordinal = k == 1 ? "1st" : k == 2 ? "2nd" : k == 3 ? "3rd" : std::to_string(k) + "th";
    EXPECT_EQ(text(row + 1, 0), std::to_string(k) + ".1 Judgement for Import " + ordinal + " Variable");
    EXPECT_EQ(number(row + 2, 1), step.xn);
    if (step.importF == 0)
      EXPECT_EQ(number(row + 3, 1), 0);
    else
      EXPECT_GE(Lre(number(row + 3, 1), step.importF), 9);
    EXPECT_EQ(text(row + 4, 1), step.mark);
    if (step.removalF.empty()) continue;
    const std::int32_t judgement = Find(std::to_string(k) + ".3 Judgement for Remove Variable", row) + 2;
    for (std::int32_t i = 1; i <= ref.M; ++i) {
      const double f = step.removalF[static_cast<std::size_t>(i - 1)];
      if (f == 0) {
        EXPECT_TRUE(cell(judgement, 1 + i).isEmpty()) << "X" << i;
        continue;
      }
      EXPECT_GE(Lre(number(judgement, 1 + i), f), 9) << "X" << i;
      EXPECT_EQ(text(judgement + 1, 1 + i), i == step.removed ? "(-)" : "(*)") << "X" << i;
    }
    const std::int32_t after = Find(std::to_string(k) + ".4 Coefficient Maxtri After Remove Variable", row);
    EXPECT_EQ(cell(after + 1, 0).isText() && text(after + 1, 0) == "None", step.removed == 0);
  }
  const std::int32_t lists = Find("Imported", row - 40);
  EXPECT_EQ(text(lists, 1), ref.imported);
  EXPECT_EQ(text(lists + 1, 1), ref.removed);
  EXPECT_EQ(text(lists + 2, 1), ref.current);

  const std::int32_t last = Find("Step " + std::to_string(ref.steps.size() + 1), row);
  EXPECT_EQ(text(last + 1, 0), std::to_string(ref.steps.size() + 1) + ".1 Final Regression Equation");
  for (std::size_t j = 0; j < ref.coefficients.size(); ++j) {
    const std::int32_t r = last + 2 + static_cast<std::int32_t>(j);
    EXPECT_EQ(text(r, 0), ref.coefficients[j].first);
    EXPECT_GE(Lre(number(r, 1), ref.coefficients[j].second), 9) << ref.coefficients[j].first;
  }
  const std::int32_t equation = last + 2 + static_cast<std::int32_t>(ref.coefficients.size());
  EXPECT_EQ(text(equation, 0).rfind(ref.equation, 0), 0u) << text(equation, 0);
  const std::int32_t anova = Find("Regression", equation);
  EXPECT_GE(Lre(number(anova, 1), ref.ssr), 9) << "SSR";
  EXPECT_GE(Lre(number(anova + 1, 1), ref.sse), 9) << "SSE";
  EXPECT_EQ(number(anova, 2), double(ref.coefficients.size() - 1));
  EXPECT_GE(Lre(number(anova, 4), ref.f), 9) << "F";
  EXPECT_GE(Lre(number(anova, 5), ref.p), 6) << "p";
  EXPECT_EQ(text(anova, 6), "*");
  EXPECT_GE(Lre(number(anova + 5, 1), ref.r), 12) << "R";
}

INSTANTIATE_TEST_SUITE_P(Data, StepwiseReference, ::testing::Values(kHald, kHaldFarFromZero, kGenerated, HaldAtAnOffset()),
                         [](const ::testing::TestParamInfo<Reference>& info) { return std::string(info.param.name); });

}  // namespace regression_stepwise_reference_test
