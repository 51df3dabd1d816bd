// SUM and the other core aggregates, criteria and scalar math, through formulas.

#include "functions_core_cases.h"

namespace platform::formula::testing {
namespace formula_functions_core_math_test {

const Value kDiv0(ErrorCode::Div0), kNum(ErrorCode::Num), kNA(ErrorCode::NA),
    kValue(ErrorCode::Value);

// A1:A6 = 1, 2, "3" (text), TRUE, empty, 4; B1 = #N/A.
FakeContext mixed() {
  FakeContext ctx;
  ctx.set("A1:A6", {1, 2, "3", Value::boolean(true), Value(), 4});
  ctx.set("B1", Value(ErrorCode::NA));
  return ctx;
}

TEST(CoreAggregates, ReferencesCountOnlyNumbersDirectArgumentsConvert) {
  FakeContext ctx = mixed();
  expectCases(ctx, {
                       {"=SUM(A1:A6)", 7},
                       {"=SUM(A1:A6,\"3\",TRUE)", 11},
                       {"=SUM(A1:A6,B1)", kNA},
                       {"=SUM(\"x\")", kValue},
                       {"=SUM({1,\"2\",TRUE,4})", 5},
      {"=SUM({0.1,0.1,0.1,0.1,0.1,0.1,0.1,0.1,0.1,0.1})=1", boolean(true)},  // compensated
                       {"=AVERAGE(A1:A6)", 7.0 / 3},
                       {"=AVERAGE(C1:C5)", kDiv0},
                       {"=MAX(A1:A6)", 4},
                       {"=MIN(A1:A6)", 1},
                       {"=MAX(C1:C5)", 0},  // no numbers at all
                       {"=MIN(C1:C5)", 0},
                       {"=MAX(-5,-2)", -2},
                       {"=COUNT(A1:A6)", 3},
                       {"=COUNT(A1:A6,B1,\"7\",TRUE,\"x\")", 5},
                       {"=COUNT({1,\"2\",TRUE})", 1},
                       {"=COUNTA(A1:A6,B1)", 6},
                       {"=COUNTA(1,\"\")", 2},
                       {"=COUNTBLANK(A1:A7)", 2},
                       {"=SUMSQ(3,4)", 25},
                       {"=SUMSQ(A1:A6)", 21},
                       {"=PRODUCT(A1:A6)", 8},
                       {"=LARGE(A1:A6,1)", 4},
                       {"=LARGE(A1:A6,3)", 1},
                       {"=SMALL(A1:A6,2)", 2},
                       {"=SMALL(A1:A6,4)", kNum},
                       {"=SMALL(A1:A6,0)", kNum},
                       {"=LARGE({3,1,2},2)", 2},
                   });
}

// The examples of the host's COUNTIF and SUMIF documentation, and the criterion forms the
// system's reports write.
TEST(CoreCriteria, CountIfAndSumIf) {
  FakeContext ctx;
  ctx.set("A2:A5", {"apples", "oranges", "peaches", "apples"});
  ctx.set("B2:B5", {32, 54, 75, 86});
  ctx.set("D2:D5", {100000, 200000, 300000, 400000});
  ctx.set("E2:E5", {7000, 14000, 21000, 28000});
  ctx.set("F2", 250000);
  ctx.set("G1:G7", {0, 1, "1", "x", Value(), "", Value::boolean(false)});
  ctx.set("J1:J4", {1, Value(ErrorCode::NA), 3, 4});
  expectCases(ctx, {
                       {"=COUNTIF(A2:A5,\"apples\")", 2},
                       {"=COUNTIF(A2:A5,\"APPLES\")", 2},
                       {"=COUNTIF(A2:A5,A4)", 1},
                       {"=COUNTIF(B2:B5,\">55\")", 2},
                       {"=COUNTIF(B2:B5,\"<>\"&B4)", 3},
                       {"=COUNTIF(B2:B5,\">=32\")-COUNTIF(B2:B5,\">85\")", 3},
                       {"=COUNTIF(A2:A5,\"*\")", 4},
                       {"=COUNTIF(A2:A5,\"?????es\")", 2},
                       {"=COUNTIF(A2:A5,\"*g*\")", 1},
                       {"=COUNTIF(A2:A5,\"<p\")", 3},
                       {"=COUNTIF(B2:B5,\"75\")", 1},  // numeric text meets numbers
                       {"=COUNTIF(B2:B5,75)", 1},
                       {"=SUMIF(D2:D5,\">160000\",E2:E5)", 63000},
                       {"=SUMIF(D2:D5,\">160000\")", 900000},
                       {"=SUMIF(D2:D5,300000,E2:E5)", 21000},
                       {"=SUMIF(D2:D5,\">\"&F2,E2:E5)", 49000},
                       {"=SUMIF(A2:A5,\"apples\",B2:B5)", 118},
                       {"=AVERAGEIF(A2:A5,\"apples\",B2:B5)", 59},
                       {"=AVERAGEIF(D2:D5,\">160000\")", 300000},
                       {"=AVERAGEIF(A2:A5,\"pears\",B2:B5)", Value(ErrorCode::Div0)},
                       {"=AVERAGEIF(A2:A5,\"apples\",G1:G4)", 0},  // "1" and "x" are no numbers
                       // An error among the summed cells counts only where its key matches.
                       {"=SUMIF(A2:A5,\"apples\",J1:J4)", 5},
                       {"=SUMIF(A2:A5,\"oranges\",J1:J4)", Value(ErrorCode::NA)},
                       {"=AVERAGEIF(B2:B5,\">50\",J1:J4)", Value(ErrorCode::NA)},
                       {"=AVERAGEIF(B2:B5,86,J1:J4)", 4},
                       {"=SUMIF(A2:A5,\"apples\",B2)",
                        118},  // the sum range takes the criteria range's shape
                       // G1:G7 = 0, 1, "1", "x", empty, "", FALSE
                       {"=COUNTIF(G1:G7,1)", 2},
                       {"=COUNTIF(G1:G7,0)", 1},
                       {"=COUNTIF(G1:G7,\"<>0\")", 6},
                       {"=COUNTIF(G1:G7,\"\")", 2},
                       {"=COUNTIF(G1:G7,\"<>\")", 6},
                       {"=COUNTIF(G1:G7,\"<1\")", 1},
                       {"=COUNTIF(G1:G7,FALSE)", 1},
                       {"=COUNTIF(G1:G7,\"x\")", 1},
                       {"=COUNTIF(G1:G7,H1)", 1},  // an empty criterion cell means 0
                       {"=COUNTIF(G:G,\"\")", double(kMaxRows - 5)},
                       {"=COUNTIF(A2:A5,\"~*\")", 0},
                   });
  // An array of criteria long enough to be counted through one hashed copy of the range
  // counts each criterion as it counts alone, a repeated one too; comparisons and wildcards
  // still walk the range.
  const char* criteria =
      "{1,0,\"<>0\",\"\",\"<>\",\"<1\",FALSE,\"x\",\"X\",\"1\",\"=x\",\"x*\",1,\"x\",FALSE,\"<1\",\"1\",0}";
  const double alone[] = {2, 1, 6, 2, 6, 1, 1, 1, 1, 2, 1, 1, 2, 1, 1, 1, 2, 1};
  constexpr int kCriteria = static_cast<int>(std::size(alone));
  std::vector<std::string> texts;
  for (int k = 0; k < kCriteria; ++k)
    texts.push_back("=INDEX(COUNTIF(G1:G7," + std::string(criteria) + "),1," + std::to_string(k + 1) + ")");
  std::vector<Case> many;
  for (int k = 0; k < kCriteria; ++k) many.push_back({texts[static_cast<std::size_t>(k)].c_str(), alone[k]});
  expectCases(ctx, many);
  ctx.set("C1:C3", {"a*b", "axb", "a?b"});
  expectCases(ctx, {
                       {"=COUNTIF(C1:C3,\"a~*b\")", 1},
                       {"=COUNTIF(C1:C3,\"a?b\")", 3},
                       {"=COUNTIF(C1:C3,\"a~?b\")", 1},
                   });
}

TEST(CoreCriteria, SumIfErrorsInMatchedCellsPropagate) {
  FakeContext ctx;
  ctx.set("A1:A3", {1, 2, 3});
  ctx.set("B1:B3", {10, Value(ErrorCode::Div0), 30});
  expectCases(ctx, {
                       {"=SUMIF(A1:A3,\"<>2\",B1:B3)", 40},
                       {"=SUMIF(A1:A3,2,B1:B3)", kDiv0},
                                    });
  ctx.set("C1:C3", {46371, 46372, 46373});
  EXPECT_TRUE(sameValue(ctx.eval("=COUNTIF(C1:C3,\">=12/16/2026\")"), 2));  // date text
  // Criteria given as an array give an array of counts.
  expectArray(ctx.evalArray("=COUNTIF(A1:A3,{1,3,5})"), 1, 3, {1, 1, 0}, "COUNTIF array");
}

// SUMPRODUCT and SUMXMY2: the host's documentation example for SUMXMY2 (79).
TEST(CoreAggregates, SumProductAndSumXmy2) {
  FakeContext ctx;
  ctx.set("A1:A3", {1, 2, 3});
  ctx.set("B1:B3", {4, "x", 6});
  expectCases(ctx, {
                       {"=SUMPRODUCT(A1:A3,B1:B3)", 22},
                       {"=SUMPRODUCT(A1:A3)", 6},
                       {"=SUMPRODUCT(A1:A3,B1:B2)", kValue},
                       {"=SUMPRODUCT({1,2;3,4},{5,6;7,8})", 70},
                       {"=SUMXMY2({2,3,9,1,8,7,5},{6,5,11,7,5,4,4})", 79},
                       {"=SUMXMY2(A1:A3,B1:B3)", 18},
                       {"=SUMXMY2(A1:A3,{1,2})", kNA},
                       // In an ordinary cell too, SUMPRODUCT takes its arguments as arrays.
                       {"=SUMPRODUCT((A1:A3>1)*A1:A3)", 5},
                       {"=SUMPRODUCT((A1:A3>1)*1)", 2},
                   });
  Operand conditional = ctx.evalArray("=SUMPRODUCT((A1:A3>1)*A1:A3)");
  ASSERT_TRUE(conditional.isValue());
  EXPECT_TRUE(sameValue(conditional.value(), 5));
}

// Examples of the host's function documentation, and the edges it states.
TEST(CoreMath, ScalarFunctions) {
  FakeContext ctx;
  expectCases(ctx,
              {
                  {"=ABS(-4)", 4},
                  {"=SQRT(16)", 4},
                  {"=SQRT(-16)", kNum},
                  {"=EXP(1)", 2.718281828459045},
                  {"=LN(86)", 4.454347296253507},
                  {"=LN(0)", kNum},
                  {"=LOG(10)", 1},
                  {"=LOG(8,2)", 3},
                  {"=LOG(86,2.7182818)", 4.454347342888286},  // Python: log(86)/log(2.7182818),
                  {"=LOG(8,1)", kDiv0},
                  {"=LOG10(86)", 1.934498451243568},
                  {"=LOG10(1E5)", 5},
                  {"=POWER(5,2)", 25},
                  {"=POWER(98.6,3.2)", 2401077.2220695},
                  {"=POWER(4,5/4)", 5.656854249492381},
                  {"=POWER(0,0)", kNum},
                  {"=POWER(0,-1)", kDiv0},
                  {"=POWER(-8,1/3)", kNum},
                  {"=POWER(-2,3)", -8},
                  {"=MOD(3,2)", 1},
                  {"=MOD(-3,2)", 1},
                  {"=MOD(3,-2)", -1},
                  {"=MOD(-3,-2)", -1},
                  {"=MOD(3,0)", kDiv0},
      {"=MOD(1E20,3)", kNum},
      {"=MOD(5.5,2)", 1.5},
                  {"=INT(8.9)", 8},
                  {"=INT(-8.9)", -9},
                  {"=TRUNC(8.9)", 8},
                  {"=TRUNC(-8.9)", -8},
                  {"=TRUNC(0.45)", 0},
                  {"=TRUNC(3.14159,2)", 3.14},
                  {"=ROUND(2.15,1)", 2.2},
                  {"=ROUND(2.675,2)", 2.68},
                  {"=ROUND(-1.475,2)", -1.48},
                  {"=ROUND(21.5,-1)", 20},
                  {"=ROUND(-50.55,-2)", -100},
                  {"=ROUND(2.5,0.9)", 3},  // places are cut to whole numbers
                  {"=ROUNDUP(3.14159,3)", 3.142},
                  {"=ROUNDUP(-3.14159,1)", -3.2},
                  {"=ROUNDDOWN(31415.92654,-2)", 31400},
                  {"=ROUNDDOWN(-3.14159,1)", -3.1},
                  {"=CEILING(2.5,1)", 3},
                  {"=CEILING(-2.5,-2)", -4},
                  {"=CEILING(-2.5,2)", -2},
                  {"=CEILING(1.5,0.1)", 1.5},
                  {"=CEILING(0.234,0.01)", 0.24},
                  {"=CEILING(0.1*3,0.1)", 0.3},
                  {"=CEILING(2.5,-2)", kNum},
                  {"=FLOOR(3.7,2)", 2},
                  {"=FLOOR(-2.5,-2)", -2},
                  {"=FLOOR(-2.5,2)", -4},
                  {"=FLOOR(2.5,-2)", kNum},
                  {"=FLOOR(1.58,0.1)", 1.5},
                  {"=FLOOR(0.234,0.01)", 0.23},
                  {"=FLOOR(3,0)", kDiv0},
                  {"=SIGN(10)", 1},
                  {"=SIGN(4-4)", 0},
                  {"=SIGN(-0.00001)", -1},
                  {"=PI()", 3.141592653589793},
                  {"=COMBIN(8,2)", 28},
                  {"=COMBIN(49,6)", 13983816},
                  {"=COMBIN(2,3)", kNum},
                  {"=FACT(5)", 120},
                  {"=FACT(1.9)", 1},
                  {"=FACT(0)", 1},
                  {"=FACT(-1)", kNum},
                  {"=FACT(171)", kNum},
                  {"=ASIN(-0.5)", -0.5235987755982989},
                  {"=DEGREES(PI())", 180},
                  {"=ATAN2(1,1)", 0.7853981633974483},
              });
}

TEST(CoreMath, RandIsVolatileAndTakenFromTheContext) {
  FakeContext ctx;
  ctx.randomValues = {0.25, 0.5};
  EXPECT_TRUE(sameValue(ctx.eval("=RAND()"), 0.25));
  EXPECT_TRUE(sameValue(ctx.eval("=RAND()"), 0.5));
  EXPECT_TRUE(findFunction("RAND")->flags & kVolatile);
  EXPECT_TRUE(findFunction("NOW")->flags & kVolatile);
  EXPECT_TRUE(findFunction("TODAY")->flags & kVolatile);
  // OFFSET and INDIRECT are not volatile: the cells they resolve to are read until they run again.
  EXPECT_FALSE(findFunction("OFFSET")->flags & kVolatile);
  EXPECT_TRUE(findFunction("OFFSET")->flags & kResolves);
  EXPECT_TRUE(findFunction("INDIRECT")->flags & kResolves);
  EXPECT_FALSE(findFunction("SUM")->flags & kVolatile);
}

}  // namespace formula_functions_core_math_test
}  // namespace platform::formula::testing
