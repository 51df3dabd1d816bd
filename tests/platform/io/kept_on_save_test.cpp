// Nothing a person set in a file is lost by saving over it: what openpyxl and xlsxwriter
// files set (hidden sheets, turned and wrapped text, pattern fills, outline levels, coloured
// characters, the document's company, manager and own properties, what a sheet's protection
// allows) comes back after a save over the file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "io_fixture.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io {
namespace io_kept_on_save_test {

namespace fs = std::filesystem;

std::string fixture(const std::string& name) {
  const char* src = std::getenv("TAVO_SOURCE_DIR");
  return std::string(src ? src : ".") + "/tests/platform/io/other_writers/" + name;
}

// A colour as the files write it, "FF0000" for red; "auto" when automatic.
std::string hex(const sheet::Color& c) {
  if (c.isAutomatic()) return "auto";
  char buf[8];
  const auto v = static_cast<unsigned>(c.value);
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
  return buf;
}

// What make_workbooks.py set in the *_settings.xlsx files, as the workbook holds it, one
// line each.
std::string described(sheet::Workbook& book) {
  std::string s = "sheets:";
  for (const auto& ws : book.sheetList())
    s += " " + ws->name() + (ws->visible() == sheet::xlSheetVisible  ? "=visible"
                             : ws->visible() == sheet::xlSheetHidden ? "=hidden"
                                                                     : "=very hidden");
  const sheet::Worksheet& ws = book.worksheets().item("Data");
  s += "\ntext:";
  for (std::int32_t row = 0; row < 6; ++row) {
    const sheet::Alignment& a = ws.formats().at(row, 0).alignment;
    s += " A" + std::to_string(row + 1) + "(" + (a.wrapText ? "wrap " : "") + (a.shrinkToFit ? "shrink " : "") +
         "turned " + std::to_string(a.orientation) + " indent " + std::to_string(a.indentLevel) +
         (a.horizontal == sheet::xlLeft ? " left" : "") + ")";
  }
  s += "\nfills:";
  for (std::int32_t row = 0; row < 3; ++row) {
    const sheet::Interior& in = ws.formats().at(row, 1).interior;
    s += " B" + std::to_string(row + 1) + "(pattern " + std::to_string(in.pattern) + " on " + hex(in.color) +
         " in " + hex(in.patternColor) + ")";
  }
  s += "\noutline levels: rows 3-7";
  for (std::int32_t row = 2; row < 7; ++row) s += " " + std::to_string(ws.geometry().rowOutlineLevel(row));
  s += ", columns C-E";
  for (std::int32_t col = 2; col < 5; ++col) s += " " + std::to_string(ws.geometry().columnOutlineLevel(col));
  s += "\nprotected:";
  if (ws.protectContents()) {
    const sheet::SheetProtection& p = ws.settings().protection;
    const std::pair<const char*, bool> flags[] = {
        {"objects", p.objects},         {"scenarios", p.scenarios},
        {"formatCells", p.formatCells}, {"formatColumns", p.formatColumns},
        {"formatRows", p.formatRows},   {"insertColumns", p.insertColumns},
        {"insertRows", p.insertRows},   {"insertHyperlinks", p.insertHyperlinks},
        {"deleteColumns", p.deleteColumns}, {"deleteRows", p.deleteRows},
        {"selectLockedCells", p.selectLockedCells}, {"selectUnlockedCells", p.selectUnlockedCells},
        {"sort", p.sort},               {"autoFilter", p.autoFilter},
        {"pivotTables", p.pivotTables}};
    for (auto [name, refused] : flags)
      if (refused) s += std::string(" ") + name;
  }
  s += "\nruns of A8:";
  if (const auto* runs = ws.richText().find(7, 0))
    for (const sheet::TextRun& r : *runs)
      s += " " + std::to_string(r.start) + "+" + std::to_string(r.length) + (r.font.bold.value_or(false) ? " bold" : "") +
           (r.font.color ? " " + hex(sheet::Color::fromRgb(*r.font.color)) : "");
  const sheet::DocumentProperties& p = book.properties();
  s += "\nproperties: " + p.title + "; company " + p.company + "; manager " + p.manager;
  for (const sheet::CustomProperty& c : p.custom) s += "; " + c.name + " " + c.type + " " + c.value;
  return s;
}

TEST(KeptOnSave, WhatOtherProgramsSetComesBackAfterASaveOverTheFile) {
  struct Case {
    const char* file;
    std::string kept;
  };
  const std::string text =
      "text: A1(wrap turned -4128 indent 0) A2(turned 45 indent 0) A3(turned -30 indent 0) A4(turned -4166 indent 0) "
      "A5(turned -4128 indent 2 left) A6(shrink turned -4128 indent 0)\n"
      "fills: B1(pattern 9 on FFFF00 in FF0000) B2(pattern -4124 on auto in auto) B3(pattern 1 on 00B050 in auto)\n"
      "outline levels: rows 3-7 1 2 1 1 0, columns C-E 1 1 0\n";
  const Case cases[] = {
      // openpyxl 3.0 writes no company, manager or properties of the document's own, nor
      // characters of their own looks.
      {"openpyxl_settings.xlsx",
       "sheets: Data=visible Hidden=hidden Very hidden=very hidden\n" + text +
           "protected: formatColumns formatRows insertColumns insertHyperlinks deleteColumns deleteRows autoFilter "
           "pivotTables\n"
           "runs of A8:\n"
           "properties: Settings kept; company ; manager "},
      // xlsxwriter 3.0 hides no sheet more than hidden.
      {"xlsxwriter_settings.xlsx",
       "sheets: Data=visible Hidden=hidden\n" + text +
           "protected: objects scenarios formatColumns formatRows insertColumns insertHyperlinks deleteColumns "
           "deleteRows autoFilter pivotTables\n"
           "runs of A8: 6+3 C00000 14+9 bold 0070C0\n"
           "properties: Settings kept; company Dorn Precision; manager 王经理; Plant lpwstr Suzhou 苏州; Line i4 3; "
           "Limit r8 2.5; Checked bool true; Audited filetime 2024-03-01T08:30:00Z"},
  };
  io_test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = dir.file(c.file);
    fs::copy_file(fixture(c.file), path);
    sheet::Application app;
    sheet::Workbook& book = openWorkbook(app, path);
    EXPECT_EQ(described(book), c.kept);
    // Nothing is left to lose: the save over the file needs no question.
    EXPECT_EQ(lossOnSave(book, path), std::vector<std::string>());
    EXPECT_TRUE(saveXlsx(book, path).empty());
    sheet::Application again;
    EXPECT_EQ(described(openWorkbook(again, path)), c.kept);
  }
}

