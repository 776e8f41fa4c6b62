// The opening replayed on the board: the move list's rows and columns, castling, promotion,
// en passant, lines off the board and the end of the record.
#include <gtest/gtest.h>

#include "screen.h"

using namespace QuizScreen;

namespace {

// A game of one catalogue row (row 1: White's side below) whose record the test writes.
struct Replayer {
  GameRun run;
  void Record(const std::string& lines) {
    run.File("rategame.txt", Game("g1.txt", 1, "Ann", "Bob"));
    run.File("g1.txt", lines);
  }
  // Plays the record one key per line and snaps after the given numbers of lines.
  void Step(int lines, const std::vector<int>& snaps) {
    std::string script = "key enter\nsnap start\n";
    for (int line = 1; line <= lines; ++line) {
      script += "key space\n";
      for (int at : snaps)
        if (at == line) script += "snap after" + std::to_string(line) + "\n";
    }
    ASSERT_EQ(run.Play(script).status, 0);
  }
  Shot After(int line) const { return run.Snap("after" + std::to_string(line)); }
};

struct Replay : ::testing::Test, Replayer {};

// Display squares by name; row 1 of the catalogue shows the board from White's side.
std::vector<std::uint8_t> At(const Shot& shot, const char* square) {
  return shot.Square(square[0] - 'a' + 1, square[1] - '0');
}

bool Empty(const Shot& shot, const char* square) {
  return shot.SquareEmpty(square[0] - 'a' + 1, square[1] - '0');
}

const char* const Opening =
    "e2e4\na7a6\ne4e5\nd7d5\ne5d6\na6a5\nd6c7\na5a4\nc7b8n\ne7e5\nf1c4\nf8c5\ng1f3\ng8f6\n"
    "0-0\n0-0\nb2b7\na4a3\nb7a8\nf6e4\n";

TEST_F(Replay, ListsEachMoveInItsRowAndColumn) {
  Record(Opening);
  Step(20, {20});
  const Shot shot = After(20);
  const char* const white[] = {"",       " 1.e4",  " 2.e5",  " 3.exd6", " 4.dxc7",  " 5.cxb8N",
                               " 6.Bc4", " 7.Nf3", " 8.0-0", " 9.bxb7", " 10.bxa8Q"};
  const char* const black[] = {"", "a6", "d5", "a5", "a4", "e5", "Bc5", "Nf6", "0-0", "a3", "Ne4"};
  for (int move = 1; move <= 10; ++move) {
    const std::string row = shot.rows[move + 1];
    EXPECT_EQ(row.substr(0, 10), std::string(10, ' ')) << move;
    EXPECT_EQ(row.substr(10, 9).substr(0, std::string(white[move]).size()), white[move]) << move;
    EXPECT_EQ(row.substr(19, 6).substr(0, std::string(black[move]).size()), black[move]) << move;
  }
  EXPECT_EQ(shot.Text(12, 1), "");
}

TEST_F(Replay, MoveListStopsAtTheLastTextRow) {
  std::string lines;
  for (int i = 0; i < 26; ++i) lines += "g1f3\ng8f6\nf3g1\nf6g8\n";
  Record(lines);
  Step(52, {48, 52});
  const Shot full = After(48), past = After(52);
  EXPECT_EQ(full.rows[25].substr(10, 12), " 24.Ng1  Ng8");  // and the screen has not scrolled
  EXPECT_EQ(full.rows[2].substr(10, 12), " 1.Nf3   Nf6");
  EXPECT_EQ(past.rows[25].substr(10, 12), " 24.Ng1  Ng8");  // moves 25 and 26 are not listed
  EXPECT_EQ(past.rows[24].substr(10, 12), " 23.Nf3  Nf6");
  EXPECT_EQ(past.rows[2].substr(10, 12), " 1.Nf3   Nf6");
}

// The board after plain coordinate moves that put the expected pieces on the same squares:
// images are compared square by square, since a piece's pixels depend on where it stands.
Shot Reference(const std::string& lines, int count) {
  Replayer reference;
  reference.Record(lines);
  reference.Step(count, {count});
  return reference.After(count);
}

TEST_F(Replay, EnPassantPromotionAndCastlingOnTheBoard) {
  Record(Opening);
  Step(19, {4, 5, 9, 16, 19});
  const Shot moved = Reference("d2d6\nb1b8\ne1g1\nh1f1\ne8g8\nh8f8\nd1a8\n", 7);

  const Shot before = After(4), enPassant = After(5);
  EXPECT_FALSE(Empty(before, "d5"));
  EXPECT_TRUE(Empty(enPassant, "d5"));  // the pawn taken en passant is gone
  EXPECT_TRUE(Empty(enPassant, "e5"));
  EXPECT_EQ(At(enPassant, "d6"), At(moved, "d6"));

  EXPECT_EQ(At(After(9), "b8"), At(moved, "b8"));  // c7b8n: a white knight

  const Shot castled = After(16);
  for (const char* square : {"g1", "f1", "g8", "f8"})  // the second "0-0" is Black's
    EXPECT_EQ(At(castled, square), At(moved, square)) << square;
  for (const char* square : {"e1", "h1", "e8", "h8"}) EXPECT_TRUE(Empty(castled, square)) << square;

  EXPECT_EQ(At(After(19), "a8"), At(moved, "a8"));  // no promotion letter: a queen
}

TEST_F(Replay, LinesOffTheBoardChangeNothingAndTheGameGoesOn) {
  Record("e2e4\ne9e5\ni7i5\n 7e5\ne7e5\n");
  Step(5, {1, 4, 5});
  const Shot first = After(1), offBoard = After(4), last = After(5);
  for (int file = 1; file <= 8; ++file)
    for (int rank = 1; rank <= 8; ++rank)
      EXPECT_EQ(offBoard.Square(file, rank), first.Square(file, rank)) << file << rank;
  EXPECT_TRUE(Empty(last, "e7"));
  EXPECT_FALSE(Empty(last, "e5"));
  EXPECT_FALSE(last.Shows("YOU HAVE FINISHED!"));
}

TEST_F(Replay, RecordEndsAtAShortOrEmptyLine) {
  struct Case {
    const char* name;
    const char* record;
    int lastMove;  // the line before the end
  } cases[] = {
      {"after the last line", "e2e4\ne7e5\n", 2},
      {"at an empty line", "e2e4\n\ne7e5\n", 1},
      {"at a line of two characters", "e2e4\ne7e5\nab\ng1f3\n", 2},
      {"at a line of one character", "e2e4\nx\n", 1},
      {"a record of one empty line", "\n", 0},
  };
  for (const Case& c : cases) {
    Record(c.record);
    Step(c.lastMove + 1, {c.lastMove, c.lastMove + 1});
    if (c.lastMove > 0) {
      EXPECT_FALSE(After(c.lastMove).Shows("YOU HAVE FINISHED!")) << c.name;
    }
    EXPECT_TRUE(After(c.lastMove + 1).Shows("YOU HAVE FINISHED!")) << c.name;
  }
}

// An explanation under three characters ends the game before the question's move: a castling
// there is not begun, so the king and the rook both stay where they stood.
TEST_F(Replay, CastlingIsPlayedWholeOrNotAtAll) {
  for (const char* explanation : {"ok", "Castles"}) {
    Record(std::string("e2e4\ne7e5\ng1f3\nb8c6\nf1c4\ng8f6\n0-0 5O-O Nf3 d4  c4\n") + explanation +
           "\n");
    std::string script = "key enter\n";
    for (int line = 1; line <= 7; ++line) script += "key space\n";
    ASSERT_EQ(run.Play(script + "key 1\nsnap end\n").status, 0);
    const Shot end = run.Snap("end");
    const bool played = explanation != std::string("ok");
    EXPECT_TRUE(end.Shows("YOU HAVE FINISHED!")) << explanation;  // the record ends either way
    EXPECT_EQ(Empty(end, "e1"), played) << explanation;
    EXPECT_EQ(Empty(end, "h1"), played) << explanation;
    EXPECT_EQ(Empty(end, "g1"), !played) << explanation;
    EXPECT_EQ(Empty(end, "f1"), !played) << explanation;
  }
}

TEST_F(Replay, ShorterRecordAfterMainKeepsNothingOfTheLongerOne) {
  run.File("rategame.txt", Game("long.txt", 1, "Ann", "Bob") + Game("short.txt", 2, "Cy", "Di"));
  run.File("long.txt", "e2e4\ne7e5\ng1f3\nb8c6\nf1c4\nf8c5\n");
  run.File("short.txt", "d2d4\nd7d5\n");
  const std::string script =
      "key enter\nkey space\nkey space\nkey space\nkey m\nkey 4\nkey down\nkey enter\n"
      "key space\nkey space\nsnap two\nkey space\nsnap three\n";
  ASSERT_EQ(run.Play(script).status, 0);
  const Shot two = run.Snap("two"), three = run.Snap("three");
  EXPECT_EQ(two.rows[2].substr(10, 11), " 1.d4    d5");
  EXPECT_EQ(two.Text(3), "");
  EXPECT_FALSE(two.Shows("YOU HAVE FINISHED!"));
  EXPECT_TRUE(three.Shows("YOU HAVE FINISHED!"));
}

}  // namespace
