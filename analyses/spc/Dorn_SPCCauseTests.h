#pragma once
// The special-cause tests 1 to 8 of a control chart as live worksheet formulas, for every
// family of control charts: a criteria table (letters with their rule texts as notes, the
// Selected "√"/"×" and k cells with their lists, the Abnormities counts), one row of test
// cells per subgroup that show the letter of each test that fires, and the signal columns
// that join the letters of a row for the chart's labels.
//
// The test formulas read their criteria through sheet-level names of the report's sheet, three
// per test (letter, Selected, k: "AA", "AB", "AC" ... "HC" for the location chart, "RAA" ...
// "RHC" for the dispersion chart), or by address for the tests before a table's first named
// test (the attribute charts name tests 3 and 4 only: "CA" ... "DC"), and one name for the
// alternation mask of test 4 ("RX", "RR").

#include <cstdint>
#include <string>
#include <string_view>

#include "analyses/spc/Dorn_SPC.h"
#include "core/report_run.h"

namespace Dorn_SPC {

// One chart's criteria table and its test cells, by columns from the report's anchor. The test
// cells of subgroup j stand in row j + 3.
struct CauseTable {
  std::string_view prefix;   // of its names: "" for the location chart, "R" for the dispersion
  std::string_view mask;     // the name of test 4's mask: "RX" or "RR"
  std::int32_t labelColumn;  // the table's labels and the per-row counts; tests in the next eight
  std::int32_t statColumn;   // the datasheet's statistic tested
  // The block's cells (placed names) the tests compare with: limits, centre and σ.
  std::string_view lcl, cl, ucl, sigma;
  bool lowerLimitMayBeEmpty;  // test 1 takes the lower limit only while it is not ""
  // Tests 2 and 3 read their k through the cell's address (the location chart) or its name.
  bool kByAddress;
  std::int32_t tests = 8;           // tests 1 to `tests`
  std::int32_t idColumn = 4;        // the datasheet's subgroup IDs
  std::int32_t firstNamedTest = 1;  // the tests before it read their criteria cells by address
  // lcl, cl and ucl name the first subgroup row's own limits, which every row reads from its
  // own row (the attribute charts' limits vary with the sample size); otherwise one cell each.
  bool limitsPerRow = false;
};

// Names the cells of the table's header at the report's anchor and defines its sheet-level
// names, for Report::Begin (the first subgroup's ID is the report name "FirstId").
void DefineCauseNames(Dorn_Func::Report& r, const CauseTable& t);

// Rows 0 to 3 of a criteria table at `labelColumn`: the title, the letters of tests 1 to
// `tests` with their rule texts as notes, the Selected cells and their "√,×" list, the k cells
// of tests 2 to `tests` with their lists around k, and the Abnormities counts.
void WriteCriteriaHeader(Dorn_Func::Report& r, std::int32_t labelColumn, Dorn_Func::Bilingual title,
                         const CauseTests& settings, std::int32_t tests);

// The tests of every subgroup row, the per-row counts and test 4's hidden helper cells.
void WriteCauseTests(Dorn_Func::Report& r, const CauseTable& t, std::int32_t SubgroupCount);

// The tests of the location chart of a variable chart; of its range or deviation chart.
CauseTable LocationCauses(std::int32_t SubgroupSize);
CauseTable DispersionCauses(std::int32_t SubgroupSize);

// The letters of a row's `tests` test cells from `first` joined ("=Q5&R5&S5&T5"): its signal.
std::string JoinedLetters(const Range& first, std::int32_t tests);

inline void WriteAvgChartTests(Dorn_Func::Report& r, std::int32_t SubgroupCount, std::int32_t SubgroupSize) {
  WriteCauseTests(r, LocationCauses(SubgroupSize), SubgroupCount);
}
inline void WriteRangeChartTests(Dorn_Func::Report& r, std::int32_t SubgroupCount, std::int32_t SubgroupSize) {
  WriteCauseTests(r, DispersionCauses(SubgroupSize), SubgroupCount);
}

}  // namespace Dorn_SPC
