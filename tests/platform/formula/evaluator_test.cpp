// The evaluator's value semantics. Expected values are the host's documented behaviour:
// operator precedence (negation before ^, ^ left to right), coercion of numeric text in
// arithmetic, the ordering numbers < text < logicals in comparisons, errors passing through
// left to right, implicit intersection, and array broadcasting in array formulas.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "platform/formula/fake_context.h"
#include "platform/formula/formula.h"
#include "platform/formula/function.h"

namespace platform::formula {
namespace formula_evaluator_test {

using testing::FakeContext;

int lazyCalls = 0;

// Test functions, one per argument kind, under names no real function has.
Operand echoScalar(CallArgs& a) { return a.scalar(0); }
Operand echoNumber(CallArgs& a) { return a.number(0); }
Operand echoText(CallArgs& a) { return Value(a.text(0)); }
Operand echoBoolean(CallArgs& a) { return Value::boolean(a.boolean(0)); }
Operand sumList(CallArgs& a) {
  double s = 0, n = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (double x : a.numbers(i)) s += x, ++n;
  return Value(s * 1000 + n);  // sum and count in one number
}
Operand refRows(CallArgs& a) { return Value(a.operand(0).reference().areas[0].rows()); }
Operand pick(CallArgs& a) { return a.boolean(0) ? a.evaluate(1) : a.evaluate(2); }
Operand countCall(CallArgs&) {
  ++lazyCalls;
  return Value(1.0);
}
Operand countVolatile(CallArgs&) { return Value(++lazyCalls); }
// Counts its calls; a text for an odd number, so that lifted over a range it gives an array
// that is no array of numbers.
Operand countedParity(CallArgs& a) {
  ++lazyCalls;
  const double x = a.number(0);
  return std::fmod(x, 2) != 0 ? Value("odd") : Value(x);
}
Operand missingMask(CallArgs& a) {
  double m = 0;
  for (std::size_t i = 0; i < 3; ++i)
    if (a.isMissing(i)) m += 1 << i;
  return Value(m);
}

const std::array<FunctionSpec, 11> kTestFunctions = {{
    {"TEST.VCOUNT", 0, 0, "", countVolatile, kVolatile},
    {"TEST.S", 1, 1, "s", echoScalar},
    {"TEST.N", 1, 1, "n", echoNumber},
    {"TEST.T", 1, 1, "t", echoText},
    {"TEST.B", 1, 1, "b", echoBoolean},
    {"TEST.SUMN", 1, 255, "N", sumList},
    {"TEST.SUMA", 1, 255, "A", sumList},
    {"TEST.ROWS", 1, 2, "r", refRows, kVolatile},
    {"TEST.PICK", 3, 3, "bll", pick},
    {"TEST.COUNTCALL", 0, 0, "", countCall},
    {"TEST.PARITY", 1, 1, "n", countedParity},
}};
const FunctionSpec kMissing = {"TEST.MISSING", 0, 3, "sss", missingMask};

class Evaluator : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    registerFunctions(kTestFunctions);
    registerFunctions({&kMissing, 1});
  }
  FakeContext ctx;
};

const Value kValue(ErrorCode::Value);

struct Case {
  const char* formula;
  Value expected;
};

void expectAll(FakeContext& ctx, std::initializer_list<Case> cases, const char* caller = FakeContext::kDefaultCaller) {
  for (const auto& c : cases) EXPECT_EQ(ctx.eval(c.formula, caller), c.expected) << c.formula;
}

TEST_F(Evaluator, ArithmeticPrecedenceAndCoercion) {
  ctx.set("A1", Value("3"));
  ctx.set("A2", Value::boolean(true));
  expectAll(ctx, {
      {"=1+2*3", 7},
      {"=(1+2)*3", 9},
      {"=10-2-3", 5},
      {"=-2^2", 4},          // negation binds tighter than ^
      {"=2^-1", 0.5},
      {"=2^3^2", 64},        // ^ goes left to right
      {"=-50%", -0.5},
      {"=2*50%", 1},
      {"=200%%", 0.02},
      {"=\"3\"+1", 4},
      {"=\"95%\"*1", 0.95},
      {"=\" 1e3 \"+0", 1000},
      {"=\"1,234.5\"*2", 2469},
      {"=A1+1", 4},          // numeric text in a cell converts too
      {"=A2+A2", 2},
      {"=TRUE*3", 3},
      {"=E1+1", 1},          // an empty cell is 0
      {"=-E1", 0},
      {"=+\"x\"", "x"},      // unary plus leaves its operand alone
      {"=\"abc\"+1", kValue},
      {"=\"\"+1", kValue},
      {"=1/0", Value(ErrorCode::Div0)},
      {"=0^0", Value(ErrorCode::Num)},
      {"=0^-1", Value(ErrorCode::Div0)},
      {"=(-8)^(1/3)", Value(ErrorCode::Num)},
      {"=1E+300*1E+300", Value(ErrorCode::Num)},
      {"=#N/A+#DIV/0!", Value(ErrorCode::NA)},   // the left error wins
      {"=\"a\"+#N/A", kValue},
      {"=1+#REF!", Value(ErrorCode::Ref)},
  });
}

TEST_F(Evaluator, ConcatenationShowsNumbersInGeneralFormat) {
  expectAll(ctx, {
      {"=1&2", "12"},
      {"=0.1+0.2&\"\"", "0.3"},
      {"=1/3&\"\"", "0.333333333333333"},
      {"=-1.5&\"x\"", "-1.5x"},
      {"=123456789012345&\"\"", "123456789012345"},
      {"=10^15&\"\"", "1E+15"},
      {"=TRUE&\"\"", "TRUE"},
      {"=E1&\"|\"", "|"},
      {"=\"Largest(\"&3&\")\"", "Largest(3)"},
      {"=#N/A&\"x\"", Value(ErrorCode::NA)},
  });
}

TEST_F(Evaluator, ComparisonsOrderNumbersTextLogicals) {
  expectAll(ctx, {
      {"=1<\"a\"", Value::boolean(true)},
      {"=99999<\"0\"", Value::boolean(true)},
      {"=\"zzz\"<FALSE", Value::boolean(true)},
      {"=\"ABC\"=\"abc\"", Value::boolean(true)},
      {"=\"a\"<\"B\"", Value::boolean(true)},
      {"=\"2\">\"10\"", Value::boolean(true)},   // text compares as text
      {"=1=TRUE", Value::boolean(false)},
      {"=E1=0", Value::boolean(true)},           // empty takes the other side's type
      {"=E1=\"\"", Value::boolean(true)},
      {"=E1=FALSE", Value::boolean(true)},
      {"=E1<>E2", Value::boolean(false)},
      {"=0.1+0.2=0.3", Value::boolean(true)},
      {"=1<=1", Value::boolean(true)},
      {"=2>=3", Value::boolean(false)},
      {"=#N/A=1", Value(ErrorCode::NA)},
  });
}

