// Access database import. Most of the dialog's tests stand a script in for the reader
// program: it hands over a SQLite copy the test builds, as the reader would. What is tested on it: the listing, the fields, "Generate SQL"'s quoting, the
// values written, the statements refused (the file and the copy unchanged), the has-data
// question clearing only the block, a crashing or hanging reader, and no password kept. The
// real reader runs on Jet 4 files the test writes itself.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>

#include "analyses/data/frmDataOpenMDB.h"
#include "analyses/data/mdb_import.h"
#include "data_fixture.h"
#include "jet4_writer.h"
#include "platform/forms/controls.h"
#include "platform/os/system.h"
#include "support/run_command.h"

namespace data_open_mdb_test {

namespace fs = std::filesystem;
namespace fm = platform::forms;
using Dorn_DataProcess::frmDataOpenMDB;

std::string bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(OpenMdbSql, NamesAreQuotedByOneRule) {
  const std::pair<const char*, const char*> cases[] = {
      {"a", "[a]"}, {"Sales 2024", "[Sales 2024]"}, {"a]b'c", "\"a]b'c\""}, {"x\"]", "\"x\"\"]\""}, {"质量", "[质量]"}};
  for (auto [name, quoted] : cases) EXPECT_EQ(Dorn_DataProcess::QuoteName(name), quoted) << name;
  EXPECT_EQ(Dorn_DataProcess::SelectStatement({"a", "b"}, "T"), "Select [a],[b] From [T]");
  EXPECT_EQ(Dorn_DataProcess::SelectStatement({"x"}, "a]b'c"), "Select [x] From \"a]b'c\"");
  EXPECT_EQ(Dorn_DataProcess::SelectStatement({}, "T"), "");
}

class OpenMdbTest : public data_testing::DataTest {
 protected:
  OpenMdbTest() {
    database = folder / "sales.mdb";
    std::ofstream(database, std::ios::binary) << "a database file the stand-in reader never reads";
    copy = folder / "copy.sqlite";
    MakeCopy();
    standIn("cp '" + copy.string() + "' \"$2\" && printf 'T\\000t1\\000T\\000a]b'\"'\"'c\\000Q\\000Q1\\000'");
  }
  ~OpenMdbTest() override {
    Dorn_DataProcess::MdbReaderProgram().clear();
    Dorn_DataProcess::MdbTimeLimitSeconds() = 600;
  }

  // The copy the reader would make: a 17-digit double, a single's exact value, currency,
  // dates, Chinese text, a logical value and NULLs; a table a]b'c; a query made a view.
  void MakeCopy() {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(copy.c_str(), &db), SQLITE_OK);
    const char* sql =
        "CREATE TABLE t1 (\"a\" REAL, \"b\" TEXT, \"d\" DATETIME, \"ok\" BOOLEAN, \"n\" INTEGER);"
        "INSERT INTO t1 VALUES (0.30000000000000004, '质量管理', 45292.5, 1, NULL);"
        "INSERT INTO t1 VALUES (0.100000001490116119384765625, NULL, 2.0, 0, 7);"
        "INSERT INTO t1 VALUES (922337203685477.5807, '=cmd|x', NULL, NULL, -3);"
        "CREATE TABLE \"a]b'c\" (\"x\" REAL);"
        "INSERT INTO \"a]b'c\" VALUES (1.5);"
        "CREATE VIEW \"Q1\" AS SELECT a, n FROM t1 WHERE n IS NOT NULL;";
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }

  void standIn(const std::string& body) {
    reader = folder / ("reader" + std::to_string(++readers) + ".sh");
    std::ofstream(reader) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(reader, fs::perms::owner_all);
    Dorn_DataProcess::MdbReaderProgram() = reader;
  }

  std::unique_ptr<frmDataOpenMDB> connected() {
    auto form = open<frmDataOpenMDB>("A1");
    form->userSetValue("txtMdbPath", database.string());
    ui.addAnswer("OK");
    form->userClick("cmdConnect");
    return form;
  }

  static std::vector<std::string> items(fm::ListBox& list, bool selectedOnly = false) {
    std::vector<std::string> out;
    for (int k = 0; k < list.listCount(); ++k)
      if (!selectedOnly || list.selected(k)) out.push_back(list.list(k));
    return out;
  }

  fs::path database, copy, reader;
  int readers = 0;
};

