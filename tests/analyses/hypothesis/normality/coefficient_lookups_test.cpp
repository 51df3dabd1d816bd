#include <gtest/gtest.h>

#include <fstream>

#include "analyses/hypothesis/normality/Dorn_NormalityCoef.h"
#include "analyses/hypothesis/normality/frmNormal.h"
#include "core/coef_database.h"
#include "core/stat_helpers.h"
#include "normality_fixture.h"
#include "platform/db/recordset.h"
#include "platform/sheet/constants.h"

namespace normality_coefficient_lookups_test {

using namespace Dorn_Normality;
using normality_testing::NormalityTest;

class NormalityLookups : public NormalityTest {
 protected:
  // Replaces the add-in folder's database by one made of the given tables (CSV texts).
  void useTables(const std::vector<std::pair<std::string, std::string>>& tables, const std::string& manifest) {
    std::filesystem::path dir = folder / "tables";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "manifest.csv") << "table,column,type\n" << manifest;
    for (const auto& [name, csv] : tables) std::ofstream(dir / (name + ".csv")) << csv;
    Dorn_Func::CloseCoefDatabase();
    coefdb::buildDatabase(dir.string(), (folder / "Coef.dll").string());
  }
};

// The rows of the shipped tables, clamped where the table says; the Shapiro-Wilk coefficients
// of 3 to 7 values are their own rows.
TEST_F(NormalityLookups, RowsAndClamps) {
  EXPECT_EQ(GetEppsPulleyCoef(20), "0.36816,0.45231,0.56529");
  EXPECT_EQ(GetEppsPulleyCoef(5), GetEppsPulleyCoef(8));
  EXPECT_EQ(GetEppsPulleyCoef(250), GetEppsPulleyCoef(200));
  EXPECT_EQ(GetWilkQCoef(2), GetWilkQCoef(3));
  EXPECT_EQ(GetWilkQCoef(60), GetWilkQCoef(50));
  EXPECT_EQ(GetWilkQCoef(20), "0.919899,0.904331,0.867123");
  EXPECT_DOUBLE_EQ(GetWilkCoef(2, 1), GetWilkCoef(3, 1));
  EXPECT_DOUBLE_EQ(GetWilkCoef(20, 1), 0.4733711041);
  EXPECT_NE(GetWilkCoef(5, 1), GetWilkCoef(8, 1));
  EXPECT_DOUBLE_EQ(GetWilkCoef(51, 1), GetWilkCoef(50, 1));
  EXPECT_EQ(GetSkewCoef(20), "0.94275,1.3098");
  EXPECT_EQ(GetSkewCoef(3), GetSkewCoef(8));
  EXPECT_EQ(GetKurtCoef(9000), GetKurtCoef(5000));
  EXPECT_EQ(GetKSCoef(20), "0.2315186231,0.2458717742,0.2647305722,0.2940753144,0.3524108916");
}

// The lower points of W against a simulation of our own with SciPy 1.10: 200000 normal
// samples per n (numpy default_rng(20261217)), W by scipy.stats.shapiro, the 10%, 5% and 1%
// quantiles. The 1965 table is off in its third decimal at small n; these agree to the
// simulation's error.
TEST_F(NormalityLookups, ShapiroWilkPointsAgreeWithASimulation) {
  struct Case {
    int n;
    double q10, q05, q01;
  };
  const Case cases[] = {{3, 0.79402, 0.77241, 0.75449}, {5, 0.81253, 0.77674, 0.70006},
                        {10, 0.87076, 0.84447, 0.78419}, {20, 0.91993, 0.90437, 0.86766},
                        {50, 0.9612, 0.95398, 0.93671}};
  for (const Case& c : cases) {
    const std::string row = GetWilkQCoef(c.n);
    EXPECT_NEAR(std::stod(Dorn_Func::GetSplitItem(",", row, 0)), c.q10, 0.0015) << c.n;
    EXPECT_NEAR(std::stod(Dorn_Func::GetSplitItem(",", row, 1)), c.q05, 0.0015) << c.n;
    EXPECT_NEAR(std::stod(Dorn_Func::GetSplitItem(",", row, 2)), c.q01, 0.0025) << c.n;
  }
}