TEST_F(Evaluator, ImplicitIntersectionOutsideArrayFormulas) {
  ctx.set("A1:A5", {1, 2, 3, 4, 5});
  ctx.set("B1:E1", {10, 20, 30, 40});
  expectAll(ctx, {{"=A1:A5*10", 30}, {"=A1:A5", 3}, {"=TEST.N(A1:A5)", 3}}, "C3");
  expectAll(ctx, {{"=A1:A5*10", kValue}, {"=B1:E1", 30}}, "D9");
  expectAll(ctx, {{"=A1:B5", kValue}, {"=(A1,A2)+0", kValue}}, "G9");
  EXPECT_EQ(ctx.eval("=Sheet2!A1:A5+1", "C3"), Value(1));  // other sheets intersect by row too
}

TEST_F(Evaluator, ArraysBroadcastElementByElement) {
  ctx.set("A1:A3", {1, 2, 3});
  auto arr = [](std::int32_t rows, std::int32_t cols, std::initializer_list<Value> v) {
    Array a(rows, cols);
    a.values().assign(v);
    return Operand(a);
  };
  const Value na(ErrorCode::NA);
  EXPECT_EQ(ctx.evalArray("={1,2,3}+{10;20}"), arr(2, 3, {11, 12, 13, 21, 22, 23}));
  EXPECT_EQ(ctx.evalArray("={1,2,3}*{1,2}"), arr(1, 3, {1, 4, na}));
  EXPECT_EQ(ctx.evalArray("={1,2;3,4}+{1,2,3}"), arr(2, 3, {2, 4, na, 4, 6, na}));
  EXPECT_EQ(ctx.evalArray("=A1:A3*2"), arr(3, 1, {2, 4, 6}));
  EXPECT_EQ(ctx.evalArray("=-A1:A3"), arr(3, 1, {-1, -2, -3}));
  EXPECT_EQ(ctx.evalArray("=A1:A3>1"), arr(3, 1, {Value::boolean(false), Value::boolean(true), Value::boolean(true)}));
  EXPECT_EQ(ctx.evalArray("=A1:A3"), arr(3, 1, {1, 2, 3}));
  // Arrays broadcast outside array formulas too; the cell shows the first element.
  EXPECT_EQ(ctx.eval("={5,6}+1"), Value(6));
  // Sum of squares through a list argument, as array formulas write it.
  EXPECT_EQ(ctx.evalArray("=TEST.SUMN((A1:A3)^2)"), Operand(Value(14 * 1000 + 3)));
}

// Arithmetic in array formulas runs over plain numbers while every element is one; where an
// element is text, an error, a division by zero or out of range, the result is what element-wise
// evaluation of Values gives.
TEST_F(Evaluator, ArrayArithmeticOverNumbersMatchesElementWiseValues) {
  ctx.set("A1:A2", {2, Value::boolean(true)});
  ctx.set("A4", Value("4"));  // A3 stays blank
  ctx.set("B1:B4", {1, 2, 3, 4});
  ctx.set("C1:C2", {0, 1});
  ctx.set("D1:D2", {1, Value(ErrorCode::NA)});
  auto column = [](std::initializer_list<Value> v) {
    Array a(static_cast<std::int32_t>(v.size()), 1);
    a.values().assign(v);
    return Operand(a);
  };
  const Value na(ErrorCode::NA), div0(ErrorCode::Div0), num(ErrorCode::Num);
  struct ArrayCase {
    const char* formula;
    Operand expected;
  };
  const ArrayCase cases[] = {
      {"=A1:A4*2", column({4, 2, 0, 8})},
      {"=B1:B4/C1:C2", column({div0, 2, na, na})},
      {"=B1:B4-B1:B4+1/(B1:B4-2)", column({-1, div0, 1, 0.5})},
      {"=(B1:B4-3)^0.5", column({num, num, 0, 1})},
      {"=C1:C2^-1", column({div0, 1})},
      {"=-(C1:C2^0)", column({num, -1})},
      {"=B1:B4*1E308*10", column({num, num, num, num})},
      {"=D1:D2+1", column({2, na})},
      {"=B1:B4%*100", column({1, 2, 3, 4})},
      {"=TEST.SUMN(B1:B4^2)", Operand(Value(30004))},
      {"=TEST.SUMN(-B1:B4)", Operand(Value(-9996))},
      {"=TEST.SUMN(A1:A4*1)", Operand(Value(7004))},
      {"=TEST.SUMN(B1:B4^{1,2})", Operand(Value(40008))},
      {"=TEST.SUMN(B1:B4,2*3)", Operand(Value(16005))},
      {"=TEST.SUMN(1/(B1:B4-2))", Operand(div0)},
      {"=TEST.SUMN(D1:D2*2)", Operand(na)},
  };
  for (const ArrayCase& c : cases) EXPECT_EQ(ctx.evalArray(c.formula), c.expected) << c.formula;
  // A chain as deep as the parser takes stays within the stack.
  std::string chain = "=B1:B2";
  for (int i = 0; i < 4000; ++i) chain += "+1";
  EXPECT_EQ(ctx.evalArray(chain), column({4001, 4002}));
}

