#pragma once
// The catalogue of orthogonal tables in the coefficient database (tblDOE) and the tables it
// names: the orthogonal table "tblL" + suffix, one record per run, and for the two-level
// tables the interaction table "tblI" + suffix. A table's name is always built from the
// numbers of its catalogue row, never from what a user typed.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Dorn_DOE {

// One row of the catalogue; levelsOther and factorsOther are 0 for a table of one level set.
struct OrthogonalTable {
  std::int32_t trials = 0, levels = 0, factors = 0, levelsOther = 0, factorsOther = 0;
  std::int32_t interaction = 0;  // the catalogue's I: > 0 where interaction columns are offered

  std::int32_t columns() const { return factors + factorsOther; }
  bool operator==(const OrthogonalTable&) const = default;
};

// The catalogue's rows in stored order; only those with I > 0 when `withInteraction`.
std::vector<OrthogonalTable> CatalogueTables(bool withInteraction);

// The list item of a table: "L 8 (2^7)", "L 18 (2^1×3^7)"; a second set with either count
// typed is shown, so a refusal names what was typed.
std::string CatalogueItem(std::int32_t trials, std::int32_t levels, std::int32_t factors, std::int32_t levelsOther,
                          std::int32_t factorsOther);
inline std::string CatalogueItem(const OrthogonalTable& t) {
  return CatalogueItem(t.trials, t.levels, t.factors, t.levelsOther, t.factorsOther);
}

// The catalogue's row of these numbers (the second set 0, 0 for a table of one level set);
// none when the catalogue holds no such table.
std::optional<OrthogonalTable> FindCatalogueTable(std::int32_t trials, std::int32_t levels, std::int32_t factors,
                                                  std::int32_t levelsOther, std::int32_t factorsOther);

// The suffix of a table's names: the digits of trials, levels and factors, then those of the
// second set when there is one ("827", "182137").
std::string TableSuffix(const OrthogonalTable& t);

// One record of an interaction table: column p (field N) and, for q = 1..k, the column that
// holds the interaction of p and q (0 where the field is empty).
struct InteractionRecord {
  std::int32_t p = 0;
  std::vector<std::int32_t> column;  // column[q - 1]
};

// An orthogonal table as the design sheet reads it.
struct OrthogonalArray {
  std::vector<std::vector<std::int32_t>> runs;  // runs[t][j]: level of column j + 1 in run t + 1
  std::int32_t kind = 0;                        // field I of the first record
  std::vector<InteractionRecord> interactions;  // kind 1 only
};

// Reads the orthogonal table of a catalogue row (and its interaction table for kind 1).
// Nullopt when the stored table does not agree with the row: its record count is not the
// trials, its field count less two not the columns, or a level lies outside 1 .. the larger
// level count. A missing table is an error of the database (platform::db::QueryError).
std::optional<OrthogonalArray> ReadOrthogonalArray(const OrthogonalTable& t);

}  // namespace Dorn_DOE
