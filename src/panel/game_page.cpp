// The panel during a game.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "host/common/text.h"
#include "journal/journal.h"
#include "panel/stepping.h"
#include "panel/surface.h"
#include "panel/views.h"
#include "shell/display.h"
#include "shell/toolkit.h"

namespace Panel {

namespace {

using Journal::Game;
using Journal::PlayedMove;

// Draws the current game and turns clicks and steps into movements of one shared cursor, which
// holds the line shown and the ply within it. FollowGame moves that cursor when a question is
// asked or answered; between those events the player's own stepping stands. Stepping and pressing
// draw nothing themselves, so their effect appears at the next DrawGamePage.
constexpr int MovesTop = 5, MoveRows = 8, MovesColumn = 23;
constexpr int CaptionRow = 13, StateRow = 15, YoursRow = 17, GamesRow = 19, ButtonsRow = 22,
              AnswersRow = 23, LineColumn = 7, LineRows = 2, AnswerColumns = 3;
constexpr int Text = Shell::Grey, Marked = Shell::Magenta;

Cursor cursor;
// Starts as no questions and no answer, which is also how a game before its first question looks,
// so FollowGame leaves the cursor alone until a question comes.
std::pair<std::size_t, int> followed;  // the questions asked and the last one's answer

// The buttons under the lines: what each does and where it stands.
struct Button {
  const char* label;
  int column;
  void (*press)(const Game&);
};
// A line's plies include its starting position as ply 0, so the last is Plies - 1. The ">|" button
// keeps that from falling below 0 when a line has none.
const Button Buttons[] = {
    {"|<", 3, [](const Game&) { cursor.ply = 0; }},
    {"<", 8, [](const Game& g) { Step(g, cursor, -1); }},
    {">", 12, [](const Game& g) { Step(g, cursor, 1); }},
    {">|", 16, [](const Game& g) { cursor.ply = std::max(0, Plies(g, cursor.line) - 1); }},
    {"LINE", 21, [](const Game& g) { OtherLine(g, cursor); }},
};

// Text beyond 63 characters is cut. A format without %s simply ignores the text argument.
std::string Format(const char* format, int number, const std::string& text = "") {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, number, text.c_str());
  return buffer;
}

// The last moves in numbered pairs beside the board, the last one marked.
void DrawMoves(const Game& game) {
  struct Pair {
    int number;
    int white = -1, black = -1;  // indexes into the moves, -1 for none
  };
  std::vector<Pair> pairs;
  for (std::size_t i = 0; i < game.moves.size(); ++i) {
    const PlayedMove& move = game.moves[i];
    // Moves are paired by their number, not by position in the list, so a record that starts with
    // Black leaves the white side at -1 and its place blank.
    if (pairs.empty() || pairs.back().number != move.number) pairs.push_back({move.number});
    (move.white ? pairs.back().white : pairs.back().black) = int(i);
  }
  // With 11 pairs and 8 rows the list starts at index 3, so the latest pair stands on the bottom
  // row.
  const int count = int(pairs.size()), first = std::max(0, count - MoveRows);
  const int last = int(game.moves.size()) - 1;
  for (int p = first; p < count; ++p) {
    const int row = MovesTop + p - first;
    Print(row, MovesColumn, Format("%3d.", pairs[p].number), Text);
    for (int side = 0; side < 2; ++side) {
      const int index = side == 0 ? pairs[p].white : pairs[p].black;
      if (index < 0) continue;
      // White's move starts at column 27 and Black's at 34, so White's may take 7 characters
      // before running into it; Black's is cut at 6.
      Print(row, MovesColumn + 4 + side * 7, game.moves[index].san.substr(0, 6 + (side == 0)),
            index == last ? Marked : Text);
    }
  }
}

void DrawState(const Game& game) {
  Print(StateRow, 2, game.whiteToMove ? "White to move" : "Black to move", Text);
  const std::string won = "Won " + std::to_string(game.won) + " of " + std::to_string(game.asked);
  Print(StateRow, Columns - int(won.size()), won, Text);
  // A slot of 0 marks a question still waiting for its answer, and only the last question is
  // looked at for it.
  const bool asking = !game.questions.empty() && game.questions.back().slot == 0;
  if (asking)
    Print(StateRow + 1, 2,
          Format("Question %d: ", int(game.questions.size())) +
              std::to_string(game.questions.back().points) +
              (game.questions.back().points == 1 ? " point at stake" : " points at stake"),
          Shell::Brown);
  else
    Print(StateRow + 1, 2, game.questions.empty() ? "Stepping to the first question" : "Playing on",
          Text);
}

// The words over the line's rows, the one the board stands at marked.
void PrintWords(int row, const std::vector<Word>& words, int shownPly) {
  const int last = row + LineRows - 1;
  int column = LineColumn;
  for (const Word& word : words) {
    // Column plus length minus 1 is the word's last column, which must stay short of the screen's
    // last one. The first word of a row is printed whatever its length, and words that do not fit
    // on the last row are dropped.
    if (column > LineColumn && column + int(word.text.size()) - 1 > Columns - 1) {
      if (row == last) break;
      ++row, column = LineColumn;
    }
    Print(row, column, word.text, word.ply == shownPly ? Marked : Text);
    column += int(word.text.size()) + 1;
  }
}

void DrawLines(const Game& game) {
  // Null while no question has been answered. The caption uses q whenever the cursor is off Now,
  // so the cursor may stand on a line only when an answered question exists.
  const Journal::Question* q = Answered(game);
  std::string caption = "THE GAME NOW";
  if (cursor.line != Now)
    caption = Format("Q%d ", int(q - game.questions.data()) + 1) +
              (cursor.line == Yours ? "YOURS " : "GAME'S ") + std::to_string(cursor.ply) + "/" +
              std::to_string(Plies(game, cursor.line) - 1);
  Print(CaptionRow, MovesColumn, caption, Marked);
  if (!q) return;
  const struct {
    Which line;
    int row;
    const char* who;
  } shown[] = {{Yours, YoursRow, "You"}, {Games, GamesRow, "Game"}};
  for (const auto& s : shown) {
    // Slot 0 means there is no such line to show, and its rows stay empty.
    if (!SlotOf(*q, s.line)) continue;
    Print(s.row, 2, s.who, Text);
    // The words for standing and figure carry ply -1, so the line not being shown passes -2, which
    // matches no word; -1 would mark those two.
    PrintWords(s.row, LineWords(*q, s.line), cursor.line == s.line ? cursor.ply : -2);
  }
}

// A button's frame: its label with a blank either side, on the buttons' row.
Shell::BoxRect BoxOf(const Button& b) {
  // Character cells are 8 by 14 pixels and columns and rows count from 1. For "|<" at column 3 the
  // width is 4, giving x from 14 to 49 and y from 293 to 307. PressAt tests the same rectangle, so
  // a moved button keeps its click area.
  const int width = int(std::string(b.label).size()) + 2;
  return {std::int16_t((b.column - 1) * 8 - 2), std::int16_t((ButtonsRow - 1) * 14 - 1),
          std::int16_t((b.column - 1 + width) * 8 + 1), std::int16_t(ButtonsRow * 14 - 1), 1};
}

void DrawButtons() {
  for (const Button& b : Buttons) {
    Print(ButtonsRow, b.column + 1, b.label, Text);
    Shell::DrawBevelLines(BoxOf(b), Shell::LightEdge, Shell::DarkEdge, Fill);
  }
  Print(ButtonsRow, 31, "F3 F4 F5", Shell::Brown);
}

// The last questions answered, number, right or wrong, points won of points.
void DrawAnswers(const Game& game) {
  // The question still open is not counted. With five answered, questions 3, 4 and 5 stand at
  // columns 2, 15 and 28.
  int answered = int(game.questions.size());
  if (answered > 0 && game.questions.back().slot == 0) --answered;
  for (int q = std::max(0, answered - AnswerColumns), i = 0; q < answered; ++q, ++i) {
    const Journal::Question& question = game.questions[q];
    const int column = 2 + i * 13;
    Print(AnswersRow, column, Format("%2d", q + 1), Text);
    Print(AnswersRow, column + 3, question.right ? "right" : "wrong",
          question.right ? Shell::Green : Shell::Red);
    Print(AnswersRow, column + 9,
          std::to_string(question.won) + "/" + std::to_string(question.points), Text);
  }
}

}  // namespace

