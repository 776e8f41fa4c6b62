/*
 * Turns a cursor, a line and a ply within it, into the position the small board shows, and moves
 * that cursor among the lines a question has. SlotOf decides whether a line exists: slot 0 means
 * it does not, and ViewOf then shows the game now. No state is kept here; the caller owns the
 * cursor and hands it in with the game.
 */
#include "panel/stepping.h"

#include <algorithm>

namespace Panel {

namespace {

int SquareOf(const std::string& text) {
  return text.size() < 2 ? Chess::NoSquare : Chess::ParseSquare(text.substr(0, 2));
}

void Mark(View& view, const std::string& coordinates) {
  if (coordinates.size() < 4) return;
  view.from = SquareOf(coordinates), view.to = SquareOf(coordinates.substr(2));
}

// Where the game stood before the question: its last move played.
std::string LastMoveBefore(const Journal::Game& game, const Journal::Question& q) {
  return q.move > 0 && q.move <= game.moves.size() ? game.moves[q.move - 1].coordinates : "";
}

}  // namespace

const Journal::Question* Answered(const Journal::Game& game) {
  for (auto q = game.questions.rbegin(); q != game.questions.rend(); ++q)
    if (q->slot) return &*q;
  return nullptr;
}

int SlotOf(const Journal::Question& q, Which line) {
  if (line == Now) return 0;
  // A right answer gives Yours no line, so the same play is not offered twice; only Games remains.
  const int slot = line == Yours ? (q.right ? 0 : q.slot) : q.answer;
  return slot >= 1 && slot <= 4 && !q.lines[slot].score.empty() ? slot : 0;
}

int SlotOf(const Journal::Game& game, Which line) {
  const Journal::Question* q = Answered(game);
  return q ? SlotOf(*q, line) : 0;
}

int Plies(const Journal::Game& game, Which line) {
  const int slot = SlotOf(game, line);
  // The question's position and the one after the candidate make 2, so 3 stored moves give 5
  // positions, plies 0 to 4.
  return slot ? 2 + int(Answered(game)->lines[slot].moves.size()) : 1;
}

View ViewOf(const Journal::Game& game, const Cursor& cursor) {
  View view;
  const int slot = SlotOf(game, cursor.line);
  if (!slot) {
    std::string reason;
    view.valid = !game.fen.empty() && view.pos.SetFen(game.fen, reason);
    if (!game.moves.empty()) Mark(view, game.moves.back().coordinates);
    return view;
  }
  const Journal::Question& q = *Answered(game);
  std::vector<Chess::Move> moves;
  if (!Journal::LineMoves(q, slot, view.pos, moves)) return view;
  view.valid = true;
  Mark(view, LastMoveBefore(game, q));
  // At ply 0 nothing is made and the move before the question stays framed; a ply past the end
  // stops at the last move.
  for (int i = 0; i < cursor.ply && i < int(moves.size()); ++i) {
    Chess::Undo undo;
    view.pos.Make(moves[std::size_t(i)], undo);
    Mark(view, Chess::ToCoordinate(moves[std::size_t(i)]));
  }
  return view;
}

void Follow(const Journal::Game& game, Cursor& cursor) {
  // Slot 0 on the newest question means it still awaits an answer.
  const bool asking = !game.questions.empty() && game.questions.back().slot == 0;
  if (asking || !Answered(game)) {
    cursor = Cursor();
    return;
  }
  cursor.line = SlotOf(game, Yours) ? Yours : SlotOf(game, Games) ? Games : Now;
  cursor.ply = cursor.line == Now ? 0 : 1;
}

void Step(const Journal::Game& game, Cursor& cursor, int by) {
  if (cursor.line == Now) {
    if (by < 0) return;
    OtherLine(game, cursor);
    // OtherLine enters a line at ply 1 or later; stepping in must begin at the question's
    // position.
    cursor.ply = 0;
    return;
  }
  if (cursor.ply + by < 0) {
    cursor = Cursor();
    return;
  }
  cursor.ply = std::clamp(cursor.ply + by, 0, Plies(game, cursor.line) - 1);
}

void OtherLine(const Journal::Game& game, Cursor& cursor) {
  const Which order[] = {Now, Yours, Games};
  int at = int(cursor.line);
  for (int i = 1; i <= 3; ++i) {
    const Which next = order[(at + i) % 3];
    if (next == Now || SlotOf(game, next)) {
      cursor.line = next;
      // The ply carries over within limits: ply 5 becomes 3 in a line of 4 positions, and 0
      // becomes 1.
      cursor.ply = next == Now ? 0 : std::min(std::max(cursor.ply, 1), Plies(game, next) - 1);
      return;
    }
  }
}

}  // namespace Panel
