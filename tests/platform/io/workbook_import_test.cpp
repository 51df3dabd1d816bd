// What the reader tells of a formula's text before reading it: whether it may call a function
// the host does not know (its stored value is then kept) and whether it refers outside the
// workbook. Quoted text, quoted sheet names and bracketed parts say nothing.

#include <gtest/gtest.h>

#include <string_view>

namespace platform::io::detail {

// As platform/io/workbook_import.h declares them; that header brings liborcus's, which the
// tests are not built with.
bool linksOutside(std::string_view text);
bool mayCallUnknownFunction(std::string_view text);
namespace io_workbook_import_test {

TEST(FormulaScans, UnknownFunctionsAreTheNamesBeforeAParenthesisTheHostLacks) {
  const struct {
    const char* text;
    bool unknown;
  } cases[] = {
      {"SUM(A1:A3)", false},
      {"sum(A1)", false},
      {"_xlfn.STDEV.S(A1:A9)", false},
      {"COM.MICROSOFT.SUM(A1)", false},
      {"IF(A1>0,SUM(A2),NOSUCHFN(A1))", true},
      {"nosuchfn(1)", true},
      {"\"NOSUCHFN(\"&A1", false},
      {"\"a\"\"NOSUCHFN(\"&A1", false},
      {"'NOSUCHFN(1'!A1", false},
      {"[NOSUCHFN(1)]Sheet1!A1", false},
      {"\"NOSUCHFN(", false},
      {"1NOSUCHFN(2)", false},
      {"NOSUCHFN (1)", false},
      {"A1*(2+3)", false},
      {"\"x\"&NOSUCHFN(1)", true},
      // More known names than the reader remembers, then one it knows and one it does not.
      {"SUM(1)+MIN(1)+MAX(1)+ABS(1)+INT(1)+LN(1)+EXP(1)+SQRT(1)+ROUND(1,0)+COUNT(1)", false},
      {"ABS(1)", false},
      {"XABS(1)", true},
  };
  for (const auto& c : cases) EXPECT_EQ(mayCallUnknownFunction(c.text), c.unknown) << c.text;
}

TEST(FormulaScans, OutsideLinksAreWorkbookIndexesAndProgramLinks) {
  const struct {
    const char* text;
    bool links;
  } cases[] = {
      {"[1]Sheet1!A1", true},      {"'[2]My data'!B2", true}, {"SUM([1]!Total)", true},
      {"Server|Topic!Item", true}, {"\"a|b\"&A1", false},     {"'a|b'!A1", false},
      {"Tbl[Col]", false},         {"\"[1]x\"&A1", false},    {"SUM(A1:A3)", false},
  };
  for (const auto& c : cases) EXPECT_EQ(linksOutside(c.text), c.links) << c.text;
}

}  // namespace io_workbook_import_test
}  // namespace platform::io::detail
