// The board screen: squares through the coordinate window, pieces and labels from both sides.
#include "board/render.h"

#include <gtest/gtest.h>

#include "board/pieces.h"
#include "support/board_setup.h"

using namespace Chessboard;

namespace {

// Each test starts and ends with a reset board, since the position, the flip and the last piece
// side are globals that would otherwise carry over into the next test.
struct BoardScreen : ::testing::Test {
  static void SetUpTestSuite() { BoardTest::CaptureImages(); }
  void SetUp() override {
    ResetBoard();
    // At reads page 0, so the drawing has to go there.
    Shell::SetPages(0, 0);
  }
  void TearDown() override { ResetBoard(); }

  static int At(int px, int py) { return Shell::Screen.pages[0][py][px]; }
  // True when the screen holds the image with its top-left pixel at (px, py). A margin of two
  // is left out: through the window an image overlaps the squares drawn after it by up to two.
  static bool Shows(const Shell::Image& image, int px, int py) {
    // An image must be larger than four pixels each way, or no pixel is left to compare.
    for (int row = 2; row < image.height - 2; ++row)
      for (int column = 2; column < image.width - 2; ++column)
        if (At(px + column, py + row) != image.pixels[row * image.width + column]) return false;
    return true;
  }
  // The flip and the position are both set before the drawing, so the screen shows this viewer's
  // side.
  static void DrawInitialPosition(int flipped) {
    BoardFlipped = flipped;
    SetUpInitialPosition();
    DrawBoardScreen();
  }
};

TEST_F(BoardScreen, SquareBlocksThroughTheWindow) {
  // Bounds are inclusive pixels. Window points and pixels can differ by one: c8 starts at 260 + 40
  // * 2 = 340 in the window but on pixel 339.
  struct Case {
    int file, rank, left, right, top, bottom;
  } cases[] = {{1, 8, 260, 300, 5, 34},
               {2, 8, 300, 339, 5, 34},
               {3, 8, 339, 379, 5, 34},
               {8, 1, 539, 579, 207, 236},
               {4, 5, 379, 419, 92, 121}};
  for (const Case& c : cases) {
    // Grey is neither square shade, so a pixel the square failed to cover, or one painted outside
    // it, stands out.
    Shell::FillBox(0, 0, 640, 350, Shell::Grey);
    DrawEmptySquare(c.file, c.rank);
    int colour = (c.file + c.rank) % 2 == 0 ? Shell::LightBlue : Shell::LightCyan;
    // The scan takes in a ring one pixel wide around the block, which must stay grey.
    for (int py = c.top - 1; py <= c.bottom + 1; ++py)
      for (int px = c.left - 1; px <= c.right + 1; ++px) {
        bool inside = px >= c.left && px <= c.right && py >= c.top && py <= c.bottom;
        ASSERT_EQ(At(px, py), inside ? colour : Shell::Grey)
            << "square " << c.file << c.rank << " pixel " << px << "," << py;
      }
  }
}

TEST_F(BoardScreen, SquaresShareTheirLastColumnAndRow) {
  DrawBoardScreen();  // an empty board: every square in its shade
  // a8 is light and drawn after the dark fill, so it covers b8's first column and a7's first row.
  EXPECT_EQ(At(300, 20), Shell::LightCyan);
  EXPECT_EQ(At(280, 34), Shell::LightCyan);
  // Column 301 belongs to b8 alone, so it keeps b8's own shade.
  EXPECT_EQ(At(301, 20), Shell::LightBlue);
  DrawEmptySquare(2, 8);  // dark b8 now covers the first column of c8 and the first row of b7
  EXPECT_EQ(At(300, 20), Shell::LightBlue);
  EXPECT_EQ(At(339, 20), Shell::LightBlue);
  EXPECT_EQ(At(320, 34), Shell::LightBlue);
  EXPECT_EQ(At(340, 20), Shell::LightCyan);
}

TEST_F(BoardScreen, FrameSurroundsTheBoard) {
  DrawBoardScreen();
  EXPECT_EQ(At(258, 3), Shell::Brown);
  EXPECT_EQ(At(259, 120), Shell::Brown);
  EXPECT_EQ(At(581, 238), Shell::Brown);
  EXPECT_EQ(At(580, 120), Shell::Brown);
  // Column 579 is the last of the board and 580 the first of the frame. Row 120 lies in rank 5,
  // rows 92 to 121, so this is h5, and 8 + 5 = 13 is odd: light.
  EXPECT_EQ(At(579, 120), (8 + 5) % 2 ? Shell::LightCyan : Shell::LightBlue);
  EXPECT_EQ(At(260, 236), Shell::LightBlue);  // a1 is dark
}

TEST_F(BoardScreen, EverySquareShowsItsPieceFromEitherSide) {
  struct Case {
    int flipped, file, rank, px, py;
  } corners[] = {{0, 1, 1, 260, 207}, {1, 1, 1, 539, 5},   {0, 8, 8, 539, 5},
                 {1, 8, 8, 260, 207}, {0, 5, 1, 419, 207}, {1, 5, 1, 379, 5}};
  // These places are written out by hand because the loop below takes its places from
  // DisplaySquare, and a mistake there would move the expectation along with it. All three squares
  // have an even sum, hence Dark.
  for (const Case& c : corners) {
    DrawInitialPosition(c.flipped);
    EXPECT_TRUE(Shows(*PieceImage(Board[c.file][c.rank], Dark), c.px, c.py))
        << "flipped " << c.flipped << " square " << c.file << c.rank;
  }
  for (int flipped : {0, 1}) {
    DrawInitialPosition(flipped);
    // Only these four ranks hold pieces at the start, so PieceImage has an image to return for
    // each square.
    for (int file = 1; file <= 8; ++file)
      for (int rank : {1, 2, 7, 8}) {
        int displayFile, displayRank;
        DisplaySquare(file, rank, displayFile, displayRank);
        int px = Shell::PixelX(260 + 40 * (displayFile - 1));
        int py = Shell::PixelY(5 + 29 * (8 - displayRank));
        // The shade comes from the real square, not the displayed one. Turning the board gives (9
        // - file) + (9 - rank), which keeps the parity, so a square has the same shade from both
        // sides.
        int shade = (file + rank) % 2 == 0 ? Dark : Light;
        ASSERT_TRUE(Shows(*PieceImage(Board[file][rank], shade), px, py))
            << "flipped " << flipped << " square " << file << rank;
      }
  }
}

TEST_F(BoardScreen, WhiteStandsAtTheFootUnlessFlipped) {
  for (int flipped : {0, 1}) {
    DrawInitialPosition(flipped);
    int yellowLow = 0, yellowHigh = 0;
    // Only the board's area is counted, which leaves out the frame and the labels. Row 120 parts
    // the upper half from the lower.
    for (int py = 5; py < 236; ++py)
      for (int px = 260; px < 580; ++px)
        if (At(px, py) == Shell::Yellow) (py > 120 ? yellowLow : yellowHigh)++;
    // Comparing two truths checks both ways: unflipped, the upper half must have no yellow and the
    // lower half must have some.
    EXPECT_EQ(yellowHigh == 0, flipped == 0) << flipped;
    EXPECT_EQ(yellowLow == 0, flipped == 1) << flipped;
  }
}

TEST_F(BoardScreen, LabelsReadFromTheViewersSide) {
  // Entry 0 of each array is a filler, since i runs from 1. Images 1 to 8 mark the files and 9 to
  // 16 the ranks, so image 16 is at the top unflipped and at the foot when flipped.
  struct Case {
    int flipped;
    int columns[9], rows[9];  // label image in display column / row i, from the left / top
  } cases[] = {{0, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 16, 15, 14, 13, 12, 11, 10, 9}},
               {1, {0, 8, 7, 6, 5, 4, 3, 2, 1}, {0, 9, 10, 11, 12, 13, 14, 15, 16}}};
  for (const Case& c : cases) {
    DrawInitialPosition(c.flipped);
    for (int i = 1; i <= 8; ++i) {
      EXPECT_TRUE(Shows(LabelImage(c.columns[i]), Shell::PixelX(240 + 40 * i), Shell::PixelY(245)))
          << "flipped " << c.flipped << " column " << i;
      EXPECT_TRUE(Shows(LabelImage(c.rows[i]), Shell::PixelX(600), Shell::PixelY(29 * i - 16)))
          << "flipped " << c.flipped << " row " << i;
    }
  }
}

