// The four lookups: the table rows in the engines' field order, the clamps of their keys, the
// median's k above 30 without the database, and a missing row as an error.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "analyses/hypothesis/nonparametric/Dorn_HypoEstiNpCoef.h"
#include "core/coef_database.h"
#include "core/stat_helpers.h"
#include "np_fixture.h"
#include "platform/db/recordset.h"

namespace nonparametric_coefficient_lookups_test {

using namespace Dorn_HypoEsti;
using np_testing::NpTest;

class NpLookups : public NpTest {};

// Rows of the shipped tables, checked against the exact distributions they come from: the sign
// test at 10 pairs rejects at 0.05 for a count of at most 1 (2·P(B <= 1) = 0.0215 for B ~
// Bin(10, 1/2)), Mann-Whitney at 8 and 10 has the two-sided 5% and 10% points 17 and 20 (stored
// one above), the runs of 10 and 10 are rejected at or below 6 and at or above 16 at both
// levels (the exact distribution: P(R <= 6) = 0.0185, P(R <= 7) = 0.0513), and the
// median's interval of 20 values takes k = 6 two-sided at 95%.
TEST_F(NpLookups, RowsAndClamps) {
  EXPECT_EQ(GetSignCoef(10), "0,1,1,2");
  EXPECT_EQ(GetMannWhitneyCoef(8, 10), "18,21");
  EXPECT_EQ(GetRunsCoef(10, 10, 0), "6,6");
  EXPECT_EQ(GetRunsCoef(10, 10, 1), "16,16");
  EXPECT_EQ(Dorn_Func::GetSplitItem(",", GetMedianKCoef(20, false), 0), "6");
  EXPECT_EQ(GetSignCoef(2), GetSignCoef(3));
  EXPECT_EQ(GetSignCoef(95), GetSignCoef(90));
  EXPECT_EQ(GetMannWhitneyCoef(25, 8), GetMannWhitneyCoef(20, 8));
  EXPECT_EQ(GetRunsCoef(1, 25, 1), GetRunsCoef(2, 20, 1));
  EXPECT_NE(GetMedianKCoef(30, true), "");
}

// The median's k above 30 is not looked up, so it needs no database; a row missing within the
// clamped keys (Mann-Whitney has no lower clamp) is an error, not a default.
TEST_F(NpLookups, AboveThirtyWithoutTheDatabaseAndAMissingRow) {
  EXPECT_THROW(GetMannWhitneyCoef(0, 5), platform::db::NoCurrentRecordError);
  Dorn_Func::CloseCoefDatabase();
  std::filesystem::remove(folder / "Coef.dll");
  EXPECT_EQ(GetMedianKCoef(31, false), "");
  EXPECT_THROW(GetSignCoef(10), platform::db::OpenError);
}

// A missing row reaches the engine's trap: its description titled "Error!", the dialog left
// open, calculation automatic again.
TEST_F(NpLookups, AMissingRowEndsTheRunWithTheErrorsDescription) {
  column("A1", "a", {1, 2, 3, 4, 5});
  column("B1", "b", {6, 7, 8, 9, 10});
  Dorn_Func::CloseCoefDatabase();
  std::filesystem::path dir = folder / "tables";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "manifest.csv") << "table,column,type\ntblMannWhitney,N1,INTEGER\ntblMannWhitney,N2,INTEGER\n"
                                         "tblMannWhitney,Alpha005,INTEGER\ntblMannWhitney,Alpha010,INTEGER\n";
  std::ofstream(dir / "tblMannWhitney.csv") << "N1,N2,Alpha005,Alpha010\n1,1,0,0\n";
  coefdb::buildDatabase(dir.string(), (folder / "Coef.dll").string());
  EXPECT_FALSE(WriteMannWhitneyTest(at("A1:A6"), at("B1:B6"), options("D1")));
  ASSERT_FALSE(ui.records().empty());
  EXPECT_EQ(ui.records().back().title, "Error!");
  EXPECT_EQ(app.calculation(), platform::sheet::xlCalculationAutomatic);
}

}  // namespace nonparametric_coefficient_lookups_test
