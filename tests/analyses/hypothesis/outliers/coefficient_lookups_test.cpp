#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "analyses/hypothesis/outliers/Dorn_OutlyingCoef.h"
#include "core/coef_database.h"
#include "outlier_fixture.h"
#include "platform/db/recordset.h"

namespace outliers_coefficient_lookups_test {

using namespace Dorn_Outlying;
using outlier_testing::OutlierTest;

class OutlierLookups : public OutlierTest {};

int items(const std::string& text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), ',')); }

// The rows of the shipped tables in their field order, clamped to each table's sizes; Dixon's
// selector 1 reads the one-sided table, any other value the two-sided one.
TEST_F(OutlierLookups, RowsClampsAndSelectors) {
  EXPECT_EQ(GetGrubbsCoef(4), "1.425,1.4625,1.48125,1.4925,1.49625");
  EXPECT_EQ(GetNairCoef(20), "2.71866,2.93861,3.14155,3.39108,3.56876");
  EXPECT_EQ(GetDixonCoef(12, 1), "0.4899,0.54575,0.64332,0.67633");
  EXPECT_EQ(GetDixonCoef(12, 2), "0.59213,0.67633");
  EXPECT_EQ(GetOutlyingKurtCoef(30), "4.1131,5.2102");
  EXPECT_EQ(GetOutlyingSkewCoef(30), "0.66125,0.98784");
  for (std::int32_t small : {-1, 0, 1, 2}) {
    EXPECT_EQ(GetNairCoef(small), GetNairCoef(3));
    EXPECT_EQ(GetGrubbsCoef(small), GetGrubbsCoef(3));
    EXPECT_EQ(GetDixonCoef(small, 1), GetDixonCoef(3, 1));
    EXPECT_EQ(GetOutlyingKurtCoef(small), GetOutlyingKurtCoef(8));
    EXPECT_EQ(GetOutlyingSkewCoef(small), GetOutlyingSkewCoef(8));
  }
  EXPECT_EQ(GetNairCoef(101), GetNairCoef(100));
  EXPECT_EQ(GetGrubbsCoef(500), GetGrubbsCoef(100));
  EXPECT_EQ(GetDixonCoef(31, 2), GetDixonCoef(30, 2));
  EXPECT_EQ(GetOutlyingKurtCoef(101), GetOutlyingKurtCoef(100));
  for (std::int32_t kind : {0, -1, 2, 7}) EXPECT_EQ(GetDixonCoef(10, kind), GetDixonCoef(10, 2));
  EXPECT_EQ(items(GetNairCoef(50)), 5);
  EXPECT_EQ(items(GetDixonCoef(20, 1)), 4);
  EXPECT_EQ(items(GetDixonCoef(20, 2)), 2);
}

// A table without the row of its key fails the lookup.
TEST_F(OutlierLookups, AMissingRowFailsTheLookup) {
  std::filesystem::path dir = folder / "tables";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "manifest.csv") << "table,column,type\ntblDixon2,N,INTEGER\ntblDixon2,Alpha005,REAL\n"
                                         "tblDixon2,Alpha001,REAL\n";
  std::ofstream(dir / "tblDixon2.csv") << "N,Alpha005,Alpha001\n3,0.97,0.99\n";
  Dorn_Func::CloseCoefDatabase();
  coefdb::buildDatabase(dir.string(), (folder / "Coef.dll").string());
  EXPECT_EQ(GetDixonCoef(2, 2), "0.97,0.99");
  EXPECT_THROW(GetDixonCoef(4, 2), platform::db::NoCurrentRecordError);
  EXPECT_THROW(GetNairCoef(4), platform::db::QueryError);  // no such table
}

}  // namespace outliers_coefficient_lookups_test