// A comparison that arithmetic reads as 1 or 0 runs over plain numbers too, with the host's
// rules: a logical is no number (TRUE = 1 is FALSE), a blank cell compares equal to 0 and to
// "", numbers equal to 15 digits; a comparison that stands alone stays logical.
TEST_F(Evaluator, ComparisonsUnderArithmeticMatchElementWiseValues) {
  ctx.set("A1:A2", {2, Value::boolean(true)});
  ctx.set("A4", Value("4"));  // A3 stays blank
  ctx.set("B1:B4", {1, 2, 3, 4});
  ctx.set("C1:C2", {0, 1});   // C3:C4 and E1:E4 blank
  ctx.set("D1:D2", {1, Value(ErrorCode::NA)});
  ctx.set("F1:F2", {0.1 + 0.2, 0.3});
  ctx.set("K1:K2", {Value("a"), Value("B")});  // K3 blank
  ctx.set("K4", 3);
  ctx.set("L1:L2", {Value("A"), Value("b")});
  auto column = [](std::initializer_list<Value> v) {
    Array a(static_cast<std::int32_t>(v.size()), 1);
    a.values().assign(v);
    return Operand(a);
  };
  const Value na(ErrorCode::NA), yes = Value::boolean(true), no = Value::boolean(false);
  const struct {
    const char* formula;
    Operand expected;
  } cases[] = {
      {"=(B1:B4=2)*1", column({0, 1, 0, 0})},
      {"=(B1:B4>=2)*(B1:B4<4)", column({0, 1, 1, 0})},
      {"=(B1:B4<>3)+(B1:B4>3)+(B1:B4<=1)", column({2, 1, 0, 2})},
      {"=(A1:A4=1)*1", column({0, 0, 0, 0})},
      {"=(A1:A4=TRUE)*1", column({0, 1, 0, 0})},
      {"=(B3:B6=\"\")*1", column({0, 0, 1, 1})},
      {"=(C1:C4=E1:E4)*1", column({1, 0, 1, 1})},
      {"=(F1:F2=0.3)*1", column({1, 1})},
      {"=(D1:D2=1)*1", column({1, na})},
      {"=((B1:B4+1)=3)*1", column({0, 1, 0, 0})},
      {"=-(B1:B2=1)", column({-1, 0})},
      {"=(B1:B2=1)", column({yes, no})},
      {"=TEST.SUMN((B1:B4>2)*(C1:C4=0))", Operand(Value(2004))},
      // Texts in the range, compared in place with one value.
      {"=(K1:K4=\"b\")*1", column({0, 1, 0, 0})},
      {"=(\"b\"=K1:K4)*1", column({0, 1, 0, 0})},
      {"=(K1:K4=\"\")*1", column({0, 0, 1, 0})},
      {"=(K1:K4<>\"\")*B1:B4", column({1, 2, 0, 4})},
      {"=(K1:K4>\"a\")*1", column({0, 1, 0, 0})},
      {"=(K1:K4=3)*1", column({0, 0, 0, 1})},
      {"=(K1:K4=L1)*(K1:K4<>L2)", column({1, 0, 0, 0})},
      {"=(K1:K4=D2)*1", column({na, na, na, na})},
      {"=(D1:D2=\"x\")*1", column({0, na})},
      {"=(K1:K4=B1:B4)*1", column({0, 0, 0, 0})},
      {"=TEST.SUMN((K1:K4=\"A\")*(B1:B4))", Operand(Value(1004))},
  };
  for (const auto& c : cases) EXPECT_EQ(ctx.evalArray(c.formula), c.expected) << c.formula;

  // A tall block of two columns, read column by column into its row-major places; a text in
  // one leaves it to the general path.
  ctx.set("G1:H3", {1, 0, Value::boolean(true), 2, 3, 4});  // G4:H5 blank
  ctx.set("I1:J3", {1, 0, Value("1"), 1, 0, 0});
  auto block = [](std::int32_t rows, std::initializer_list<Value> v) {
    Array a(rows, 2);
    a.values().assign(v);
    return Operand(a);
  };
  EXPECT_EQ(ctx.evalArray("=(G1:H5=0)*1"), block(5, {0, 1, 0, 0, 0, 0, 1, 1, 1, 1}));
  EXPECT_EQ(ctx.evalArray("=G1:H5*2"), block(5, {2, 0, 2, 4, 6, 8, 0, 0, 0, 0}));
  EXPECT_EQ(ctx.evalArray("=(I1:J3=1)*1"), block(3, {1, 0, 0, 1, 0, 0}));
}

// A range of texts, numbers, logicals, blanks and errors compared with one value, either way
// round: element by element with the host's ordering, text without regard to case, a blank as
// "" or 0 after the other side, a number never equal to its digits as text.
TEST_F(Evaluator, ARangeComparedWithOneValueKeepsTheHostsOrdering) {
  ctx.set("A1:A6", {Value("ab"), 1, Value("1"), Value::boolean(true), Value(ErrorCode::NA), Value("AB")});
  // A7 stays blank
  auto column = [](std::initializer_list<Value> v) {
    Array a(static_cast<std::int32_t>(v.size()), 1);
    a.values().assign(v);
    return Operand(a);
  };
  const Value na(ErrorCode::NA), yes = Value::boolean(true), no = Value::boolean(false);
  const struct {
    const char* formula;
    Operand expected;
  } cases[] = {
      {"=A1:A7=\"Ab\"", column({yes, no, no, no, na, yes, no})},
      {"=\"Ab\"=A1:A7", column({yes, no, no, no, na, yes, no})},
      {"=A1:A7=1", column({no, yes, no, no, na, no, no})},
      {"=A1:A7=\"\"", column({no, no, no, no, na, no, yes})},
      {"=A1:A7=0", column({no, no, no, no, na, no, yes})},
      {"=A1:A7<\"b\"", column({yes, yes, yes, no, na, yes, yes})},
      {"=\"b\">A1:A7", column({yes, yes, yes, no, na, yes, yes})},
      {"=A1:A7<>TRUE", column({yes, yes, yes, no, na, yes, yes})},
      {"=A1:A7=#N/A", column({na, na, na, na, na, na, na})},
  };
  for (const auto& c : cases) EXPECT_EQ(ctx.evalArray(c.formula), c.expected) << c.formula;
}

TEST_F(Evaluator, ScalarArgumentsCoerceByKind) {
  ctx.set("A1", Value("12"));
  ctx.set("A2", Value::boolean(true));
  expectAll(ctx, {
      {"=TEST.N(\"2.5\")", 2.5},
      {"=TEST.N(A1)", 12},
      {"=TEST.N(A2)", 1},
      {"=TEST.N(E1)", 0},
      {"=TEST.N(\"x\")", kValue},
      {"=TEST.N(#N/A)", Value(ErrorCode::NA)},
      {"=TEST.T(1.5)", "1.5"},
      {"=TEST.T(A2)", "TRUE"},
      {"=TEST.B(0)", Value::boolean(false)},
      {"=TEST.B(\"true\")", Value::boolean(true)},
      {"=TEST.B(\"yes\")", kValue},
      {"=TEST.S(#DIV/0!)", Value(ErrorCode::Div0)},
      {"=TEST.S(E1)", 0},                    // an empty cell shows 0 as a result
      {"=TEST.ROWS(A1:A9)", 9},
      {"=TEST.ROWS(1)", kValue},
      {"=TEST.ROWS(#REF!)", Value(ErrorCode::Ref)},
      {"=TEST.ROWS(,A1)", kValue},           // an empty argument is no reference
      {"=TEST.MISSING(1,,)", 6},
      {"=TEST.MISSING()", 7},
      {"=TEST.MISSING(,1)", 5},
  });
  // Scalar kinds applied to arrays lift to arrays.
  Array lifted(1, 3);
  lifted.values() = {Value(1), Value(ErrorCode::Value), Value(3)};
  EXPECT_EQ(ctx.evalArray("=TEST.N({1,\"x\",3})"), Operand(lifted));
}

