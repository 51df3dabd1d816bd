
#include <gtest/gtest.h>

#include "core/language.h"
#include "core/report_style.h"
#include "core/report_table.h"
#include "core_fixture.h"
#include "platform/formula/value.h"
#include "platform/sheet/constants.h"
#include "platform/sheet/worksheet.h"

namespace core_report_table_test {

using namespace Dorn_Func;
namespace sh = platform::sheet;

class ReportTable : public core_testing::CoreTest {
 protected:
  sh::Worksheet& sheet() { return book->worksheets().item(1); }
  Range at(const char* address) { return sheet().range(address); }
};

TEST_F(ReportTable, FillReplacesNamesAndKeepsConstantsAndLiterals) {
  sheet().setName("Bob's data");
  ReportNames names;
  names.Cell("Max", at("B19"));
  names.Data("Data", at("A2:A11"));
  names.Text("n", "5");
  struct Case {
    const char* tmpl;
    const char* formula;
    const char* series;
  } cases[] = {
      {"={Max}-1", "=$B$19-1", "='Bob''s data'!R19C2-1"},
      {"=Count({Data})", "=Count('Bob''s data'!$A$2:$A$11)", "=Count('Bob''s data'!R2C1:R11C1)"},
      {"={2,2}", "={2,2}", "={2,2}"},
      {"={0.5,{n},-1.5}", "={0.5,5,-1.5}", "={0.5,5,-1.5}"},
      {R"(=If({Max}>0,"{Max}","a""}"))", R"(=If($B$19>0,"{Max}","a""}"))", R"(=If('Bob''s data'!R19C2>0,"{Max}","a""}"))"},
      {R"(={"x{","}"})", R"(={"x{","}"})", R"(={"x{","}"})"},
      {"Student's t", "Student's t", "Student's t"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(names.Fill(c.tmpl), c.formula) << c.tmpl;
    EXPECT_EQ(names.Fill(c.tmpl, FillFor::Series), c.series) << c.tmpl;
  }
  // {~name}: the cells relative, as a formula copied down moves them; only cells of a formula.
  EXPECT_EQ(names.Fill("={~Max}+Sum({~Data})"), "=B19+Sum('Bob''s data'!A2:A11)");
  EXPECT_THROW(names.Fill("={~n}"), ReportError);
  EXPECT_THROW(names.Fill("={~Max}", FillFor::Series), ReportError);
}

