// Parts of a package found as the package standard names them, and files whose parts are
// missing or cannot be read refused by the part's name, never opened with a blank sheet.

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <string>

#include "io_fixture.h"
#include "platform/io/io_error.h"
#include "platform/io/package.h"
#include "platform/io/workbook_io.h"
#include "platform/sheet/application.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/worksheet.h"

namespace platform::io {
namespace io_package_test {

using detail::Package;

std::string fixture(const std::string& name) {
  const char* src = std::getenv("TAVO_SOURCE_DIR");
  return std::string(src ? src : ".") + "/tests/platform/io/other_writers/" + name;
}

TEST(Package, TargetsResolveAgainstTheirSourcePart) {
  struct Case {
    const char *source, *target, *part;
  };
  const Case cases[] = {
      {"", "xl/workbook.xml", "xl/workbook.xml"},
      {"", "/xl/workbook.xml", "xl/workbook.xml"},
      {"xl/workbook.xml", "worksheets/sheet1.xml", "xl/worksheets/sheet1.xml"},
      {"xl/workbook.xml", "/xl/worksheets/sheet1.xml", "xl/worksheets/sheet1.xml"},  // openpyxl
      {"xl/worksheets/sheet1.xml", "../drawings/drawing1.xml", "xl/drawings/drawing1.xml"},
      {"xl/workbook.xml", "./a/../b.xml#part", "xl/b.xml"},
      {"xl/workbook.xml", "../../../x.xml", "x.xml"},
  };
  for (const Case& c : cases) EXPECT_EQ(detail::resolvePartName(c.source, c.target), c.part) << c.target;
}

// The hand-written package names its parts in other cases and percent-encoded; each is found
// by every spelling the standard gives it.
TEST(Package, PartNamesMatchWithoutCaseAndPercentEncoding) {
  const std::string bytes = io_test::readFile(fixture("handmade.xlsx"));
  Package package(bytes, ".xlsx workbook");
  EXPECT_EQ(package.find("/XL/Workbook.xml"), "xl/workbook.xml");
  EXPECT_EQ(package.find("xl/worksheets/sheet%201.xml"), "xl/worksheets/sheet 1.xml");
  EXPECT_EQ(package.find("xl/worksheets/数据 one.xml"), "xl/worksheets/%E6%95%B0%E6%8D%AE%20one.xml");
  EXPECT_EQ(package.find("xl/worksheets/sheet2.xml"), std::nullopt);

  auto root = detail::findRelationship(detail::readRelationships(package, ""), "officeDocument");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->target, "XL/Workbook.xml");
  auto rels = detail::readRelationships(package, root->target);
  ASSERT_EQ(rels.size(), 4u);
  EXPECT_TRUE(rels[0].is("worksheet"));
  EXPECT_EQ(rels[2].target, "xl/SharedStrings.XML");
  EXPECT_TRUE(package.read(rels[2].target));
}

// A file whose part unpacks to other bytes than its checksum says is refused by that part's
// name.
TEST(Package, APartThatDoesNotMatchItsChecksumIsRefused) {
  io_test::TempDir dir;
  const std::string path = dir.file("stored.zip");
  const std::string data = "<sheet>some data</sheet>";
  int err = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  zip_source_t* src = zip_source_buffer(z, data.data(), data.size(), 0);
  zip_int64_t i = zip_file_add(z, "xl/part.xml", src, 0);
  zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
  zip_close(z);
  std::string bytes = io_test::readFile(path);
  bytes[bytes.find("some")] = 'S';
  Package package(bytes, ".xlsx workbook");
  try {
    package.read("xl/part.xml");
    ADD_FAILURE() << "read";
  } catch (const IoError& e) {
    EXPECT_NE(std::string(e.what()).find("\"xl/part.xml\""), std::string::npos) << e.what();
  }
}

// A sheet whose part is missing, and a sheet whose part holds a cell the reader cannot take,
// are refused with the part's name: never opened as an empty sheet that a save would keep.
TEST(Package, SheetsThatCannotBeReadWholeAreRefusedByName) {
  io_test::TempDir dir;
  const std::string source = dir.file("source.xlsx");
  io_test::writeFile(source, io_test::readFile(fixture("openpyxl.xlsx")));
  struct Case {
    std::string name, part;
    void (*edit)(std::string&);
    std::string message;
  };
  const Case cases[] = {
      {"missing.xlsx", "xl/_rels/workbook.xml.rels",
       [](std::string& xml) { xml.replace(xml.find("sheet1.xml"), 10, "sheet9.xml"); },
       "the sheet \"Numbers\" should be in the part \"xl/worksheets/sheet9.xml\", which the file does not hold"},
      {"unknown.xlsx", "xl/worksheets/sheet2.xml",
       [](std::string& xml) { xml.replace(xml.find("t=\"inlineStr\""), 13, "t=\"q\""); },
       "cell A1 of the part \"xl/worksheets/sheet2.xml\" has the type \"q\""},
      {"notanumber.xlsx", "xl/worksheets/sheet1.xml",
       [](std::string& xml) { xml.replace(xml.find("<v>") + 3, 0, "x"); },
       "cell A1 of the part \"xl/worksheets/sheet1.xml\" holds \"x"},
  };
  sheet::Application app;
  // A comment's part, for the case of a sheet naming comments the file lacks.
  sheet::Workbook& commented = app.workbooks().add();
  commented.worksheets().item(1).comments().add(0, 0, "注释", "Tavo");
  const std::string withComment = dir.file("comment.xlsx");
  saveXlsx(commented, withComment);
  app.workbooks().close(commented);
  io_test::writeFile(dir.file("nocomments.xlsx"),
                     io_test::editPart(withComment, "xl/worksheets/_rels/sheet1.xml.rels", [](std::string& xml) {
                       xml.replace(xml.find("comments1.xml"), 13, "comments7.xml");
                     }));
  try {
    openWorkbook(app, dir.file("nocomments.xlsx"));
    ADD_FAILURE() << "opened";
  } catch (const IoError& e) {
    EXPECT_NE(std::string(e.what()).find("\"xl/comments7.xml\", which the file does not hold"), std::string::npos)
        << e.what();
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.file(c.name);
    io_test::writeFile(path, io_test::editPart(source, c.part, c.edit));
    try {
      openWorkbook(app, path);
      ADD_FAILURE() << "opened";
    } catch (const IoError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(app.workbooks().count(), 0u);
  }
}

}  // namespace io_package_test
}  // namespace platform::io
