#pragma once
// The parsed form of a formula: a tree of nodes kept in one vector, children by index.
// References keep their relative parts as offsets from the formula's cell (RefSpec), so one
// Formula serves every cell of a shared or array formula.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/formula/address.h"
#include "platform/formula/formula.h"
#include "platform/formula/function.h"
#include "platform/formula/value.h"

namespace platform::formula {

enum class NodeKind : std::uint8_t {
  Number,
  Text,
  Boolean,
  Error,
  Missing,     // an empty function argument
  Ref,
  Name,
  ArrayConst,
  Unary,       // op Neg or Plus, one child
  Percent,     // one child
  Binary,      // two children
  Paren,       // one child, kept so text renders as written
  Call,        // children are the arguments
};

enum class Op : std::uint8_t {
  None,
  Add, Sub, Mul, Div, Pow, Concat,
  Eq, Ne, Lt, Gt, Le, Ge,
  Range, Union, Intersect,
  Neg, Plus,
};

// How a node's value depends on the cell computing it (Node::free): the same in every cell
// when computed inside an array formula, or in an ordinary cell, where a multi-cell
// reference given to a scalar meets the cell's row or column.
inline constexpr std::uint8_t kFreeInArray = 1;
inline constexpr std::uint8_t kFreeInCell = 2;

// A formula holds one per operand, operator and call, so the members are laid out to leave
// no gaps and a rare array constant is held apart.
struct Node {
  NodeKind kind = NodeKind::Missing;
  Op op = Op::None;
  bool boolean = false;
  ErrorCode error = ErrorCode::Value;
  // Filled by analyseFormula: kFreeInArray / kFreeInCell when the subtree gives the same in
  // every cell (no relative reference, name, volatile call or position of its own), and a
  // hash of the subtree's parsed form.
  std::uint8_t free = 0;
  // A reference only measured, never read: the argument of ROW, COLUMN, ROWS or COLUMNS.
  // The formula does not depend on the values of its cells.
  bool shapeOnly = false;
  // Filled by analyseFormula: a call written alike elsewhere in the formula (to kTwinDepth
  // levels), as in IF(ISERROR(X),"",X): within one evaluation the evaluator computes it once.
  bool twin = false;
  SheetId sheet = kCallerSheet;  // Ref and Name: the sheet written, or kCallerSheet
  // A 3-D reference (Sheet1:Sheet3!A1): the last sheet of its span, `sheet` the first; the
  // span holds the sheets between the two in tab order when computed. kCallerSheet for a
  // reference to one sheet.
  SheetId lastSheet = kCallerSheet;
  RefSpec ref;
  double number = 0;
  std::uint64_t hash = 0;
  const FunctionSpec* fn = nullptr;  // null for an unknown function
  std::string text;                  // Text value; Name; a call's name as written; a table's part
  std::vector<std::int32_t> kids;
  std::shared_ptr<const Array> array;  // ArrayConst

  bool spansSheets() const { return lastSheet != kCallerSheet; }
  // A reference to a table's parts (Tbl[val]): `text` holds it as written, `ref` the whole
  // table when it was read; the cells it names are found as it is computed.
  bool namesTablePart() const { return kind == NodeKind::Ref && !text.empty(); }
};

// What the names of a formula resolved to when it was last computed, each for the scope it
// was looked up from and the context's count of name changes then: a formula down a block
// looks its names up once, not by their text in every cell. A copy starts empty.
class ResolvedNames {
 public:
  struct Entry {
    std::int32_t node = -1;
    SheetId scope = 0;
    std::uint64_t changes = 0;
    std::weak_ptr<const Formula> def;
  };
  ResolvedNames() = default;
  ResolvedNames(const ResolvedNames&) {}
  ResolvedNames& operator=(const ResolvedNames&) { return *this; }
  std::vector<Entry> entries;
};

class Formula {
 public:
  std::vector<Node> nodes;
  std::int32_t root = -1;
  bool isVolatile = false;
  bool resolves = false;  // calls a kResolves function: reads cells found only as it is computed
  bool grouped = false;   // holds a row the other way from how it is written (RefCoord::grouped)
  // A name's definition: its relative references wrap round the sheet's edges, as a name one
  // column left of the cell using it means the last column from column A.
  bool wraps = false;
  mutable ResolvedNames names;  // the evaluator's
  // Filled by analyseFormula when some call is a twin: for each node, the first call written
  // alike (itself when none is); empty when no call is.
  std::vector<std::int32_t> twinOf;

