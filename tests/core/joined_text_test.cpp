#include <gtest/gtest.h>

#include <string_view>

#include "core/joined_text.h"
#include "core/report_cells.h"

namespace core_joined_text_test {

using namespace Dorn_Func;

// A table template over a prefix, as the families write theirs.
template <TextPiece P>
constexpr ReportCell MinRow(std::int32_t row) {
  return FormulaCell(row, 1, kJoinedText<P, "Min">, kJoinedText<"=Min({", P, "})">);
}

TEST(JoinedText, JoinsItsPiecesAtCompileTime) {
  static_assert(kJoinedText<"UD", "Runs"> == "UDRuns");
  static_assert(kJoinedText<"", "Runs"> == "Runs");
  static_assert(kJoinedText<> == "");
  constexpr ReportCell cell = MinRow<"Y">(3);
  static_assert(cell.name == "YMin");
  EXPECT_EQ(cell.text.en, "=Min({Y})");
  // Multi-byte texts are joined byte for byte, and the text ends where its last piece does.
  constexpr std::string_view chinese = kJoinedText<"X", "最小值">;
  EXPECT_EQ(chinese, "X最小值");
  EXPECT_EQ(chinese.data()[chinese.size()], '\0');
}

}  // namespace core_joined_text_test
