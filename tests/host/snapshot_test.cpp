// Snapshots: the PNG's palette and indices, and the text read back from the pixels.
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "host/common/screen_text.h"
#include "host/font.h"
#include "host/headless/runner.h"
#include "support/run.h"

namespace {

// A page fixture with glyphs written straight into its pixels.
class Snapshot : public ::testing::Test {
 protected:
  void SetUp() override { screen = std::make_unique<Host::Screen>(); }

  void Fill(int page, int x1, int y1, int x2, int y2, int colour) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) screen->pages[page][y][x] = colour;
  }
  // Draws a character into a cell (1-based row and column); the rest of the cell stays as it is.
  void Glyph(int page, int row, int column, unsigned char code, int colour) {
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 8; ++x)
        if (Host::FontGlyphs[code][y] & 0x80 >> x)
          screen->pages[page][(row - 1) * 14 + y][(column - 1) * 8 + x] = colour;
  }
  void Text(int page, int row, int column, const std::string& text, int colour) {
    for (unsigned char c : text) Glyph(page, row, column++, c, colour);
  }
  std::unique_ptr<Host::Screen> screen;
};

TEST_F(Snapshot, TextIsReadBackFromThePixels) {
  Text(0, 1, 1, "QUORVELLAN 1.22", 8);
  Text(0, 3, 10, "eXit", 6);
  Glyph(0, 5, 1, 0xE9, 15);  // a Latin-1 letter comes out as UTF-8
  Text(0, 7, 1, "AB", 4);
  screen->pages[0][6 * 14 + 13][8] = 9;   // a pixel of another colour spoils the B
  Fill(0, 0, 8 * 14, 7, 8 * 14 + 13, 7);  // a cell all of one colour is no character
  Fill(0, 8, 8 * 14, 15, 8 * 14 + 13, 1);
  Glyph(0, 9, 2, 'C', 15);  // a glyph over a coloured background is blank
  Text(0, 25, 73, "Next", 14);
  Text(1, 2, 1, "page one", 2);
  const std::vector<std::string> page0 = Host::ReadBackText(*screen, 0);
  ASSERT_EQ(page0.size(), 25u);
  EXPECT_EQ(page0[0], "QUORVELLAN 1.22");
  EXPECT_EQ(page0[1], "");
  EXPECT_EQ(page0[2], "         eXit");
  EXPECT_EQ(page0[4], "\xC3\xA9");
  EXPECT_EQ(page0[6], "A");
  EXPECT_EQ(page0[8], "");
  EXPECT_EQ(page0[24], std::string(72, ' ') + "Next");
  EXPECT_EQ(Host::ReadBackText(*screen, 1)[1], "page one");
}

TEST_F(Snapshot, EachRowsColourIsThatOfMostOfItsText) {
  Text(0, 1, 1, "NO   WHITE", 5);
  Text(0, 2, 12, "01   Alpha", 8);
  Text(0, 2, 30, "x", 5);                 // one cell of another colour does not change the row's
  Fill(0, 0, 2 * 14, 7, 2 * 14 + 13, 3);  // nor does a cell all of one colour
  const std::vector<int> colours = Host::ReadBackColours(*screen, 0);
  ASSERT_EQ(colours.size(), 25u);
  EXPECT_EQ(colours[0], 5);
  EXPECT_EQ(colours[1], 8);
  EXPECT_EQ(colours[2], 0);  // no text
}

TEST_F(Snapshot, PrintableAsciiWinsWhereGlyphsCoincide) {
  for (int code = 128; code < 256; ++code) {
    for (int ascii = 33; ascii < 127; ++ascii) {
      if (std::memcmp(Host::FontGlyphs[code], Host::FontGlyphs[ascii], 14) != 0) continue;
      Glyph(0, 1, 1, code, 15);
      EXPECT_EQ(Host::ReadBackText(*screen, 0)[0], std::string(1, ascii)) << code;
      Fill(0, 0, 0, 7, 13, 0);
    }
  }
}

TEST_F(Snapshot, PngHoldsTheIndicesAndTheShownPalette) {
  const Support::RunFolder folder;
  const std::string base = folder.path + "/shot";
  Fill(0, 300, 5, 339, 34, 14);
  Fill(1, 0, 0, 639, 349, 3);
  screen->paletteRegister0 = 7;  // colour 0 shown light grey
  std::string reason;
  ASSERT_TRUE(Headless::WriteSnapshot(base, *screen, 0, reason)) << reason;
  const Support::Png png = Support::ReadPng(base + ".png");
  EXPECT_EQ(png.width, 640);
  EXPECT_EQ(png.height, 350);
  EXPECT_EQ(png.depth, 8);
  EXPECT_EQ(png.type, PNG_COLOR_TYPE_PALETTE);
  ASSERT_EQ(png.palette.size(), 16u);
  const std::array<std::uint8_t, 3> expected[] = {{0xAA, 0xAA, 0xAA},
                                                  {0xAA, 0x55, 0x00},
                                                  {0x55, 0x55, 0x55},
                                                  {0xFF, 0xFF, 0x55},
                                                  {0xFF, 0xFF, 0xFF}};
  const int indices[] = {0, 6, 8, 14, 15};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(png.palette[indices[i]], expected[i]) << indices[i];
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x)
      ASSERT_EQ(png.rows[y][x], screen->pages[0][y][x]) << x << "," << y;
  std::ifstream text(base + ".txt");
  int lines = 0;
  for (std::string line; std::getline(text, line);) ++lines;
  EXPECT_EQ(lines, 25);

  ASSERT_TRUE(Headless::WriteSnapshot(base, *screen, 1, reason)) << reason;
  EXPECT_EQ(Support::ReadPng(base + ".png").rows[349][639], 3);
}

}  // namespace