TEST_F(OpenMdbTest, ConnectListsTablesAndQueriesAndTheFirstEntrysFieldsAllSelected) {
  auto form = connected();
  EXPECT_EQ(messages().back(), "Success for connection, please select a table or query!");
  auto& tables = form->get<fm::ListBox>("lstDataSet");
  EXPECT_EQ(items(tables), (std::vector<std::string>{"t1", "a]b'c", "Q1"}));
  EXPECT_EQ(tables.listIndex(), 0);
  auto& fields = form->get<fm::ListBox>("lstField");
  EXPECT_EQ(items(fields, true), (std::vector<std::string>{"a", "b", "d", "ok", "n"}));

  form->userClick("cmdSQL");
  EXPECT_EQ(Dorn_Func::BoxText(*form, "txtSQL"), "Select [a],[b],[d],[ok],[n] From [t1]");
  form->userSetValue("lstDataSet", "a]b'c");
  EXPECT_EQ(items(fields), (std::vector<std::string>{"x"}));
  form->userClick("cmdSQL");
  EXPECT_EQ(Dorn_Func::BoxText(*form, "txtSQL"), "Select [x] From \"a]b'c\"");
  fields.setSelected(0, false);
  form->userClick("cmdSQL");  // no field selected: the statement stays
  EXPECT_EQ(Dorn_Func::BoxText(*form, "txtSQL"), "Select [x] From \"a]b'c\"");
}

TEST_F(OpenMdbTest, OkWritesTheValuesExactlyWithTheHeaderFramedAndStaysOpen) {
  auto form = connected();
  form->userClick("cmdSQL");
  ui.addAnswer("Yes");
  form->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Fields=5, Records=3, are you sure to continue?");
  EXPECT_EQ(text("A1"), "a");
  EXPECT_EQ(text("E1"), "n");
  EXPECT_EQ(number("A2"), 0.30000000000000004);
  EXPECT_EQ(number("A3"), static_cast<double>(0.1f));
  EXPECT_EQ(number("A4"), 922337203685477.5807);
  EXPECT_EQ(text("B2"), "质量管理");
  EXPECT_EQ(text("B4"), "=cmd|x");  // a text stays a text
  EXPECT_FALSE(data->range("B4").hasFormula());
  EXPECT_EQ(number("C2"), 45292.5);
  EXPECT_NE(data->range("C2").text(), "45292.5");  // shown as a date
  EXPECT_TRUE(data->range("D2").value().isBoolean());
  EXPECT_TRUE(data->range("E2").value().isEmpty());
  EXPECT_EQ(number("E4"), -3);
  EXPECT_TRUE(data->range("A1").font().bold());
  EXPECT_TRUE(form->isVisible());

  // A second OK asks about the sheet that now holds data.
  ui.addAnswer("Yes");
  ui.addAnswer("No");
  form->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Current worksheet has data, are you sure to cover them?");
}

TEST_F(OpenMdbTest, YesClearsOnlyTheBlockAndANewSheetIsAskedNothing) {
  put("A1", {{"old", "old", "old"}});
  put("H20", {{"keep"}});
  auto form = connected();
  Dorn_Func::SetBoxText(*form, "txtSQL", "SELECT a, n FROM Q1");
  ui.addAnswer("Yes");
  ui.addAnswer("Yes");
  form->userClick("cmdOK");
  EXPECT_EQ(text("A1"), "a");
  EXPECT_EQ(text("B1"), "n");
  EXPECT_EQ(text("C1"), "old");  // beyond the block
  EXPECT_EQ(text("H20"), "keep");
  EXPECT_EQ(number("B3"), -3);

  form->userSetValue("chkOutputToNewSheet", "1");
  const std::size_t sheets = book->worksheets().count();
  const std::size_t asked = messages().size();
  ui.addAnswer("Yes");
  form->userClick("cmdOK");
  EXPECT_EQ(messages().size(), asked + 1);  // the count question alone
  EXPECT_EQ(book->worksheets().count(), sheets + 1);
  EXPECT_EQ(lastSheet().range("B3").value().asNumber(), -3);
}