// Has to be called after the game changes for the board to follow it. Repeated calls without a
// change return early, which keeps them from undoing the player's stepping.
void FollowGame() {
  const Game& game = Journal::CurrentGame();
  const std::pair<std::size_t, int> now{game.questions.size(),
                                        game.questions.empty() ? 0 : game.questions.back().slot};
  if (now == followed) return;
  followed = now;
  Follow(game, cursor);
}

void StepBoard(int by) { Step(Journal::CurrentGame(), cursor, by); }

void ShowOtherLine() { OtherLine(Journal::CurrentGame(), cursor); }

// The frame's edges count as part of the button. False tells the caller that no button was hit.
bool PressAt(int x, int y) {
  for (const Button& b : Buttons) {
    const Shell::BoxRect box = BoxOf(b);
    if (x >= box.x1 && x <= box.x2 && y >= box.y1 && y <= box.y2)
      return b.press(Journal::CurrentGame()), true;
  }
  return false;
}

void DrawGamePage() {
  const Game& game = Journal::CurrentGame();
  Background(Shell::Blue);
  TextBox(2, 3);
  PrintCentred(2, "GAME " + std::to_string(game.info.number), Shell::Magenta);
  PrintCentred(3, game.title, Text);
  TextBox(MovesTop, MovesTop + MoveRows);
  const View view = ViewOf(game, cursor);
  // A view that is not valid has no position to draw, so the board's place is left as the
  // background.
  if (view.valid) DrawSmallBoard(view.pos, view.from, view.to);
  DrawMoves(game);
  TextBox(StateRow, 24);
  DrawState(game);
  DrawLines(game);
  DrawButtons();
  DrawAnswers(game);
}

// The text is what failed, a line end, then why, as SaveGame returns it. During a game only the
// first part fits, on row 24 under the answers; between games the two parts take rows 23 and 24.
void DrawTrouble(const std::string& trouble, bool playing) {
  const std::size_t end = trouble.find('\n');
  if (trouble.empty()) return;
  PrintCentred(playing ? 24 : 23, trouble.substr(0, end), Shell::Red);
  if (!playing && end != std::string::npos) PrintCentred(24, trouble.substr(end + 1), Shell::Red);
}

}  // namespace Panel