TEST_F(BoardScreen, LastPieceSideFollowsEveryDrawing) {
  for (int flipped : {0, 1}) {
    // Starting from 1 makes sure the 2 expected below was set by the drawing and not left over.
    LastPieceSide = 1;
    DrawInitialPosition(flipped);
    EXPECT_EQ(LastPieceSide, 2) << flipped;
  }
  // Codes from 20 up give side 2 and lower ones side 1, even 0 for an empty square. The first case
  // follows a 2, so it shows that code 0 does set the side.
  struct Case {
    int code, side;
  } cases[] = {{0, 1}, {20, 2}, {16, 1}, {26, 2}, {19, 1}, {11, 1}, {21, 2}};
  for (const Case& c : cases) {
    DrawPieceOnSquare(c.code, 4, 4);
    EXPECT_EQ(LastPieceSide, c.side) << c.code;
  }
}

TEST_F(BoardScreen, CodesWithoutImagesAndSquaresOffTheBoardDrawNothing) {
  DrawBoardScreen();
  // This points into the live screen while the vector below keeps a copy, so the later comparison
  // sees whatever has been drawn since.
  auto before = Shell::Screen.pages[0][0];
  std::vector<std::uint8_t> page(before, before + sizeof Shell::Screen.pages[0]);
  // Codes 0, 20 and 17 have no image and are tried on real squares; 11 and 25 have one but are
  // sent off the board.
  struct Case {
    int code, file, rank;
  } cases[] = {{0, 4, 4},  {20, 4, 4}, {17, 3, 3},  {11, 0, 1}, {11, 9, 1},
               {11, 1, 0}, {11, 1, 9}, {25, -3, 4}, {25, 4, 12}};
  for (const Case& c : cases) {
    DrawPieceOnSquare(c.code, c.file, c.rank);
    EXPECT_EQ(LastPieceSide, c.code >= 20 ? 2 : 1);
    // Only the cases off the board come here: on a real square the block would be redrawn over the
    // edges it shares with its neighbours.
    if (c.code == 11 || c.code == 25) DrawEmptySquare(c.file, c.rank);
    ASSERT_TRUE(std::equal(page.begin(), page.end(), before))
        << c.code << " on " << c.file << "," << c.rank;
  }
}

TEST_F(BoardScreen, PieceIsPutWithoutClearingTheSquare) {
  DrawBoardScreen();
  DrawPieceOnSquare(13, 1, 1);  // the rook's image is a point short of the square's block
  EXPECT_TRUE(Shows(*PieceImage(13, Dark), 260, 207));
  // Red marks the square, so the last column and row, which the rook's image does not reach, show
  // whether anything else was painted.
  Shell::FillBox(260, 208, 300, 237, Shell::Red);
  DrawPieceOnSquare(13, 1, 1);
  EXPECT_EQ(At(300, 220), Shell::Red);
  EXPECT_EQ(At(280, 236), Shell::Red);
  DrawEmptySquare(1, 1);
  EXPECT_EQ(At(300, 220), Shell::LightBlue);
}

}  // namespace
