#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <functional>

#include "analyses/msa/Dorn_MSA.h"
#include "msa_fixture.h"
#include "platform/db/recordset.h"

namespace msa_lookups_test {

using namespace Dorn_MSA;
using msa_testing::MSATest;

// The committed tables' rows the key rules must reach (tools/coefgen/tables).
constexpr double kD2m2 = 1.128379167, kD2m20 = 3.73495012;
constexpr double kD2Star_g20m20 = 3.738502586, kD2Star_g1m2 = 1.414213565;

class LookupTest : public MSATest {};

TEST_F(LookupTest, EachLookupKeepsItsKeyRule) {
  struct Case {
    const char* what;
    std::function<double()> lookup;
    double expected;
  };
  const Case cases[] = {
      {"d2 M=1 reads m=2", [] { return GetMSAd2(1); }, kD2m2},
      {"d2 M=25 reads m=20", [] { return GetMSAd2(25); }, kD2m20},
      {"d2* (21, 2) outside", [] { return GetMSAd2Star(21, 2); }, 0},
      {"d2* (0, 5) outside", [] { return GetMSAd2Star(0, 5); }, 0},
      {"d2* (5, 1) outside", [] { return GetMSAd2Star(5, 1); }, 0},
      {"d2* (20, 20)", [] { return GetMSAd2Star(20, 20); }, kD2Star_g20m20},
      {"d2* (1, 2)", [] { return GetMSAd2Star(1, 2); }, kD2Star_g1m2},
      {"df (0, 1) reads m=2, g=1", [] { return GetMSAdf(0, 1); }, 1},
      {"df (30, 30) reads m=20, g=20", [] { return GetMSAdf(30, 30); }, 263},
      {"df (4, 2)", [] { return GetMSAdf(4, 2); }, 3.7},
      {"A2 N=5", [] { return GetCtrChartCoef(5, "A2"); }, 0.5768193341},
      {"D3 N=2", [] { return GetCtrChartCoef(2, "D3"); }, 0},
      {"missing N=1", [] { return GetCtrChartCoef(1, "A2"); }, 0},
      {"missing N=501", [] { return GetCtrChartCoef(501, "D4"); }, 0},
      {"d2 for groups: d2* inside", [] { return GetMSAd2ForGroups(1, 2); }, kD2Star_g1m2},
      {"d2 for groups: d2 beyond", [] { return GetMSAd2ForGroups(25, 2); }, kD2m2},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.lookup(), c.expected, 1e-9) << c.what;
}

// The caller's field name is one of the table's columns or an error, never a piece of SQL.
TEST_F(LookupTest, AFieldNameOutsideTheTableIsRefused) {
  EXPECT_THROW(GetCtrChartCoef(5, "A2 As Coef From tblMSAdf --"), platform::db::QueryError);
  EXPECT_THROW(GetCtrChartCoef(5, "Nope"), platform::db::QueryError);
}

// A Null cell of the factor table reads 0; without the database every lookup fails, except
// d2* outside its keys, which never opens it.
TEST_F(LookupTest, NullAndAMissingDatabase) {
  // The database is kept open between lookups: closed here so that each file is opened anew.
  Dorn_Func::CloseCoefDatabase();
  std::filesystem::remove(folder / "Coef.dll");
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open((folder / "Coef.dll").c_str(), &h), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(h, "CREATE TABLE tblCtrChartCoef (N INTEGER, A2 REAL, D3 REAL);"
                            "INSERT INTO tblCtrChartCoef VALUES (7, 0.419, NULL);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(h);
  EXPECT_EQ(GetCtrChartCoef(7, "D3"), 0);
  EXPECT_EQ(GetCtrChartCoef(7, "A2"), 0.419);
  Dorn_Func::CloseCoefDatabase();
  std::filesystem::remove(folder / "Coef.dll");
  EXPECT_THROW(GetMSAd2(5), platform::db::OpenError);
  EXPECT_THROW(GetMSAdf(3, 5), platform::db::OpenError);
  EXPECT_THROW(GetMSAd2Star(3, 5), platform::db::OpenError);
  EXPECT_THROW(GetCtrChartCoef(5, "A2"), platform::db::OpenError);
  EXPECT_EQ(GetMSAd2Star(21, 2), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "Coef.dll"));
}

}  // namespace msa_lookups_test
