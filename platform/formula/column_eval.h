#pragma once
// A formula down a column of cells (a block or a formula group) computed for a run of rows in
// one loop: the tree is walked once a row over values read ahead from the columns it reads,
// without the evaluator's operands and argument slots, and plain arithmetic over numbers runs
// column by column. It takes formulas of literals, single-cell references, the scalar
// operators, IF and the IS functions (`ColumnFormula::of`); every row gives what the evaluator
// gives that cell's formula alone.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/formula/ast.h"
#include "platform/formula/value.h"

namespace platform::formula {

// What one reference of a column formula reads over a run of rows: a value a row, or one
// value for every row (a reference whose row stays).
class ColumnValues {
 public:
  // `n` rows (one when `single`), each empty until set.
  void reset(std::size_t n, bool single);
  bool single() const { return single_; }
  // Row i of the run (ignored when single) holds `v`; `n` numbers from row i on.
  void set(std::size_t i, const Value& v);
  void setNumbers(std::size_t i, const double* x, std::size_t n);

  Value at(std::size_t i) const;
  // True when row i holds a number or nothing, which arithmetic reads as numberRows()[i] (0
  // for nothing); any other value is left to the evaluator's coercions.
  bool holdsNumber(std::size_t i) const { return kinds_[single_ ? 0 : i] != kOther; }
  // True when every row holds a number or nothing.
  bool numbersOnly() const { return others_.empty(); }
  const double* numberRows() const { return numbers_.data(); }

 private:
  static constexpr std::uint8_t kEmpty = 0, kNumber = 1, kOther = 2;
  bool single_ = false;
  std::vector<double> numbers_;      // 0 where a row holds no number
  std::vector<std::uint8_t> kinds_;
  std::vector<Value> others_;        // sized at the first value that is no number
};

class ColumnFormula {
 public:
  // A distinct single-cell reference of the formula, as written.
  struct Input {
    SheetId sheet = kCallerSheet;  // the sheet written, or kCallerSheet for the cell's own
    RefSpec ref;
  };

  // The column form of `f`, or none when it holds anything the column form does not take.
  static std::optional<ColumnFormula> of(const Formula& f);

  const std::vector<Input>& inputs() const { return inputs_; }
  // What rows 0..n-1 show, given what each input reads there (in the order of inputs()):
  // out[i] as the evaluator and its result rules give it (an empty result shows 0).
  void compute(const std::vector<ColumnValues>& in, std::size_t n, std::vector<Value>& out) const;

 private:
  // A node's numbers over the rows: one for every row, or a row each.
  struct Numbers {
    bool single = true;
    double value = 0;
    const double* rows = nullptr;
    std::vector<double> own;
  };

  // The arithmetic parts of a formula that is not arithmetic as a whole (the quotient in
  // IF(ISERROR((A2-$D$4)/$D$9),"",(A2-$D$4)/$D$9)), computed column by column for the rows:
  // per part its numbers, and the rows to walk with values.
  struct Parts {
    std::vector<Numbers> numbers;
    std::vector<std::vector<std::uint8_t>> bad;
  };

  explicit ColumnFormula(const Formula& f) : f_(&f) {}
  // `coerced`: node i is read as a number (under arithmetic).
  bool take(std::int32_t i, int depth, bool coerced = false);
  // Whether node i holds only numbers, references and arithmetic operators.
  bool arithmeticOnly(std::int32_t i, int depth) const;
  // Finds the largest arithmetic parts under operators below node i (into parts_, part_).
  void findParts(std::int32_t i, int depth);
  Value rowValue(std::int32_t i, const std::vector<ColumnValues>& in, std::size_t row,
                 const Parts* parts = nullptr) const;
  // Node i over all rows as numbers; `bad` marks the rows whose inputs are no numbers or
  // whose arithmetic gives an error value.
  Numbers numbers(std::int32_t i, const std::vector<ColumnValues>& in, std::size_t n,
                  std::vector<std::uint8_t>& bad) const;

  const Formula* f_;
  std::vector<Input> inputs_;
  std::vector<std::int32_t> slot_;  // a reference node's input, a call node's function; else -1
  bool arithmetic_ = true;             // numbers, references, + - * / ^, unary minus and plus, %
  std::vector<std::int32_t> parts_;    // the arithmetic parts' nodes, when not arithmetic_
  std::vector<std::int32_t> part_;     // a part's node: its place in parts_; else -1
  // A text written in the formula is read as a number somewhere (as a date it reads in the
  // workbook's date system, which only the calculator's thread is given).
  bool readsText_ = false;
};

}  // namespace platform::formula
