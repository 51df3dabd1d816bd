#pragma once
// Formula text to tokens. References and sheet prefixes are recognised here (address.h);
// sheet names stay text until the parser resolves them.

#include <string>
#include <string_view>
#include <vector>

#include "platform/formula/address.h"
#include "platform/formula/value.h"

namespace platform::formula {

enum class TokenType : std::uint8_t {
  End,
  Number,
  Text,
  Boolean,
  Error,
  Ref,       // ref (+ sheet prefix when hasSheet)
  Name,      // text (+ sheet prefix when hasSheet)
  Function,  // text; the "(" follows
  Table,     // a reference to a table's parts: text the table's name, tablePart its brackets
  Op,        // text: + - * / ^ & = <> < > <= >= % :
  LParen,
  RParen,
  LBrace,
  RBrace,
  Comma,
  Semicolon,
};

struct Token {
  TokenType type = TokenType::End;
  std::string text;
  double number = 0;
  bool boolean = false;
  ErrorCode error = ErrorCode::Value;
  RefSpec ref;
  bool hasSheet = false;
  std::string workbook, sheet;
  std::string lastSheet;  // a 3-D reference: the last sheet of its span, else empty
  std::string tablePart;  // Table: "[val]", "[[#This Row],[val]]"
  bool spaceBefore = false;  // whitespace came before it: the intersection operator
  bool operator==(const Token&) const = default;
};

// Where a token stands in the text: its first character and the one after its last.
struct TokenSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// Throws FormulaError on text that is no token. `spans`, when given, receives the span of each
// token (kept apart from the tokens, which compare equal for texts alike but for blanks).
std::vector<Token> lexFormula(std::string_view text, Dialect dialect, const CellRef& origin,
                              std::vector<TokenSpan>* spans = nullptr);

}  // namespace platform::formula