TEST_F(Evaluator, ListArgumentsSkipOrCountByKind) {
  ctx.set("A1:A5", {1, Value("2"), Value::boolean(true), Value(), 5});
  expectAll(ctx, {
      {"=TEST.SUMN(A1:A5)", 6002},               // text and logicals in references skipped
      {"=TEST.SUMA(A1:A5)", 7004},               // ... counted 0 and 1 by the A kind
      {"=TEST.SUMN(\"2\",TRUE,3)", 6003},        // direct arguments convert
      {"=TEST.SUMN({1,\"2\",TRUE})", 1001},       // arrays count only their numbers
      {"=TEST.SUMN(1,)", 1002},                  // an empty argument is a 0
      {"=TEST.SUMN(\"x\")", kValue},
      {"=TEST.SUMN(A1:A5,#N/A)", Value(ErrorCode::NA)},
      {"=TEST.SUMN(1:1)", 1001},                 // whole rows only visit stored cells
  });
  ctx.set("A4", Value(ErrorCode::Div0));
  EXPECT_EQ(ctx.eval("=TEST.SUMN(A1:A5)"), Value(ErrorCode::Div0));
}

TEST_F(Evaluator, ArrayFormulasLiftThroughTheFunctionLibrary) {
  // The sorted-sample pattern of the normality tests: SMALL over ROW of an OFFSET range.
  ctx.set("'My Sheet'!A1:A4", {4, 1, 3, 2});
  ctx.defineName("AD", "='My Sheet'!$A$1:$A$4");
  Array sorted(4, 1);
  sorted.values() = {Value(1), Value(2), Value(3), Value(4)};
  EXPECT_EQ(ctx.evalArray("=SMALL(AD,ROW(OFFSET($A$1,,,COUNT(AD))))"), Operand(sorted));
  EXPECT_EQ(ctx.evalArray("=SUM((SMALL(AD,ROW(OFFSET($A$1,,,COUNT(AD))))-ROW(1:4))^2)"),
            Operand(Value(0)));
}

// Arrays of numbers made by arithmetic and by the matrix functions pass through IF, TRANSPOSE,
// MMULT, SUMPRODUCT, OR, MATCH and the scalar functions as the same values they would be
// element by element: a text only where a text is asked for, a blank, a text or a logical
// picked by IF kept as it is, an error where an element is one.
TEST_F(Evaluator, ArraysOfNumbersGiveWhatTheirValuesGive) {
  ctx.set("B1:B4", {1, 2, 3, 4});
  ctx.set("C1:C4", {Value("x"), Value::boolean(true), 3, Value(ErrorCode::NA)});  // C5 blank
  ctx.set("D1:E2", {1, 2, 3, 4});
  auto array = [](std::int32_t rows, std::int32_t cols, std::initializer_list<Value> v) {
    Array a(rows, cols);
    a.values().assign(v);
    return Operand(a);
  };
  const Value na(ErrorCode::NA), div0(ErrorCode::Div0), yes = Value::boolean(true), no = Value::boolean(false);
  const struct {
    const char* formula;
    Operand expected;
  } cases[] = {
      // Asked for as text, or joined to text.
      {"=TEST.T(B1:B4/4)", array(4, 1, {"0.25", "0.5", "0.75", "1"})},
      {"=B1:B4*2&\"\"", array(4, 1, {"2", "4", "6", "8"})},
      {"=LEN(TRANSPOSE(B1:B4*1.5))", array(1, 4, {3, 1, 3, 1})},
      // IF over numbers picks numbers; a text, a logical, a blank or an error branch stays so.
      {"=IF(B1:B4>2,B1:B4*10,0)", array(4, 1, {0, 0, 30, 40})},
      {"=IF((B1:B4>2)*1,B1:B4*10,\"no\")", array(4, 1, {"no", "no", 30, 40})},
      {"=IF(B1:B4*0,1,C1:C4)", array(4, 1, {"x", yes, 3, na})},
      {"=IF(B1:B4>1,C2:C5,B1:B4*2)", array(4, 1, {2, 3, na, Value()})},
      {"=IF(B1:B4-2,B1:B4,-1)", array(4, 1, {1, -1, 3, 4})},
      {"=IF({1;0},B1:B4*2,B1:B4/0)", array(4, 1, {2, div0, na, na})},
      // Matrices.
      {"=TRANSPOSE(B1:B4*2)", array(1, 4, {2, 4, 6, 8})},
      {"=TRANSPOSE(D1:E2)", array(2, 2, {1, 3, 2, 4})},
      {"=TRANSPOSE(C1:C5)", array(1, 5, {"x", yes, 3, na, Value()})},
      {"=MMULT(TRANSPOSE(B1:B4),B1:B4*1)", array(1, 1, {30})},
      {"=MMULT(D1:E2,MINVERSE({2,0;0,4}))", array(2, 2, {0.5, 0.5, 1.5, 1})},
      {"=MMULT(D1:E2,TRANSPOSE(C1:C2))", Operand(Value(ErrorCode::Value))},
      {"=MINVERSE(D1:E2*0)", Operand(Value(ErrorCode::Num))},
      {"=MMULT(D1:E2,{1;1})*(D1:D2>1)", array(2, 1, {0, 7})},
      // Lists and lookups.
      {"=SUMPRODUCT((B1:B4>1)*B1:B4)", Operand(Value(9))},
      {"=SUMPRODUCT(B1:B4*1,B1:B4*2)", Operand(Value(60))},
      {"=SUMPRODUCT(B1:B4*1,C1:C4)", Operand(na)},
      {"=OR(B1:B4*0)", Operand(no)},
      {"=AND(B1:B4*1)", Operand(yes)},
      {"=MATCH(1,(B1:B4=3)*1,0)", Operand(Value(3))},
      {"=MATCH(9,B1:B4*2,1)", Operand(Value(4))},
      {"=TEST.SUMN(IF(B1:B4>2,B1:B4,\"\"))", Operand(Value(7002))},
      {"=ISNUMBER(C1:C5)*1", array(5, 1, {0, 0, 1, 0, 0})},
      {"=SUMPRODUCT(ISNUMBER(C1:C4)*(B1:B4>1))", Operand(Value(1))},
      {"=IFERROR(B1:B4*2,0)", array(4, 1, {2, 4, 6, 8})},
      // A scalar function over arrays: numbers while each result is one, values from the
      // first that is not, an argument of values read as values.
      {"=LN(ABS(B1:B4-2.5))", array(4, 1, {std::log(1.5), std::log(0.5), std::log(0.5), std::log(1.5)})},
      {"=LN(B1:B4-2)", array(4, 1, {Value(ErrorCode::Num), Value(ErrorCode::Num), 0, std::log(2.0)})},
      {"=LN(B1:B4*{1;1;-1;1})", array(4, 1, {0, std::log(2.0), Value(ErrorCode::Num), std::log(4.0)})},
      // SMALL and LARGE at each of an array of positions.
      {"=SMALL(B1:B4,ROW(1:4))", array(4, 1, {1, 2, 3, 4})},
      {"=SMALL(B1:B4,ROW(3:6))", array(4, 1, {3, 4, Value(ErrorCode::Num), Value(ErrorCode::Num)})},
      {"=LARGE(B1:B4,ROW(1:3)-1)", array(3, 1, {Value(ErrorCode::Num), 4, 3})},
  };
  for (const auto& c : cases) EXPECT_EQ(ctx.evalArray(c.formula), c.expected) << c.formula;
}

