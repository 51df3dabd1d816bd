#pragma once
// Counts, sums, means and look-ups of the rows whose key equals a cell's content, as "=" compares
// them.
// The *IF functions read a text criterion as a pattern or a comparison ("A*", "?1", "~x", ">5",
// "=3", "<>a"), and not alike in every spreadsheet program, so a key reaches them only where
// it reads as itself: a number, an empty cell, or a text without "*", "?" or "~" that neither
// begins with "=", "<" or ">" nor reads as a number. Any other key is compared with "=" over
// the range. Pieces of a one-cell array formula: the fast criteria serve the usual codes, the
// comparison every code.

#include "core/joined_text.h"

namespace Dorn_Func {

// TRUE when the criteria of the *IF functions read `Key` as itself.
template <TextPiece Key>
inline constexpr auto kPlainKey = kJoinedPiece<
    "Or(Not(IsText(", Key, ")),And(Len(Substitute(Substitute(Substitute(", Key, R"(,"~",""),"*",""),"?",""))=Len()",
    Key, R"(),IsError(Find(Left()", Key, R"(,1),"<=>")),Not(IsNumber(--)", Key, "))))">;

// `Values` where `Keys` equals `Key`, for a mean or a sum over the array: its numbers and error
// values, as the *IF functions read the cells they sum.
template <TextPiece Keys, TextPiece Key, TextPiece Values>
inline constexpr auto kValuesOfKey =
    kJoinedPiece<"If(", Keys, "=", Key, ",If(IsNumber(", Values, ")+IsError(", Values, "),", Values, "))">;

// The mean of the numbers of `Values` in the rows where `Keys` equals `Key`.
template <TextPiece Keys, TextPiece Key, TextPiece Values>
inline constexpr auto kAverageOfKey = kJoinedPiece<"If(", kPlainKey<Key>, ",AverageIf(", Keys, ",", Key, ",", Values,
                                                   "),Average(", kValuesOfKey<Keys, Key, Values>, "))">;

// The sum of the numbers of `Values` in the rows where `Keys` equals `Key`.
template <TextPiece Keys, TextPiece Key, TextPiece Values>
inline constexpr auto kSumOfKey = kJoinedPiece<"If(", kPlainKey<Key>, ",SumIf(", Keys, ",", Key, ",", Values,
                                               "),Sum(", kValuesOfKey<Keys, Key, Values>, "))">;

// The number of rows where `Keys` equals `Key`.
template <TextPiece Keys, TextPiece Key>
inline constexpr auto kCountOfKey =
    kJoinedPiece<"If(", kPlainKey<Key>, ",CountIf(", Keys, ",", Key, "),Sum(If(", Keys, "=", Key, ",1,0)))">;

// `Key` as an exact MATCH, VLOOKUP or HLOOKUP reads it as itself: a text with its "~", "*" and
// "?" escaped by "~" (a look-up's wildcards, read so by every spreadsheet program), any other
// value as it is; over an array of keys, each of them.
template <TextPiece Key>
inline constexpr auto kLookupKey =
    kJoinedPiece<"If(IsText(", Key, R"(),Substitute(Substitute(Substitute()", Key, R"(,"~","~~"),"*","~*"),"?","~?"),)",
                 Key, ")">;

}  // namespace Dorn_Func