// Each statement that is not one reading statement is refused with its message; nothing is
// written, and the database file and the copy are as they were.
TEST_F(OpenMdbTest, StatementsThatWriteAttachOrComeInPairsAreRefused) {
  auto form = connected();
  const std::string before = bytes(database);
  const std::string readOnly = "Only a statement that reads data (SELECT) can run; the database is never changed.";
  const std::string one = "Only one SQL statement can run at a time.";
  const std::pair<const char*, std::string> cases[] = {
      {"DELETE FROM t1", readOnly},
      {"UPDATE t1 SET a = 0", readOnly},
      {"INSERT INTO t1 (a) VALUES (1)", readOnly},
      {"DROP TABLE t1", readOnly},
      {"CREATE TABLE z AS SELECT * FROM t1", readOnly},
      {"ATTACH DATABASE 'other.db' AS o", readOnly},
      {"PRAGMA writable_schema = 1", readOnly},
      {"SELECT * FROM t1; DELETE FROM t1", one},
      {"SELECT 1; SELECT 2", one},
      {"SELECT * FROM pragma_table_info('t1')", readOnly},
  };
  for (const auto& [sql, message] : cases) {
    Dorn_Func::SetBoxText(*form, "txtSQL", sql);
    form->userClick("cmdOK");
    EXPECT_EQ(messages().back(), message) << sql;
  }
  EXPECT_TRUE(data->range("A1").value().isEmpty());
  // An Access-only statement gets SQLite's own message.
  Dorn_Func::SetBoxText(*form, "txtSQL", "SELECT Nz(a, 0) FROM t1");
  form->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "no such function: Nz");
  // A trailing semicolon and comment are one statement.
  Dorn_Func::SetBoxText(*form, "txtSQL", "SELECT COUNT(*) FROM t1; -- all");
  ui.addAnswer("Yes");
  form->userClick("cmdOK");
  EXPECT_EQ(number("A2"), 3);
  EXPECT_EQ(bytes(database), before);
}

TEST_F(OpenMdbTest, ACrashingHangingOrRefusingReaderGivesAMessage) {
  Dorn_DataProcess::MdbTimeLimitSeconds() = 1;
  const std::pair<std::string, std::string> cases[] = {
      {"kill -SEGV $$", "This Access database cannot be read: The file is damaged."},
      {"sleep 30", "This Access database cannot be read: Reading took too long and was stopped."},
      {"printf 'E\\000not-access\\000\\000'; exit 1",
       "This Access database cannot be read: It is not an Access database."},
      {"cp '" + copy.string() + "' \"$2\"",
       "This database holds no table or query that can be read. An .accdb file encrypted with a password "
       "(Access 2007 on) cannot be read here."},
  };
  for (const auto& [body, message] : cases) {
    standIn(body);
    auto form = connected();
    EXPECT_EQ(messages().back(), message) << body;
    EXPECT_EQ(form->get<fm::ListBox>("lstDataSet").listCount(), 0);
  }
}

// An empty path box does nothing; a path that names no file (a hidden file counts as none)
// is told, and the list stays empty.
TEST_F(OpenMdbTest, AnEmptyPathDoesNothingAMissingOrHiddenFileIsTold) {
  const fs::path hidden = folder / ".hidden.mdb";
  std::ofstream(hidden) << "x";
  for (const std::string& path : {std::string(), (folder / "missing.mdb").string(), hidden.string()}) {
    const std::size_t before = messages().size();
    auto form = open<frmDataOpenMDB>("A1");
    form->userSetValue("txtMdbPath", path);
    form->userClick("cmdConnect");
    if (path.empty()) {
      EXPECT_EQ(messages().size(), before);
    } else {
      ASSERT_EQ(messages().size(), before + 1) << path;
      EXPECT_EQ(messages().back(), "The database file " + path + " does not exist!");
    }
    EXPECT_EQ(form->get<fm::ListBox>("lstDataSet").listCount(), 0);
  }
  const std::size_t before = messages().size();
  auto form = open<frmDataOpenMDB>("A1");
  form->userSetValue("txtMdbPath", std::string(5000, 'x'));  // past the system's name length
  form->userClick("cmdConnect");
  ASSERT_EQ(messages().size(), before + 1);
  EXPECT_TRUE(messages().back().starts_with("The database path is not valid")) << messages().back();
}

