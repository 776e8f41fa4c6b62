/*
 * Turns positions into FEN and back, and moves into coordinate or SAN text and back. A move is
 * never built from its text: FromCoordinate and FromSan pick it from the list LegalMoves gives, so
 * its kind comes from the move generator. FEN reading fills the position field by field and then
 * checks it, each check relying on what earlier steps have set. Writing SAN plays the move on the
 * caller's position to look for check and takes it back afterwards.
 */
#include <cctype>

#include "chess/chess.h"
#include "host/common/text.h"

namespace Chess {

namespace {

// A letter's index is its PieceType value, so 'Q' at index 5 is Queen. The blank at 0 stands for
// NoType, and the order must follow the enum.
const std::string PieceLetters = " PNBRQK";

int PieceFromLetter(char c) {
  const auto type = PieceLetters.find(char(std::toupper(c)));
  // A blank would be found at index 0 and pass as a piece, so it is refused by name.
  if (c == ' ' || type == std::string::npos) return -1;
  return MakePiece(std::isupper(c) ? White : Black, PieceType(type));
}

char LetterOf(int piece) {
  const char c = PieceLetters[TypeOf(piece)];
  return ColourOf(piece) == White ? c : char(std::tolower(c));
}

// Reads the fields of a FEN one by one: a field is the next run of non-blanks, a count the
// digits that follow, after an optional sign. Once one is missing or no count, the rest are too.
class FenReader {
 public:
  explicit FenReader(const std::string& fen) : fen_(fen) {}

  // The next field into `field`, which stays as it is when there is none.
  void Field(std::string& field) {
    // A failure is remembered in failed_, so later fields keep the defaults their caller gave
    // them.
    if (!SkipBlanks()) return;
    const std::size_t start = at_;
    while (at_ < fen_.size() && !Host::IsBlank(fen_[at_])) ++at_;
    field = fen_.substr(start, at_ - start);
  }

  // Whether a count came next and fits an int; it goes into `count`.
  bool Count(int& count) {
    if (!SkipBlanks()) return false;
    const bool negative = fen_[at_] == '-';
    if (fen_[at_] == '-' || fen_[at_] == '+') ++at_;
    long long value = 0;
    const std::size_t digits = at_;
    // The limit is checked at every digit, so the long long cannot overflow. It is one above the
    // largest int to let -2147483648 through; the next check refuses that size without a minus.
    // Reading stops at the first non-digit, so "3x" counts as 3 and the next field starts at "x".
    for (; at_ < fen_.size() && std::isdigit(static_cast<unsigned char>(fen_[at_])); ++at_)
      if ((value = value * 10 + (fen_[at_] - '0')) > 2147483648LL) return failed_ = true, false;
    if (at_ == digits || (!negative && value > 2147483647LL)) return failed_ = true, false;
    count = int(negative ? -value : value);
    return true;
  }

 private:
  bool SkipBlanks() {
    while (at_ < fen_.size() && Host::IsBlank(fen_[at_])) ++at_;
    if (at_ == fen_.size()) failed_ = true;
    return !failed_;
  }

