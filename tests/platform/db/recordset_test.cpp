#include "platform/db/recordset.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace platform::db;

namespace db_recordset_test {

// A small file shaped like the coefficient database: a key column, numbers,
// a Null and a text field.
class RecordsetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tavo_db_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    path_ = (dir_ / "Coef.dll").string();
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &h), SQLITE_OK);
    const char* sql =
        "CREATE TABLE tblDemo (N INTEGER, d2 REAL, c4 REAL, Note TEXT);"
        "INSERT INTO tblDemo VALUES (3, 1.693, 0.8862, 'three');"
        "INSERT INTO tblDemo VALUES (2, 1.128, 0.7979, NULL);"
        "INSERT INTO tblDemo VALUES (4, 2.059, NULL, '4.5');";
    ASSERT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(h);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  std::string path_;
};

TEST_F(RecordsetTest, BoundParameterSelectsOneRowAndFieldsIgnoreCase) {
  auto db = Database::openReadOnly(path_);
  auto rs = db.openRecordset("Select * From tblDemo Where N=?", {std::int64_t{3}});
  ASSERT_FALSE(rs.eof());
  EXPECT_DOUBLE_EQ(rs.field("D2").asDouble(), 1.693);
  EXPECT_DOUBLE_EQ(rs.field("d2").asDouble(), 1.693);
  EXPECT_DOUBLE_EQ(rs.field("C4").asDouble(), 0.8862);
  EXPECT_EQ(rs.field("note").asText(), "three");
  EXPECT_EQ(rs.fieldIndex("n"), 0);
  EXPECT_EQ(rs.fieldName(1), "d2");
  EXPECT_DOUBLE_EQ(rs.field(0).asDouble(), 3.0);
  rs.moveNext();
  EXPECT_TRUE(rs.eof());
  EXPECT_THROW(rs.field("d2"), NoCurrentRecordError);
  EXPECT_THROW(rs.moveNext(), NoCurrentRecordError);
}

TEST_F(RecordsetTest, NoRowIsEofAtOnce) {
  auto db = Database::openReadOnly(path_);
  auto rs = db.openRecordset("Select d2 As Coef From tblDemo Where N=?", {std::int64_t{99}});
  EXPECT_TRUE(rs.eof());
}

TEST_F(RecordsetTest, AParameterIsDataNeverSql) {
  auto db = Database::openReadOnly(path_);
  auto rs = db.openRecordset("Select * From tblDemo Where N=?", {std::string("3 OR 1=1")});
  EXPECT_TRUE(rs.eof());
  EXPECT_THROW(db.openRecordset("Select * From tblDemo Where N=?"), QueryError);
}

TEST_F(RecordsetTest, TableOpensInStoredOrderAndUnknownTableIsRefused) {
  auto db = Database::openReadOnly(path_);
  auto rs = db.openTable("tblDemo");
  std::vector<double> keys;
  for (; !rs.eof(); rs.moveNext()) keys.push_back(rs.field("N").asDouble());
  EXPECT_EQ(keys, (std::vector<double>{3, 2, 4}));
  EXPECT_THROW(db.openTable("tblDemo; DROP TABLE tblDemo"), QueryError);
  EXPECT_THROW(db.openTable("tblNone"), QueryError);
  EXPECT_TRUE(db.hasColumn("tblDemo", "C4"));
  EXPECT_FALSE(db.hasColumn("tblDemo", "C41"));
  EXPECT_FALSE(db.hasColumn("tblNone", "N"));
}

TEST_F(RecordsetTest, NullAndTextConversions) {
  auto db = Database::openReadOnly(path_);
  auto rs = db.openRecordset("Select * From tblDemo Where N=?", {std::int64_t{2}});
  EXPECT_TRUE(rs.field("Note").isNull());
  EXPECT_THROW(rs.field("Note").asDouble(), ConversionError);
  EXPECT_THROW(rs.field("Note").asText(), ConversionError);
  EXPECT_EQ(rs.field("d2").asText(), "1.128");
  auto rs4 = db.openRecordset("Select * From tblDemo Where N=?", {4.0});
  EXPECT_DOUBLE_EQ(rs4.field("Note").asDouble(), 4.5);
  auto rs3 = db.openRecordset("Select Note From tblDemo Where N=3");
  EXPECT_THROW(rs3.field("Note").asDouble(), ConversionError);
  EXPECT_THROW(rs3.field("Missing"), FieldError);
  EXPECT_THROW(rs3.field(5), FieldError);
}

TEST_F(RecordsetTest, OpenIsReadOnly) {
  auto db = Database::openReadOnly(path_);
  EXPECT_THROW(db.openRecordset("Delete From tblDemo"), QueryError);
  auto rs = db.openTable("tblDemo");
  int rows = 0;
  for (; !rs.eof(); rs.moveNext()) ++rows;
  EXPECT_EQ(rows, 3);
}

TEST_F(RecordsetTest, MissingOrForeignFileFailsToOpen) {
  EXPECT_THROW(Database::openReadOnly((dir_ / "absent.dll").string()), OpenError);
  EXPECT_FALSE(fs::exists(dir_ / "absent.dll"));
  const auto junk = (dir_ / "junk.dll").string();
  std::ofstream(junk) << "this is not a database file, just some text long enough to be read";
  EXPECT_THROW(Database::openReadOnly(junk), OpenError);
  try {
    Database::openReadOnly((dir_ / "absent.dll").string());
  } catch (const OpenError& e) {
    EXPECT_NE(std::string(e.what()).find("absent.dll"), std::string::npos);
  }
}

TEST_F(RecordsetTest, RecordsetOutlivesClosedDatabaseAndClosesCleanly) {
  auto db = Database::openReadOnly(path_);
  auto rs = db.openRecordset("Select N From tblDemo");
  db.close();
  EXPECT_FALSE(db.isOpen());
  EXPECT_DOUBLE_EQ(rs.field(0).asDouble(), 3.0);
  rs.close();
  EXPECT_TRUE(rs.eof());
  EXPECT_THROW(db.openTable("tblDemo"), Error);
}

}  // namespace db_recordset_test