// Arithmetic over a column of numbers and one error value (a count written before the cell it
// compares with holds a number) gives that error in every element, the left one first, as
// element-by-element arithmetic does; anything else in the column goes element by element.
TEST_F(Evaluator, ErrorValuesAgainstArraysOfNumbersGiveEveryElementTheirError) {
  ctx.set("B1:B4", {1, 2, 3, 4});
  ctx.set("C1:C4", {Value("x"), Value::boolean(true), 3, Value(ErrorCode::NA)});
  ctx.set("G1:G2", {Value(ErrorCode::Div0), Value(ErrorCode::NA)});
  auto column = [](std::initializer_list<Value> v) {
    Array a(static_cast<std::int32_t>(v.size()), 1);
    a.values().assign(v);
    return Operand(a);
  };
  const Value na(ErrorCode::NA), div0(ErrorCode::Div0), value(ErrorCode::Value);
  Array wide(4, 2, div0);
  const struct {
    const char* formula;
    Operand expected;
  } cases[] = {
      {"=B1:B4*G1", column({div0, div0, div0, div0})},
      {"=G1-B1:B4", column({div0, div0, div0, div0})},
      {"=(B1:B4>=G1)*1", column({div0, div0, div0, div0})},
      {"=(B1:B4*G1)*G2", column({div0, div0, div0, div0})},
      {"=G2*(B1:B4*G1)", column({na, na, na, na})},
      {"=(B1:B4*G1)*\"x\"", column({div0, div0, div0, div0})},
      {"=-(B1:B4*G1)", column({div0, div0, div0, div0})},
      {"=(B1:B4*G1)+{1,2}", Operand(wide)},
      {"=(B1:B3*G1)+B1:B4*1", column({div0, div0, div0, na})},
      {"=C1:C4*G1", column({value, div0, div0, na})},
      {"=G1*C1:C4", column({div0, div0, div0, div0})},
      {"=IFERROR(B1:B4*G1,7)", column({7, 7, 7, 7})},
      {"=SUMPRODUCT(ISNUMBER(B1:B4)*(B1:B4>=G1)*(B1:B4<G2))", Operand(div0)},
      {"=SUMPRODUCT(B1:B4*1,B1:B4*G2)", Operand(na)},
      {"=TEST.SUMN(B1:B4*G1)", Operand(div0)},
  };
  for (const auto& c : cases) EXPECT_EQ(ctx.evalArray(c.formula), c.expected) << c.formula;
}

// ISNUMBER of a range in an array formula, read in place, and IF over it (the moments of the
// descriptive report): TRUE where a cell holds a number, a branch taken whole when every
// element picks it, stretched or cut short as element-by-element picking does.
TEST_F(Evaluator, IsNumberOfARangeAndIfOverItGiveWhatEachElementGives) {
  ctx.set("A1:A6", {5, 3, Value(), Value("t"), 7, Value::boolean(true)});
  ctx.set("B1:B4", {1, 2, 3, 4});
  auto column = [](std::initializer_list<Value> v) {
    Array a(static_cast<std::int32_t>(v.size()), 1);
    a.values().assign(v);
    return Operand(a);
  };
  const Value yes = Value::boolean(true), no = Value::boolean(false), na(ErrorCode::NA);
  const struct {
    const char* formula;
    Operand expected;
  } cases[] = {
      {"=ISNUMBER(A1:A6)", column({yes, yes, no, no, yes, no})},
      {"=ISNUMBER(B1:B4)", column({yes, yes, yes, yes})},
      {"=ISNUMBER(C1:C3)", column({no, no, no})},
      {"=SUM(IF(ISNUMBER(A1:A6),A1:A6^2))", Operand(Value(83.0))},
      {"=AVERAGE(IF(ISNUMBER(A1:A6),A1:A6-5))", Operand(Value(0.0))},
      {"=IF(ISNUMBER(B1:B4),B1:B4*2)", column({2, 4, 6, 8})},
      {"=IF(ISNUMBER(B1:B4),B1:B2*2)", column({2, 4, na, na})},
      {"=IF(ISNUMBER(B1:B4),\"y\")", column({Value("y"), Value("y"), Value("y"), Value("y")})},
      {"=IF(ISNUMBER(C1:C3),1,\"n\")", column({Value("n"), Value("n"), Value("n")})},
      {"=IF(ISNUMBER(C1:C3),1,B1:B3)", column({1, 2, 3})},
  };
  for (const auto& c : cases) EXPECT_EQ(ctx.evalArray(c.formula), c.expected) << c.formula;
}

// A few error values among the numbers of arithmetic in an array formula (LN of a 0 in a
// column) stay in their places: an element gives its error, the left operand's first, and a
// list reads the first error in order; arithmetic failing at another place is computed
// element by element.
TEST_F(Evaluator, ErrorElementsAmongNumbersStayInTheirPlaces) {
  ctx.set("B1:B4", {1, 2, -1, 3});
  ctx.set("C1:C4", {1, 0, 1, 1});
  ctx.set("D1:D4", {1, 1, 0, 1});
  ctx.set("E1:E4", {1, 1, 1, 0});
  auto column = [](std::initializer_list<Value> v) {
    Array a(static_cast<std::int32_t>(v.size()), 1);
    a.values().assign(v);
    return Operand(a);
  };
  const Value na(ErrorCode::NA), num(ErrorCode::Num), div0(ErrorCode::Div0);
  const struct {
    const char* formula;
    Operand expected;
  } cases[] = {
      {"=SUM(IF(B1:B4>0,B1:B4,NA())+LN(C1:C4))", Operand(num)},
      {"=SUM(IF(B1:B4>0,B1:B4,NA())+LN(D1:D4))", Operand(na)},
      {"=SUM(LN(D1:D4)+IF(B1:B4>0,B1:B4,NA()))", Operand(num)},
      {"=SUM(IF(B1:B4>0,B1:B4,NA())+LN(E1:E4))", Operand(na)},
      {"=LN(D1:D4)*2+IF(B1:B4>0,B1:B4,NA())", column({1, 2, num, 3})},
      {"=1-LN(C1:C4)", column({1, num, 1, 1})},
      {"=(LN(C1:C4)+1)/(B1:B4-3)", column({-0.5, num, -0.25, div0})},
      {"=SUM((LN(C1:C4)+1)/(B1:B4-3))", Operand(num)},
      {"=(LN(C1:C4)+1)>=1", column({Value::boolean(true), num, Value::boolean(true), Value::boolean(true)})},
      {"=LN(C1:C4)+B1:B4*NA()", column({na, num, na, na})},
      {"=B1:B4*NA()+LN(C1:C4)", column({na, na, na, na})},
  };
  for (const auto& c : cases) EXPECT_EQ(ctx.evalArray(c.formula), c.expected) << c.formula;
}

