#include "quiz/notation.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "board/board.h"

using namespace Quiz;
using Chessboard::Board;

namespace {

// Places pieces written as code and square, such as "16e2 26d5", on an empty board.
void PlacePieces(const std::string& pieces) {
  Chessboard::ResetBoard();
  std::istringstream in(pieces);
  std::string piece;
  while (in >> piece) Board[piece[2] - 'a' + 1][piece[3] - '0'] = std::stoi(piece.substr(0, 2));
}

std::string Notation(const std::string& line, const std::string& pieces) {
  PlacePieces(pieces);
  NotationSource = line;
  MoveToNotation();
  return MoveNotation;
}

struct Case {
  const char* line;
  const char* pieces;
  const char* notation;
};

void Check(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c)
    EXPECT_EQ(Notation(c->line, c->pieces), c->notation) << c->line << " with " << c->pieces;
}

TEST(MoveToNotation, ExamplesTable) {
  const Case cases[] = {
      {"e2e4", "16e2", "e4"},        {"g1f3", "15g1", "Nf3"},
      {"b1d2", "15b1 15f3", "Nbd2"}, {"b1d2", "15b1 15f3 25d2", "Nxd2"},
      {"e4d5", "16e4 26d5", "exd5"}, {"a1c1", "13a1 13h1 14f1", "Rac1"},
      {"a1a3", "13a1 13a5", "Raa3"}, {"d1h5", "12d1 12h1", "Qh5"},
      {"e1g1", "11e1", "0-0"},       {"e8c8", "21e8", "0-0-0"},
  };
  Check(std::begin(cases), std::end(cases));
}

TEST(MoveToNotation, KnightsAndRooksToldApartByWhereTheyStand) {
  const Case cases[] = {
      {"b8d7", "25b8 25f6", "Nbd7"},            // Black's knights
      {"b8d7", "25b8 15f6", "Nd7"},             // the other knight is White's
      {"e5c6", "15e5 15d4 21e8 12e1", "Nec6"},  // second knight pinned: still a letter
      {"e2c3", "15e2 15c2", "Nc3"},             // c2 is no knight's move from c3
      {"a1a3", "13a1 13a5 16a4", "Raa3"},       // a rook behind a pawn counts
      {"a1a3", "13a1 13h3 26e3", "Raa3"},       // on the target's rank, pieces between
      {"a1a3", "13a1 23a5", "Ra3"},             // the other rook is Black's
      {"a1a5", "13a1 13a8 25a5", "Rxa5"},       // a capture replaces the letter
      {"c3e4", "14c3 14h7", "Be4"},             // bishops are never told apart
      {"d1d4", "12d1", "Qd4"},
      {"e1f1", "11e1", "Kf1"},
      {"e1g1 ", "11e1", "Kg1"},  // not the whole line: a king move
      {"e1g1", "12e1", "Qg1"},   // a queen on e1 does not castle
  };
  Check(std::begin(cases), std::end(cases));
}

TEST(MoveToNotation, EmptyFromSquareKeepsTheFileLetter) {
  const Case cases[] = {
      {"e3e4", "", "ee4"},          {"e3d4", "25d4", "exd4"},
      {"Nae5", "", "Ne5"},           // a capital N over an empty square seeks no second knight
      {"Nbd5", "15c3 15f4", "Nd5"},  // not even beside real knights
      {"Rae5", "", "Re5"},           // nor a capital R a second rook
  };
  Check(std::begin(cases), std::end(cases));
}

TEST(MoveToNotation, CastlingFormsAreListedAsCastling) {
  const Case cases[] = {
      {"0-0", "11e1 13h1", "0-0"},   {"000", "11e1 13a1", "0-0-0"},
      {"0-0-0", "11e1 13a1", "0-0"},  // played king-side, so listed so
      {"0-0 5O-O Nf3", "", "0-0"},   {"000 3O-O-O", "", "0-0-0"},
  };
  Check(std::begin(cases), std::end(cases));
}

TEST(MoveToNotation, PromotionShowsThePieceAfterTheSquare) {
  const Case cases[] = {
      {"e7e8", "16e7", "e8Q"},         {"e7e8q", "16e7", "e8Q"},
      {"e7e8r", "16e7", "e8R"},        {"e7e8b", "16e7", "e8B"},
      {"e7d8n", "16e7 23d8", "exd8N"}, {"e7e8x", "16e7", "e8Q"},
      {"a2a1", "26a2", "a1Q"},         {"b2a1n", "26b2 13a1", "bxa1N"},
      {"e2e1", "16e2", "e1"},  // a white pawn going back is no promotion
      {"e7e8", "26e7", "e8"},
  };
  Check(std::begin(cases), std::end(cases));
}

TEST(MoveToNotation, EnPassantIsListedAsCapture) {
  const Case cases[] = {
      {"e5d6", "16e5 26d5", "exd6"}, {"d4e3", "26d4 16e4", "dxe3"},
      {"e5d6", "16e5", "d6"},       // no pawn beside: nothing is taken
      {"e5d6", "16e5 25d5", "d6"},  // a knight beside is not taken en passant
      {"e5d6", "16e5 16d5", "d6"},  // nor a pawn of the same side
  };
  Check(std::begin(cases), std::end(cases));
}

// Squares that decode off the board read as empty and nothing outside Board is read:
// a sanitizer build reports any such read.
TEST(MoveToNotation, SquaresOffTheBoardReadAsEmpty) {
  const Case cases[] = {
      {"e9e4", "16e2", "ee4"}, {"e2e9", "16e2", "e9"},
      {"i2i4", "", "ii4"},     {"h8i9", "25h8", "Ni9"},
      {" 2e4", "", " e4"},     {"e2", "16e2", ""},
      {"e", "", "e"},          {"", "", ""},
      {"e0e1", "", "ee1"},     {"g7i8", "15g7 15h6", "Ngi8"},  // h6 is on the board, so it counts
  };
  Check(std::begin(cases), std::end(cases));
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(Board[0][i] | Board[i][0], 0);
}

TEST(MoveToNotation, ReportsTheMovingAndTargetCodes) {
  Notation("b1d2", "15b1 25d2");
  EXPECT_EQ(MovingCode, 15);
  EXPECT_EQ(TargetCode, 25);
  Notation("e2e4", "16e2");
  EXPECT_EQ(MovingCode, 16);
  EXPECT_EQ(TargetCode, 0);
}

}  // namespace