  // Held by reference: the text must outlive the reader.
  const std::string& fen_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

bool ReadBoardField(Position& pos, const std::string& field) {
  // FEN starts at a8, so ranks run down from index 7. In "4P3" the digit moves file to 4, the pawn
  // lands on the e-file, and the 3 brings file to the required 8. Only pieces are written here, so
  // the board must have been cleared first.
  int rank = 7, file = 0;
  for (char c : field) {
    if (c == '/') {
      if (file != 8 || rank == 0) return false;
      --rank, file = 0;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      if (file > 8) return false;
    } else {
      const int piece = PieceFromLetter(c);
      if (piece < 0 || file > 7) return false;
      pos.board[MakeSquare(file++, rank)] = std::int8_t(piece);
    }
  }
  return rank == 0 && file == 8;
}

bool FindKings(Position& pos) {
  int kings[2] = {0, 0};
  for (int sq = 0; sq < 128; ++sq) {
    if (!OnBoard(sq) || TypeOf(pos.board[sq]) != King) continue;
    // Also records where each king stands, which the check test at the end of SetFen needs.
    pos.king[ColourOf(pos.board[sq])] = sq;
    ++kings[ColourOf(pos.board[sq])];
  }
  return kings[White] == 1 && kings[Black] == 1;
}

// Keeps the position within the piece count that MaxMoves is sized for.
bool SixteenPiecesEach(const Position& pos) {
  int pieces[2] = {0, 0};
  for (int sq = 0; sq < 128; ++sq)
    if (OnBoard(sq) && pos.board[sq]) ++pieces[ColourOf(pos.board[sq])];
  return pieces[White] <= 16 && pieces[Black] <= 16;
}

bool PawnsOffEdges(const Position& pos) {
  for (int file = 0; file < 8; ++file)
    for (int rank : {0, 7})
      if (TypeOf(pos.board[MakeSquare(file, rank)]) == Pawn) return false;
  return true;
}

// A castling right is kept only with king and rook at home, so that a move generated from
// it is always sound.
bool ReadCastlingField(Position& pos, const std::string& field) {
  pos.castling = 0;
  if (field == "-") return true;
  for (char c : field) {
    const auto right = std::string("KQkq").find(c);
    if (right == std::string::npos) return false;
    // The index in "KQkq" is the bit number: 'k' at 2 gives 4, BlackShort. A repeated letter
    // changes nothing.
    pos.castling |= std::uint8_t(1 << right);
  }
  auto home = [&](int file, int rank, PieceType t, Colour c) {
    return pos.board[MakeSquare(file, rank)] == MakePiece(c, t);
  };
  const bool whiteKing = home(4, 0, King, White), blackKing = home(4, 7, King, Black);
  if ((pos.castling & WhiteShort) && !(whiteKing && home(7, 0, Rook, White))) return false;
  if ((pos.castling & WhiteLong) && !(whiteKing && home(0, 0, Rook, White))) return false;
  if ((pos.castling & BlackShort) && !(blackKing && home(7, 7, Rook, Black))) return false;
  if ((pos.castling & BlackLong) && !(blackKing && home(0, 7, Rook, Black))) return false;
  return true;
}

bool ReadEnPassantField(Position& pos, const std::string& field) {
  pos.enPassant = NoSquare;
  if (field == "-") return true;
  pos.enPassant = ParseSquare(field);
  // The square lies behind the pawn of the side that has just moved: after e7e5 White is to move
  // and the square is e6, rank index 5. The side must therefore be set already.
  return pos.enPassant != NoSquare && RankOf(pos.enPassant) == (pos.side == White ? 5 : 2);
}

}  // namespace

std::string SquareName(int sq) {
  if (sq < 0 || !OnBoard(sq)) return "";
  return {char('a' + FileOf(sq)), char('1' + RankOf(sq))};
}

int ParseSquare(const std::string& text) {
  if (text.size() != 2 || text[0] < 'a' || text[0] > 'h' || text[1] < '1' || text[1] > '8')
    return NoSquare;
  return MakeSquare(text[0] - 'a', text[1] - '1');
}

bool Position::SetFen(const std::string& fen, std::string& reason) {
  FenReader in(fen);
  std::string placement, colour, rights = "-", ep = "-";
  int half = 0, full = 1;
  // Rights and en passant may be missing and then read as "-". Placement and colour have no
  // default, so a text without them is refused below.
  for (std::string* field : {&placement, &colour, &rights, &ep}) in.Field(*field);
  if (!in.Count(half)) half = 0;
  if (!in.Count(full)) full = 1;
  // The position is overwritten from here on, so a false return does not leave the old one in
  // place.
  for (auto& sq : board) sq = 0;
  side = colour == "b" ? Black : White;
  halfmoves = half < 0 ? 0 : half;
  fullmoves = full < 1 ? 1 : full;
  if (!ReadBoardField(*this, placement)) return reason = "bad piece placement", false;
  if (colour != "w" && colour != "b") return reason = "bad side to move", false;
  if (!FindKings(*this)) return reason = "each side needs exactly one king", false;
  if (!SixteenPiecesEach(*this)) return reason = "a side has more than 16 pieces", false;
  if (!PawnsOffEdges(*this)) return reason = "a pawn stands on the first or last rank", false;
  if (!ReadCastlingField(*this, rights)) return reason = "bad castling rights", false;
  if (!ReadEnPassantField(*this, ep)) return reason = "bad en passant square", false;
  // The side to move could otherwise take the king. This needs the king squares from FindKings.
  if (Attacked(king[side ^ 1], side)) return reason = "the side not to move is in check", false;
  return true;
}

std::string Position::Fen() const {
  std::string fen;
  for (int rank = 7; rank >= 0; --rank) {
    int empty = 0;
    for (int file = 0; file < 8; ++file) {
      const int piece = board[MakeSquare(file, rank)];
      if (!piece) {
        ++empty;
        continue;
      }
      // A run of empty squares is written when a piece ends it, or after the last file if nothing
      // does.
      if (empty) fen += char('0' + empty), empty = 0;
      fen += LetterOf(piece);
    }
    if (empty) fen += char('0' + empty);
    if (rank) fen += '/';
  }
  fen += side == White ? " w " : " b ";
  std::string rights;
  for (int i = 0; i < 4; ++i)
    if (castling & (1 << i)) rights += "KQkq"[i];
  fen += rights.empty() ? "-" : rights;
  fen += " " + (enPassant == NoSquare ? std::string("-") : SquareName(enPassant));
  return fen + " " + std::to_string(halfmoves) + " " + std::to_string(fullmoves);
}

std::string ToCoordinate(Move m) {
  std::string text = SquareName(m.from) + SquareName(m.to);
  // The promotion letter is lower case, as in e7e8q. FromCoordinate compares whole texts, so
  // "e7e8" or "e7e8Q" does not find that move.
  if (m.kind == Promotion) text += char(std::tolower(PieceLetters[m.promotion]));
  return text;
}

bool FromCoordinate(Position& pos, const std::string& text, Move& m, std::string& reason) {
  Move list[MaxMoves];
  const int count = pos.LegalMoves(list);
  for (int i = 0; i < count; ++i)
    if (ToCoordinate(list[i]) == text) return m = list[i], true;
  reason = "\"" + text + "\" is not a legal move";
  return false;
}

namespace {

// The file, the rank or both of the from square, as far as other pieces of the same kind
// that can reach the same square make it necessary.
std::string Disambiguation(Position& pos, Move m) {
  Move list[MaxMoves];
  const int count = pos.LegalMoves(list);
  bool rival = false, sameFile = false, sameRank = false;
  for (int i = 0; i < count; ++i) {
    const Move o = list[i];
    // Rivals come from the legal moves, so a pinned piece that may not move there forces no extra
    // letter. The board codes include the colour, so equal codes mean the same kind and side.
    if (o.to != m.to || o.from == m.from || pos.board[o.from] != pos.board[m.from]) continue;
    rival = true;
    sameFile |= FileOf(o.from) == FileOf(m.from);
    sameRank |= RankOf(o.from) == RankOf(m.from);
  }
  const std::string from = SquareName(m.from);
  if (!rival) return "";
  // The file is preferred: knights on b1 and f3 that both reach d2 give "b", as in Nbd2. Rooks on
  // a1 and a5 going to a3 share the file, so the rank gives R1a3. Both are needed only when rivals
  // share the file and the rank.
  if (!sameFile) return from.substr(0, 1);
  if (!sameRank) return from.substr(1, 1);
  return from;
}

std::string CheckSuffix(Position& pos, Move m) {
  Undo undo;
  pos.Make(m, undo);
  std::string suffix;
  // After Make the side to move is the opponent, so InCheck asks about the opponent's king. Mate
  // is looked for only when there is check, which also keeps stalemate from getting a suffix.
  if (pos.InCheck()) suffix = pos.IsCheckmate() ? "#" : "+";
  pos.Unmake(m, undo);
  return suffix;
}

}  // namespace

std::string ToSan(Position& pos, Move m) {
  std::string san;
  const PieceType type = TypeOf(pos.board[m.from]);
  // The king moves to a higher square index on the king side: from e1, 4, to g1, 6, against c1, 2.
  if (m.kind == Castling)
    san = m.to > m.from ? "O-O" : "O-O-O";
  else if (type == Pawn) {
    // A pawn capture names the file it came from, as in exd5, en passant included.
    if (pos.IsCapture(m)) san = SquareName(m.from).substr(0, 1) + "x";
    san += SquareName(m.to);
    if (m.kind == Promotion) san += std::string("=") + PieceLetters[m.promotion];
  } else {
    san = PieceLetters[type] + Disambiguation(pos, m);
    if (pos.IsCapture(m)) san += "x";
    san += SquareName(m.to);
  }
  // Comes last because the steps above read the board as it was before the move.
  return san + CheckSuffix(pos, m);
}

namespace {

struct SanPattern {
  // Text without a piece letter means a pawn. The -1 values mean that the text gave no origin file
  // or rank, and Matches then accepts any.
  PieceType type = Pawn, promotion = NoType;
  int to = NoSquare, fromFile = -1, fromRank = -1;
  int castling = 0;  // 1 king-side, 2 queen-side
};

std::string StripSuffixes(std::string text) {
  while (!text.empty() && std::string("+#!?").find(text.back()) != std::string::npos)
    text.pop_back();
  return text;
}

bool ParseSan(std::string text, SanPattern& p) {
  // "Nbxd7+" loses its "+", gives Knight from the "N", d7 from the last two characters, drops the
  // "x" and leaves "b" as the origin file.
  text = StripSuffixes(text);
  if (text == "O-O" || text == "0-0") return p.castling = 1, true;
  if (text == "O-O-O" || text == "0-0-0") return p.castling = 2, true;
  // Only capitals are piece letters: "bxc3" is a pawn move from the b-file, while "Bxc3" is a
  // bishop's.
  if (!text.empty() && std::string("NBRQK").find(text[0]) != std::string::npos) {
    p.type = PieceType(PieceLetters.find(text[0]));
    text.erase(0, 1);
  }
  const auto eq = text.find('=');
  // Both "e8=Q" and "e8Q" are read; the cut is made at the "=" when there is one, otherwise at the
  // last letter. Other pieces skip this, so their text may not end in a piece letter.
  if (p.type == Pawn && text.size() >= 2 &&
      std::string("NBRQ").find(text.back()) != std::string::npos) {
    p.promotion = PieceType(PieceLetters.find(text.back()));
    text.erase(eq != std::string::npos ? eq : text.size() - 1);
  }
  if (text.size() < 2) return false;
  p.to = ParseSquare(text.substr(text.size() - 2));
  text.erase(text.size() - 2);
  if (!text.empty() && text.back() == 'x') text.pop_back();
  // What is left may hold one file and one rank, in either order. A second file or rank, or
  // another character, refuses the text.
  for (char c : text) {
    if (c >= 'a' && c <= 'h' && p.fromFile < 0)
      p.fromFile = c - 'a';
    else if (c >= '1' && c <= '8' && p.fromRank < 0)
      p.fromRank = c - '1';
    else
      return false;
  }
  return p.to != NoSquare;
}

bool Matches(const Position& pos, Move m, const SanPattern& p) {
  if (p.castling) return m.kind == Castling && (m.to > m.from) == (p.castling == 1);
  // Castling is matched only by its own notation, so "Kg1" does not select it. The promotion must
  // agree even when the text names none, so "e8" does not match a move that promotes to a queen.
  return m.kind != Castling && TypeOf(pos.board[m.from]) == p.type && m.to == p.to &&
         m.promotion == p.promotion && (p.fromFile < 0 || FileOf(m.from) == p.fromFile) &&
         (p.fromRank < 0 || RankOf(m.from) == p.fromRank);
}

}  // namespace

bool FromSan(Position& pos, const std::string& text, Move& m, std::string& reason) {
  SanPattern pattern;
  if (!ParseSan(text, pattern)) return reason = "\"" + text + "\" is not a move in SAN", false;
  Move list[MaxMoves];
  const int count = pos.LegalMoves(list);
  int found = 0;
  // The search goes on after a match so that a second one shows the text is ambiguous. By then m
  // has been written, so it is meaningful only when the result is true.
  for (int i = 0; i < count; ++i)
    if (Matches(pos, list[i], pattern)) m = list[i], ++found;
  if (found == 1) return true;
  reason = "\"" + text + "\" is " + (found ? "ambiguous" : "not a legal move") + " here";
  return false;
}

}  // namespace Chess