// Earlier versions kept the two passwords in Config.ini; they are neither shown nor kept (in
// the user's copy, which the save starts from the add-in folder's).
TEST_F(OpenMdbTest, NoPasswordIsReadShownOrKept) {
  const fs::path config = folder / "Config.ini";
  std::ofstream(config) << "[MDBSetting]\r\nMDBPath=" << database.string()
                        << "\r\nMDBPW=secret1\r\nMDWPath=C:\\sys.mdw\r\nUser=admin\r\nPW=secret2\r\n";
  auto form = open<frmDataOpenMDB>("A1");
  EXPECT_EQ(Dorn_Func::BoxText(*form, "txtMdbPath"), database.string());
  EXPECT_EQ(Dorn_Func::BoxText(*form, "txtUser"), "admin");
  for (const char* box : {"txtFilePasswrod", "txtPassword", "txtMdwPath", "txtUser"}) {
    EXPECT_FALSE(form->control(box).enabled()) << box;
    EXPECT_FALSE(form->control(box).toolTipText().empty()) << box;
  }
  EXPECT_EQ(Dorn_Func::BoxText(*form, "txtFilePasswrod"), "");
  EXPECT_EQ(Dorn_Func::BoxText(*form, "txtPassword"), "");
  form->userClick("cmdSaveSetting");
  const std::string saved = bytes(folder / "user" / "Config.ini");
  EXPECT_EQ(saved.find("secret"), std::string::npos);
  EXPECT_EQ(saved.find("PW="), std::string::npos);
  EXPECT_NE(saved.find("MDBPath="), std::string::npos);
}

TEST_F(OpenMdbTest, TheFileChooserFillsThePathAndCancelLeavesIt) {
  auto form = open<frmDataOpenMDB>("A1");
  form->userSetValue("txtMdbPath", "before.mdb");
  ui.addAnswer("Cancel");
  form->userClick("cmdMdbPath");
  EXPECT_EQ(Dorn_Func::BoxText(*form, "txtMdbPath"), "before.mdb");
  ui.addAnswer("/data/Sales.ACCDB");
  form->userClick("cmdMdbPath");
  EXPECT_EQ(Dorn_Func::BoxText(*form, "txtMdbPath"), "/data/Sales.ACCDB");
}

#ifdef TAVO_MDBREAD
// The reader itself, on Jet 4 files the test writes (jet4_writer.h), read back by mdb-export
// too: every value arrives bit for bit, the OLE column is left out, and the file is unchanged.
class RealReaderTest : public OpenMdbTest {
 protected:
  RealReaderTest() {
    Dorn_DataProcess::MdbReaderProgram() = TAVO_MDBREAD;
    using namespace jet4;
    const Table values{"T1",
                       {{"id", Long}, {"d", Double}, {"s", Single}, {"m", Money}, {"dt", DateTime}, {"ok", Bool},
                        {"b", Byte}, {"i", Int}, {"txt", Text}, {"pic", Ole}},
                       {{Stored<std::int32_t>(1), Stored(0.1 + 0.2), Stored(0.1f), Stored(INT64_MAX), Stored(45292.75),
                         Flag(true), Stored<std::uint8_t>(255), Stored<std::int16_t>(-32768), Utf8("质量管理"),
                         Utf8("\x01\x02")},
                        {Stored<std::int32_t>(2), Stored(1.0 / 3), Stored(3.4028235e38f), Stored<std::int64_t>(-123456),
                         Stored(-1.25), Flag(false), Stored<std::uint8_t>(0), Stored<std::int16_t>(7),
                         Utf8("a]b'c \"q\""), {}},
                        {Stored<std::int32_t>(3), {}, {}, {}, {}, Flag(false), {}, {}, {}, {}}}};
    const Table odd{"a]b'c", {{"x", Double}}, {{Stored(5e-324)}, {Stored(1.7976931348623157e308)}}};
    WriteDatabase(database, {values, odd});
  }
};