// A formula's own names stand for texts for that formula only, over the report's names; a text
// the formula shows is a literal with its quotes doubled.
TEST_F(ReportTable, AFormulasOwnNamesStandForTextsOverTheReports) {
  ReportNames names;
  names.Cell("Max", at("B19"));
  names.Text("Y", "report");
  EXPECT_EQ(FillWith(names, "=If({Y}>{Max},{Label},{Y})", {{"Y", "C$3"}, {"Label", TextLiteral(R"(Say "no")")}}),
            R"(=If(C$3>$B$19,"Say ""no""",C$3))");
  EXPECT_EQ(names.Fill("={Y}"), "=report");  // the report's own names are left as they were
  EXPECT_EQ(TextLiteral(""), R"("")");
  EXPECT_THROW(FillWith(names, "={Z}", {{"Y", "1"}}), ReportError);
}

// Names given before the writer fills the rest: another name or a number, inside a literal
// never, inside an array constant as an item; a given name the template lacks, or a relative
// one given a text, is a programming error. Terms joined make a formula as long as a count.
TEST_F(ReportTable, GivenNamesLeaveTheOthersForTheWriter) {
  EXPECT_EQ(FillGiven(R"(={SY}+{x}^{j}&"{j}"&{~y})", {{"SY", "{SY3}"}, {"j", "2"}}), R"(={SY3}+{x}^2&"{j}"&{~y})");
  EXPECT_EQ(FillGiven("{{Items}}", {{"Items", "0,1;1,0"}}), "{0,1;1,0}");
  EXPECT_THROW(FillGiven("={x}", {{"j", "2"}}), ReportError);
  EXPECT_THROW(FillGiven("={~x}", {{"x", "B2"}}), ReportError);
  EXPECT_THROW(FillGiven("={x", {}), ReportError);
  const std::string terms = FilledTerms(R"(&If({B}>=0,"+","")&{B}&{Label})", 2, [](std::string_view term, std::int32_t i) {
    return FillGiven(term, {{"B", i == 1 ? "{B1}" : "{B2}"}, {"Label", TextLiteral(i == 1 ? "X1" : "X\"2")}});
  });
  EXPECT_EQ(terms, R"(&If({B1}>=0,"+","")&{B1}&"X1"&If({B2}>=0,"+","")&{B2}&"X""2")");
  EXPECT_EQ(FilledTerms("{j}", 3, [](std::string_view term, std::int32_t i) {
              return FillGiven(term, {{"j", std::to_string(i - 1)}});
            }, ","),
            "0,1,2");
  EXPECT_EQ(FilledTerms("{j}", 0, [](std::string_view, std::int32_t) { return std::string("x"); }, ","), "");
}

TEST_F(ReportTable, ABadTemplateIsAProgrammingErrorNeverAText) {
  ReportNames names;
  names.Text("n", "5");
  for (const char* bad : {"={Nobody}", "={n", "=If(1,\"a)", "={1,2", "={1,{2}}", "=1}", "={{n}"})
    EXPECT_THROW(names.Fill(bad), ReportError) << bad;
  // One name for two places is caught too; naming it again for the same cells is not.
  names.Cell("Max", at("B2"));
  names.Cell("Max", at("B2"));
  EXPECT_THROW(names.Cell("Max", at("B3")), ReportError);
  EXPECT_THROW(names.Text("Max", "1"), ReportError);
  EXPECT_THROW(names.Cells("n"), ReportError);
}

// A table of every kind, written twice: once in each language.
constexpr ReportCell kTable[] = {
    LabelCell(0, 0, {"统计", "Statistics"}, kBold),
    LabelCell(1, 0, {"最大值", "Max"}),
    FormulaCell(1, 1, "Max", "=Max({Data})"),
    // A forward reference: Range names a cell written after it.
    FormulaCell(2, 1, "Range", "={Max}-{Min}"),
    FormulaCell(3, 1, "Min", "=Min({Data})"),
    InputCell(4, 1, "Level", kPercent, {sh::xlValidateDecimal, sh::xlBetween, "0", "1"}),
    LabelCell(5, 0, {R"(="第"&{K}&"个")", R"(="No. "&{K})"}, kRight),
    InputCell(5, 1, "K", kPlain, {sh::xlValidateList, 0, "{Choices}"}),
    ArrayCell(6, 1, "Twice", "={Data}*2", kPlain, 3, 1),
    NumberCell(9, 1, 0.95),
    ValueCell(10, 1, "Computed", kCentre | kRedFont | kYellowFill),
    TextCell(11, 0, "=", kRight),
    FormulaCell(11, 1, "", "={Max}", kLeft | kWhiteFont),
    NameArea(1, 1, 3, 1, "Stats"),
    StyleArea(12, 0, 1, 3, kYellowFill | kItalic),
    GridFrame(1, 0, 3, 2),
    // A header row lined above and below, and a cell to type into, styled without a value.
    StyleArea(12, 0, 1, 2, kTopLine | kBottomLine),
    StyleArea(13, 1, 1, 1, kGreenFill),
};

TEST_F(ReportTable, WritesEveryKindInTheLanguageAsked) {
  at("A1:A3").setValue(platform::formula::Value(4.0));
  at("A2").setValue(platform::formula::Value(1.0));
  for (std::int32_t lang : {kLangEnglish, kLangChinese}) {
    SCOPED_TRACE(lang);
    ReportNames names;
    names.Data("Data", at("A1:A3"));
    names.Text("Choices", "1,2,3");
    Range anchor = at(lang == kLangEnglish ? "C1" : "F1");
    WriteCells(kTable, anchor, names, lang);
    names.Cells("K").setValue(platform::formula::Value(2.0));
    names.Cells("Computed").setValue(platform::formula::Value(7.0));
    EXPECT_EQ(anchor.text(), lang == kLangEnglish ? "Statistics" : "统计");
    EXPECT_EQ(anchor.font().bold(), true);
    EXPECT_EQ(anchor.offset(2, 1).value().asNumber(), 3.0);
    EXPECT_EQ(anchor.offset(5, 0).text(), lang == kLangEnglish ? "No. 2" : "第2个");
    EXPECT_EQ(anchor.offset(5, 0).horizontalAlignment(), sh::xlRight);
    EXPECT_EQ(anchor.offset(4, 1).interior().colorIndex(), InputCellColorIndex);
    EXPECT_EQ(anchor.offset(4, 1).numberFormat().value_or(""), "0.00%");
    EXPECT_EQ(anchor.offset(4, 1).validation().type(), sh::xlValidateDecimal);
    EXPECT_EQ(anchor.offset(5, 1).validation().formula1(), "1,2,3");
    EXPECT_TRUE(anchor.offset(7, 1).hasArray());
    EXPECT_EQ(anchor.offset(8, 1).value().asNumber(), 8.0);
    EXPECT_EQ(anchor.offset(9, 1).value().asNumber(), 0.95);
    EXPECT_EQ(anchor.offset(10, 1).font().color(), sh::rgb(255, 0, 0));
    EXPECT_EQ(anchor.offset(10, 1).interior().color(), sh::rgb(255, 255, 0));
    EXPECT_EQ(names.Cells("Stats").address(), anchor.offset(1, 1).resize(3, 1).address());
    EXPECT_EQ(anchor.offset(12, 2).interior().color(), sh::rgb(255, 255, 0));  // empty, yet filled
    EXPECT_EQ(anchor.offset(12, 0).font().italic(), true);
    EXPECT_TRUE(anchor.offset(12, 1).value().isEmpty());
    EXPECT_EQ(anchor.offset(3, 1).borders(sh::xlEdgeBottom).lineStyle(), sh::xlContinuous);
    EXPECT_EQ(anchor.offset(11, 0).value(), platform::formula::Value("="));  // a text, not a formula
    EXPECT_EQ(anchor.offset(11, 1).horizontalAlignment(), sh::xlLeft);
    EXPECT_EQ(anchor.offset(11, 1).font().color(), sh::rgb(255, 255, 255));
    for (std::int32_t edge : {sh::xlEdgeTop, sh::xlEdgeBottom})
      EXPECT_EQ(anchor.offset(12, 0).resize(1, 2).borders(edge).lineStyle(), sh::xlContinuous);
    EXPECT_EQ(anchor.offset(12, 0).borders(sh::xlEdgeLeft).lineStyle(), sh::xlLineStyleNone);
    EXPECT_TRUE(anchor.offset(12, 0).value().isEmpty());
    EXPECT_EQ(anchor.offset(13, 1).interior().color(), sh::rgb(0, 255, 0));
  }
}

// Rows that follow from a count: each copy names its own cells and the one above it.
TEST_F(ReportTable, RepeatedRowsNameTheirOwnCells) {
  static constexpr ReportCell kRow[] = {
      LabelCell(0, 0, "X{i}"),
      NumberCell(0, 1, 1),
      FormulaCell(0, 2, "Running", "={Above}+{Here}"),
      NameArea(0, 1, 1, 1, "Here"),
  };
  ReportNames names;
  Repeat repeat{.count = 3, .bind = [&](std::int32_t i, ReportNames& row) {
                  row.Cell("Above", at("C1").offset(i, 0));
                }};
  at("C1").setValue(platform::formula::Value(10.0));
  WriteRepeated(kRow, at("A2"), repeat, names, kLangEnglish);
  EXPECT_EQ(at("A4").text(), "X3");
  EXPECT_EQ(at("C3").formula(), "=$C$2+$B$3");
  EXPECT_EQ(at("C4").value().asNumber(), 13.0);
}

// A filled repeat puts a one-cell array formula into every cell, moved as a copy moves it.
TEST_F(ReportTable, AFilledRepeatGivesEachCellItsOwnArrayFormula) {
  static constexpr ReportCell kRow[] = {ArrayCell(0, 0, "", "=SUM(--({Data}={~Here}))")};
  ReportNames names;
  names.Cell("Data", at("A1:A4"));
  const char* values[] = {"a", "b", "a", "c"};
  for (int i = 0; i < 4; ++i) at("A1").offset(i, 0).setValue(platform::formula::Value(values[i]));
  Repeat down{.count = 3, .bind = [&](std::int32_t, ReportNames& row) { row.Cell("Here", at("A1")); },
                .filled = true};
  WriteRepeated(kRow, at("C1"), down, names, kLangEnglish);
  app.calculate();
  for (const char* cell : {"C1", "C2", "C3"}) EXPECT_EQ(at(cell).currentArray().address(false, false), cell);
  EXPECT_EQ(at("C3").formula(), "=SUM(--($A$1:$A$4=A3))");
  EXPECT_EQ(at("C1").value().asNumber(), 2.0);
  EXPECT_EQ(at("C2").value().asNumber(), 1.0);
}

}  // namespace core_report_table_test

namespace core_report_table_test {

TEST_F(ReportTable, AColumnToTheSheetEndEndsOnTheHostsLastRow) {
  EXPECT_EQ(ColumnToSheetEnd(at("E4:G9")).address(), "$E$4:$E$1048576");
  EXPECT_EQ(ColumnToSheetEnd(at("B1048576")).address(), "$B$1048576");
  EXPECT_EQ(ColumnToSheetEnd(at("E4"), 3).address(), "$E$4:$G$1048576");
}

// Subgroups in rows stay rows; subgroups in columns become rows. Values only: a formula's
// value is pasted, not the formula.
TEST_F(ReportTable, SubgroupsArePastedARowEach) {
  at("A1").setValue(platform::formula::Value(1.0));
  at("B1").setValue(platform::formula::Value(2.0));
  at("C1").setFormula("=A1+B1");
  at("A2").setValue(platform::formula::Value(4.0));
  at("B2").setValue(platform::formula::Value(5.0));
  at("C2").setValue(platform::formula::Value(6.0));
  PasteSubgroups(at("A1:C2"), at("E1"), true);
  PasteSubgroups(at("A1:C2"), at("E4:F6"), false);
  EXPECT_EQ(at("G1").value().asNumber(), 3);
  EXPECT_FALSE(at("G1").hasFormula());
  EXPECT_EQ(at("E2").value().asNumber(), 4);
  EXPECT_EQ(at("F4").value().asNumber(), 4);
  EXPECT_EQ(at("E6").value().asNumber(), 3);
  EXPECT_TRUE(at("G4").value().isEmpty());
}

}  // namespace core_report_table_test
