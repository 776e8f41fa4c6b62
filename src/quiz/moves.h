// Move execution: one record line played on the board.
#pragma once
#include <string>

#include "board/board.h"

namespace Quiz {

extern std::string MoveText;
extern Chessboard::PieceCode MovingPiece;

enum CastlingSide { NoCastling = 0, KingSide = 1, QueenSide = 2 };

struct Square {
  int file, rank;
};

// Plays MoveText (castling forms included), or starts the final assessment at the record's end.
void ExecuteMove();
// Moves the piece of the four move characters in Board and redraws the squares that change;
// a fifth character q, r, b or n names the piece a pawn promotes to. Off-board squares do nothing.
void ApplyCoordinateMove(const std::string& move);

// The castling a line asks for by its first three characters: "0-0" king-side, "000" queen-side.
CastlingSide CastlingForm(const std::string& line);
// The square whose file letter stands at the position (1 from, 3 to); off the board when a
// character is missing or out of range.
Square MoveSquare(const std::string& move, int position);
bool OnBoard(Square square);
// The code on a square, 0 for a square off the board.
Chessboard::PieceCode CodeAt(Square square);
// True when the pawn on from takes en passant: one step forward diagonally onto an empty
// square beside an enemy pawn on its from-rank.
bool IsEnPassant(Square from, Square to);
// The code a piece becomes on the to square: a pawn on its last rank becomes the piece named by
// the promotion character (q, r, b, n), a queen otherwise; any other piece stays as it is.
Chessboard::PieceCode PromotedCode(Chessboard::PieceCode code, int toRank,
                                   const std::string& choice);

}  // namespace Quiz