TEST_F(RealReaderTest, ValuesArriveBitForBitAndTheFileIsOnlyRead) {
  const std::string before = bytes(database);
  const platform::os::RunOutcome exported = platform::os::runProgram({"mdb-export", database.string(), "T1"});
  ASSERT_TRUE(exported.succeeded());  // the fixture is a file mdbtools reads
  EXPECT_NE(exported.output.find("质量管理"), std::string::npos);

  auto form = connected();
  EXPECT_EQ(messages().back(), "Success for connection, please select a table or query!");
  EXPECT_EQ(items(form->get<fm::ListBox>("lstDataSet")), (std::vector<std::string>{"T1", "a]b'c"}));
  EXPECT_EQ(items(form->get<fm::ListBox>("lstField"), true),
            (std::vector<std::string>{"id", "d", "s", "m", "dt", "ok", "b", "i", "txt"}));
  form->userClick("cmdSQL");
  ui.addAnswer("Yes");
  form->userClick("cmdOK");
  EXPECT_EQ(messages().back(), "Fields=9, Records=3, are you sure to continue?");
  const std::pair<const char*, double> numbers[] = {
      {"A2", 1}, {"B2", 0.1 + 0.2}, {"C2", static_cast<double>(0.1f)}, {"D2", 922337203685477.5807},
      {"E2", 45292.75}, {"G2", 255}, {"H2", -32768},
      {"B3", 1.0 / 3}, {"C3", static_cast<double>(3.4028235e38f)}, {"D3", -12.3456},
      {"E3", -0.75},  // 1899-12-29 06:00, stored by Access as -1.25
      {"G3", 0}, {"H3", 7}};
  for (auto [cell, value] : numbers) EXPECT_EQ(number(cell), value) << cell;
  EXPECT_EQ(data->range("F2").value(), platform::formula::Value::boolean(true));
  EXPECT_EQ(data->range("F3").value(), platform::formula::Value::boolean(false));
  EXPECT_EQ(text("I2"), "质量管理");
  EXPECT_EQ(text("I3"), "a]b'c \"q\"");
  for (const char* cell : {"B4", "C4", "D4", "E4", "I4"}) EXPECT_TRUE(data->range(cell).value().isEmpty()) << cell;

  form->userSetValue("lstDataSet", "a]b'c");
  form->userClick("cmdSQL");
  EXPECT_EQ(Dorn_Func::BoxText(*form, "txtSQL"), "Select [x] From \"a]b'c\"");
  form->userSetValue("chkOutputToNewSheet", "1");
  ui.addAnswer("Yes");
  form->userClick("cmdOK");
  EXPECT_EQ(lastSheet().range("A2").value().asNumber(), 5e-324);
  EXPECT_EQ(lastSheet().range("A3").value().asNumber(), 1.7976931348623157e308);
  EXPECT_EQ(bytes(database), before);
}