// Arrays longer than a piece of work shared among the cores, over runs of equal numbers and
// one 0: each element is what the same formula gives over a part of the column alone, below
// that size (computed element by element on one thread).
TEST_F(Evaluator, LargeArraysSharedAmongTheCoresGiveWhatTheirPartsGiveAlone) {
  constexpr int kRows = 140000, kHalf = kRows / 2;
  for (int i = 1; i <= kRows; ++i) ctx.set("C" + std::to_string(i), Value(i == 100000 ? 0.0 : double(i / 7 + 1)));
  const char* const formulas[] = {"=LN(C{a}:C{b}*1)", "=NORMSDIST((C{a}:C{b}-10000)/3000)",
                                  "=NORMDIST(C{a}:C{b}*1,10000,5000,TRUE)", "=(C{a}:C{b}*1)^3",
                                  "=LN(NORMDIST(C{a}:C{b}*1,10000,5000,TRUE))+LN(C{a}:C{b}*1)"};
  // The formula over rows a..b.
  auto over = [](std::string text, int a, int b) {
    for (const auto& [mark, row] : {std::pair{"{a}", a}, std::pair{"{b}", b}})
      for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark))
        text.replace(at, 3, std::to_string(row));
    return text;
  };
  for (const char* f : formulas) {
    SCOPED_TRACE(f);
    const Operand whole = ctx.evalArray(over(f, 1, kRows));
    const Operand first = ctx.evalArray(over(f, 1, kHalf)), second = ctx.evalArray(over(f, kHalf + 1, kRows));
    ASSERT_TRUE(whole.isArray() && first.isArray() && second.isArray());
    ASSERT_EQ(whole.array().rows(), kRows);
    int differ = 0;
    for (int r = 0; r < kRows; ++r) {
      const Array& part = r < kHalf ? first.array() : second.array();
      if (!(whole.array().at(r, 0) == part.at(r < kHalf ? r : r - kHalf, 0))) ++differ;
    }
    EXPECT_EQ(differ, 0);
  }
  EXPECT_EQ(ctx.evalArray("=SUM(LN(C1:C140000*1))"), Operand(Value(ErrorCode::Num)));
  EXPECT_EQ(ctx.evalArray("=LN(C1:C140000*1)").array().at(99999, 0), Value(ErrorCode::Num));
}

// Windows of a column worked out by OFFSET, as the special-cause tests of a control chart read
// them: N of a comparison of two windows and ISNUMBER of a window, taken on the numeric path,
// give what the general path gives the same arrays (reached here through IF, which that path
// takes), at the sheet's top edge, over blanks, texts, logicals and errors, and for a window
// that leaves the sheet (#REF!).
TEST_F(Evaluator, WindowsOfOffsetGiveWhatTheGeneralPathGives) {
  ctx.set("A1:A6", {5, 3, Value(), Value("t"), 7, Value::boolean(true)});
  ctx.set("A7:A12", {Value(ErrorCode::NA), 2, 9, 1, 4, 4});
  const struct {
    const char* fast;
    const char* general;
    Value expected;
  } cases[] = {
      {"=SUM(N(OFFSET(A3,-2,,2)>=OFFSET(A3,-1,,2)))", "=SUM(N(IF(1,OFFSET(A3,-2,,2)>=OFFSET(A3,-1,,2))))", 2},
      {"=SUM(N(OFFSET(A12,-3,,3)<=OFFSET(A12,-2,,3)))", "=SUM(N(IF(1,OFFSET(A12,-3,,3)<=OFFSET(A12,-2,,3))))", 2},
      {"=SUM(N((OFFSET(A12,-3,,3)>OFFSET(A12,-2,,3))))", "=SUM(N(IF(1,OFFSET(A12,-3,,3)>OFFSET(A12,-2,,3))))", 1},
      // A blank against a number, a text, a logical.
      {"=SUM(N(OFFSET(A4,-2,,2)>=OFFSET(A4,-1,,2)))", "=SUM(N(IF(1,OFFSET(A4,-2,,2)>=OFFSET(A4,-1,,2))))", 1},
      {"=SUM(N(OFFSET(A6,-3,,3)<OFFSET(A6,-2,,3)))", "=SUM(N(IF(1,OFFSET(A6,-3,,3)<OFFSET(A6,-2,,3))))", 2},
      {"=SUM(N(OFFSET(A9,-2,,2)>=OFFSET(A9,-1,,2)))", "=SUM(N(IF(1,OFFSET(A9,-2,,2)>=OFFSET(A9,-1,,2))))",
       Value(ErrorCode::NA)},
      {"=SUM(N(OFFSET(A2,-2,,2)>=OFFSET(A2,-1,,2)))", "=SUM(N(IF(1,OFFSET(A2,-2,,2)>=OFFSET(A2,-1,,2))))",
       Value(ErrorCode::Ref)},
      {"=SUM(N(OFFSET(A12,-3,,3)>=A10)*{1;2;4})", "=SUM(N(IF(1,OFFSET(A12,-3,,3)>=A10))*{1;2;4})", 7},
      {"=SUMPRODUCT(ISNUMBER(OFFSET(A5,-4,,5))*(OFFSET(A5,-4,,5)>=3))",
       "=SUMPRODUCT(ISNUMBER(IF(1,OFFSET(A5,-4,,5)))*(OFFSET(A5,-4,,5)>=3))", 3},
      {"=SUMPRODUCT(ISNUMBER(OFFSET(A8,-2,,3))*(OFFSET(A8,-2,,3)<=$A$5))",
       "=SUMPRODUCT(ISNUMBER(IF(1,OFFSET(A8,-2,,3)))*(OFFSET(A8,-2,,3)<=$A$5))", Value(ErrorCode::NA)},
      {"=SUMPRODUCT(ISNUMBER(OFFSET(A2,-2,,3))*1)", "=SUMPRODUCT(ISNUMBER(IF(1,OFFSET(A2,-2,,3)))*1)", 0},
      {"=SUMPRODUCT(ISNUMBER(OFFSET(A2,,,1))*1)", "=SUMPRODUCT(ISNUMBER(IF(1,OFFSET(A2,,,1)))*1)", 1},
      {"=SUMPRODUCT(ISNUMBER(OFFSET(A3,,,1))*1)", "=SUMPRODUCT(ISNUMBER(IF(1,OFFSET(A3,,,1)))*1)", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ctx.evalArray(c.fast), Operand(c.expected)) << c.fast;
    EXPECT_EQ(ctx.evalArray(c.general), Operand(c.expected)) << c.general;
  }
}

