/*
 * Runs move lines against a real board and an in-memory screen, then compares both with what is
 * expected. Each case writes its pieces into the shared Board, draws it, plays one line and looks
 * at the squares and pixels that changed. The screen has to be drawn before the move, because the
 * comparison is with the page as it stood then. Castling lines are also checked on their own,
 * without a board.
 */
#include "quiz/moves.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>
#include <string>

#include "board/render.h"
#include "quiz/records.h"
#include "support/board_setup.h"

using namespace Quiz;
using Chessboard::Board;

namespace {

using Position = std::array<std::array<Chessboard::PieceCode, 9>, 9>;

// Pieces written as code and square, such as "16e2 26d5".
Position PositionOf(const std::string& pieces) {
  // Squares not named stay 0, which means empty. The first digit of a code is the side, 1 for
  // White and 2 for Black: "26d5" puts a black pawn, 26, at file 4, rank 5.
  Position position{};
  std::istringstream in(pieces);
  std::string piece;
  while (in >> piece) position[piece[2] - 'a' + 1][piece[3] - '0'] = std::stoi(piece.substr(0, 2));
  return position;
}

// Copies index 0 of both dimensions too. No square lives there, so a move such as "e0e4" that
// wrote to rank 0 would show up as a difference.
Position CurrentBoard() {
  Position position{};
  for (int file = 0; file <= 8; ++file)
    for (int rank = 0; rank <= 8; ++rank) position[file][rank] = Board[file][rank];
  return position;
}

// The display squares, named like board squares, whose inside differs between two pages.
std::string ChangedSquares(const Host::Screen& before) {
  // Many pixels of one square may differ; the set keeps its name once and sorts the names, so the
  // expected lists must be in alphabetical order.
  std::set<std::string> changed;
  for (int file = 1; file <= 8; ++file)
    for (int rank = 1; rank <= 8; ++rank) {
      // Squares are 40 by 29 pixels, and 3 are left out on each side, leaving 34 by 23. For e2,
      // left is 260 + 160 + 3 = 423 and top is 5 + 174 + 3 = 182.
      const int left = 260 + 40 * (file - 1) + 3, top = 5 + 29 * (8 - rank) + 3;
      for (int y = top; y < top + 23; ++y)
        for (int x = left; x < left + 34; ++x)
          if (before.pages[0][y][x] != Shell::Screen.pages[0][y][x])
            changed.insert(std::string{char('a' + file - 1), char('0' + rank)});
    }
  std::string names;
  for (const std::string& name : changed) names += (names.empty() ? "" : " ") + name;
  return names;
}

// Board, the game lines and LineIndex are shared by the whole program, so they are reset after
// each test to keep one test's position out of the next.
struct MoveExecution : ::testing::Test {
  static void SetUpTestSuite() { BoardTest::CaptureImages(); }
  void TearDown() override {
    Chessboard::ResetBoard();
    ClearGameLines();
    LineIndex = 0;
  }
};

// On a flipped board the redrawn squares are named by where they appear: e2 shows at d7 and e4 at
// d5. Lines that leave the board must change neither the position nor the picture.
TEST_F(MoveExecution, PlaysTheLineAndRedrawsOnlyTheSquaresThatChange) {
  struct Case {
    const char* before;
    int flipped, lastSide;
    const char* line;
    const char* after;
    const char* redrawn;  // display squares
  } cases[] = {
      {"16e2", 0, 2, "e2e4", "16e4", "e2 e4"},
      {"16e2", 1, 2, "e2e4", "16e4", "d5 d7"},
      {"12d1 22d8", 0, 2, "d1d8", "12d8", "d1 d8"},
      {"11e1 13h1 21e8 23h8", 0, 2, "0-0", "11g1 13f1 21e8 23h8", "e1 f1 g1 h1"},
      {"11e1 13a1 21e8 23a8", 0, 2, "000", "11c1 13d1 21e8 23a8", "a1 c1 d1 e1"},
      {"11e1 13h1 21e8 23h8", 0, 1, "0-0", "11e1 13h1 21g8 23f8", "e8 f8 g8 h8"},
      {"11e1 13a1 21e8 23a8", 0, 1, "000", "11e1 13a1 21c8 23d8", "a8 c8 d8 e8"},
      {"11e1 13h1", 0, 2, "0-0-0", "11g1 13f1", "e1 f1 g1 h1"},
      {"11e1 13h1", 0, 2, "0-0 5O-O Nf3 d4  c4", "11g1 13f1", "e1 f1 g1 h1"},
      {"11e1 13h1", 0, 2, "e1g1", "11g1 13h1", "e1 g1"},
      {"16e7", 0, 2, "e7e8", "12e8", "e7 e8"},
      {"16e7", 0, 2, "e7e8n", "15e8", "e7 e8"},
      {"16e7 23d8", 0, 2, "e7d8r", "13d8", "d8 e7"},
      {"16e7", 0, 2, "e7e8b", "14e8", "e7 e8"},
      {"16e7", 0, 2, "e7e85Qe8 Nc6 d4  e4", "12e8", "e7 e8"},
      {"26a2", 0, 1, "a2a1", "22a1", "a1 a2"},
      {"26a2", 0, 1, "a2a1n", "25a1", "a1 a2"},
      {"16e5 26d5", 0, 2, "e5d6", "16d6", "d5 d6 e5"},
      {"26d4 16e4", 0, 1, "d4e3", "26e3", "d4 e3 e4"},
      {"16e5 26d5", 1, 2, "e5d6", "16d6", "d4 e3 e4"},
      {"16e5 26f5", 0, 2, "e5d6", "16d6 26f5", "d6 e5"},  // the pawn beside is on f5
      {"16e2", 0, 2, "e2e9", "16e2", ""},
      {"16e2", 0, 2, "e9e2", "16e2", ""},
      {"16e2", 0, 2, "i2i4", "16e2", ""},
      {"16e2", 0, 2, " 2e4", "16e2", ""},
      {"16e2", 0, 2, "e2e", "16e2", ""},
      {"16e2", 0, 2, "e0e4", "16e2", ""},
  };
  for (const auto& c : cases) {
    const Position start = PositionOf(c.before);
    // Writes all 64 squares, empty ones included, so no piece from the case before remains.
    for (int file = 1; file <= 8; ++file)
      for (int rank = 1; rank <= 8; ++rank) Board[file][rank] = start[file][rank];
    Chessboard::BoardFlipped = std::int16_t(c.flipped);
    Chessboard::DrawBoardScreen();
    // A castling line does not name its side, so it falls to the one that did not move last: 2
    // here makes White castle, 1 makes Black.
    Chessboard::LastPieceSide = std::int16_t(c.lastSide);
    const Host::Screen before = Shell::Screen;
    GameLines[1] = MoveText = c.line;
    LineIndex = 1;
    ExecuteMove();
    EXPECT_EQ(CurrentBoard(), PositionOf(c.after)) << c.line << " from " << c.before;
    EXPECT_EQ(ChangedSquares(before), c.redrawn) << c.line << " from " << c.before;
    // Playing the move must leave its text as it was, including any question text after the
    // squares.
    EXPECT_EQ(MoveText, c.line);
  }
}

// For a promotion this is the new piece, not the pawn: e7e8 gives 12, and b2b1r gives 23. An empty
// from-square gives 0.
TEST_F(MoveExecution, MovingPieceIsTheCodeDrawnOnTheToSquare) {
  struct Case {
    const char* before;
    const char* move;
    int piece;
  } cases[] = {{"16e2", "e2e4", 16},
               {"16e7", "e7e8", 12},
               {"26b2", "b2b1r", 23},
               {"", "e2e4", 0},
               {"25g8", "g8f6", 25}};
  for (const auto& c : cases) {
    const Position start = PositionOf(c.before);
    for (int file = 1; file <= 8; ++file)
      for (int rank = 1; rank <= 8; ++rank) Board[file][rank] = start[file][rank];
    Chessboard::DrawBoardScreen();
    ApplyCoordinateMove(c.move);
    EXPECT_EQ(MovingPiece, c.piece) << c.move;
  }
}

// "0-0-0" therefore counts as king-side, and only "000" as queen-side. The letter O is not
// accepted for the digit 0.
TEST(CastlingForm, ReadsTheFirstThreeCharacters) {
  struct Case {
    const char* line;
    CastlingSide side;
  } cases[] = {{"0-0", KingSide},   {"0-0-0", KingSide},       {"0-0 5O-O", KingSide},
               {"000", QueenSide},  {"000 3O-O-O", QueenSide}, {"0-", NoCastling},
               {"O-O", NoCastling}, {"e1g1", NoCastling},      {"", NoCastling}};
  for (const auto& c : cases) EXPECT_EQ(CastlingForm(c.line), c.side) << c.line;
}

}  // namespace