// Saved queries reach the reader as name and SQL (from mdb-queries); only one reading statement
// becomes a view, anything else is listed with SQLite's message and leaves the copy whole.
TEST_F(RealReaderTest, OnlyReadingQueriesBecomeViews) {
  const fs::path out = folder / "direct.sqlite";
  const platform::os::RunOutcome run = platform::os::runProgram(
      {TAVO_MDBREAD, database.string(), out.string(), "Sums", "SELECT SUM(d) AS total FROM T1", "Gone",
       "DELETE FROM T1", "Two", "SELECT 1; DROP TABLE T1", "Nz", "SELECT Nz(d, 0) FROM T1"});
  ASSERT_TRUE(run.succeeded());
  std::string listed = run.output;
  std::replace(listed.begin(), listed.end(), '\0', '|');
  EXPECT_EQ(listed,
            "T|T1|T|a]b'c|Q|Sums|q|Gone|not a single SELECT statement|q|Two|not a single SELECT statement|"
            "q|Nz|no such function: Nz|");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(out.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT (SELECT COUNT(*) FROM T1), (SELECT total FROM Sums)", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 3);
  EXPECT_EQ(sqlite3_column_double(st, 1), 0.1 + 0.2 + 1.0 / 3);
  sqlite3_finalize(st);
  sqlite3_close(db);
}

// A damaged file is refused by name, never read in part without a word: a table whose records
// are not all sound (libmdb passes over a record whose offset leaves its page), the list of
// tables of an .mdb (not called an encrypted .accdb), and bytes of a data page changed at
// random, which either read every record or are refused. The runner ends there, whatever steps
// follow.
TEST_F(RealReaderTest, DamagedFilesAreRefusedByNameOrReadWhole) {
  using namespace jet4;
  // Pages: 0 header, 1 unused, 2 and 3 the list of tables, 4 usage maps, 5 M's definition,
  // 6 its 50 records.
  Table m{"M", {{"id", Long}, {"x", Double}, {"name", Text}}, {}};
  for (int r = 0; r < 50; ++r)
    m.rows.push_back({Stored<std::int32_t>(r), Stored(r / 7.0), Utf8("row " + std::to_string(r))});
  WriteDatabase(database, {m});
  const std::string whole = bytes(database);
  constexpr std::size_t kPage = 4096;
  auto write = [&](const std::string& content) { std::ofstream(database, std::ios::binary | std::ios::trunc) << content; };
  auto told = [&](const std::string& part) {
    const std::vector<std::string> said = messages();
    return std::any_of(said.begin(), said.end(), [&](const std::string& m) { return m.find(part) != std::string::npos; });
  };

  // The offset of M's fourth record past the page's end.
  std::string damaged = whole;
  damaged[6 * kPage + 14 + 2 * 3] = '\xff';
  damaged[6 * kPage + 14 + 2 * 3 + 1] = '\x1f';
  write(damaged);
  const std::string table = "The table \"M\" is damaged: its definition holds 50 records, of which 48 can be read whole.";
  {
    auto form = connected();
    EXPECT_TRUE(told(table)) << messages().front();
    // A statement typed over it is refused by the same words.
    Dorn_Func::SetBoxText(*form, "txtSQL", "SELECT * FROM M");
    form->userClick("cmdOK");
    EXPECT_EQ(messages().back(), table);
  }

  // The record of M in the list of tables.
  damaged = whole;
  damaged[3 * kPage + 14 + 2] = '\xff';
  damaged[3 * kPage + 14 + 3] = '\x1f';
  write(damaged);
  connected();
  EXPECT_EQ(messages().back(),
            "This Access database cannot be read: The file is damaged: only 1 of the 2 records of its list of tables "
            "can be read.");

  // A few bytes of M's page changed at random, in its table of record offsets or its records:
  // a record's value may change unseen, but no record is lost or made up without a word.
  const std::size_t offsets = 6 * kPage + 14, records = 6 * kPage + static_cast<unsigned char>(whole[offsets + 98]) +
                                                          256 * static_cast<unsigned char>(whole[offsets + 99]);
  int refused = 0, read = 0;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    damaged = whole;
    std::mt19937 random(seed);
    for (unsigned k = 0; k <= seed % 3; ++k) {
      const std::size_t at = random() % 4 == 0 ? offsets + random() % 100 : records + random() % (7 * kPage - records);
      damaged[at] = static_cast<char>(random());
    }
    write(damaged);
    const std::size_t before = messages().size();
    auto form = connected();
    const std::vector<std::string> all = messages();
    if (std::any_of(all.begin() + static_cast<std::ptrdiff_t>(before), all.end(),
                    [](const std::string& m) { return m.find("damaged") != std::string::npos; })) {
      ++refused;
      continue;
    }
    form->userClick("cmdSQL");
    ui.addAnswer("No");
    form->userClick("cmdOK");
    EXPECT_EQ(messages().back(), "Fields=3, Records=50, are you sure to continue?") << "seed " << seed;
    ++read;
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(read, 0);

  // Through the runner: the Connect step refused, Cancel not clicked, nothing saved.
  damaged = whole;
  damaged[6 * kPage + 14 + 2 * 3] = '\xff';
  damaged[6 * kPage + 14 + 2 * 3 + 1] = '\x1f';
  write(damaged);
  std::ofstream(folder / "data.csv") << "x\n1\n";
  std::string printed;
  EXPECT_EQ(test_support::RunCommand(
                test_support::RunnerArgs(folder / "data.csv", "data!A1", "ShowfrmDataOpenMDB",
                                         {"txtMdbPath=" + database.string(), "@cmdConnect", "@cmdSQL", "@cmdOK",
                                          "@cmdCancel"},
                                         folder / "out.xlsx", 1033, {"OK", "Yes"}),
                test_support::MakeAddinFolder(folder / "run"), printed),
            1)
      << printed;
  EXPECT_NE(printed.find("form frmDataOpenMDB refused the step \"click cmdConnect\": \"The table \"M\" is damaged"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("nothing was saved"), std::string::npos) << printed;
  EXPECT_FALSE(fs::exists(folder / "out.xlsx"));
}

// A file of other bytes, and the header of a file whose pages are encrypted (an .accdb with a
// password), are refused in words; neither file is changed.
TEST_F(RealReaderTest, FilesItCannotReadAreRefusedInWords) {
  std::string noise;
  for (int k = 0; k < 8192; ++k) noise += static_cast<char>((k * 7919 + 13) % 251);
  std::string encrypted = bytes(database);
  encrypted[0x14] = 2;  // Access 2007
  const unsigned char key[4] = {0x78, 0x56, 0x34, 0x12};
  for (int k = 0; k < 4; ++k) encrypted[0x3e + k] = static_cast<char>(encrypted[0x3e + k] ^ key[k]);
  const std::pair<std::string, std::string> cases[] = {
      {noise, "This Access database cannot be read: It is not an Access database."},
      {encrypted,
       "This Access database cannot be read: Its list of tables cannot be read: the file is damaged, or it is an "
       ".accdb file encrypted with a password (Access 2007 on), which cannot be read here."}};
  for (const auto& [content, message] : cases) {
    std::ofstream(database, std::ios::binary | std::ios::trunc) << content;
    auto form = connected();
    EXPECT_EQ(messages().back(), message);
    EXPECT_EQ(bytes(database), content);
  }
}
#endif

}  // namespace data_open_mdb_test