// A call written twice in one formula, as in IF(ISERROR(X),"",X), is computed once; calls that
// differ anywhere, and volatile calls, are computed each time.
TEST_F(Evaluator, CallsWrittenTwiceAreComputedOnce) {
  ctx.set("A1:A2", {1, 2});
  ctx.set("Sheet2!A1", Value(5));
  lazyCalls = 0;
  EXPECT_EQ(ctx.eval("=IF(ISERROR(TEST.COUNTCALL()),\"\",TEST.COUNTCALL()+TEST.COUNTCALL())"), Value(2));
  EXPECT_EQ(lazyCalls, 1);
  lazyCalls = 0;
  EXPECT_EQ(ctx.eval("=TEST.VCOUNT()*10+TEST.VCOUNT()"), Value(12));
  expectAll(ctx, {
      {"=TEST.S(A1)+TEST.S(A2)", 3},
      {"=TEST.S(A1)*10+TEST.S(Sheet2!A1)", 15},
      {"=TEST.S(1)+TEST.S(1.5)", 2.5},
      {"=TEST.N(TEST.S(A1))*10+TEST.N(TEST.S(A2))", 12},
      {"=TEST.S(\"a\")&TEST.S(\"b\")", "ab"},
      {"=TEST.SUMN({1,2})+TEST.SUMN({1,3})", 3002 + 4002},
  });
  // A large array of values is kept too when its call stands twice, and only then.
  for (int i = 1; i <= 70000; ++i) ctx.set("C" + std::to_string(i), Value(double(i)));
  lazyCalls = 0;
  // The even numbers 2 ... 70000: their sum 35000 * 35001, 35000 of them.
  EXPECT_EQ(ctx.evalArray("=TEST.SUMN(IF(ISERROR(TEST.PARITY(C1:C70000)),0,TEST.PARITY(C1:C70000)))"),
            Operand(Value(1225035000.0 * 1000 + 35000)));
  EXPECT_EQ(lazyCalls, 70000);
  lazyCalls = 0;
  EXPECT_EQ(ctx.evalArray("=TEST.SUMN(TEST.PARITY(C1:C70000),TEST.PARITY(C2:C70000))"),
            Operand(Value(2 * 1225035000.0 * 1000 + 70000)));
  EXPECT_EQ(lazyCalls, 70000 + 69999);
}

TEST_F(Evaluator, LazyArgumentsAreEvaluatedOnlyWhenUsed) {
  lazyCalls = 0;
  EXPECT_EQ(ctx.eval("=TEST.PICK(TRUE,2,TEST.COUNTCALL())"), Value(2));
  EXPECT_EQ(lazyCalls, 0);
  EXPECT_EQ(ctx.eval("=TEST.PICK(FALSE,2,TEST.COUNTCALL())"), Value(1));
  EXPECT_EQ(lazyCalls, 1);
  EXPECT_EQ(ctx.eval("=TEST.PICK(#N/A,2,3)"), Value(ErrorCode::NA));
  Array picked(1, 2);
  picked.values() = {Value(1), Value(4)};
  EXPECT_EQ(ctx.evalArray("=TEST.PICK({TRUE,FALSE},{1,2},{3,4})"), Operand(picked));
}

TEST_F(Evaluator, ReferenceOperators) {
  ctx.set("A1:C3", {1, 2, 3, 4, 5, 6, 7, 8, 9});
  expectAll(ctx, {
      {"=TEST.SUMN(A1:B2 B2:C3)", 5001},
      {"=TEST.SUMN((A1,C3))", 10002},
      {"=TEST.SUMN(A1:A2:C1)", 21006},
      {"=TEST.ROWS(A1:B1 A3:B3)", Value(ErrorCode::Null)},
      {"=TEST.SUMN(A1:A3 A:A)", 12003},
      {"=TEST.SUMN(Sheet2!A1:A2)", 0},
  });
}

// A 3-D reference names the same cells on every sheet from its first to its last in tab
// order, whichever is written first; the aggregate functions take them all.
TEST_F(Evaluator, ThreeDimensionalReferencesSpanTheSheetsBetween) {
  ctx.set("Sheet1!A1:B2", {1, 2, 3, 4});
  ctx.set("Sheet2!A1:B2", {Value(10), Value("x"), Value::boolean(true), Value(20)});
  ctx.set("'My Sheet'!A1", 100);
  ctx.set("'My Sheet'!B2", -5);
  // The values over the three sheets are 1 2 3 4 10 20 100 -5 and two that are no numbers;
  // R: x <- c(1,2,3,4,10,20,100,-5); sum(x) 135, prod(x) -2400000, mean(x) 16.875,
  // sd(x) 34.386199474290763.
  expectAll(ctx, {
      {"=SUM('Sheet1:My Sheet'!A1:B2)", 135},
      {"=COUNT('Sheet1:My Sheet'!A1:B2)", 8},
      {"=COUNTA('Sheet1:My Sheet'!A1:B2)", 10},
      {"=AVERAGE('Sheet1:My Sheet'!A1:B2)", 16.875},
      {"=MIN('Sheet1:My Sheet'!A1:B2)", -5},
      {"=MAX('Sheet1:My Sheet'!A1:B2)", 100},
      {"=PRODUCT('Sheet1:My Sheet'!A1:B2)", -2400000},
      {"=SUM(Sheet2:Sheet1!A1)", 11},
      {"=SUM(Sheet1:Sheet2!B2,1)", 25},
      {"=SUM(Sheet1:Sheet1!A1:B2)", 10},
  });
  EXPECT_NEAR(ctx.eval("=STDEV('Sheet1:My Sheet'!A1:B2)").asNumber(), 34.386199474290763, 1e-12);
  // One value from cells of several sheets: none to choose.
  EXPECT_EQ(ctx.eval("=Sheet1:Sheet2!A1+1"), kValue);
}