  const Node& node(std::int32_t i) const { return nodes[static_cast<std::size_t>(i)]; }
};

// How deep two calls are compared to find them written alike (Node::twin).
inline constexpr int kTwinDepth = 64;

// Fills Node::free, Node::hash and Node::twin of every node (children come before their
// parents), and Formula::grouped.
void analyseFormula(Formula& f);
// True when subtree i of a and subtree j of b are written alike (the parsed form, not the
// text); false beyond `maxDepth` levels.
bool sameSubtree(const Formula& a, std::int32_t i, const Formula& b, std::int32_t j, int maxDepth = 4096);
// True when two formulas are written alike: one may serve the cells of the other.
bool sameFormula(const Formula& a, const Formula& b);
// True when every reference of the formula stays on the grid in each cell of `block` (on
// `block`'s sheet), so its text in the block's first cell, shifted, reads as it does in every
// other cell, as a file's shared formula is read.
bool staysOnGrid(const Formula& f, const Area& block);

// The file text of a formula shared by many cells of one sheet (a group, a block of one-cell
// array formulas), laid out once: the text between its references stays as it is, and only
// the references are written for each cell. appendAt(out, origin) appends what
// renderFileFormula(f, sheets, origin, callerSheet) gives without its "=", for any `origin` on
// the sheet of the one it was laid out at. `fixed` may be rewritten piece by piece (escaped for
// a file), as references never hold characters a file escapes.
struct FileFormulaText {
  FileFormulaText(const Formula& f, const SheetResolver& sheets, CellRef origin, SheetId callerSheet = kCallerSheet);
  void appendAt(std::string& out, const CellRef& origin) const;

  struct Ref {
    RefSpec ref;
    bool shortForm = true;
  };
  std::vector<std::string> fixed;  // one more than refs: fixed[0] refs[0] fixed[1] ... fixed[n]
  std::vector<Ref> refs;
};

// The subtree at `node` as a formula of its own.
std::shared_ptr<const Formula> copySubtree(const Formula& f, std::int32_t node);

// ---- Formula groups ----
// Cells down a column whose formulas differ only in the rows of their references, each row
// either staying or moving with the cell, hold one formula: relative rows that move and
// absolute ones that stay are held as written, an absolute row that moves ($I$100 in row 100,
// $I$101 in row 101) and a relative one that stays (B3 in every row) are held the other way
// (RefCoord::grouped). Such a formula serves the rows of its group only; a copy of one of
// its cells elsewhere takes copiedGroup.

// True when formula `g` in row `row` reads and shows as `f` does there (one column).
bool sameInRow(const Formula& g, const Formula& f, std::int32_t row);
// A formula that serves row `gRow` as `g` does and row `fRow` of the same column as `f` does:
// `g` itself when it serves both, else `g` with each reference row held as an offset or as
// the row itself as the two cells need; null when the two differ in more than the rows of
// their references. `g` must serve no other row.
std::shared_ptr<const Formula> groupWith(const std::shared_ptr<const Formula>& g, std::int32_t gRow,
                                         const Formula& f, std::int32_t fRow);
// What a cell's formula becomes copied `rows` rows down (up when negative): absolute rows
// keep pointing where they point and relative ones move along, as a copy moves them. `f`
// itself when it holds no grouped row.
std::shared_ptr<const Formula> copiedGroup(const std::shared_ptr<const Formula>& f, std::int32_t rows);

// The host's message for formula text it cannot read.
inline constexpr const char* kFormulaErrorMessage = "The formula you typed contains an error.";

// Deepest nesting of parentheses, operators and calls accepted by the parser.
inline constexpr int kMaxNesting = 1024;
// Deepest formula tree accepted: a chain such as 1+1+...+1 filling the host's 8192 characters.
inline constexpr int kMaxTreeDepth = 4096;

}  // namespace platform::formula
