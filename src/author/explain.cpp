#include "author/explain.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "author/rules.h"

namespace Author::Explain {

namespace {

using Chess::Move;
using Chess::PieceType;

constexpr int Window = 6;  // half-moves of a line within which its material is read
constexpr int Reach = 10;  // half-moves within which material given back is taken off it
// Indexed by piece type. Knight and bishop are equal, so trading one for the other is no gain, and
// the king's zero keeps it out of material sums.
constexpr int Value[7] = {0, 1, 3, 3, 5, 9, 0};
const char* const PieceName[7] = {"", "pawn", "knight", "bishop", "rook", "queen", "king"};

struct Counts {
  // First index is the colour, second the piece type; entry 0 stays zero because empty squares are
  // not counted.
  int of[2][7] = {};
};

Counts Count(const Chess::Position& p) {
  Counts c;
  for (int sq = 0; sq < 128; ++sq)
    if (Chess::OnBoard(sq) && p.board[sq])
      ++c.of[Chess::ColourOf(p.board[sq])][Chess::TypeOf(p.board[sq])];
  return c;
}

// Material lead of the side in pawns, negative when it is behind: a rook against a knight gives 5
// - 3 = 2.
int Balance(const Counts& c, Chess::Colour side) {
  int sum = 0;
  for (int t = Chess::Pawn; t <= Chess::Queen; ++t)
    sum += Value[t] * (c.of[side][t] - c.of[side ^ 1][t]);
  return sum;
}

// The position must be the one before the move is made. Castling comes out with zeros, the form
// Outcome promises.
std::string San(Chess::Position& pos, Move m) {
  std::string san = Chess::ToSan(pos, m);
  for (auto& c : san)
    if (c == 'O') c = '0';
  return san;
}

std::string Number(int n) {
  static const char* const words[] = {"", "a", "two", "three", "four", "five", "six", "seven"};
  // One becomes the article, so "a" + " pawn" reads naturally; counts outside 1 to 7 fall back to
  // digits.
  return n >= 1 && n <= 7 ? words[n] : std::to_string(n);
}

// "a knight", "two pawns", "the queen", "both rooks".
std::string Pieces(int count, int type) {
  const std::string name = PieceName[type];
  if (count == 1) return (type == Chess::Queen ? "the " : "a ") + name;
  // Two rooks or bishops are "both", since a side normally starts with just two; two knights
  // become "two knights" below.
  if (count == 2 && (type == Chess::Rook || type == Chess::Bishop)) return "both " + name + "s";
  return Number(count) + " " + name + "s";
}

std::string Join(const std::vector<std::string>& items) {
  std::string text;
  // Commas between items and "and" before the last: three items read "x, y and z", two read "x and
  // y".
  for (std::size_t i = 0; i < items.size(); ++i)
    text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  return text;
}

// Lists the heaviest material first. More than two minor pieces are merged, so two knights and a
// bishop become "three pieces", while one of each stays "a knight and a bishop". All zeros give an
// empty text, which MaterialWords tests for.
std::string Words(const int (&n)[7]) {
  std::vector<std::string> items;
  if (n[Chess::Queen]) items.push_back(Pieces(n[Chess::Queen], Chess::Queen));
  if (n[Chess::Rook]) items.push_back(Pieces(n[Chess::Rook], Chess::Rook));
  const int minors = n[Chess::Knight] + n[Chess::Bishop];
  if (minors > 2)
    items.push_back(Number(minors) + " pieces");
  else
    for (int t : {Chess::Knight, Chess::Bishop})
      if (n[t]) items.push_back(Pieces(n[t], t));
  if (n[Chess::Pawn]) items.push_back(Pieces(n[Chess::Pawn], Chess::Pawn));
  return Join(items);
}

// Half-moves from index `from` up to but not including `to`, cut at the end of the line. Callers
// pass 1 to skip the first move, which the sentence already names.
std::string Rest(const Outcome& o, int from, int to) {
  std::string text;
  for (int i = from; i < to && i < int(o.san.size()); ++i)
    text += (text.empty() ? "" : " ") + o.san[i];
  return text;
}

// The piece on `from` attacks `to` in the position (pawns by their captures).
bool Attacks(const Chess::Position& p, int from, int to) {
  static const int knight[] = {33, 31, 18, 14, -33, -31, -18, -14};
  static const int king[] = {1, 15, 16, 17, -1, -15, -16, -17};
  const int piece = p.board[from];
  const PieceType type = Chess::TypeOf(piece);
  auto steps = [&](const int* d, int n) {
    // No edge check is needed: the board is 16 squares wide per rank, so a step over the edge
    // lands on an off-board index, which cannot equal a real target square.
    for (int i = 0; i < n; ++i)
      if (from + d[i] == to) return true;
    return false;
  };
  if (type == Chess::Knight) return steps(knight, 8);
  if (type == Chess::King) return steps(king, 8);
  if (type == Chess::Pawn) {
    const int forward = Chess::ColourOf(piece) == Chess::White ? 16 : -16;
    const int d[] = {forward - 1, forward + 1};
    return steps(d, 2);
  }
  // The king's eight steps double as the sliding directions. Rooks drop the diagonals, bishops the
  // straight lines, and the queen keeps them all.
  for (int d : king) {
    const bool straight = d == 1 || d == -1 || d == 16 || d == -16;
    if ((type == Chess::Rook && !straight) || (type == Chess::Bishop && straight)) continue;
    for (int sq = from + d; Chess::OnBoard(sq); sq += d) {
      // The target is tested before the blocker, so an occupied target counts as attacked,
      // whichever colour stands there.
      if (sq == to) return true;
      if (p.board[sq]) break;
    }
  }
  return false;
}

// What the answer keeps, from its win percentage.
std::string Keeps(double win) {
  if (win >= 90) return "stays winning";
  if (win >= 60) return "keeps the edge";
  if (win >= 40) return "keeps the balance";
  if (win >= 10) return "holds on";
  return "is the best try";
}

bool IsSlider(PieceType t) { return t == Chess::Bishop || t == Chess::Rook || t == Chess::Queen; }

// A pawn no enemy pawn can stop: none ahead of it on its file or the files beside it.
bool Passed(const Chess::Position& p, int sq) {
  const Chess::Colour c = Chess::ColourOf(p.board[sq]);
  const int enemy = Chess::MakePiece(Chess::Colour(c ^ 1), Chess::Pawn);
  for (int f = Chess::FileOf(sq) - 1; f <= Chess::FileOf(sq) + 1; ++f)
    for (int r = Chess::RankOf(sq) + (c == Chess::White ? 1 : -1);
         f >= 0 && f < 8 && r >= 0 && r < 8; r += c == Chess::White ? 1 : -1)
      if (p.board[Chess::MakeSquare(f, r)] == enemy) return false;
  return true;
}

std::string SquareName(int sq) {
  return std::string(1, char('a' + Chess::FileOf(sq))) + char('1' + Chess::RankOf(sq));
}

std::string The(const Chess::Position& p, int sq) {
  return std::string("the ") + PieceName[Chess::TypeOf(p.board[sq])];
}

// What the piece on `to` hits along one line: the first piece met, and the one behind it.
void Behind(const Chess::Position& p, int to, int d, int& first, int& second) {
  first = second = Chess::NoSquare;
  for (int sq = to + d; Chess::OnBoard(sq); sq += d) {
    if (!p.board[sq]) continue;
    if (first == Chess::NoSquare) {
      first = sq;
    } else {
      second = sq;
      return;
    }
  }
}

// A piece the side to move's opponent cannot afford to leave: the king, one worth more than
// the attacker, or one left unguarded.
bool Target(const Chess::Position& after, int sq, PieceType attacker) {
  const PieceType t = Chess::TypeOf(after.board[sq]);
  const Chess::Colour owner = Chess::ColourOf(after.board[sq]);
  return t == Chess::King || Value[t] > Value[attacker] ||
         (t != Chess::Pawn && !after.Attacked(sq, owner));
}

// A square off its back rank where the side's king could step: empty and not attacked.
int Air(const Chess::Position& p, Chess::Colour side) {
  const int king = p.king[side], up = side == Chess::White ? 16 : -16;
  for (int d : {up - 1, up, up + 1})
    if (const int sq = king + d;
        Chess::OnBoard(sq) && !p.board[sq] && !p.Attacked(sq, Chess::Colour(side ^ 1)))
      return sq;
  return Chess::NoSquare;
}

// What a move does that is plain to see but decides little.
bool Weak(const std::string& motif) {
  for (const char* weak : {"centralises", "develops", "gains space", "takes the king", "hems in"})
    if (motif.rfind(weak, 0) == 0) return true;
  return false;
}

// The enemy pieces the move newly hits, the king aside: "hits d5", "hits b7 and f7".
std::string Hits(Chess::Position before, Move m) {
  Chess::Position after = before;
  Chess::Undo undo;
  after.Make(m, undo);
  std::vector<std::string> hit;
  for (int sq = 0; sq < 128; ++sq)
    if (Chess::OnBoard(sq) && after.board[sq] && Chess::ColourOf(after.board[sq]) != before.side &&
        Chess::TypeOf(after.board[sq]) != Chess::King && Attacks(after, m.to, sq) &&
        !Attacks(before, m.from, sq))
      hit.push_back(SquareName(sq));
  if (hit.empty()) return "";
  return "hits " + hit[0] + (hit.size() > 1 ? " and " + hit[1] : "");
}

// A motif that wins by force: a fork, a pin, a skewer, a discovered attack or check.
bool Tactic(const std::string& motif) {
  for (const char* verb : {"forks", "pins", "skewers", "gives a discovered", "uncovers"})
    if (motif.rfind(verb, 0) == 0) return true;
  return false;
}

// Whether the line answers capture `r` at once by taking as much back: a trade, which "takes a
// knight" would tell as a gain.
bool TakenBack(Chess::Position after, Move r, const Analysis::Line& line) {
  Move back;
  std::string reason;
  const int taken = Value[Chess::TypeOf(after.board[r.to])];
  Chess::Undo undo;
  after.Make(r, undo);
  return line.pv.size() > 2 && Chess::FromCoordinate(after, line.pv[2], back, reason) &&
         after.IsCapture(back) && back.kind != Chess::EnPassant &&
         Value[Chess::TypeOf(after.board[back.to])] >= taken;
}

// What a reply does that its motifs leave out: the piece it takes ("takes back" on `lastTo`),
// else what it newly hits.
std::string Reply(Chess::Position before, Move m, int lastTo) {
  if (before.IsCapture(m) && m.kind != Chess::EnPassant)
    return std::string(m.to == lastTo ? "takes back " : "takes ") +
           (Chess::TypeOf(before.board[m.to]) == Chess::Queen ? "the " : "a ") +
           PieceName[Chess::TypeOf(before.board[m.to])];
  return Hits(before, m);
}

// The piece of its own, the king aside, that the move newly guards, the one worth most:
// "guards the pawn on e5".
std::string Guards(Chess::Position before, Move m) {
  Chess::Position after = before;
  Chess::Undo undo;
  after.Make(m, undo);
  int best = Chess::NoSquare;
  for (int sq = 0; sq < 128; ++sq)
    if (Chess::OnBoard(sq) && sq != m.to && after.board[sq] &&
        Chess::ColourOf(after.board[sq]) == before.side &&
        Chess::TypeOf(after.board[sq]) != Chess::King && Attacks(after, m.to, sq) &&
        !Attacks(before, m.from, sq) &&
        (best == Chess::NoSquare ||
         Value[Chess::TypeOf(after.board[sq])] > Value[Chess::TypeOf(after.board[best])]))
      best = sq;
  return best == Chess::NoSquare ? "" : "guards " + The(after, best) + " on " + SquareName(best);
}

// What a move plainly changes on the board when nothing more telling is there: the piece it
// takes back on `lastTo`, the enemy pieces it newly hits, the piece it newly guards. Another
// capture is told by the material it wins, or not at all: "takes a pawn" would read as a gain.
std::vector<std::string> Plainly(const Chess::Position& before, Move m, int lastTo) {
  std::vector<std::string> found;
  if (m.kind == Chess::Castling || (before.IsCapture(m) && m.to != lastTo)) return found;
  for (const std::string& d : {Reply(before, m, lastTo), Hits(before, m), Guards(before, m)})
    if (!d.empty() && std::find(found.begin(), found.end(), d) == found.end()) found.push_back(d);
  return found;
}

// A motif that tells little of why a reply refutes: a plain developing move, air for the king.
bool Slight(const std::string& motif) {
  for (const char* slight : {"gives the king air", "takes the king out", "gives check"})
    if (motif.rfind(slight, 0) == 0) return true;
  return Weak(motif);
}

// The squares the piece on `sq` can go to without being taken there for less, its side to
// move; only for knights, bishops, rooks and queens (-1 for the others).
int SafeSquares(Chess::Position p, int sq) {
  const PieceType type = Chess::TypeOf(p.board[sq]);
  if (type < Chess::Knight || type > Chess::Queen || Chess::ColourOf(p.board[sq]) != p.side)
    return -1;
  Move list[Chess::MaxMoves];
  const int n = p.LegalMoves(list);
  int safe = 0;
  for (int i = 0; i < n; ++i) {
    if (list[i].from != sq) continue;
    const int taken = p.board[list[i].to] ? Value[Chess::TypeOf(p.board[list[i].to])] : 0;
    Chess::Undo undo;
    p.Make(list[i], undo);
    safe += taken >= Value[type] || !p.Attacked(list[i].to, p.side);
    p.Unmake(list[i], undo);
  }
  return safe;
}

// The piece on `sq` stands pinned to its king: an enemy slider behind it on the king's line.
bool Pinned(const Chess::Position& p, int sq) {
  const Chess::Colour owner = Chess::ColourOf(p.board[sq]);
  const int king = p.king[owner];
  for (int d : {1, -1, 16, -16, 15, 17, -15, -17}) {
    int t = king + d;
    while (Chess::OnBoard(t) && !p.board[t]) t += d;
    if (t != sq) continue;
    for (t += d; Chess::OnBoard(t) && !p.board[t];) t += d;
    if (!Chess::OnBoard(t) || Chess::ColourOf(p.board[t]) == owner) return false;
    const PieceType type = Chess::TypeOf(p.board[t]);
    const bool straight = d == 1 || d == -1 || d == 16 || d == -16;
    return type == Chess::Queen || type == (straight ? Chess::Rook : Chess::Bishop);
  }
  return false;
}

}  // namespace

std::vector<std::string> Motifs(Chess::Position before, Move m) {
  std::vector<std::string> found;
  const int piece = before.board[m.from];
  const PieceType type = Chess::TypeOf(piece);
  const Chess::Colour side = before.side, other = Chess::Colour(side ^ 1);
  Chess::Position after = before;
  Chess::Undo undo;
  after.Make(m, undo);
  if (m.kind == Chess::Castling) return {"takes the king out of the centre"};
  const int to = m.to, file = Chess::FileOf(to), rank = Chess::RankOf(to);
  auto enemy = [&](int sq) {
    return Chess::OnBoard(sq) && after.board[sq] && Chess::ColourOf(after.board[sq]) == other;
  };
  // A fork: the piece hits two things the opponent must see to, the king or pieces worth more
  // or unguarded (and not able to take it back).
  std::vector<std::string> targets;
  bool king = false;
  for (int sq = 0; sq < 128; ++sq) {
    if (!enemy(sq) || !Attacks(after, to, sq)) continue;
    const PieceType t = Chess::TypeOf(after.board[sq]);
    if (t == Chess::King)
      king = true;
    else if (t != Chess::Pawn && Value[t] > Value[type])
      targets.push_back(The(after, sq));
    else if (t != Chess::Pawn && !after.Attacked(sq, other) && !Attacks(after, sq, to))
      targets.push_back("the loose " + std::string(PieceName[t]));
  }
  const bool safe = !after.Attacked(to, other) || Value[type] <= 1;
  if (king && !targets.empty()) found.push_back("forks the king and " + targets[0]);
  if (!king && targets.size() >= 2 && safe)
    found.push_back(targets[0] == targets[1] && targets[0].rfind("the loose", 0) != 0
                        ? "forks both " + targets[0].substr(4) + "s"
                        : "forks " + targets[0] + " and " + targets[1]);
  // A pin or a skewer along the line the piece now stands on.
  static const int lines[] = {1, -1, 16, -16, 15, 17, -15, -17};
  if (IsSlider(type))
    for (int d : lines) {
      const bool straight = d == 1 || d == -1 || d == 16 || d == -16;
      if ((type == Chess::Rook && !straight) || (type == Chess::Bishop && straight)) continue;
      int first, second;
      Behind(after, to, d, first, second);
      if (!enemy(first) || !enemy(second)) continue;
      const PieceType a = Chess::TypeOf(after.board[first]), b = Chess::TypeOf(after.board[second]);
      if (a != Chess::Pawn && a != Chess::King && (b == Chess::King || Value[b] > Value[a]))
        found.push_back("pins " + The(after, first) + " to " + The(after, second));
      else if ((a == Chess::King || Value[a] > Value[b]) && b != Chess::Pawn &&
               (a == Chess::King || Value[a] > Value[type]))
        found.push_back("skewers " + The(after, first) + " and " + The(after, second));
    }
  // A discovered attack: a piece of the side's own whose line the move opens.
  for (int sq = 0; sq < 128; ++sq) {
    if (!Chess::OnBoard(sq) || sq == to || !after.board[sq] ||
        Chess::ColourOf(after.board[sq]) != side || !IsSlider(Chess::TypeOf(after.board[sq])))
      continue;
    for (int t = 0; t < 128; ++t)
      if (enemy(t) && Attacks(after, sq, t) && !Attacks(before, sq, t) &&
          Target(after, t, Chess::TypeOf(after.board[sq]))) {
        found.push_back(Chess::TypeOf(after.board[t]) == Chess::King
                            ? "gives a discovered check with " + The(after, sq)
                            : "uncovers " + The(after, sq) + "'s attack on " + The(after, t));
        break;
      }
  }
  // A piece of the opponent's under attack and left without a safe square.
  for (int sq = 0; sq < 128; ++sq)
    if (enemy(sq) && sq != to && after.Attacked(sq, side) && Target(after, sq, type) &&
        SafeSquares(after, sq) == 0 && SafeSquares(TurnPassed(before), sq) > 0) {
      found.push_back("traps " + The(after, sq) + " on " + SquareName(sq));
      break;
    }
  // A capture that takes away the guard of another piece, now hanging.
  if (before.IsCapture(m) && m.kind != Chess::EnPassant)
    for (int t = 0; t < 128; ++t)
      if (enemy(t) && t != to && Chess::TypeOf(after.board[t]) != Chess::King &&
          Attacks(before, to, t) && !after.Attacked(t, other) && after.Attacked(t, side)) {
        found.push_back("removes the guard of " + The(after, t) + " on " + SquareName(t));
        break;
      }
  if (before.IsCapture(m) && m.kind != Chess::EnPassant &&
      Chess::TypeOf(before.board[to]) == Chess::Pawn && Passed(before, to))
    found.push_back("removes the passed pawn on " + SquareName(to));
  if (type == Chess::Pawn && Passed(after, to))
    found.push_back(Passed(before, m.from) ? "pushes the passed pawn" : "makes a passed pawn");
  if (!king && targets.size() == 1) found.push_back("attacks " + targets[0]);
  if (king && targets.empty()) found.push_back("gives check");
  const std::string fileName(1, char('a' + file));
  if (type == Chess::Rook || (type == Chess::Queen && found.empty())) {
    bool mine = false, theirs = false, doubled = false;
    for (int r = 0; r < 8; ++r) {
      const int sq = Chess::MakeSquare(file, r), p = after.board[sq];
      if (p && Chess::TypeOf(p) == Chess::Pawn) (Chess::ColourOf(p) == side ? mine : theirs) = true;
      if (sq != to && p == piece) doubled = true;
    }
    const bool fileChanged = Chess::FileOf(m.from) != file;
    if (type == Chess::Rook && fileChanged && !mine)
      found.push_back(std::string(doubled ? "doubles the rooks on the " : "takes the ") +
                      (doubled  ? ""
                       : theirs ? "half-open "
                                : "open ") +
                      fileName + "-file");
    if (rank == (side == Chess::White ? 6 : 1) && Chess::RankOf(m.from) != rank)
      found.push_back(std::string("puts the ") + PieceName[type] + " on the seventh rank");
  }
  const bool centre = (file == 3 || file == 4) && (rank == 3 || rank == 4);
  const int home = side == Chess::White ? 0 : 7;
  if (centre && (type == Chess::Knight || type == Chess::Bishop) && !before.IsCapture(m))
    found.push_back(std::string("centralises the ") + PieceName[type]);
  else if ((type == Chess::Knight || type == Chess::Bishop) && Chess::RankOf(m.from) == home)
    found.push_back(std::string("develops the ") + PieceName[type]);
  // A line opened for a piece behind, the one that gains the most: the bishop's diagonal, the
  // rook's file.
  int widest = Chess::NoSquare, most = 2;
  for (int sq = 0; sq < 128 && type == Chess::Pawn; ++sq) {
    if (!Chess::OnBoard(sq) || !after.board[sq] || Chess::ColourOf(after.board[sq]) != side ||
        !IsSlider(Chess::TypeOf(after.board[sq])))
      continue;
    int opened = 0;
    for (int t = 0; t < 128; ++t)
      opened += Chess::OnBoard(t) && Attacks(after, sq, t) && !Attacks(before, sq, t);
    if (opened > most) widest = sq, most = opened;
  }
  if (widest != Chess::NoSquare) {
    const int df = Chess::FileOf(widest) - Chess::FileOf(m.from),
              dr = Chess::RankOf(widest) - Chess::RankOf(m.from);
    const std::string piece = The(after, widest);
    if (df == 0)
      found.push_back("opens the " + SquareName(widest).substr(0, 1) + "-file for " + piece);
    else if (dr == 0)
      found.push_back("opens the rank for " + piece + " on " + SquareName(widest));
    else
      found.push_back("opens the diagonal of " + piece + " on " + SquareName(widest));
  }
  if (type == Chess::Pawn && Chess::RankOf(after.king[side]) == home) {
    const int air = Air(after, side);
    if (air != Chess::NoSquare && Air(before, side) == Chess::NoSquare)
      found.push_back("gives the king air on " + SquareName(air));
  }
  if (type == Chess::Pawn && !before.IsCapture(m) && (side == Chess::White ? rank >= 4 : rank <= 3))
    found.push_back("gains space");
  // What the move does that is plain to see but decides little comes after what it changes.
  std::stable_partition(found.begin(), found.end(), [](const auto& f) { return !Weak(f); });
  const auto weakest = std::find_if(found.begin(), found.end(), Weak) - found.begin();
  std::vector<std::string> changes;
  // A piece attacked and unguarded where it stood, and safe where it goes.
  const bool hanging = type != Chess::King && type != Chess::Pawn &&
                       before.Attacked(m.from, other) && !before.Attacked(m.from, side);
  if (hanging && !after.Attacked(to, other))
    changes.push_back(std::string("takes the ") + PieceName[type] + " to safety");
  // A piece of its own that stood pinned to the king and no longer does.
  for (int sq = 0; sq < 128; ++sq)
    if (Chess::OnBoard(sq) && sq != to && after.board[sq] &&
        Chess::ColourOf(after.board[sq]) == side && Chess::TypeOf(after.board[sq]) > Chess::Pawn &&
        Chess::TypeOf(after.board[sq]) < Chess::King && Pinned(before, sq) && !Pinned(after, sq)) {
      changes.push_back("unpins " + The(after, sq) + " on " + SquareName(sq));
      break;
    }
  // A passed pawn stopped: the piece stands on the square in front of it.
  const int ahead = to + (side == Chess::White ? 16 : -16);
  if (type != Chess::Pawn && enemy(ahead) && Chess::TypeOf(after.board[ahead]) == Chess::Pawn &&
      Passed(after, ahead))
    changes.push_back("blockades the passed pawn on " + SquareName(ahead));
  // A piece of its own under attack that it now guards: one unguarded until now first.
  int guarded = Chess::NoSquare;
  for (int sq = 0; sq < 128; ++sq)
    if (Chess::OnBoard(sq) && sq != to && after.board[sq] &&
        Chess::ColourOf(after.board[sq]) == side && Chess::TypeOf(after.board[sq]) != Chess::King &&
        after.Attacked(sq, other) && Attacks(after, to, sq) && !Attacks(before, m.from, sq) &&
        (!before.Attacked(sq, side) ||
         (Chess::TypeOf(after.board[sq]) != Chess::Pawn && guarded == Chess::NoSquare)))
      guarded = sq;
  if (guarded != Chess::NoSquare)
    changes.push_back("guards " + The(after, guarded) + " on " + SquareName(guarded));
  // Else what the piece now bears on: the enemy pieces it hits that are unguarded or worth more.
  if (found.size() == std::size_t(weakest) && changes.empty() && type != Chess::King) {
    std::vector<std::string> hit;
    for (int sq = 0; sq < 128; ++sq)
      if (enemy(sq) && Attacks(after, to, sq) && Chess::TypeOf(after.board[sq]) != Chess::King &&
          (!after.Attacked(sq, other) || Value[Chess::TypeOf(after.board[sq])] > Value[type]))
        hit.push_back(SquareName(sq));
    if (hit.size() == 1) changes.push_back("hits " + hit[0]);
    if (hit.size() >= 2) changes.push_back("hits " + hit[0] + " and " + hit[1]);
  }
  // Else a piece of the opponent's that loses most of its squares.
  for (int sq = 0; sq < 128 && changes.empty(); ++sq)
    if (enemy(sq) && sq != to) {
      const int now = SafeSquares(after, sq), was = SafeSquares(TurnPassed(before), sq);
      if (now >= 0 && now <= 2 && was - now >= 2)
        changes.push_back("hems in " + The(after, sq) + " on " + SquareName(sq));
    }
  found.insert(found.begin() + weakest, changes.begin(), changes.end());
  return found;
}

namespace {

struct Parts {
  std::vector<std::string> answer, wrong;
};

std::string WithLine(const std::string& head, const std::string& line) {
  return line.empty() ? head : head + ": " + line;
}

// The reply to the answer takes the piece that moved: the answer trades it, saves nothing.
bool TakenAt(const Chess::Position& before, const Analysis::Line& line, Move answer) {
  if (line.pv.size() < 2) return false;
  Chess::Position after = before;
  Chess::Undo undo;
  after.Make(answer, undo);
  Move reply;
  std::string reason;
  return Chess::FromCoordinate(after, line.pv[1], reply, reason) && reply.to == answer.to;
}

// The side to move takes on the square later in the line: a guard removed is cashed in.
bool TakesLater(const Analysis::Line& line, const std::string& square) {
  for (std::size_t i = 2; i < line.pv.size(); i += 2)
    if (line.pv[i].substr(2, 2) == square) return true;
  return false;
}

// The side to move gives check with every move of its own in the line, three at least.
bool Perpetual(Chess::Position pos, const Analysis::Line& line) {
  int checks = 0;
  for (std::size_t i = 0; i < line.pv.size(); ++i) {
    Move m;
    std::string reason;
    if (!Chess::FromCoordinate(pos, line.pv[i], m, reason)) break;
    Chess::Undo undo;
    pos.Make(m, undo);
    if (i % 2 == 0 && !pos.InCheck()) return false;
    checks += i % 2 == 0;
  }
  return checks >= 3;
}

// The line ends with the opponent of the side to move stalemating it.
bool Stalemates(Chess::Position pos, const Analysis::Line& line) {
  const Chess::Colour side = pos.side;
  for (const auto& text : line.pv) {
    Move m;
    std::string reason;
    if (!Chess::FromCoordinate(pos, text, m, reason)) return false;
    Chess::Undo undo;
    pos.Make(m, undo);
  }
  return !line.pv.empty() && pos.side == side && pos.IsStalemate();
}

// The piece the opponent has just taken, where it can be taken back at once: material is then
// counted from before that capture, so that taking back is no gain and leaving it a loss.
int Lost(const Question& q) {
  return q.lostOn == Chess::NoSquare || q.before.Attacked(q.lostOn, q.before.side) ? q.lost : 0;
}

// The line of the question as the deeper search found it, where there is one.
const Analysis::Line& Deepest(const Question& q, Of of) {
  const Analysis::Line& line = of == OfAnswer ? q.answer : of == OfWrong ? q.wrong : q.threat;
  return q.deeper[of].pv.empty() ? line : q.deeper[of];
}

// What a line does as its deeper search bears it out: read from the deeper line, with a mate or
// material kept only where the line searched first shows the same, and told in pieces only
// where both lines give up the same pieces.
Outcome Borne(const Chess::Position& pos, const Analysis::Line& line, const Analysis::Line& deeper,
              int lost) {
  auto sign = [](int n) { return (n > 0) - (n < 0); };
  // A line the engine scores a dead draw has won or lost nothing that matters: the pieces
  // given there buy a perpetual check or the like.
  auto scored = [&](Outcome o, const Analysis::Score& score) {
    if (!score.mate && score.value == 0) o.gain = 0, o.change.clear();
    return o;
  };
  // The material is counted over the moves both depths play: deeper in, another search
  // of the same position goes another way.
  int agreed = 0;
  while (!deeper.pv.empty() && agreed < int(std::min(line.pv.size(), deeper.pv.size())) &&
         line.pv[std::size_t(agreed)] == deeper.pv[std::size_t(agreed)])
    ++agreed;
  const Outcome first =
      scored(Read(pos, line, lost, deeper.pv.empty() ? 1000 : agreed), line.score);
  if (deeper.pv.empty()) return first;
  Outcome o = scored(Read(pos, deeper, lost, agreed), deeper.score);
  if (sign(o.mate) != sign(first.mate)) o.mate = 0, o.mates = false;
  if (sign(o.gain) != sign(first.gain)) o.gain = 0, o.change.clear();
  // Where the two lines win it in other pieces, the lesser gain holds where it is pieces of one
  // kind ("a bishop"), else only that material changes hands; the lines shown no longer agree.
  if (o.gain && !o.change.empty() && o.change != first.change) {
    const Outcome& less = std::abs(first.gain) < std::abs(o.gain) ? first : o;
    const bool plain = std::abs(first.gain) != std::abs(o.gain) && !less.change.empty() &&
                       less.change.find(" for ") == std::string::npos &&
                       less.change.find(" and ") == std::string::npos;
    o.change = plain ? less.change : "material", o.gain = less.gain, o.plies = 0;
  }
  return o;
}

// The threat is not carried out all the same: neither answer's line, at either depth, has the
// opponent play the threat's move and end with the side behind in material.
bool Holds(const Question& q) {
  const Analysis::Line& threat = q.deeper[OfThreat].pv.empty() ? q.threat : q.deeper[OfThreat];
  auto carried = [&](const Analysis::Line& line) {
    bool plays = false;
    for (std::size_t k = 1; k < line.pv.size(); k += 2)
      plays = plays || (!threat.pv.empty() && line.pv[k] == threat.pv[0]);
    return plays && Read(q.before, line, Lost(q)).ends < 0;
  };
  return !carried(q.answer) && (q.deeper[OfAnswer].pv.empty() || !carried(q.deeper[OfAnswer]));
}

bool Drawn(const Analysis::Line& line) { return !line.score.mate && line.score.value == 0; }

// A piece guarded told by its square alone: "guards b7" for "guards the bishop on b7"; "" for
// the other motifs.
std::string Shorter(const std::string& motif) {
  const auto at = motif.find("guards the ");
  if (at == std::string::npos || motif.size() < at + 16) return "";
  return motif.substr(0, at) + "guards " + motif.substr(motif.size() - 2);
}

// Where the line takes the piece that moved at its next move: "heads for g3", "prepares Nxg6+".
std::string NextOfPiece(Chess::Position pos, const Analysis::Line& line, Move m) {
  if (line.pv.size() < 3 || m.kind == Chess::Castling) return "";
  const PieceType type = Chess::TypeOf(pos.board[m.from]);
  Move next;
  std::string reason;
  for (int k = 0; k < 2; ++k) {
    Move played;
    if (!Chess::FromCoordinate(pos, line.pv[std::size_t(k)], played, reason)) return "";
    Chess::Undo undo;
    pos.Make(played, undo);
  }
  if (!Chess::FromCoordinate(pos, line.pv[2], next, reason) || next.from != m.to) return "";
  if (pos.IsCapture(next) && next.kind != Chess::EnPassant) {
    // A capture worth making: of a piece worth as much, or one that cannot be taken back.
    const int taken = Value[Chess::TypeOf(pos.board[next.to])];
    const std::string san = San(pos, next);
    Chess::Undo undo;
    pos.Make(next, undo);
    return taken >= Value[type] || !pos.Attacked(next.to, pos.side) ? "prepares " + san : "";
  }
  return type == Chess::Pawn ? "" : "heads for " + SquareName(next.to);
}

// A move that mates at once for the side to move: "Qxh7#", "" for none.
std::string MateInOne(Chess::Position p) {
  Move list[Chess::MaxMoves];
  const int n = p.LegalMoves(list);
  for (int i = 0; i < n; ++i) {
    const std::string san = San(p, list[i]);
    Chess::Undo undo;
    p.Make(list[i], undo);
    const bool mate = p.IsCheckmate();
    p.Unmake(list[i], undo);
    if (mate) return san;
  }
  return "";
}

// The position after the first `plies` half-moves of the line; false where one cannot be read.
bool Played(Chess::Position& pos, const Analysis::Line& line, std::size_t plies) {
  for (std::size_t k = 0; k < plies; ++k) {
    Move m;
    std::string reason;
    if (k >= line.pv.size() || !Chess::FromCoordinate(pos, line.pv[k], m, reason)) return false;
    Chess::Undo undo;
    pos.Make(m, undo);
  }
  return true;
}

// Both depths play the same half-move at `k` of the line (the deeper search, where there is one).
bool Agree(const Analysis::Line& line, const Analysis::Line& deeper, std::size_t k) {
  return line.pv.size() > k &&
         (deeper.pv.empty() || (deeper.pv.size() > k && deeper.pv[k] == line.pv[k]));
}

// The piece the side to move puts on the square of `m` can be won there: taken for less, or
// attacked more often than guarded.
bool Loose(Chess::Position p, Move m) {
  const int value = Value[Chess::TypeOf(p.board[m.from])];
  Chess::Undo undo;
  p.Make(m, undo);
  int attackers = 0, guards = 0, lowest = 100;
  for (int sq = 0; sq < 128; ++sq)
    if (Chess::OnBoard(sq) && sq != m.to && p.board[sq] && Attacks(p, sq, m.to)) {
      const PieceType t = Chess::TypeOf(p.board[sq]);
      if (Chess::ColourOf(p.board[sq]) == p.side)
        ++attackers, lowest = std::min(lowest, t == Chess::King ? 100 : Value[t]);
      else
        ++guards;
    }
  return attackers && (lowest < value || attackers > guards);
}

// The threat a quiet answer keeps from being played: the opponent's best move if the side could
// pass, where it would gain at least the clear loss of a wrong move, now illegal or leaving its
// piece to be won where it was safe before: "prevents Nc4". A threat on the piece that moves is
// told as the piece saved.
std::string Prevents(const Question& q, Move answer) {
  if (!Holds(q) || q.threat.pv.empty() || !Agree(q.threat, q.deeper[OfThreat], 0) ||
      q.answer.pv.empty() || q.threat.pv[0].substr(2, 2) == SquareName(answer.from) ||
      (q.before.IsCapture(answer) && q.threat.pv[0].substr(0, 2) != SquareName(answer.to)))
    return "";
  const Analysis::Score& a = Deepest(q, OfAnswer).score;
  const Analysis::Score& t = Deepest(q, OfThreat).score;
  if (Analysis::Loss(t, Analysis::Score{a.mate, -a.value}) < Analysis::ClearLoss) return "";
  Chess::Position passed = TurnPassed(q.before), after = q.before;
  Move threat, again;
  std::string reason;
  if (!Chess::FromCoordinate(passed, q.threat.pv[0], threat, reason)) return "";
  std::string san = San(passed, threat);
  if (San(after, answer) == san)  // "a4 prevents a4" would read as nonsense
    san = std::string(passed.side == Chess::White ? "White's " : "Black's ") + san;
  Chess::Undo undo;
  after.Make(answer, undo);
  if (after.InCheck()) return "";
  if (!Chess::FromCoordinate(after, q.threat.pv[0], again, reason)) return "prevents " + san;
  return !Loose(passed, threat) && Loose(after, again) ? "prevents " + san : "";
}

// What the side threatens after the move, were the opponent to pass: a mate at once.
std::string Threatens(Chess::Position before, Move m) {
  Chess::Undo undo;
  before.Make(m, undo);
  if (before.InCheck()) return "";
  const std::string mate = MateInOne(TurnPassed(before));
  return mate.empty() ? "" : "threatens " + mate;
}

// The side's next move in the line where another piece makes it, a move the answer makes
// possible: "prepares 0-0", "prepares Bb7", "prepares Nc1"; read only where both depths play it.
std::string Prepares(const Question& q, Move answer) {
  const Analysis::Line& line = Deepest(q, OfAnswer);
  if (!Agree(q.answer, q.deeper[OfAnswer], 2) || answer.kind == Chess::Castling) return "";
  Chess::Position pos = q.before, now = q.before;
  Move next, same;
  std::string reason;
  if (!Played(pos, line, 2) || !Chess::FromCoordinate(pos, line.pv[2], next, reason) ||
      next.from == answer.to || Chess::FromCoordinate(now, line.pv[2], same, reason) ||
      pos.IsCapture(next))  // a capture is made possible by the reply, not by the answer
    return "";
  return "prepares " + San(pos, next);
}

// The moved piece's safe squares, where they grow to twice as many and three more at least:
// "activates the rook (9 squares, from 3)".
std::string Activates(const Chess::Position& before, Move m) {
  const int was = SafeSquares(before, m.from);
  Chess::Position after = before;
  Chess::Undo undo;
  after.Make(m, undo);
  const int now = SafeSquares(TurnPassed(after), m.to);
  if (was < 0 || now < 2 * was || now < was + 3) return "";
  return std::string("activates the ") + PieceName[Chess::TypeOf(after.board[m.to])] + " (" +
         std::to_string(now) + " squares, from " + std::to_string(was) + ")";
}

// The answer's capture taken back at once on its square, where both depths take back: `pos`
// is left before the recapture, `back`.
bool RetakenAtOnce(const Question& q, Move answer, Chess::Position& pos, Move& back) {
  std::string reason;
  pos = q.before;
  return q.before.IsCapture(answer) && Agree(q.answer, q.deeper[OfAnswer], 1) &&
         Played(pos, q.answer, 1) && Chess::FromCoordinate(pos, q.answer.pv[1], back, reason) &&
         back.to == answer.to;
}

// A capture that only pawns from other files can take back, leaving the opponent two pawns or
// more on it, where both depths take back so: "doubles Black's c-pawns".
std::string Doubles(const Question& q, Move answer) {
  Chess::Position pos;
  Move back;
  if (!RetakenAtOnce(q, answer, pos, back) || Chess::TypeOf(pos.board[back.from]) != Chess::Pawn)
    return "";
  for (int sq = 0; sq < 128; ++sq)
    if (Chess::OnBoard(sq) && sq != back.from && pos.board[sq] &&
        Chess::ColourOf(pos.board[sq]) == pos.side && Chess::TypeOf(pos.board[sq]) != Chess::Pawn &&
        Attacks(pos, sq, answer.to))
      return "";
  Chess::Undo undo;
  pos.Make(back, undo);
  const int file = Chess::FileOf(answer.to),
            pawn = Chess::MakePiece(Chess::Colour(pos.side ^ 1), Chess::Pawn);
  int count = 0;
  for (int r = 0; r < 8; ++r) count += pos.board[Chess::MakeSquare(file, r)] == pawn;
  if (count < 2) return "";
  return std::string("doubles ") + (pos.side == Chess::White ? "Black" : "White") + "'s " +
         char('a' + file) + "-pawns";
}

// A capture taken back at once on its square, where both depths take back: "trades knights",
// "trades the bishop for the knight", "gives the rook for the bishop".
std::string Trades(const Question& q, Move answer) {
  const PieceType mover = Chess::TypeOf(q.before.board[answer.from]);
  const PieceType taken = Chess::TypeOf(q.before.board[answer.to]);
  Chess::Position pos;
  Move back;
  if (answer.kind == Chess::EnPassant || !RetakenAtOnce(q, answer, pos, back) ||
      Value[mover] < Value[taken])
    return "";
  if (mover == taken)
    return std::string("trades ") +
           (mover == Chess::Queen ? "queens" : std::string(PieceName[mover]) + "s");
  const std::string both = std::string(PieceName[mover]) + " for the " + PieceName[taken];
  return (Value[mover] == Value[taken] ? "trades the " : "gives the ") + both;
}

// A pawn move that newly takes a square an enemy piece could go to: "keeps the knight off b4".
std::string KeepsOff(const Chess::Position& before, Move m) {
  if (Chess::TypeOf(before.board[m.from]) != Chess::Pawn || before.IsCapture(m)) return "";
  Chess::Position after = before;
  Chess::Undo undo;
  after.Make(m, undo);
  Move list[Chess::MaxMoves];
  const int n = after.LegalMoves(list);
  for (int i = 0; i < n; ++i) {
    const int sq = list[i].to;
    const PieceType t = Chess::TypeOf(after.board[list[i].from]);
    if (t < Chess::Knight || t > Chess::Queen || after.board[sq] || !Attacks(after, m.to, sq) ||
        before.Attacked(sq, before.side))
      continue;
    return "keeps " + The(after, list[i].from) + " off " + SquareName(sq);
  }
  return "";
}

// The side's two rooks see each other along a rank after the move and did not before.
std::string Connects(const Chess::Position& before, Move m) {
  Chess::Position after = before;
  Chess::Undo undo;
  after.Make(m, undo);
  auto connected = [](const Chess::Position& p, Chess::Colour side) {
    const int rook = Chess::MakePiece(side, Chess::Rook);
    for (int sq = 0; sq < 128; ++sq)
      if (Chess::OnBoard(sq) && p.board[sq] == rook)
        for (int t = sq + 1; Chess::OnBoard(t); ++t) {
          if (p.board[t] == rook) return true;
          if (p.board[t]) break;
        }
    return false;
  };
  return connected(after, before.side) && !connected(before, before.side) ? "connects the rooks"
                                                                          : "";
}

std::vector<std::string> AnswerParts(const Question& q, const std::string& a, Move answer) {
  std::vector<std::string> parts;
  const Analysis::Line& line = Deepest(q, OfAnswer);
  const Outcome o = Borne(q.before, q.answer, q.deeper[OfAnswer], Lost(q));
  const double win = Analysis::WinPercent(line.score);
  if (o.mate > 0) {
    if (o.mates && o.mate == 1) return {a + " is mate"};
    if (o.mates)
      parts.push_back(a + " mates in " + std::to_string(o.mate) + ": " + Rest(o, 1, o.plies));
    parts.push_back(a + " forces mate in " + std::to_string(o.mate));
    return parts;
  }
  // Material won for a worse position is not what the move is about.
  if (o.gain > 0 && !o.change.empty() && win >= 45) {
    const std::string head = a + " wins " + o.change;
    if (o.plies > 1) parts.push_back(WithLine(head, Rest(o, 1, o.plies)));
    parts.push_back(head);
  }
  if (!q.threat.pv.empty() && o.gain >= 0 && Holds(q) &&
      line.score.Ordered() > 0 - Analysis::MateValue / 2) {
    const Chess::Position passed = TurnPassed(q.before);
    const Analysis::Line& threat = Deepest(q, OfThreat);
    const Outcome t = Borne(passed, q.threat, q.deeper[OfThreat], 0);
    Chess::Position at = passed;
    Move first;
    std::string reason;
    const bool read = !t.san.empty() && Chess::FromCoordinate(at, threat.pv[0], first, reason);
    if (read && t.mate > 0 && o.mate >= 0) {
      parts.push_back(
          a + " stops " +
          (t.mates && t.mate == 1 ? "the mate " + t.san[0] : "a mate that begins " + t.san[0]));
      parts.push_back(a + " stops a mate");
    } else if (read && t.gain > 0 && !t.change.empty()) {
      const std::string piece = PieceName[Chess::TypeOf(q.before.board[answer.from])];
      if (first.to == answer.from && passed.IsCapture(first)) {
        if (!TakenAt(q.before, line, answer)) {  // a piece traded at once is not saved
          parts.push_back(a + " saves the " + piece + " from " + t.san[0]);
          parts.push_back(a + " saves the " + piece);
        }
      } else {
        Chess::Position now = q.before;
        const std::string threat =
            San(now, answer) == t.san[0]
                ? (passed.side == Chess::White ? "White's " : "Black's ") + t.san[0]
                : t.san[0];
        parts.push_back(a + " meets the threat of " + threat + ", which wins " + t.change);
        parts.push_back(a + " meets the threat of " + threat);
      }
    }
  }
  const bool drawn = Drawn(q.answer) && Drawn(line);
  if (o.mate == 0 && drawn && Perpetual(q.before, q.answer) && Perpetual(q.before, line))
    parts.push_back(a + " forces a draw by perpetual check");
  if (o.mate == 0 && drawn && Stalemates(q.before, q.answer) && Stalemates(q.before, line))
    parts.push_back(a + " saves the game by stalemate");
  if (const std::string mate = Threatens(q.before, answer); o.mate >= 0 && !mate.empty())
    parts.push_back(a + " " + mate);
  // What else the move changes, told before what it does that decides little.
  std::vector<std::string> quiet;
  for (const std::string& change :
       {Prevents(q, answer), NextOfPiece(q.before, line, answer), Prepares(q, answer),
        Doubles(q, answer), Activates(q.before, answer), KeepsOff(q.before, answer),
        Connects(q.before, answer), Trades(q, answer)})
    if (!change.empty()) quiet.push_back(change);
  for (const auto& motif : Motifs(q.before, answer)) {
    if (Weak(motif))
      for (auto& change : quiet) parts.push_back(a + " " + change), change.clear();
    if (motif.rfind("removes the guard", 0) == 0 &&
        !TakesLater(line, motif.substr(motif.size() - 2)))
      continue;
    // A check told with what it forces, where both depths play the same three half-moves on.
    if (motif == "gives check" && o.san.size() >= 4 && Agree(q.answer, q.deeper[OfAnswer], 1) &&
        Agree(q.answer, q.deeper[OfAnswer], 2) && Agree(q.answer, q.deeper[OfAnswer], 3))
      parts.push_back(WithLine(a + " " + motif, Rest(o, 1, 4)));
    parts.push_back(a + " " + motif);
    if (!Shorter(motif).empty()) parts.push_back(a + " " + Shorter(motif));
  }
  for (const auto& change : quiet)
    if (!change.empty()) parts.push_back(a + " " + change);
  for (const auto& plain : Plainly(q.before, answer, q.lostOn)) parts.push_back(a + " " + plain);
  parts.push_back(a + " " + Keeps(win));
  return parts;
}

std::vector<std::string> WrongParts(const Question& q, const std::string& c) {
  std::vector<std::string> parts;
  const Analysis::Line& line = Deepest(q, OfWrong);
  if (line.pv.size() < 1) return parts;
  const int lost = q.retook ? 0 : Lost(q);
  Outcome o = Borne(q.before, q.wrong, q.deeper[OfWrong], lost);
  // A reply is named only where both depths find it.
  const bool agreed = q.deeper[OfWrong].pv.empty() ||
                      (q.wrong.pv.size() > 1 && line.pv.size() > 1 && q.wrong.pv[1] == line.pv[1]);
  if (!agreed) o.plies = std::min(o.plies, 1);
  const std::string reply = o.san.size() > 1 && agreed ? o.san[1] : "";
  // What the reply does on the board: "Nf3+, which forks the king and the queen", and the
  // same in short, "the fork Nf3+".
  std::string motif, named;
  std::vector<std::string> does;  // what the reply does, the most telling first
  if (!reply.empty()) {
    Chess::Position after = q.before;
    Move m, r;
    std::string reason;
    if (Chess::FromCoordinate(after, line.pv[0], m, reason)) {
      Chess::Undo undo;
      after.Make(m, undo);
      if (Chess::FromCoordinate(after, line.pv[1], r, reason)) {
        static const std::pair<const char*, const char*> nouns[] = {
            {"forks ", "the fork "},
            {"pins ", "the pin "},
            {"skewers ", "the skewer "},
            {"gives a discovered check", "the discovered check "},
            {"uncovers ", "the discovered attack "}};
        const auto motifs = Motifs(after, r);
        // A piece taken says more than what the taking piece does next, but for a tactic; a
        // plain developing move says least.
        const int lastTo = q.before.IsCapture(m) ? m.to : int(Chess::NoSquare);
        const bool takes = after.IsCapture(r) && r.kind != Chess::EnPassant && r.to != lastTo;
        const std::string what = Reply(after, r, lastTo);
        const std::string mate = Threatens(after, r), first = motifs.empty() ? "" : motifs[0];
        const bool tactic = !first.empty() && Tactic(first);
        // A trade taken back at once says nothing of why the move fails.
        const bool trade = takes && !tactic && mate.empty() && TakenBack(after, r, line);
        for (const std::string& d :
             {tactic ? first : "", mate, Slight(first) || takes ? "" : first, what, first,
              r.kind == Chess::Castling ? "" : Guards(after, r)})
          if (!trade && !d.empty() && std::find(does.begin(), does.end(), d) == does.end())
            does.push_back(d);
        if (!does.empty()) motif = reply + ", which " + does[0];
        for (const auto& [verb, noun] : nouns)
          if (!motifs.empty() && motifs[0].rfind(verb, 0) == 0) named = noun + reply;
      }
    }
  }
  if (o.mate < 0) {
    if (o.mates && o.plies > 1) parts.push_back(c + " allows mate: " + Rest(o, 1, o.plies));
    parts.push_back(c + " allows mate in " + std::to_string(-o.mate));
    return parts;
  }
  if (o.gain < 0 && !o.change.empty()) {
    const std::string head = c + " loses " + o.change;
    if (!named.empty()) parts.push_back(head + " to " + motif);
    if (!named.empty()) parts.push_back(head + " to " + named);
    if (o.plies == 2) parts.push_back(head + " to " + reply);
    if (o.plies > 2) parts.push_back(WithLine(head, Rest(o, 1, o.plies)));
    if (o.plies > 2) parts.push_back(head + " after " + reply);
    parts.push_back(head);
  }
  // The very threat the answer meets, when it wins something.
  const Analysis::Line& threat = Deepest(q, OfThreat);
  const Outcome t = q.threat.pv.empty()
                        ? Outcome{}
                        : Borne(TurnPassed(q.before), q.threat, q.deeper[OfThreat], 0);
  if ((t.mate > 0 || t.gain > 0) && Holds(q) && line.pv.size() > 1 && line.pv[1] == threat.pv[0])
    parts.push_back(c + " allows " + reply + " all the same");
  if (!motif.empty()) parts.push_back(c + " fails to " + motif);
  if (!motif.empty() && !Shorter(motif).empty()) parts.push_back(c + " fails to " + Shorter(motif));
  if (!named.empty()) parts.push_back(c + " fails to " + named);
  for (std::size_t k = 1; k < does.size(); ++k)
    parts.push_back(c + " fails to " + reply + ", which " + does[k]);
  // Else what it misses of what the answer gets: the mate, or material the line never wins.
  const Outcome got = Borne(q.before, q.answer, q.deeper[OfAnswer], Lost(q));
  const bool never =
      !Read(q.before, q.wrong, lost).gain &&
      (q.deeper[OfWrong].pv.empty() || !Read(q.before, q.deeper[OfWrong], lost).gain);
  if (!reply.empty() && got.mate > 0 && !line.score.mate && !q.wrong.score.mate)
    parts.push_back(c + " misses the mate after " + reply);
  if (!reply.empty() && got.mate == 0 && got.gain > 0 && !got.change.empty() && never)
    parts.push_back(c + " wins nothing after " + reply);
  if (!reply.empty()) parts.push_back(c + " fails to " + reply);
  return parts;
}

// The move as a phrase that names no square, for when its own text would name a move of the
// next question: "the knight move", "taking with the pawn", "castling".
std::string Plain(Chess::Position& pos, Move m) {
  if (m.kind == Chess::Castling) return "Castling";
  const std::string piece = PieceName[Chess::TypeOf(pos.board[m.from])];
  return pos.IsCapture(m) ? "Taking with the " + piece : "The " + piece + " move";
}

bool Names(const std::string& text, const std::vector<std::string>& moves) {
  for (const auto& move : moves)
    if (!move.empty() && NamesMove(text, move)) return true;
  return false;
}

// The answer's half tells a mate, material won or a threat met.
bool Claims(const std::string& half, const std::string& move) {
  for (const char* verb : {"is mate", "mates", "forces", "wins", "stops", "meets", "saves"})
    if (half.compare(std::min(half.size(), move.size() + 1), std::strlen(verb), verb) == 0)
      return true;
  return false;
}

// How little a half says: 2 for the engine's verdict alone, 1 for a plain developing move or
// a reply named without what it does, or for a motif where the answer has more to claim, 0 for
// what the board shows. `move` is the answer's text for the answer's half.
int Vagueness(const std::string& half, const std::string& move, bool claims) {
  if (!move.empty()) {
    const std::string rest = half.substr(std::min(half.size(), move.size() + 1));
    for (double win : {95.0, 70.0, 50.0, 20.0, 5.0})
      if (rest == Keeps(win)) return 2;
    return Weak(rest) || (claims && !Claims(half, move)) ? 1 : 0;
  }
  const auto at = half.find(" fails to ");
  return at != std::string::npos && half.find(' ', at + 10) == std::string::npos ? 1 : 0;
}

}  // namespace

std::string MaterialWords(const int (&wonIn)[7], const int (&givenIn)[7]) {
  // Worked on as copies, because the cancelling below lowers the counts.
  int won[7], given[7];
  for (int t = 0; t < 7; ++t) won[t] = wonIn[t], given[t] = givenIn[t];
  for (int t = 0; t < 7; ++t)
    if (won[t] < 0 || given[t] < 0) return "";  // a promotion: no plain words for it
  // Like for like cancels out, a knight against a bishop too.
  for (int t = Chess::Pawn; t <= Chess::Queen; ++t) {
    const int both = std::min(won[t], given[t]);
    won[t] -= both, given[t] -= both;
  }
  // Run after the like-for-like pass: rook and knight for two bishops leaves a rook for one
  // bishop, which then counts as the exchange.
  for (auto [a, b] : {std::pair{Chess::Knight, Chess::Bishop}, {Chess::Bishop, Chess::Knight}}) {
    const int both = std::min(won[a], given[b]);
    won[a] -= both, given[b] -= both;
  }
  const int minorsGiven = given[Chess::Knight] + given[Chess::Bishop];
  // One rook for one minor piece, with no other pieces left over. Pawns do not spoil it: a rook
  // and a pawn for a knight reads "the exchange and a pawn".
  const bool exchange = won[Chess::Rook] == 1 && !won[Chess::Queen] && !won[Chess::Knight] &&
                        !won[Chess::Bishop] && minorsGiven == 1 && !given[Chess::Rook] &&
                        !given[Chess::Queen];
  if (exchange) {
    int pawns[7] = {};
    pawns[Chess::Pawn] = won[Chess::Pawn];
    int lost[7] = {};
    lost[Chess::Pawn] = given[Chess::Pawn];
    std::string text = "the exchange";
    if (pawns[Chess::Pawn]) text += " and " + Words(pawns);
    if (lost[Chess::Pawn]) text += " for " + Words(lost);
    return text;
  }
  const std::string w = Words(won), g = Words(given);
  if (w.empty()) return "";
  return g.empty() ? w : w + " for " + g;
}

Outcome Read(Chess::Position pos, const Analysis::Line& line, int lost, int agreed) {
  Outcome o;
  const Chess::Colour side = pos.side;
  Counts start = Count(pos);
  if (lost > 0 && lost < Chess::King) ++start.of[side][lost];
  std::vector<Counts> counts{start};
  std::vector<bool> captures;  // the half-move at index k captures or promotes
  for (const auto& text : line.pv) {
    Move m;
    std::string reason;
    if (!Chess::FromCoordinate(pos, text, m, reason)) break;
    captures.push_back(pos.IsCapture(m) || m.kind == Chess::Promotion);
    o.san.push_back(San(pos, m));
    Chess::Undo undo;
    pos.Make(m, undo);
    counts.push_back(Count(pos));
  }
  const int n = int(o.san.size());
  if (line.score.mate) {
    o.mate = line.score.value;
    o.mates = n > 0 && pos.IsCheckmate() && n == 2 * std::abs(o.mate) - (o.mate > 0 ? 1 : 0);
    o.plies = n;
    return o;
  }
  // A point of the line is settled when no capture follows it. The material is read at the
  // last settled point within the window, and stands when the side ahead there stays ahead at
  // every settled point to the end of the line; the part of the line shown is the shortest
  // after which it no longer changes.
  // The line's end is settled only when its last capture cannot be answered by taking back.
  const bool quietEnd =
      n == 0 || !captures[std::size_t(n - 1)] ||
      !pos.Attacked(Chess::ParseSquare(line.pv[std::size_t(n - 1)].substr(2, 2)), pos.side);
  auto settled = [&](int k) { return k >= 1 && (k == n ? quietEnd : !captures[std::size_t(k)]); };
  auto gainAt = [&](int k) { return Balance(counts[std::size_t(k)], side) - Balance(start, side); };
  for (int k = 1; k <= n; ++k)
    if (settled(k)) o.ends = gainAt(k);
  int at = 0;
  for (int k = 1; k <= std::min({n, Window, agreed}); ++k)
    if (settled(k)) at = k;
  int gain = at ? gainAt(at) : 0;
  if (!gain) return o;
  for (int k = at; k <= n; ++k)
    if (settled(k) && gainAt(k) * gain <= 0) return o;
  // Where the line soon gives some of it back (a piece won back after a check), the lesser
  // count holds.
  for (int k = at + 1; k <= std::min(n, Reach); ++k)
    if (settled(k) && std::abs(gainAt(k)) < std::abs(gain)) at = k, gain = gainAt(k);
  // The pieces are told as they stand where the line shown stops: a bishop lost there is not
  // told as the knight that a later trade of bishop for knight leaves the same count.
  auto words = [&](int k) {
    int won[7] = {}, given[7] = {};
    const Counts& end = counts[std::size_t(k)];
    for (int t = Chess::Pawn; t <= Chess::Queen; ++t) {
      won[t] = start.of[side ^ 1][t] - end.of[side ^ 1][t];
      given[t] = start.of[side][t] - end.of[side][t];
    }
    return gain > 0 ? MaterialWords(won, given) : MaterialWords(given, won);
  };
  int shown = at;
  for (int k = at - 1; k >= 1; --k)
    if (settled(k)) {
      if (gainAt(k) != gain) break;
      shown = k;
    }
  o.gain = gain, o.plies = shown, o.change = words(shown);
  return o;
}

std::vector<std::string> Phrasings(const Question& q) {
  Chess::Position pos = q.before;
  Move answer, wrong;
  std::string reason;
  if (q.answer.pv.empty() || !Chess::FromCoordinate(pos, q.answer.pv[0], answer, reason)) return {};
  const bool hasWrong =
      !q.wrong.pv.empty() && Chess::FromCoordinate(pos, q.wrong.pv[0], wrong, reason);
  const std::string a = CandidateText(pos, answer);
  const std::vector<std::string> answers = AnswerParts(q, a, answer);
  std::vector<std::string> all;
  // Fullest first: both parts, each shortened in turn; but halves that say what the moves do
  // before the engine's verdict or a bare reply, however short.
  auto both = [&](const std::vector<std::string>& heads, const std::string& move,
                  const std::vector<std::string>& tails) {
    bool claims = false;  // the answer mates, wins material or meets a threat
    for (const auto& part : heads) claims = claims || Claims(part, move);
    std::vector<std::pair<int, std::string>> texts;
    const int na = int(heads.size()), nw = int(tails.size());
    for (int sum = 0; sum <= na + nw - 2; ++sum)
      for (int i = 0; i < na; ++i)
        if (const int j = sum - i; j >= 0 && j < nw) {
          const std::string &x = heads[std::size_t(i)], &y = tails[std::size_t(j)];
          texts.emplace_back(3 * (Vagueness(x, move, claims) + Vagueness(y, "", false)) +
                                 Vagueness(x, move, claims),
                             x + "; " + y);
        }
    std::stable_sort(texts.begin(), texts.end(),
                     [](const auto& l, const auto& r) { return l.first < r.first; });
    for (auto& [vague, text] : texts) all.push_back(std::move(text));
  };
  // When a candidate's text names a move of the next question, the same without it: "the pawn
  // move", and "the other knight move" where the answer is a knight move too.
  const std::string plainA = Plain(pos, answer);
  const std::vector<std::string> plainAnswers = AnswerParts(q, plainA, answer);
  std::vector<std::string> wrongs, plainWrongs;
  if (hasWrong) {
    wrongs = WrongParts(q, CandidateText(pos, wrong));
    std::string plainW = Plain(pos, wrong);
    const bool capture = plainW.rfind("Taking", 0) == 0;
    if (plainW == plainA) plainW.insert(capture ? plainW.rfind(' ') + 1 : 4, "other ");
    plainW[0] = char(std::tolower(plainW[0]));
    if (plainW != "castling") plainWrongs = WrongParts(q, plainW);
  }
  both(answers, a, wrongs);
  both(answers, a, plainWrongs);
  for (const auto& part : answers) all.push_back(part);
  both(plainAnswers, plainA, wrongs);
  both(plainAnswers, plainA, plainWrongs);
  for (const auto& part : plainAnswers) all.push_back(part);
  return all;
}

Chess::Position TurnPassed(Chess::Position pos) {
  pos.side = Chess::Colour(pos.side ^ 1);
  pos.enPassant = Chess::NoSquare;
  return pos;
}

std::vector<Of> ToConfirm(const Question& q) {
  constexpr int Far = 2000;  // centipawns: won or lost beyond doubt
  const std::string text = Explanation(q);
  const Analysis::Line* lines[] = {&q.answer, &q.wrong, &q.threat};
  std::vector<Of> of;
  for (Of x : {OfAnswer, OfWrong, OfThreat}) {
    const Analysis::Line& line = *lines[x];
    if (line.pv.empty() || !q.deeper[x].pv.empty()) continue;
    // A mate or material is told only where both depths show it, and a threat only where the
    // text tells it. Beyond that the text reads the line where it changes with a deeper line
    // cut to its first move, scored either way: the reply named, where the piece heads, the
    // engine's verdict, a threat worth preventing.
    bool reads = false;
    if (x == OfThreat) {
      Question without = q;
      without.threat = {};
      reads = Explanation(without) != text;
    } else {
      const Outcome o = Read(q.before, line, Lost(q));
      reads = o.mate != 0 || o.gain != 0;
    }
    for (int sign : {1, -1})
      if (!reads) {
        Question cut = q;
        cut.deeper[x] = {{false, sign * Far}, {line.pv[0]}};
        reads = Explanation(cut) != text;
      }
    if (reads) of.push_back(x);
  }
  // A threat met is told only where the answer's line, too, loses nothing.
  if (!of.empty() && of.back() == OfThreat && of.front() != OfAnswer &&
      q.deeper[OfAnswer].pv.empty())
    of.insert(of.begin(), OfAnswer);
  return of;
}

std::string Explanation(const Question& q) {
  for (const auto& text : Phrasings(q))
    if (int(text.size()) <= MaxExplanation && !Names(text, q.next) &&
        (q.nextSquare.empty() || !NamesSquare(text, q.nextSquare)))
      return text;
  Chess::Position pos = q.before;
  Move answer;
  std::string reason;
  if (!q.answer.pv.empty() && Chess::FromCoordinate(pos, q.answer.pv[0], answer, reason))
    return Plain(pos, answer) + " is the move";
  return "The move played is the best";
}

}  // namespace Author::Explain
