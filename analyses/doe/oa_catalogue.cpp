/*
 * Turns rows of the catalogue into OrthogonalTable values and loads the stored array that a row
 * names. FindCatalogueTable matches typed counts against the catalogue, and the row it returns can
 * go to ReadOrthogonalArray, which builds the table names through TableSuffix. Every call queries
 * the database again, as nothing is cached here. A stored array that disagrees with its row gives
 * nullopt, not a partial result.
 */
#include "analyses/doe/oa_catalogue.h"

#include <algorithm>
#include <cmath>

#include "core/coef_database.h"
#include "platform/db/recordset.h"

namespace Dorn_DOE {

namespace oa_catalogue_cpp {

// Null becomes 0, which the callers use as "none"; other values are rounded to the nearest
// integer, so a stored 2.9999 reads as 3 where a plain cast would give 2.
std::int32_t Whole(const platform::db::Value& v) {
  return v.isNull() ? 0 : static_cast<std::int32_t>(std::lround(v.asDouble()));
}

OrthogonalTable RowOf(const platform::db::Recordset& rs) {
  OrthogonalTable t;
  t.trials = Whole(rs.field("Trials"));
  t.levels = Whole(rs.field("Levels"));
  t.factors = Whole(rs.field("Factors"));
  // With LevelsOther null both second-set counts keep their 0, so columns() equals factors and
  // TableSuffix adds no further digits.
  if (!rs.field("LevelsOther").isNull()) {
    t.levelsOther = Whole(rs.field("LevelsOther"));
    t.factorsOther = Whole(rs.field("FactorsOther"));
  }
  t.interaction = Whole(rs.field("I"));
  return t;
}

}  // namespace oa_catalogue_cpp

std::vector<OrthogonalTable> CatalogueTables(bool withInteraction) {
  using namespace oa_catalogue_cpp;
  auto rs = Dorn_Func::CoefDatabase().openRecordset(withInteraction ? "Select * From tblDOE Where I>0"
                                                                    : "Select * From tblDOE");
  std::vector<OrthogonalTable> out;
  for (; !rs.eof(); rs.moveNext()) out.push_back(RowOf(rs));
  return out;
}

std::string CatalogueItem(std::int32_t trials, std::int32_t levels, std::int32_t factors, std::int32_t levelsOther,
                          std::int32_t factorsOther) {
  using namespace oa_catalogue_cpp;
  std::string item = "L " + std::to_string(trials) + " (" + std::to_string(levels) + "^" + std::to_string(factors);
  if (levelsOther != 0 || factorsOther != 0) item += "×" + std::to_string(levelsOther) + "^" + std::to_string(factorsOther);
  return item + ")";
}

std::optional<OrthogonalTable> FindCatalogueTable(std::int32_t trials, std::int32_t levels, std::int32_t factors,
                                                  std::int32_t levelsOther, std::int32_t factorsOther) {
  using namespace oa_catalogue_cpp;
  // All five numbers must agree, so a mixed table is not found by its first set alone.
  for (const OrthogonalTable& t : CatalogueTables(false))
    if (t.trials == trials && t.levels == levels && t.factors == factors && t.levelsOther == levelsOther &&
        t.factorsOther == factorsOther)
      return t;
  return std::nullopt;
}

std::string TableSuffix(const OrthogonalTable& t) {
  using namespace oa_catalogue_cpp;
  std::string s = std::to_string(t.trials) + std::to_string(t.levels) + std::to_string(t.factors);
  if (t.levelsOther != 0) s += std::to_string(t.levelsOther) + std::to_string(t.factorsOther);
  return s;
}

std::optional<OrthogonalArray> ReadOrthogonalArray(const OrthogonalTable& t) {
  using namespace oa_catalogue_cpp;
  platform::db::Database& db = Dorn_Func::CoefDatabase();
  const std::string suffix = TableSuffix(t);
  auto rs = db.openTable("tblL" + suffix);
  const std::int32_t k = t.columns();
  // The columns are read by position, 1 to k, with field 0 skipped; checking the count first keeps
  // those positions in step with the row. For 2^1×3^7, k is 8 and the table must have 10 fields.
  if (rs.fieldCount() - 2 != k) return std::nullopt;
  const std::int32_t top = std::max(t.levels, t.levelsOther);
  OrthogonalArray a;
  for (; !rs.eof(); rs.moveNext()) {
    // Taken while no run is stored yet, hence from the first record only.
    if (a.runs.empty()) a.kind = Whole(rs.field("I"));
    std::vector<std::int32_t> run(k);
    for (std::int32_t j = 1; j <= k; ++j) {
      const platform::db::Value v = rs.field(j);
      run[j - 1] = Whole(v);
      if (v.isNull() || run[j - 1] < 1 || run[j - 1] > top) return std::nullopt;
    }
    a.runs.push_back(std::move(run));
  }
  // Checked after the loop, so an empty table is also refused when the row has trials.
  if (std::int32_t(a.runs.size()) != t.trials) return std::nullopt;
  if (a.kind == 1) {
    auto is = db.openTable("tblI" + suffix);
    for (; !is.eof(); is.moveNext()) {
      // Fields are read by name, F1 to Fk, and an empty one becomes 0 through Whole.
      InteractionRecord rec{Whole(is.field("N")), std::vector<std::int32_t>(k, 0)};
      for (std::int32_t q = 1; q <= k; ++q) rec.column[q - 1] = Whole(is.field("F" + std::to_string(q)));
      a.interactions.push_back(std::move(rec));
    }
  }
  return a;
}

}  // namespace Dorn_DOE
