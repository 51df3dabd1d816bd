#pragma once
// Parsing and rendering formula text, and what a parsed formula reads. A Formula is immutable
// once parsed and keeps relative references as offsets from the cell it belongs to, so one
// Formula can serve every cell of a shared or array formula and a copied formula needs no
// rewriting. Evaluating one is the evaluator's (evaluator.h); this header takes in none of it.

#include <functional>
#include <vector>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/formula/reference.h"
#include "platform/formula/sheet_resolver.h"

namespace platform::formula {

// References written without a sheet mean the sheet of the cell that holds the formula.
inline constexpr SheetId kCallerSheet = 0xFFFFFFFEu;

enum class Dialect { A1, R1C1 };

// Formula text that does not parse. `what()` is the host's message.
class FormulaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Formula;  // opaque parsed form (defined by the parser)
using FormulaPtr = std::shared_ptr<const Formula>;

// Parses `text` (with or without the leading "=") as written in cell `origin`. Sheet names
// resolve through `sheets`; a sheet that does not exist is an error, as the host refuses it.
// Throws FormulaError.
FormulaPtr parseFormula(std::string_view text, const SheetResolver& sheets, CellRef origin,
                        Dialect dialect = Dialect::A1);

// Parses the definition of a name (RefersTo) as seen from `origin`: references written without
// a sheet are bound to origin's sheet, as the host stores them ("=$A$1" typed on Sheet1 is
// =Sheet1!$A$1 from every sheet). Names inside it stay unqualified. Throws FormulaError.
FormulaPtr parseNameFormula(std::string_view text, const SheetResolver& sheets, CellRef origin,
                            Dialect dialect = Dialect::A1);

// The formula's text as the host shows it in cell `origin`, with the leading "=". References
// to the sheet of the cell using a name show no sheet, unless `callerSheet` names one.
std::string renderFormula(const Formula& f, const SheetResolver& sheets, CellRef origin,
                          Dialect dialect = Dialect::A1, SheetId callerSheet = kCallerSheet);
// The same in A1 style as a file stores it: the functions added after the file format with
// their prefix ("=_xlfn.STDEV.S(A1:A9)").
std::string renderFileFormula(const Formula& f, const SheetResolver& sheets, CellRef origin,
                              SheetId callerSheet = kCallerSheet);
// A text as a formula writes it: in double quotes, each quote inside doubled.
std::string textLiteral(std::string_view text);

// Every area whose cells the formula reads directly and every name it uses, with relative
// parts resolved for `origin` (kCallerSheet replaced by origin's sheet); a reference only
// measured, as ROW(5:5) measures it, reads no cell. Used to track dependencies.
struct Precedents {
  std::vector<Area> areas;
  std::vector<std::string> names;
};
Precedents formulaPrecedents(const Formula& f, CellRef origin);

// A reference or a defined name as a formula text writes it.
struct WrittenReference {
  std::string text;    // as written, with its sheet prefix and "$" signs ("x1", "Sheet2!$A$1:B3")
  std::size_t begin;   // where it starts in the text given
  bool name;           // a name, not cell addresses
};
// The references and names of a formula text, in the order written (a function's name, a
// logical constant or a text in quotes is none of them), with or without its leading "=".
// Throws FormulaError when the text does not parse.
std::vector<WrittenReference> writtenReferences(std::string_view text, const SheetResolver& sheets,
                                                CellRef origin, Dialect dialect = Dialect::A1);

// True when the formula calls a volatile function (RAND, NOW, TODAY, OFFSET, INDIRECT).
bool isVolatile(const Formula& f);

// The functions a formula calls that the host does not know (a macro add-in's "_xludf.F", a
// later version's "_xlfn.XLOOKUP"), each once in the order written, without those prefixes;
// empty when it knows them all.
std::vector<std::string> unknownFunctions(const Formula& f);

}  // namespace platform::formula
