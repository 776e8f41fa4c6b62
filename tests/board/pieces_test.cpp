// The piece and label images that start-up captures on the hidden page.
#include "board/pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "host/font.h"
#include "support/board_setup.h"

using namespace Chessboard;

namespace {

// Declared in this unnamed namespace, it hides a Rook brought in by the using-directive, so the
// tests can add it to a code as a plain int.
constexpr int Rook = 3;
const char* const KindName[7] = {"", "king", "queen", "rook", "bishop", "knight", "pawn"};
// These two are indexed by side, 0 for White and 1 for Black, while Background is indexed by
// shade, which therefore has to be 0 or 1.
constexpr int Outline[2] = {Shell::Brown, Shell::White};
constexpr int FillColour[2] = {Shell::Yellow, Shell::Grey};
constexpr int Background[2] = {Shell::LightBlue, Shell::LightCyan};

struct PieceImages : ::testing::Test {
  // The images are captured once and shared by the tests below, which read them without changing
  // them.
  static void SetUpTestSuite() { BoardTest::CaptureImages(); }

  static int Pixel(const Shell::Image& image, int column, int row) {
    return image.pixels[row * image.width + column];
  }

  // The pixels reached from the image's edge without crossing the outline colour.
  static std::vector<bool> OutsideOfOutline(const Shell::Image& image, int outline) {
    int w = image.width, h = image.height;
    std::vector<bool> reached(w * h);
    std::vector<int> stack;
    // The bounds are tested first, because neighbours of an edge pixel lie outside the image. A
    // pixel is marked when it is pushed, so it enters the stack at most once.
    auto visit = [&](int column, int row) {
      if (column < 0 || column >= w || row < 0 || row >= h) return;
      int i = row * w + column;
      if (reached[i] || image.pixels[i] == outline) return;
      reached[i] = true;
      stack.push_back(i);
    };
    // Starts from all four edges, since a piece that touches one may cut the background into
    // separate parts.
    for (int column = 0; column < w; ++column) visit(column, 0), visit(column, h - 1);
    for (int row = 0; row < h; ++row) visit(0, row), visit(w - 1, row);
    while (!stack.empty()) {
      int i = stack.back();
      stack.pop_back();
      int column = i % w, row = i / w;
      // Spreads to the four direct neighbours only. With diagonal steps it would slip through an
      // outline whose pixels meet just at their corners.
      visit(column + 1, row), visit(column - 1, row), visit(column, row + 1),
          visit(column, row - 1);
    }
    return reached;
  }
};

TEST_F(PieceImages, RookIsOnePointSmallerThanTheOthers) {
  for (int side = 0; side < 2; ++side)
    for (int kind = 1; kind <= 6; ++kind)
      for (int shade : {Dark, Light}) {
        // The code is built from side and kind: a white queen is 10 + 2 = 12, a black rook 20 + 3
        // = 23.
        const Shell::Image* image = PieceImage(10 * (side + 1) + kind, shade);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, kind == Rook ? 40 : 41) << KindName[kind];
        EXPECT_EQ(image->height, kind == Rook ? 29 : 30) << KindName[kind];
        EXPECT_EQ(image->pixels.size(), std::size_t(image->width) * image->height);
      }
}

// The rook's block starts at page row 1, not at its cell's top: the battlements' top edge
// (k = 2, page row 3) is image row 2.
TEST_F(PieceImages, RookImageStartsOneRowIntoItsCell) {
  for (int side = 0; side < 2; ++side) {
    const Shell::Image& rook = *PieceImage(10 * (side + 1) + Rook, Dark);
    int firstOutlineRow = -1;
    // The search stops after the first row with an outline pixel; further hits in that row store
    // the same number.
    for (int row = 0; row < rook.height && firstOutlineRow < 0; ++row)
      for (int column = 0; column < rook.width; ++column)
        if (Pixel(rook, column, row) == Outline[side]) firstOutlineRow = row;
    EXPECT_EQ(firstOutlineRow, 2) << side;
  }
}

TEST_F(PieceImages, OnlyPieceCodesHaveImages) {
  // 10 and 20 have a side but no kind, 17 and 27 a kind past the pawn. 31, 111 and the negative
  // codes would pass if only the last digit were looked at.
  for (int code : {0, 10, 17, 19, 20, 27, 30, 31, -11, -21, 111})
    for (int shade : {Dark, Light}) EXPECT_EQ(PieceImage(code, shade), nullptr) << code;
  EXPECT_EQ(PieceImage(11, 2), nullptr);
  EXPECT_EQ(PieceImage(11, -1), nullptr);
}

// Column 41 lies right of the light blue column: the grey panel in the first pass, the first
// pass's light cyan fill ever after.
TEST_F(PieceImages, ColumnFortyOneIsPanelGreyOnlyInWhitesFirstCaptures) {
  for (int side = 0; side < 2; ++side)
    for (int kind = 1; kind <= 6; ++kind)
      for (int shade : {Dark, Light}) {
        // The rook's image is 40 wide and has no column 41; reading index 40 there would give the
        // next row's first pixel.
        if (kind == Rook) continue;
        const Shell::Image& image = *PieceImage(10 * (side + 1) + kind, shade);
        // White's dark images are the first pass, so they alone still have the panel beside the
        // column.
        int expected = side == 0 && shade == Dark ? Shell::Grey : Shell::LightCyan;
        for (int row = 0; row < image.height; ++row)
          ASSERT_EQ(Pixel(image, 40, row), expected)
              << KindName[kind] << " side " << side << " shade " << shade << " row " << row;
      }
}

