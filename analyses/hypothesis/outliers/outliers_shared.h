#pragma once
// What the outlier engines share: the head of their reports (title, null hypothesis, the two
// level cells), the verdict between "Removable", an outlier and no outlier, the sorted sample
// copy with its checks of the count, and the reading of a test's cells that decides a series.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/data_rule.h"
#include "core/report_run.h"
#include "core/report_table.h"

namespace Dorn_Outlying {

struct OutlyingOptions;
using Dorn_Func::Bilingual;
using Dorn_Func::Range;

// The verdict of a test: {STAT} at or above the removal value {CVR} is removable, at or above
// the detection value {CVD} an outlier, below both no outlier.
inline constexpr Bilingual kVerdict{
    R"(=If({STAT}>={CVR},"可剔除",If({STAT}>={CVD},"拒绝零假设","不拒绝零假设")))",
    R"(=If({STAT}>={CVR},"Removable",If({STAT}>={CVD},"Reject the null hypothesis","Accept the null hypothesis")))"};

// The largest number of tests of a series: below 1 counts as 1; more than a sheet has rows
// counts as that many, whose block the sheet then refuses.
std::int32_t MaxTestsOf(const OutlyingOptions& o);

// Writes a verdict into `at` (bold, red): `verdict` over the statistic `stat` (a formula
// operand: a cell's address, or the absolute value of one) and the two critical-value cells.
void WriteVerdict(Dorn_Func::Report& r, const Range& at, const Bilingual& verdict, const std::string& stat,
                  const Range& cvr, const Range& cvd);

// How a report of the family begins.
struct OutlierReport {
  Bilingual title;
  std::string_view levels;  // the items of both level cells' in-cell lists
  Dorn_Func::DataRule rule;  // the sample's, with the fewest numbers of the table
  std::int32_t most;         // the table's last row
  bool framed;               // the sample copy in a frame
};

// Refuses a sample that breaks the rule or holds more numbers than `most` (nothing written);
// otherwise takes the report's extent (the block of `blockRows` rows in columns 2 and 3 with
// the sample copy in column 0), writes the sorted sample copy, the title, the null hypothesis
// and the two level cells ({LVD} detection, {LVR} removal). The cells of the sorted values;
// none when the run stops (refused, overlap, a No).
std::optional<Range> BeginOutlierReport(Dorn_Func::Report& r, const Range& DataRange, const OutlierReport& spec,
                                        std::int32_t blockRows, double removal, double detection);

// The value of a statistic the series reads, calculated now; an error value ends the run with
// a message that names test `k`. The optional reading takes the empty text of a statistic
// left undefined as none.
double ReadStatistic(const Range& cell, std::int32_t k, std::int32_t lang);
std::optional<double> ReadOptionalStatistic(const Range& cell, std::int32_t k, std::int32_t lang);

// Whether the observations of `sample` (cells of the sorted copy) are all equal: a test of
// them has no statistic, and a series ends before it.
bool WithoutSpread(const Range& sample);

// The verdict a result cell shows, calculated now: whether it accepts the null hypothesis
// (in either language) and whether it is empty.
struct Verdict {
  bool accepts = false;
  bool empty = false;
};
Verdict ReadVerdict(const Range& cell, std::int32_t k, std::int32_t lang);

}  // namespace Dorn_Outlying
