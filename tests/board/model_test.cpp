/*
 * Checks the board's shared state and its small conversions: the squares after set-up, the piece
 * codes, the mirrored display and the reading of square names. Board is indexed by file, then
 * rank, from 1 to 8, and index 0 must read empty.
 */
#include <gtest/gtest.h>

#include "board/board.h"
#include "chess/chess.h"

using namespace Chessboard;

namespace {

// Board and BoardFlipped are globals, so the board is reset on both sides of each test to keep one
// test's pieces out of the next.
struct BoardModel : ::testing::Test {
  void SetUp() override { ResetBoard(); }
  void TearDown() override { ResetBoard(); }
};

TEST_F(BoardModel, InitialPositionHasBothArmiesAndEmptyMiddle) {
  Board[4][4] = 25;  // a piece left over from the last game
  SetUpInitialPosition();
  // Entry 0 only pads the table so that files count from 1. White's codes are 10 plus the kind,
  // and Black's 10 more: the queen is 12 and 22.
  const PieceCode whiteBack[9] = {0, 13, 15, 14, 12, 11, 14, 15, 13};
  for (int file = 1; file <= 8; ++file) {
    EXPECT_EQ(Board[file][1], whiteBack[file]) << file;
    EXPECT_EQ(Board[file][2], 16) << file;
    for (int rank = 3; rank <= 6; ++rank) EXPECT_EQ(Board[file][rank], 0) << file << rank;
    EXPECT_EQ(Board[file][7], 26) << file;
    EXPECT_EQ(Board[file][8], whiteBack[file] + 10) << file;
  }
  EXPECT_EQ(Board[5][1], 11);
  EXPECT_EQ(Board[4][8], 22);
  EXPECT_EQ(Board[1][2], 16);
}

// The rules count their piece types from the pawn, the board its kinds from the king.
TEST(BoardCodes, EveryPieceTypeOfTheRulesIsTheKindOfTheSamePiece) {
  const struct {
    Chess::PieceType type;
    PieceKind kind;
  } cases[] = {{Chess::King, King},     {Chess::Queen, Queen},   {Chess::Rook, Rook},
               {Chess::Bishop, Bishop}, {Chess::Knight, Knight}, {Chess::Pawn, Pawn}};
  for (const auto& c : cases) EXPECT_EQ(KindOfType(c.type), c.kind) << int(c.type);
}

TEST_F(BoardModel, IndexZeroReadsEmptyAfterSetUp) {
  SetUpInitialPosition();
  for (int i = 0; i <= 8; ++i) {
    EXPECT_EQ(Board[0][i], 0) << i;
    EXPECT_EQ(Board[i][0], 0) << i;
  }
}

TEST_F(BoardModel, DisplaySquareMirrorsOnlyWhenFlippedIsOne) {
  struct Case {
    int flipped, file, rank, displayFile, displayRank;
  } cases[] = {{0, 1, 1, 1, 1}, {0, 5, 2, 5, 2}, {1, 1, 1, 8, 8},
               {1, 5, 2, 4, 7}, {1, 8, 8, 1, 1}, {2, 3, 6, 3, 6}};
  // Mirroring takes each coordinate from 9, so file 5, rank 2 shows at 4, 7. The value 2 must not
  // mirror.
  for (const Case& c : cases) {
    BoardFlipped = c.flipped;
    int displayFile, displayRank;
    DisplaySquare(c.file, c.rank, displayFile, displayRank);
    EXPECT_EQ(displayFile, c.displayFile) << c.flipped << " " << c.file << c.rank;
    EXPECT_EQ(displayRank, c.displayRank) << c.flipped << " " << c.file << c.rank;
    // Mirroring turns the sum into 18 minus itself, so a square keeps its colour.
    EXPECT_EQ((displayFile + displayRank) % 2, (c.file + c.rank) % 2);
  }
}

TEST(SquareNames, FileNumberReadsLettersShiftedOntoDigits) {
  // The letter i gives 9, off the board, so a result above 0 is not yet a valid file. Only the
  // first character counts: "e2e4" is 5.
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"a", 1}, {"e", 5}, {"h", 8},    {"i", 9},   {"`", 0},    {"j", 0},
               {"0", 0}, {"A", 0}, {"H", 0},    {"1", 0},   {"e2e4", 5}, {"", 0},
               {" ", 0}, {"-", 0}, {"\x7f", 0}, {"\xe1", 0}};
  for (const Case& c : cases) EXPECT_EQ(FileNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(SquareNames, RankNumberReadsDigits) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"1", 1}, {"4", 4}, {"8", 8}, {"9", 9}, {"0", 0}, {"", 0},
               {"-", 0}, {"a", 0}, {" ", 0}, {"/", 0}, {":", 0}};
  for (const Case& c : cases) EXPECT_EQ(RankNumber(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
