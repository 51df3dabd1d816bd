// The database built from the committed tables, read the way the add-in's
// lookups read it.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/db/recordset.h"
#include "tables_fixture.h"

namespace fs = std::filesystem;
using platform::db::Database;

namespace coefdb_database_test {

class CoefDatabaseTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    path_ =
        (fs::temp_directory_path() / ("tavo_coef_" + std::to_string(::getpid()) + ".dll")).string();
    coefdb::buildDatabase(coeftest::tableDir(), path_);
  }
  static void TearDownTestSuite() { fs::remove(path_); }
  static std::string path_;
};
std::string CoefDatabaseTest::path_;

TEST_F(CoefDatabaseTest, EveryManifestTableIsThereWithItsRows) {
  auto db = Database::openReadOnly(path_);
  for (const auto& spec : coefdb::readManifest(coeftest::tableDir())) {
    SCOPED_TRACE(spec.name);
    ASSERT_TRUE(db.hasTable(spec.name));
    auto rs = db.openRecordset("SELECT count(*) FROM " + platform::db::quoteIdentifier(spec.name));
    EXPECT_EQ(rs.field(0).asDouble(), double(coefdb::readRows(coeftest::tableDir(), spec).size()));
    for (const auto& c : spec.columns) EXPECT_TRUE(db.hasColumn(spec.name, c.name)) << c.name;
  }
}

TEST_F(CoefDatabaseTest, ControlChartLookupsAsTheChartsMakeThem) {
  auto db = Database::openReadOnly(path_);
  // The factor lookup names its field and aliases it Coef; the names are
  // matched without letter case.
  auto rs =
      db.openRecordset("Select A2dot As Coef From tblCtrChartCoef Where N=?", {std::int64_t{5}});
  ASSERT_FALSE(rs.eof());
  EXPECT_NEAR(rs.field("coef").asDouble(), 0.691, 0.0005);
  auto c4 = db.openRecordset("Select C4 As Coef From tblCtrChartCoef Where N=?", {std::int64_t{5}});
  EXPECT_NEAR(c4.field("Coef").asDouble(), 0.9400, 0.00005);
  // No row: the lookup reads 0 from an empty recordset.
  EXPECT_TRUE(
      db.openRecordset("Select A2 As Coef From tblCtrChartCoef Where N=?", {std::int64_t{1}})
          .eof());
  // The EWMA and CuSum reports read 24 rows in stored order as N = 2..25.
  auto ewma = db.openRecordset("Select d2,c4  From tblCtrChartCoef Where N<=25");
  std::vector<double> d2;
  for (; !ewma.eof(); ewma.moveNext()) d2.push_back(ewma.field("d2").asDouble());
  ASSERT_EQ(d2.size(), 24u);
  EXPECT_NEAR(d2.front(), 1.128, 0.0005);
  EXPECT_NEAR(d2.back(), 3.931, 0.0005);
  // The capability report copies whole columns by these six names.
  for (const char* f : {"N", "d2", "D3", "D4", "C4", "C41"})
    EXPECT_TRUE(db.hasColumn("tblCtrChartCoef", f)) << f;
  // D3 (the chart factor) and d3 cannot both exist: the range's deviation has its own name.
  auto d3 =
      db.openRecordset("Select D3, d3Range From tblCtrChartCoef Where N=?", {std::int64_t{10}});
  EXPECT_NEAR(d3.field(0).asDouble(), 0.223, 0.0005);
  EXPECT_NEAR(d3.field(1).asDouble(), 0.797, 0.0005);
}

