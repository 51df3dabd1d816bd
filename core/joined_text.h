#pragma once
// Texts joined at compile time, for report tables that a family writes for several names: a
// table built by a template over a prefix ("X", "Y") names its cells and fills its formulas
// with the prefix in them, and the texts live as long as the program.
//
//   template <TextPiece P> constexpr ReportCell MinRow(std::int32_t row) {
//     return FormulaCell(row, 1, kJoinedText<P, "Min">, kJoinedText<"=Min({", P, "})">);
//   }

#include <array>
#include <cstddef>
#include <string_view>

namespace Dorn_Func {

// A string literal as a template argument.
template <std::size_t N>
struct TextPiece {
  char chars[N]{};
  constexpr TextPiece(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) chars[i] = text[i];
  }
  constexpr TextPiece(const std::array<char, N>& text) {
    for (std::size_t i = 0; i < N; ++i) chars[i] = text[i];
  }
  constexpr std::string_view view() const { return {chars, N - 1}; }
};

namespace joined_text_detail {
template <TextPiece... Pieces>
struct Joined {
  static constexpr std::size_t size = (std::size_t{0} + ... + Pieces.view().size());
  static constexpr std::array<char, size + 1> chars = [] {
    std::array<char, size + 1> all{};
    [[maybe_unused]] std::size_t i = 0;  // none joined for no pieces
    (([&] {
       for (char c : Pieces.view()) all[i++] = c;
     }()),
     ...);
    return all;
  }();
};
}  // namespace joined_text_detail

// The pieces one after the other.
template <TextPiece... Pieces>
inline constexpr std::string_view kJoinedText{joined_text_detail::Joined<Pieces...>::chars.data(),
                                              joined_text_detail::Joined<Pieces...>::size};

// The pieces joined as one piece, to be joined again.
template <TextPiece... Pieces>
inline constexpr TextPiece<joined_text_detail::Joined<Pieces...>::size + 1> kJoinedPiece{
    joined_text_detail::Joined<Pieces...>::chars};

}  // namespace Dorn_Func