// 105 lies half way from the row of 100 to the row of 110: each value is the mean of theirs.
TEST_F(NormalityLookups, SkewnessAndKurtosisInterpolateBetweenRows) {
  EXPECT_EQ(GetSkewCoef(105), Dorn_Func::CoefText((0.46926 + 0.44834) / 2) + "," +
                                  Dorn_Func::CoefText((0.63392 + 0.60486) / 2));
  EXPECT_EQ(GetKurtCoef(105), Dorn_Func::CoefText((3.7713 + 3.742) / 2) + "," +
                                  Dorn_Func::CoefText((4.3763 + 4.3161) / 2));
  // A quarter of the way from 100 to 110.
  EXPECT_EQ(GetSkewCoef(102), Dorn_Func::CoefText(0.46926 + (0.44834 - 0.46926) * 0.2) + "," +
                                  Dorn_Func::CoefText(0.63392 + (0.60486 - 0.63392) * 0.2));
}

// Sizes beyond the Kolmogorov-Smirnov table: c/√N rounded to three decimals.
TEST_F(NormalityLookups, KolmogorovSmirnovBeyondItsTable) {
  EXPECT_EQ(GetKSCoef(100), "0.107,0.114,0.122,0.136,0.163");
  EXPECT_EQ(GetKSCoef(49), "0.153,0.163,0.174,0.194,0.233");
}

// A table without the row asked for, or without a row above or below for the interpolation,
// fails the lookup; so does a database that is not there.
TEST_F(NormalityLookups, AMissingRowFailsTheLookup) {
  useTables({{"tblEppsPulley", "N,Alpha0050,Alpha0025,Alpha0010\n8,0.3,0.4,0.5\n10,0.31,0.41,0.51\n"},
             {"tblWilkQ", "N,Alpha010,Alpha050,Alpha001\n3,0.79,0.77,0.75\n"},
             {"tblWilk", "N,k,Wilk\n3,1,0.7071067812\n"},
             {"tblSkew", "N,Alpha005,Alpha001,Upper005,Upper001\n8,1.2,1.6,1.0,1.4\n10,1.1,1.5,0.9,1.3\n"}},
            "tblEppsPulley,N,INTEGER\ntblEppsPulley,Alpha0050,REAL\ntblEppsPulley,Alpha0025,REAL\n"
            "tblEppsPulley,Alpha0010,REAL\ntblWilkQ,N,INTEGER\ntblWilkQ,Alpha010,REAL\ntblWilkQ,Alpha050,REAL\n"
            "tblWilkQ,Alpha001,REAL\ntblWilk,N,INTEGER\ntblWilk,k,INTEGER\ntblWilk,Wilk,REAL\n"
            "tblSkew,N,INTEGER\ntblSkew,Alpha005,REAL\ntblSkew,Alpha001,REAL\ntblSkew,Upper005,REAL\n"
            "tblSkew,Upper001,REAL\n");
  EXPECT_EQ(GetEppsPulleyCoef(10), "0.31,0.41,0.51");
  EXPECT_THROW(GetEppsPulleyCoef(9), platform::db::NoCurrentRecordError);
  EXPECT_THROW(GetWilkQCoef(4), platform::db::NoCurrentRecordError);
  EXPECT_THROW(GetWilkCoef(3, 2), platform::db::NoCurrentRecordError);
  EXPECT_EQ(GetSkewCoef(9), "1.15,1.55");
  EXPECT_THROW(GetSkewCoef(11), platform::db::NoCurrentRecordError);
  Dorn_Func::CloseCoefDatabase();
  std::filesystem::remove(folder / "Coef.dll");
  EXPECT_THROW(GetKSCoef(10), platform::db::OpenError);
}

// A database that cannot be read reaches the engine, which shows the failure titled "Error!"
// and keeps the dialog open, with calculation automatic again.
TEST_F(NormalityLookups, AFailedLookupIsShownAsTheRunsError) {
  column("A1", "x", normality_testing::kS1);
  Dorn_Func::CloseCoefDatabase();
  std::filesystem::remove(folder / "Coef.dll");
  auto form = run<Dorn_Normality::frmNormalShapiroWilkQ>("A1:A21");
  ASSERT_FALSE(ui.records().empty());
  EXPECT_EQ(ui.records().back().title, "Error!");
  EXPECT_TRUE(form->isLoaded());
  EXPECT_EQ(app.calculation(), platform::sheet::xlCalculationAutomatic);
}

}  // namespace normality_coefficient_lookups_test
