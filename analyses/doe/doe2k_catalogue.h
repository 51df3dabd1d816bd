#pragma once
// The catalogue of two-level designs in the coefficient database, as the design dialog's
// lists and the design sheet read it: the run counts of a factor count, the block counts of
// a design with replicates, the alias row of a design blocked into basic blocks and its rows
// in standard order. Keys are bound as parameters.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Dorn_DOE {

// One design of a factor count: runs of one replicate, its type and resolution as stored.
struct DesignChoice {
  std::string run, fraction, resolution;
};

// The alias information of a design blocked into b basic blocks (Null fields empty).
struct AliasRow {
  std::string resolution, notice, designGenerator, blockGenerator, terms;
};

// The designs of k factors in ascending run count.
std::vector<DesignChoice> DesignsOf(std::int32_t k);
// The block counts the design (k, n) offers with r replicates, in stored order.
std::vector<std::string> BlockCountsOf(std::int32_t k, std::int32_t n, std::int32_t r);
// A design of the catalogue: its rows in Rank order, its alias row and its stored type.
struct CatalogueDesign {
  std::vector<std::string> rows;
  AliasRow alias;
  std::string fraction;
};

// The first alias row of (k, n, b); none when the catalogue has no such row.
std::optional<AliasRow> AliasOf(std::int32_t k, std::int32_t n, std::int32_t b);
// The `Design` texts of (k, n, b) in Rank order (empty when the key has no rows).
std::vector<std::string> DesignRowsOf(std::int32_t k, std::int32_t n, std::int32_t b);
// The stored design type of (k, n); none when there is no row.
std::optional<std::string> FractionOf(std::int32_t k, std::int32_t n);

// The greatest common divisor of blocks and replicates, as the catalogue's basic design
// takes it; 1 when either is below 1.
std::int32_t CommonDivisor(std::int32_t blocks, std::int32_t replicates);
// The basic block count the alias and design rows are keyed by: blocks / gcd, 1 when
// blocks or replicates is below 1.
std::int32_t BasicBlocks(std::int32_t blocks, std::int32_t replicates);

// The run list item of a design: run, fraction and resolution right-aligned to 3, 6 and 4
// characters, joined by ",".
std::string RunItem(const DesignChoice& d);
// The resolution shown for a stored one: "Full" for none, "With blocks: " + rest for "B:...".
std::string ResolutionText(const std::string& stored, std::int32_t lang);
// The text of a confounding notice code; empty for an unknown one.
std::string NoticeText(const std::string& code, std::int32_t lang);
// The terms of a term text, each ended by ","; what follows the last "," is dropped.
std::vector<std::string> CommaTerms(const std::string& text);

}  // namespace Dorn_DOE
