// The panel's two pages, drawn on Drawn from what the journal holds.
#pragma once
#include <string>
#include <vector>

#include "chess/chess.h"
#include "journal/journal.h"
#include "panel/stepping.h"
#include "shell/display.h"

namespace Panel {

// The game under way: its moves in numbered pairs with the last one marked, whose move it is,
// the question on screen and its points, the points won so far and the questions answered.
void DrawGamePage();
// Between games: the last 20 finished games' scores as bars, the average of the last 10 with
// its band, the games played and each game's best and latest score; the foot two rows are left
// for trouble when there is any.
void DrawHistoryPage(bool trouble);
// What could not be saved (the player's records or the panel's state) in red at the foot, and
// after it, where there is room (not during a game), why.
void DrawTrouble(const std::string& trouble, bool playing);

// An answered question's line (Yours or Games, one it has) in words, each with the ply the small
// board shows after it (-1 for none): the candidate marked ? (the player's) or ! (the game's),
// the engine's moves, then how the side asked stands, with the win-% points the player's move
// gave up against the game's where the game's line is known, else the score.
struct Word {
  std::string text;
  int ply;
};
std::vector<Word> LineWords(const Journal::Question& q, Which line);
// The same words as one text.
std::string LineText(const Journal::Question& q, Which line);

// The small board's subject follows the game: the game now at a question, the player's line
// (or the game's) after an answer.
void FollowGame();
// One step along the line the small board shows, back (-1) or forward (1).
void StepBoard(int by);
// The small board shows the next line of the last question answered, then the game now.
void ShowOtherLine();
// Presses the game page's button at the pixel; false when none stands there.
bool PressAt(int x, int y);

// The small board of the game page: squares of 18 x 14 pixels from its top left corner, facing
// the way the program's board faces, the squares of a move framed in the marker's colour.
constexpr int SquareWidth = 18, SquareHeight = 14, BoardLeft = 24, BoardTop = 56;
constexpr int Marker = Shell::LightMagenta;
// The top left pixel of a square (0x88) on the small board.
void SquareAt(int square, int& x, int& y);
// The position with the squares `from` and `to` framed (Chess::NoSquare for none), the file
// letters under the board and the rank digits left of it.
void DrawSmallBoard(const Chess::Position& pos, int from, int to);

}  // namespace Panel
