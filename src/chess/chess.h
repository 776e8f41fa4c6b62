// Chess rules: a position on a 0x88 board, legal moves, perft, FEN, SAN and coordinate moves.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Chess {

enum Colour : std::uint8_t { White, Black };
enum PieceType : std::uint8_t { NoType, Pawn, Knight, Bishop, Rook, Queen, King };
enum MoveKind : std::uint8_t { Normal, DoublePush, EnPassant, Castling, Promotion };
enum CastlingRight : std::uint8_t { WhiteShort = 1, WhiteLong = 2, BlackShort = 4, BlackLong = 8 };

// A piece is colour * 8 + type, 0 for an empty square.
constexpr int MakePiece(Colour c, PieceType t) { return c << 3 | t; }
constexpr PieceType TypeOf(int piece) { return PieceType(piece & 7); }
constexpr Colour ColourOf(int piece) { return Colour(piece >> 3); }

// Squares are 0x88 indices: rank * 16 + file, files and ranks counted from 0.
constexpr int NoSquare = -1;
constexpr int MakeSquare(int file, int rank) { return rank * 16 + file; }
constexpr int FileOf(int sq) { return sq & 7; }
constexpr int RankOf(int sq) { return sq >> 4; }
constexpr bool OnBoard(int sq) { return !(sq & 0x88); }

struct Move {
  std::uint8_t from = 0, to = 0;
  MoveKind kind = Normal;
  PieceType promotion = NoType;
  bool operator==(const Move& m) const {
    return from == m.from && to == m.to && promotion == m.promotion;
  }
  bool operator!=(const Move& m) const { return !(*this == m); }
};

// Room for the pseudo-legal moves of any position SetFen accepts (at most 16 pieces a side:
// even 15 queens and a king have fewer).
constexpr int MaxMoves = 512;

struct Undo {
  std::int8_t captured, enPassant;
  std::uint8_t castling;
  std::int16_t halfmoves;
};

struct Position {
  std::int8_t board[128];
  Colour side;
  std::uint8_t castling;
  int enPassant;  // the square behind a pawn that has just moved two, or NoSquare
  int halfmoves, fullmoves;
  int king[2];

  // Sets up the initial position.
  void SetStart();
  // Reads a FEN; false, with the reason, when it is not a sound position.
  bool SetFen(const std::string& fen, std::string& reason);
  // Writes the position as FEN.
  std::string Fen() const;

  // Plays a pseudo-legal move; Unmake with the same undo restores the position.
  void Make(Move m, Undo& undo);
  void Unmake(Move m, const Undo& undo);

  // True when a piece of colour `by` attacks the square.
  bool Attacked(int sq, Colour by) const;
  bool InCheck() const { return Attacked(king[side], Colour(side ^ 1)); }
  // Fills the list with the pseudo-legal moves; returns their number.
  int PseudoLegalMoves(Move* list) const;
  // Fills the list with the legal moves; returns their number.
  int LegalMoves(Move* list);
  bool IsCheckmate();
  bool IsStalemate();
  // True when the move is a capture (en passant included).
  bool IsCapture(Move m) const { return board[m.to] || m.kind == EnPassant; }
};

// Counts the leaf nodes of the legal move tree to the depth.
std::uint64_t Perft(Position& pos, int depth);

// Square names such as "e4"; NoSquare for anything else.
std::string SquareName(int sq);
int ParseSquare(const std::string& text);

// Coordinate form as UCI writes it: e2e4, e7e8q, e1g1 for castling.
std::string ToCoordinate(Move m);
// Finds the legal move written in coordinates; false, with the reason, when there is none.
bool FromCoordinate(Position& pos, const std::string& text, Move& m, std::string& reason);

// Standard algebraic notation with "+" or "#"; castling as "O-O" and "O-O-O".
std::string ToSan(Position& pos, Move m);
// Reads SAN (suffixes, "0-0" for castling and over-disambiguation allowed); false, with the
// reason, when the text names no legal move or more than one.
bool FromSan(Position& pos, const std::string& text, Move& m, std::string& reason);

}  // namespace Chess