TEST_F(CoefDatabaseTest, KeyedLookupsAtTheClampBounds) {
  auto db = Database::openReadOnly(path_);
  struct Case {
    const char* sql;
    std::vector<platform::db::Param> params;
    const char* field;
  };
  const std::vector<Case> cases = {
      {"Select * From tblMSAd2cd Where m=?", {std::int64_t{2}}, "d2"},
      {"Select * From tblMSAd2cd Where m=?", {std::int64_t{20}}, "d2"},
      {"Select * From tblMSAd2Star Where m=? And g=?",
       {std::int64_t{20}, std::int64_t{1}},
       "d2Star"},
      {"Select * From tblMSAdf Where m=? And g=?", {std::int64_t{2}, std::int64_t{20}}, "df"},
      {"Select * From tblSign Where N=?", {std::int64_t{3}}, "Alpha025"},
      {"Select * From tblSign Where N=?", {std::int64_t{90}}, "Alpha001"},
      {"Select * From tblMannWhitney Where N1=? And  N2=?",
       {std::int64_t{20}, std::int64_t{8}},
       "Alpha005"},
      {"Select * From tblRuns Where N1=? And  N2=? And LU=?",
       {std::int64_t{2}, std::int64_t{20}, std::int64_t{1}},
       "Alpha010"},
      {"Select * From tblMedianK Where N=?", {std::int64_t{30}}, "AlphaD001"},
      {"Select * From tblGrubbs Where N=?", {std::int64_t{100}}, "Alpha0005"},
      {"Select * From tblKS Where N=?", {std::int64_t{35}}, "Alpha001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    auto rs = db.openRecordset(c.sql, c.params);
    ASSERT_FALSE(rs.eof());
    EXPECT_FALSE(rs.field(c.field).isNull());
    EXPECT_NO_THROW(rs.field(c.field).asText());
  }
  // Sign-test values are whole numbers and read back as plain digits.
  auto sign = db.openRecordset("Select * From tblSign Where N=?", {std::int64_t{10}});
  EXPECT_EQ(sign.field("Alpha005").asText(), "1");
}

// The two-level design dialog and the design sheet builder, with their SQL
// texts (the numbers bound instead of pasted in).
TEST_F(CoefDatabaseTest, TwoLevelCatalogueAsTheDesignDialogReadsIt) {
  auto db = Database::openReadOnly(path_);
  using I = std::int64_t;
  // Runs list of 7 factors: one item per run count, ascending.
  auto runs = db.openRecordset(
      "Select Distinct Run, Resolution,Fraction From tblDOE2KTotal Where Factor=? Order By Run",
      {I{7}});
  std::vector<std::string> items;
  for (; !runs.eof(); runs.moveNext())
    items.push_back(runs.field("Run").asText() + "," + runs.field("Fraction").asText() + "," +
                    runs.field("Resolution").asText());
  EXPECT_EQ(items, (std::vector<std::string>{"8,1/16,III", "16,1/8,IV", "32,1/4,IV", "64,1/2,VII",
                                             "128,Full,Full"}));
  // Block list of 2^(5-1) with two replicates.
  auto blocks = db.openRecordset(
      "Select Distinct Block From tblDOE2KBlockList Where Factor=? And Run=? And Replicate=?",
      {I{5}, I{16}, I{2}});
  std::vector<std::string> b;
  for (; !blocks.eof(); blocks.moveNext()) b.push_back(blocks.field("Block").asText());
  EXPECT_EQ(b, (std::vector<std::string>{"1", "2", "4", "8"}));
  // Alias row: only the first row of a key is read; the notice is a code text.
  auto alias = db.openRecordset("Select * From tblDOE2KAlias Where Factor=? And Run=? And Block=?",
                                {I{5}, I{16}, I{2}});
  ASSERT_FALSE(alias.eof());
  EXPECT_EQ(alias.field("Resolution").asText(), "B:V");
  EXPECT_EQ(alias.field("Notice").asText(), "2");
  EXPECT_EQ(alias.field("DesignGenerator").asText(), "E = ABCD");
  EXPECT_EQ(alias.field("BlockGenerator").asText(), "AB");
  EXPECT_EQ(alias.field("Term").asText(), "A,B,C,D,E,AC,AD,AE,BC,BD,BE,CD,CE,DE,");
  alias.moveNext();
  EXPECT_TRUE(alias.eof());
  // A full design without blocks: Resolution and DesignGenerator are Null.
  auto full = db.openRecordset("Select * From tblDOE2KAlias Where Factor=? And Run=? And Block=?",
                               {I{2}, I{4}, I{1}});
  ASSERT_FALSE(full.eof());
  EXPECT_TRUE(full.field("Resolution").isNull());
  EXPECT_TRUE(full.field("DesignGenerator").isNull());
  EXPECT_EQ(full.field("Term").asText(), "A,B,AB,");
  // The builder's design rows, with its three empty columns.
  auto rows = db.openRecordset(
      "Select Rank, '' As RunRank, '' As [Randomize], '' As CenterPoint, Design From tblDOE2k "
      "Where Factor=? And Run=? And Block=? Order By Rank",
      {I{3}, I{8}, I{2}});
  std::vector<std::string> design;
  for (; !rows.eof(); rows.moveNext()) design.push_back(rows.field("Design").asText());
  // ABC confounded with blocks: block 1 holds the runs with an even number of
  // upper levels, in standard order.
  EXPECT_EQ(design, (std::vector<std::string>{"01---", "01AA-", "01A-A", "01-AA", "02A--", "02-A-",
                                              "02--A", "02AAA"}));
  auto fraction = db.openRecordset("Select Fraction From tblDOE2KTotal Where Factor=? And Run=?",
                                   {I{11}, I{16}});
  EXPECT_EQ(fraction.field("Fraction").asText(), "1/128");
}

}  // namespace coefdb_database_test
