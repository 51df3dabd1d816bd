#pragma once
// The frame a window draws around a dialog's client area at 96 dpi, in twips: the side borders
// together, and the caption bar with the top and bottom borders. A form's Width and Height are
// its outer size, this frame included; a design that gives its client area says so through
// outerWidth and outerHeight.

namespace platform::forms {

inline constexpr int kFrameTwipsWidth = 90;
inline constexpr int kFrameTwipsHeight = 375;

constexpr int outerWidth(int clientWidth) { return clientWidth + kFrameTwipsWidth; }
constexpr int outerHeight(int clientHeight) { return clientHeight + kFrameTwipsHeight; }

}  // namespace platform::forms