TEST_F(PieceImages, FillStaysInsideTheOutline) {
  for (int side = 0; side < 2; ++side)
    for (int kind = 1; kind <= 6; ++kind)
      for (int shade : {Dark, Light}) {
        const Shell::Image& image = *PieceImage(10 * (side + 1) + kind, shade);
        std::vector<bool> outside = OutsideOfOutline(image, Outline[side]);
        for (int row = 0; row < image.height; ++row)
          for (int column = 0; column < image.width; ++column) {
            // Skips the outline, what it encloses and the strip at index 40. A gap in the outline
            // would let the flood in, and the fill colour would then fail the check below.
            if (!outside[row * image.width + column] || column == 40) continue;
            ASSERT_EQ(Pixel(image, column, row), Background[shade])
                << KindName[kind] << " side " << side << " shade " << shade << " at " << column
                << "," << row;
          }
      }
}

TEST_F(PieceImages, EveryPieceHasOutlineAndFill) {
  for (int side = 0; side < 2; ++side)
    for (int kind = 1; kind <= 6; ++kind)
      for (int shade : {Dark, Light}) {
        const Shell::Image& image = *PieceImage(10 * (side + 1) + kind, shade);
        int outline = 0, fill = 0;
        // Ends at 40 so that the narrower rook stays within its rows and the strip beside the
        // other pieces is not counted.
        for (int column = 0; column < 40; ++column)
          for (int row = 0; row < image.height; ++row) {
            outline += Pixel(image, column, row) == Outline[side];
            fill += Pixel(image, column, row) == FillColour[side];
          }
        // The limits are floors, not exact counts: they catch a piece drawn without its outline or
        // left unfilled.
        EXPECT_GT(outline, 60) << KindName[kind] << " side " << side << " shade " << shade;
        EXPECT_GT(fill, 80) << KindName[kind] << " side " << side << " shade " << shade;
      }
}

TEST_F(PieceImages, DarkAndLightImagesDifferOnlyInTheBackground) {
  for (int side = 0; side < 2; ++side)
    for (int kind = 1; kind <= 6; ++kind) {
      const Shell::Image& dark = *PieceImage(10 * (side + 1) + kind, Dark);
      const Shell::Image& light = *PieceImage(10 * (side + 1) + kind, Light);
      // The dark image's outside is used for both: inside it and on the outline the two must agree
      // pixel for pixel.
      std::vector<bool> outside = OutsideOfOutline(dark, Outline[side]);
      for (std::size_t i = 0; i < dark.pixels.size(); ++i) {
        // For the rook the remainder is at most 39, so the second test skips nothing there.
        if (outside[i] || int(i % dark.width) == 40) continue;
        ASSERT_EQ(dark.pixels[i], light.pixels[i]) << KindName[kind] << " side " << side;
      }
    }
}

TEST_F(PieceImages, CaptureLeavesTheVisiblePageAlone) {
  Shell::FillBox(0, 0, 640, 350, Shell::Magenta);
  Shell::FillBox(120, 10, 520, 300, Shell::White);
  // Copies the whole of page 0 before the capture, so a pixel changed anywhere on the page shows.
  std::vector<std::uint8_t> title(&Shell::Screen.pages[0][0][0],
                                  &Shell::Screen.pages[0][0][0] + sizeof Shell::Screen.pages[0]);
  App::CaptureImages();
  EXPECT_TRUE(std::equal(title.begin(), title.end(), &Shell::Screen.pages[0][0][0]));
  // The capture draws on another page, so it must also set both the shown and the active page back
  // to 0.
  EXPECT_EQ(Shell::Screen.visiblePage, 0);
  EXPECT_EQ(Shell::ActivePage, 0);
}

// Each label holds its character's cell in grey over index 0, one blank column and three
// blank rows of the next text row.
TEST_F(PieceImages, LabelsHoldTheirCharacters) {
  // The leading space makes label 1 the A, label 9 the digit 1 and label 16 the digit 8.
  const char labels[] = " ABCDEFGH12345678";
  for (int i = 1; i <= 16; ++i) {
    const Shell::Image& image = LabelImage(i);
    ASSERT_EQ(image.width, 9) << i;
    ASSERT_EQ(image.height, 17) << i;
    const std::uint8_t* glyph = Host::FontGlyphs[static_cast<unsigned char>(labels[i])];
    for (int row = 0; row < 17; ++row)
      for (int column = 0; column < 9; ++column) {
        // The row is tested before the glyph is read, as its cell has just 14 rows. The highest
        // bit is the leftmost pixel: column 0 reads bit 7, column 7 bit 0.
        bool ink = row < 14 && column < 8 && (glyph[row] >> (7 - column) & 1);
        ASSERT_EQ(Pixel(image, column, row), ink ? Shell::Grey : 0)
            << labels[i] << " at " << column << "," << row;
      }
  }
}

}  // namespace