// A reference to a table's parts reads the cells they are in the table as it stands.
TEST_F(Evaluator, TablePartsReadTheirCells) {
  // Headers in row 2, data in rows 3 to 5, totals in row 6, over columns B to D.
  TableShape& tbl = ctx.tables.emplace_back();
  tbl.name = "Tbl";
  tbl.area = Area{FakeContext::kSheet1, 1, 1, 5, 3};
  tbl.totalsRows = 1;
  for (const char* column : {"key", "val", "Two Words"}) tbl.columns.emplace_back().name = column;
  ctx.set("B2:D2", {Value("key"), Value("val"), Value("Two Words")});
  ctx.set("B3:D5", {Value("a"), Value(3), Value(10), Value("b"), Value(4), Value(20), Value("c"), Value(5), Value(30)});
  ctx.set("B6:D6", {Value("Total"), Value(12), Value(60)});
  expectAll(ctx, {
      {"=SUM(Tbl[val])", 12},
      {"=SUM(tbl[VAL])", 12},
      {"=SUM(Tbl[#Data])", 72},
      {"=SUM(Tbl[])", 72},
      {"=SUM(Tbl)", 72},  // the name alone is the data, as in the table's host
      {"=ROWS(tbl)", 3},
      {"=VLOOKUP(\"b\",Tbl,3,FALSE)", 20},
      {"=SUM(Tbl[#All])", 144},
      {"=SUM(Tbl[#Totals])", 72},
      {"=COUNTA(Tbl[#Headers])", 3},
      {"=Tbl[[#Headers],[key]]", Value("key")},
      {"=SUM(Tbl[[val]:[Two Words]])", 72},
      {"=SUM(Tbl[[#Data],[#Totals],[val]])", 24},
      {"=SUM(Tbl[[#Headers],[#Data],[Two Words]])", 60},
      {"=Tbl[@val]", kValue},  // no row of the table's data here
  });
  expectAll(ctx, {
      {"=Tbl[[#This Row],[val]]*2", 8},
      {"=Tbl[@val]", 4},
      {"=Tbl[@[Two Words]]", 20},
  }, "Sheet1!F4");
  // The table grown by a row: the same formulas read it.
  ctx.tables.back().area.row2 = 6;
  ctx.set("B6:D7", {Value("d"), Value(6), Value(40), Value("Total"), Value(18), Value(100)});
  expectAll(ctx, {{"=SUM(Tbl[val])", 18}, {"=SUM(Tbl[#Totals])", 118}});
  // Text as written; parts the table lacks do not parse.
  const CellRef at = ctx.cell("Sheet1!Z100");
  EXPECT_EQ(renderFormula(*parseFormula("=SUM(Tbl[[#This Row],[val]])", ctx, at), ctx, at), "=SUM(Tbl[[#This Row],[val]])");
  EXPECT_EQ(renderFormula(*parseFormula("=ROWS(Tbl)", ctx, at), ctx, at), "=ROWS(Tbl)");
  for (const char* bad : {"=Tbl[nosuch]", "=Nosuch[val]", "=Tbl[#Nothing]", "=Tbl[val", "=Tbl[[a]:[b]:[c]]"})
    EXPECT_THROW(parseFormula(bad, ctx, at), FormulaError) << bad;
}

TEST_F(Evaluator, NamesEvaluateInTheCallersContext) {
  ctx.set("A1", 2);
  ctx.set("Sheet2!A1", 7);
  ctx.defineName("Rate", "=Sheet1!$A$1");
  ctx.defineName("Twice", "=Rate*2");
  ctx.defineName("Local", "=$A$1", FakeContext::kSheet2);  // Sheet2!$A$1
  ctx.defineName("Loop", "=Loop+1");
  ctx.defineName("Above", "=A1");  // relative to the cell using it (defined at Sheet1!A1)
  ctx.defineName("N", "=40");      // a name spelled like a function
  ctx.set("B5", 3);
  expectAll(ctx, {
      {"=Rate+1", 3},
      {"=Twice", 4},
      {"=Nosuch", Value(ErrorCode::Name)},
      {"=Sheet2!Local", 7},
      {"=Local", Value(ErrorCode::Name)},
      {"=Above", 3},
  }, "B5");
  // A name reading itself is a circle the context hears of (a cell shows 0); the use inside
  // reads 0, so Loop is 1 here.
  EXPECT_EQ(ctx.eval("=Loop*5+2", "B5"), Value(7));
  EXPECT_EQ(ctx.nameCircles, 1);
  EXPECT_EQ(ctx.circleLength, 2u);  // Loop, then Loop again
  EXPECT_EQ(ctx.eval("=Local", "Sheet2!C3"), Value(7));
  // RefersTo keeps its sheet: the text the host shows for "=$A$1" defined on Sheet2.
  CellRef sheet2{FakeContext::kSheet2, 0, 0};
  EXPECT_EQ(renderFormula(*parseNameFormula("=$A$1+Rate", ctx, sheet2), ctx, sheet2),
            "=Sheet2!$A$1+Rate");
  // N not followed by "(" is the name; N( is the function, when there is one.
  EXPECT_EQ(ctx.eval("=N+1"), Value(41));
  EXPECT_EQ(ctx.eval("=N+N(1)"), findFunction("N") ? Value(41) : Value(ErrorCode::Name));
}

TEST_F(Evaluator, UnknownFunctionsGiveNameError) {
  EXPECT_EQ(ctx.eval("=NoSuchFunction(1,2)"), Value(ErrorCode::Name));
  EXPECT_EQ(ctx.eval("=IFERROR2(1/0)&\"\""), Value(ErrorCode::Name));
}

TEST_F(Evaluator, ArgumentCountsAreCheckedWhenParsing) {
  EXPECT_THROW(ctx.eval("=TEST.N()"), FormulaError);
  EXPECT_THROW(ctx.eval("=TEST.N(1,2)"), FormulaError);
  EXPECT_THROW(ctx.eval("=TEST.PICK(1,2)"), FormulaError);
  EXPECT_NO_THROW(ctx.eval("=TEST.PICK(1,,)"));
}

TEST_F(Evaluator, CircularCellsEndInAnErrorValue) {
  ctx.setFormula("A1", "=B1+1");
  ctx.setFormula("B1", "=A1+1");
  EXPECT_TRUE(ctx.eval("=A1").isError());
}

TEST_F(Evaluator, PrecedentsAndVolatility) {
  CellRef c3{FakeContext::kSheet1, 2, 2};
  auto f = parseFormula("=A1+Sheet2!$B$2:C3+Rate+TEST.ROWS(1:1)+B:B", ctx, c3);
  Precedents p = formulaPrecedents(*f, CellRef{FakeContext::kSheet1, 3, 2});  // one row lower
  ASSERT_EQ(p.areas.size(), 4u);
  EXPECT_EQ(p.areas[0], (Area{FakeContext::kSheet1, 1, 0, 1, 0}));
  EXPECT_EQ(p.areas[1], (Area{FakeContext::kSheet2, 1, 1, 3, 2}));
  EXPECT_EQ(p.areas[2], (Area{FakeContext::kSheet1, 1, 0, 1, kMaxCols - 1}));
  EXPECT_EQ(p.areas[3], (Area{FakeContext::kSheet1, 0, 1, kMaxRows - 1, 1}));
  EXPECT_EQ(p.names, std::vector<std::string>{"Rate"});
  EXPECT_TRUE(isVolatile(*f));
  EXPECT_FALSE(isVolatile(*parseFormula("=A1+1", ctx, c3)));
}

}  // namespace formula_evaluator_test
}  // namespace platform::formula