// The look a round trip keeps or names: the Normal style's font (Calibri 11 in an XlsxWriter
// file) stays font 0, which the unformatted cells show; margins the file gave, though they are
// the programs' defaults, are written again (a program reading none takes older ones); a
// gradient fill and cells set apart in the host's standard font, which the model holds as the
// Normal style, are named.
TEST(KeptOnSave, TheNormalFontAndMarginsComeBackAndWhatIsNotKeptIsNamed) {
  io_test::TempDir dir;
  const std::string source = dir.file("looks.xlsx");
  auto replace = [](std::string& xml, const std::string& from, const std::string& to) {
    const std::size_t at = xml.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    xml.replace(at, from.size(), to);
  };
  io_test::repackage(
      fixture("xlsxwriter.xlsx"), source, {},
      {{"xl/styles.xml",
        [&](std::string& xml) {
          // Font 1, fill 2 and xfs 2 to 4 added after the file's own.
          replace(xml, "</fonts>", "<font><sz val=\"10\"/><name val=\"Arial\"/></font></fonts>");
          replace(xml, "</fills>",
                  "<fill><gradientFill degree=\"90\"><stop position=\"0\"><color rgb=\"FFFF0000\"/></stop>"
                  "<stop position=\"1\"><color rgb=\"FF0000FF\"/></stop></gradientFill></fill></fills>");
          replace(xml, "</cellXfs>",
                  "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
                  "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
                  "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"2\" borderId=\"0\" xfId=\"0\" applyFill=\"1\"/></cellXfs>");
        }},
       {"xl/worksheets/sheet1.xml", [&](std::string& xml) {
          replace(xml, "<c r=\"A1\">", "<c r=\"A1\" s=\"3\">");
          replace(xml, "<c r=\"A2\">", "<c r=\"A2\" s=\"4\">");
        }}});
  sheet::Application app;
  sheet::Workbook& book = openWorkbook(app, source);
  const std::vector<std::string> told(book.notKept().begin(), book.notKept().end());
  EXPECT_NE(std::find(told.begin(), told.end(), "gradient fills of cells (the first in Numbers!A2), which are read without a fill"),
            told.end());
  EXPECT_NE(std::find(told.begin(), told.end(),
                      "cells in the font Arial 10 (the first in Numbers!A1), which a save gives the Normal style's Calibri 11"),
            told.end());
  saveXlsx(book, dir.file("saved.xlsx"));
  const std::string styles = io_test::readPart(dir.file("saved.xlsx"), "xl/styles.xml");
  EXPECT_NE(styles.find("<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/>"), std::string::npos) << styles;
  EXPECT_NE(io_test::readPart(dir.file("saved.xlsx"), "xl/worksheets/sheet1.xml")
                .find("<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"),
            std::string::npos);
  // A workbook of the host's own keeps its standard font and writes no margins it was not given.
  sheet::Workbook& own = app.workbooks().add();
  own.worksheets().item(1).range("A1").setValue(formula::Value(1.0));
  saveXlsx(own, dir.file("own.xlsx"));
  EXPECT_NE(io_test::readPart(dir.file("own.xlsx"), "xl/styles.xml").find("<fonts count=\"1\"><font><sz val=\"10\"/><name val=\"Arial\"/>"),
            std::string::npos);
  EXPECT_EQ(io_test::readPart(dir.file("own.xlsx"), "xl/worksheets/sheet1.xml").find("pageMargins"), std::string::npos);
}

}  // namespace io_kept_on_save_test
}  // namespace platform::io
