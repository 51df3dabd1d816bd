#pragma once
// The attribute agreement study: go/no-go decisions (0 bad, 1 good) of A appraisers on N
// parts, T trials each, against a reference decision per part. The data sheet holds from A1
// the title, the counts (the parts count in F3) and from row 5 the block: part numbers, one
// column per appraiser and trial (B6 on, appraiser A's trials first), the reference "Ref.",
// the reference value and the "Code" of each part ("+" all decisions 1, "-" all 0, "x"
// otherwise). The report stands right of the block from row 3, in one column of tables: the
// crosstabulation and kappa of every pair of appraisers, the Kappa table, each appraiser
// against the reference, the effectiveness scores with exact binomial bounds, the system
// scores and notes, and the effectiveness, miss and false-alarm rates with verdicts.

#include <cstdint>
#include <string>

#include "core/data_rule.h"
#include "core/levels.h"
#include "platform/sheet/range.h"
#include "platform/sheet/sheet_fwd.h"

namespace Dorn_MSA {

using platform::sheet::Range;

// T trials, A appraisers, N parts.
struct AttributeLayout {
  std::int32_t T = 3, A = 3, N = 50;
  std::int32_t Pairs() const { return A * (A - 1) / 2; }
  std::int32_t Columns() const { return T * A + 4; }  // of the data block
  std::int32_t Rows() const { return N + 5; }
};

// The reference manual's example: fifty parts judged three times by three appraisers; each
// row "part,A-1,A-2,A-3,B-1,...,C-3,reference,reference value".
extern const char* const kAttributeExampleRows[50];

// Lays out the data sheet on a new worksheet after the last one (its block selected), filled
// with the example when asked, in the active workbook of `app`, its texts in `lang`. Returns the
// block's absolute address, or "" after an error (shown).
std::string BuildAttributeMSASheet(bool IsExample, std::int32_t T, std::int32_t A, std::int32_t N,
                                   platform::sheet::Application* app, std::int32_t lang);

// Lays the data sheet out on `ws` (its window's gridlines hidden) and selects the block.
// Host errors reach the caller.
Range LayOutAttributeMSASheet(platform::sheet::Worksheet& ws, const AttributeLayout& L, bool IsExample,
                              std::int32_t lang);

// The decisions and the reference, B6 to the "Ref." column: every crosstabulation pairs each
// decision with another or with the reference, so each cell must hold 0 or 1, and a missing
// one is refused naming its cell rather than counted as a 0 in one table and as agreement in
// another.
inline constexpr Dorn_Func::DataRule kAttributeRule{Dorn_Func::Holds::OnlyNumbers, Dorn_Func::Blanks::Refused, 1, 1,
                                                    Dorn_Func::Domain::Decision};

// Writes the agreement report beside the data block on DataRange's sheet (the data at the
// block's fixed cells, wherever DataRange lies). True when it was written; false after No to
// covering what lies where it goes, or a trapped error (shown).
bool WriteAttributeMSAReport(const Range& DataRange, bool IsExample, bool IncludeFormula,
                             std::int32_t T, std::int32_t A, std::int32_t N, Dorn_Func::Significance Alpha,
                             std::int32_t Language);

}  // namespace Dorn_MSA
