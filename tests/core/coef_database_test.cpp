/*
 * Exercises the coefficient database against a small SQLite file that the tests write into the
 * fixture's add-in folder. CoefDatabase finds the file there by name, and CheckedCoefColumn vets a
 * column name against the table's real columns before it can enter a query.
 */
#include "core/coef_database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "core_fixture.h"

namespace core_coef_database_test {

using namespace Dorn_Func;

class CoefDatabaseTest : public core_testing::CoreTest {
 protected:
  // Runs before the base destructor, so the database is closed before its folder is deleted.
  ~CoefDatabaseTest() override { CloseCoefDatabase(); }
  void makeDatabase() {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "Coef.dll").c_str(), &h), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h, "CREATE TABLE tblCoef (N INTEGER, A2 REAL); INSERT INTO tblCoef VALUES (2, 1.88);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(h);
  }
};

TEST_F(CoefDatabaseTest, OpensTheAddinFoldersFileAndRefusesWhenItIsMissing) {
  try {
    CoefDatabase();
    FAIL() << "a missing database opened";
  } catch (const platform::db::OpenError& e) {
    EXPECT_NE(std::string(e.what()).find("Coef.dll"), std::string::npos) << e.what();
  }
  // A plain sqlite3_open would create a missing file, so its absence is checked before
  // makeDatabase writes one.
  EXPECT_FALSE(std::filesystem::exists(folder / "Coef.dll")) << "opening created the file";
  makeDatabase();
  EXPECT_EQ(CoefDatabase().openRecordset("SELECT A2 FROM tblCoef WHERE N=?", {std::int64_t{2}}).field("A2").asDouble(),
            1.88);
}

TEST_F(CoefDatabaseTest, ACallersFieldNameIsTakenOnlyFromTheTablesColumns) {
  makeDatabase();
  // Case is ignored in the match, and the name comes back as the caller spelled it.
  EXPECT_EQ(CheckedCoefColumn("tblCoef", "a2"), "a2");
  for (const char* bad : {"A3", "A2 FROM tblCoef; --", "*", "", "N,A2"})
    EXPECT_THROW(CheckedCoefColumn("tblCoef", bad), platform::db::QueryError) << bad;
  EXPECT_THROW(CheckedCoefColumn("tblNone", "A2"), platform::db::QueryError);
}

}  // namespace core_coef_database_test
