// What the small board shows: the game now, or a position of a line of the last question
// answered, stepped through with the panel's buttons and keys.
#pragma once
#include <string>

#include "chess/chess.h"
#include "journal/journal.h"

namespace Panel {

enum Which { Now = 0, Yours = 1, Games = 2 };

// The board's subject: the line and how far into it (0 the question's position, 1 after the
// candidate, 2 after the reply, ...).
struct Cursor {
  Which line = Now;
  int ply = 0;
};

// What the board shows for the cursor.
struct View {
  Chess::Position pos;
  int from = Chess::NoSquare, to = Chess::NoSquare;  // the move just played
  bool valid = false;
};

// The last question answered, or nullptr.
const Journal::Question* Answered(const Journal::Game& game);
// The slot of the answered question's line, 0 when it has no such line to show.
int SlotOf(const Journal::Question& q, Which line);
// The slot of the line of the last question answered, 0 when the game has no such line to show.
int SlotOf(const Journal::Game& game, Which line);
// The positions a line has: the question's, then one after each of its moves.
int Plies(const Journal::Game& game, Which line);
// The board the cursor stands at: the game now, or the line's position at the cursor's ply.
View ViewOf(const Journal::Game& game, const Cursor& cursor);

// The cursor as the game's events move it: a new question shows the game now, an answer the
// player's line (or the game's, after a right answer) from the candidate on.
void Follow(const Journal::Game& game, Cursor& cursor);
// One step forward or back: from the game now into the first line there is, back out of it.
void Step(const Journal::Game& game, Cursor& cursor, int by);
// The next line there is, then the game now again.
void OtherLine(const Journal::Game& game, Cursor& cursor);

}  // namespace Panel
