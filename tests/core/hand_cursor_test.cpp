// The hand cursor the build copies into the add-in folder (resources/Hand.cur) is a
// well-formed 32x32 Windows cursor whose hot spot lies on the picture.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace core_hand_cursor_test {

std::uint32_t le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b.at(at + i);
  return v;
}

TEST(HandCursor, IsAWellFormed32By32Cursor) {
  // The source folder as CTest gives it: __FILE__ may be relative to a build folder.
  const char* source = std::getenv("TAVO_SOURCE_DIR");
  ASSERT_NE(source, nullptr) << "TAVO_SOURCE_DIR is not set";
  auto file = std::filesystem::path(source) / "resources" / "Hand.cur";
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << file;
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
  ASSERT_GE(b.size(), 22u);
  EXPECT_EQ(le(b, 0, 2), 0u);  // reserved
  EXPECT_EQ(le(b, 2, 2), 2u);  // a cursor, not an icon
  ASSERT_EQ(le(b, 4, 2), 1u);  // one image
  EXPECT_EQ(b[6], 32);
  EXPECT_EQ(b[7], 32);
  EXPECT_LT(le(b, 10, 2), 32u);  // hot spot x
  EXPECT_LT(le(b, 12, 2), 32u);  // hot spot y
  std::uint32_t size = le(b, 14, 4), offset = le(b, 18, 4);
  ASSERT_EQ(offset + size, b.size());
  EXPECT_EQ(le(b, offset, 4), 40u);       // BITMAPINFOHEADER
  EXPECT_EQ(le(b, offset + 4, 4), 32u);   // width
  EXPECT_EQ(le(b, offset + 8, 4), 64u);   // the colour and the mask bitmaps stacked
  EXPECT_EQ(le(b, offset + 14, 2), 1u);   // one bit per pixel
  EXPECT_EQ(size, 40u + 8u + 2u * 32u * 4u);  // header, two palette entries, two masks
  // Some pixels are drawn and some are transparent: the AND mask is neither all set nor all clear.
  std::size_t mask = offset + 40 + 8 + 128;
  int transparent = 0;
  for (std::size_t i = mask; i < mask + 128; ++i)
    for (int bit = 0; bit < 8; ++bit) transparent += (b[i] >> bit) & 1;
  EXPECT_GT(transparent, 0);
  EXPECT_LT(transparent, 32 * 32);
}

}  // namespace core_hand_cursor_test
