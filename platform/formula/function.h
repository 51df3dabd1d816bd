#pragma once
// Worksheet functions as declarations: each function is one FunctionSpec in a table. The
// evaluator coerces arguments by the spec's argument kinds before calling the function, so a
// function's body only computes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formula/eval_context.h"
#include "platform/formula/operand.h"

namespace platform::formula {

// Argument kinds, one letter each in FunctionSpec::args; the last letter repeats for any
// further arguments.
//  'n' Number   one number: numeric text and logicals convert, an empty cell or argument is 0;
//               text that is no number gives #VALUE!; an error stops the call with that error.
//  't' Text     one text: numbers as the General format shows them, logicals TRUE/FALSE.
//  'b' Boolean  one logical: numbers are TRUE unless 0, text "TRUE"/"FALSE" only.
//  's' Scalar   one value as it is, errors included (nothing stops the call).
//  'N' Numbers  a list of numbers: from references and arrays only the numbers count (text,
//               logicals and empty cells are skipped); a direct argument converts as 'n';
//               any error met stops the call with that error.
//  'A' NumbersA a list of numbers as the A-functions see them: in references and arrays text
//               counts 0 and logicals 0/1; otherwise as 'N'.
//  'r' Reference a reference, not dereferenced; anything else gives #VALUE! (an empty
//               argument too, so operand(i) of a given 'r' argument is always a reference).
//  'a' Array    the operand untouched: a value, an array or a reference.
//  'l' Lazy     not evaluated before the call; the function evaluates it when it needs it.
// Scalar kinds (n t b s) given an array, or a multi-cell reference inside an array formula,
// are applied element by element and the call returns an array of the results. Outside an
// array formula a multi-cell reference meets them by implicit intersection with the caller.
enum class ArgKind : char {
  Number = 'n',
  Text = 't',
  Boolean = 'b',
  Scalar = 's',
  Numbers = 'N',
  NumbersA = 'A',
  Reference = 'r',
  Array = 'a',
  Lazy = 'l',
};

// The arguments of one call, coerced by kind. Index i counts from 0; i >= size() means the
// argument was left out, as does an empty argument (isMissing).
class CallArgs {
 public:
  virtual ~CallArgs() = default;
  virtual std::size_t size() const = 0;
  virtual bool isMissing(std::size_t i) const = 0;

  virtual double number(std::size_t i) const = 0;               // kind n
  virtual const std::string& text(std::size_t i) const = 0;     // kind t
  virtual bool boolean(std::size_t i) const = 0;                // kind b
  virtual const Value& scalar(std::size_t i) const = 0;         // kind s
  virtual const std::vector<double>& numbers(std::size_t i) const = 0;  // kinds N, A
  // In ascending order, when the context keeps them for the cells that read the same (see
  // SharedResults): the numbers of list argument i, or those of reference argument i when
  // every cell of it that holds anything holds a number; null otherwise.
  virtual std::shared_ptr<const std::vector<double>> keptSorted(std::size_t i) { return nullptr; }
  virtual const Operand& operand(std::size_t i) const = 0;      // kinds r, a
  // The operand of argument i (kinds r, a) moved out of the call, for a function that builds
  // its result from it and reads it no more.
  virtual Operand takeOperand(std::size_t i) = 0;
  virtual Operand evaluate(std::size_t i) = 0;                  // kind l
  // The definition of a name computed for this call's cell, as the formula's own names are
  // (once a formula, a circle of names 0): what a function that reads a name asks.
  virtual Operand evaluateName(const Formula& def) = 0;

  virtual EvalContext& context() const = 0;
  virtual const CellRef& caller() const = 0;  // the cell whose formula is computed
  virtual bool arrayContext() const = 0;      // inside an array formula
};

using FunctionImpl = Operand (*)(CallArgs& args);

enum FunctionFlags : std::uint32_t {
  kNoFlags = 0,
  kVolatile = 1u << 0,  // recomputed at every recalculation (RAND, NOW, TODAY)
  // Arguments are evaluated as inside an array formula, also in an ordinary cell
  // (SUMPRODUCT((A1:A9>1)*B1:B9) multiplies the ranges element by element).
  kArrayArgs = 1u << 1,
  // Returns a reference it works out (OFFSET, INDIRECT): the cells it resolved to are read by
  // the calling cell until it is computed again, which the context is told of.
  kResolves = 1u << 2,
  // Added to the host after its file format was fixed: a file writes the name with the
  // prefix "_xlfn." ("_xlfn.STDEV.S"), which the host shows without it.
  kFilePrefix = 1u << 3,
  // Takes a 3-D reference (Sheet1:Sheet3!A1:B9) as its areas on each sheet: the aggregates
  // SUM, AVERAGE(A), COUNT(A), MAX(A), MIN(A), PRODUCT, STDEV* and VAR*, and SHEETS. Any other
  // function given one is #VALUE!.
  kSheetSpans = 1u << 4,
  // Reads nothing but its arguments' numbers and logicals (NORMDIST, LN): over the elements
  // of a large array of numbers its calls may run on several threads at once.
  kPureNumbers = 1u << 5,
  // Finds what it reads by a sheet's or a name's text as it is computed (INDIRECT): a sheet
  // added or renamed, or a name defined, may change it where its arguments did not change.
  kByName = 1u << 6,
};

// The prefix a file writes before the name of a function added after the file format.
inline constexpr std::string_view kFunctionFilePrefix = "_xlfn.";

struct FunctionSpec {
  std::string_view name;   // upper case, as the host writes it
  std::int16_t minArgs;
  std::int16_t maxArgs;    // 255 for "as many as the host allows"
  std::string_view args;   // kinds, one letter per argument; the last one repeats
  FunctionImpl impl;
  std::uint32_t flags = kNoFlags;

  ArgKind kind(std::size_t i) const {
    return static_cast<ArgKind>(args.empty() ? 's' : args[i < args.size() ? i : args.size() - 1]);
  }
};

// Adds a table of functions; a later entry of the same name replaces an earlier one.
void registerFunctions(std::span<const FunctionSpec> specs);
// The function named `name` (any case), or null. Every built-in function is registered on
// first use of the registry. A name as a file writes it ("_xlfn.STDEV.S",
// "_xlfn._xlws.SORT") finds the function of the name without its prefixes.
const FunctionSpec* findFunction(std::string_view name);

// Visits every value an operand holds: a value once, an array cell by cell, a reference's
// stored cells area by area (row-major). Empty cells of references are not visited. Return
// false from `f` to stop.
template <typename F>
void forEachValue(const Operand& op, EvalContext& ctx, F&& f);

}  // namespace platform::formula

#include "platform/formula/function_inl.h"
