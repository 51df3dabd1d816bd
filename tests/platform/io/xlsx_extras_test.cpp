// Validation, comments and conditional formats as other programs may write them: parts with
// XML comments, CDATA sections and elements nested inside one of the same name read as the
// XML says, not as the text happens to look.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "io_fixture.h"
#include "platform/io/io_error.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io {
namespace io_xlsx_extras_test {

using formula::Value;

// Replaces the text from the first `from` to the end of the last `to` in `xml` by `by`.
void replaceSpan(std::string& xml, const std::string& from, const std::string& to, const std::string& by) {
  const std::size_t a = xml.find(from), b = xml.rfind(to);
  ASSERT_NE(a, std::string::npos) << from;
  ASSERT_NE(b, std::string::npos) << to;
  xml.replace(a, b + to.size() - a, by);
}

TEST(XlsxExtras, CommentsCdataAndNestedElementsReadAsTheXmlSays) {
  io_test::TempDir dir;
  sheet::Application app;
  {
    // Our own file with one of each, whose parts are then rewritten by hand.
    sheet::Workbook& book = app.workbooks().add();
    sheet::Worksheet& ws = book.worksheets().item(1);
    ws.range("A1:C3").setValue(Value(1.0));
    ws.validations().add({ws.range("B2").firstArea()}, sheet::xlValidateDecimal, std::nullopt, sheet::xlBetween,
                         "0", "1");
    ws.conditions().add({ws.range("C1:C3").firstArea()}, sheet::xlCellValue, sheet::xlGreater, "1").setFontBold(true);
    ws.comments().add(0, 0, "ours", "Tavo").visible = true;
    saveXlsx(book, dir.file("ours.xlsx"));
  }
  const std::string validation =
      "<dataValidations count=\"1\">"
      "<!-- <dataValidation type=\"whole\" sqref=\"D4\"><formula1>7</formula1></dataValidation> -->"
      "<dataValidation type=\"decimal\" allowBlank=\"1\" sqref=\"B2\"><formula1><![CDATA[0.5]]></formula1>"
      "<formula2>$A$1&lt;2</formula2><extLst><ext uri=\"{0}\"><dataValidation type=\"whole\" sqref=\"E5\">"
      "<formula1>9</formula1></dataValidation></ext></extLst></dataValidation></dataValidations>";
  const std::string conditions =
      "<conditionalFormatting sqref=\"C1:C3\">"
      "<!-- <cfRule type=\"cellIs\" dxfId=\"0\" priority=\"1\" operator=\"equal\"><formula>9</formula></cfRule> -->"
      "<cfRule type=\"cellIs\" dxfId=\"0\" priority=\"2\" operator=\"between\"><formula><![CDATA[1.5]]></formula>"
      "<formula>$A$1&lt;2</formula><extLst><ext uri=\"{1}\"><cfRule type=\"dataBar\" priority=\"3\">"
      "<formula>99</formula></cfRule></ext></extLst></cfRule></conditionalFormatting>";
  const std::string comments =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<!-- written by hand -->\n"
      "<comments xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
      "<authors><author>Tavo</author><!-- <author>Nobody</author> --><author><![CDATA[R&D]]></author></authors>"
      "<commentList><comment ref=\"A1\" authorId=\"1\"><text><r><rPr><b/></rPr><t xml:space=\"preserve\">Weight: </t></r>"
      "<r><t><![CDATA[1.5 < 2]]></t></r><rPh sb=\"0\" eb=\"1\"><t>phonetic</t></rPh></text></comment>"
      "</commentList></comments>";
  const std::string path = dir.file("theirs.xlsx");
  io_test::repackage(
      dir.file("ours.xlsx"), path, {{"xl/comments1.xml", comments}},
      {{"xl/worksheets/sheet1.xml",
        [&](std::string& xml) {
          replaceSpan(xml, "<conditionalFormatting", "</conditionalFormatting>", conditions);
          replaceSpan(xml, "<dataValidations", "</dataValidations>", validation);
        }},
       // A comment box's text with a line break left open, as HTML writes it, and a shape that
       // is only an XML comment.
       {"xl/drawings/vmlDrawing1.vml", [](std::string& xml) {
          replaceSpan(xml, "<div style=\"text-align:left\">", "</div>",
                      "<div style=\"text-align:left\"><font face=\"Tahoma\">Tavo:<br></font></div>");
          xml.insert(xml.rfind("</xml>"), "<!-- <v:shape><x:ClientData ObjectType=\"Button\"/></v:shape> -->");
        }}});

  sheet::Workbook& back = openWorkbook(app, path);
  sheet::Worksheet& ws = back.worksheets().item(1);
  ASSERT_EQ(ws.validations().entries().size(), 1u);
  const sheet::ValidationRule* rule = ws.validations().find(1, 1);
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->type, sheet::xlValidateDecimal);
  EXPECT_EQ(rule->formula1, "0.5");
  EXPECT_EQ(rule->formula2, "=$A$1<2");

  const auto& rules = ws.conditions().all();
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_EQ(rules[0]->op, sheet::xlBetween);
  EXPECT_EQ(rules[0]->formula1, "1.5");
  EXPECT_EQ(rules[0]->formula2, "=$A$1<2");
  EXPECT_TRUE(rules[0]->format.bold);

  const sheet::Comment* note = ws.comments().find(0, 0);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text, "Weight: 1.5 < 2");
  EXPECT_EQ(note->author, "R&D");
  EXPECT_TRUE(note->visible);
  // The data bar inside the rule's extension is a format the workbook does not keep; the
  // commented-out button is no control, and the drawing reads.
  EXPECT_EQ(back.notKept(),
            std::vector<std::string>{"a conditional format of a kind the program does not keep on the sheet \"Sheet1\""});
}

// A comments part that is not well-formed XML is refused by name: the comments are the
// user's text, and reading what happens to look like them could lose or garble it.
TEST(XlsxExtras, ACommentsPartThatIsNotWellFormedIsRefusedByName) {
  io_test::TempDir dir;
  sheet::Application app;
  {
    sheet::Workbook& book = app.workbooks().add();
    book.worksheets().item(1).comments().add(0, 0, "note", "Tavo");
    saveXlsx(book, dir.file("ours.xlsx"));
  }
  const std::string path = dir.file("broken.xlsx");
  io_test::repackage(dir.file("ours.xlsx"), path, {},
                     {{"xl/comments1.xml", [](std::string& xml) { xml.erase(xml.rfind("</comments>")); }}});
  try {
    openWorkbook(app, path);
    FAIL() << "opened";
  } catch (const IoError& e) {
    EXPECT_NE(std::string(e.what()).find("\"xl/comments1.xml\" is not well-formed XML"), std::string::npos) << e.what();
  }
}

}  // namespace io_xlsx_extras_test
}  // namespace platform::io
