// The panel during a game.
#include <algorithm>
#include <cstdio>

#include "journal/journal.h"
#include "panel/surface.h"
#include "panel/views.h"
#include "shell/display.h"

namespace Panel {

namespace {

using Journal::Game;
using Journal::PlayedMove;

constexpr int MovesTop = 5, MoveRows = 11, AnswersTop = 19, AnswerRows = 5, AnswerColumns = 3;
constexpr int Text = Shell::Grey, Marked = Shell::Magenta;

// Output beyond 63 characters is cut. A format that uses only the number is fine, as printf
// ignores surplus arguments.
std::string Format(const char* format, int number, const std::string& text = "") {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, number, text.c_str());
  return buffer;
}

// Moves in numbered pairs, two columns of eleven; once they overflow, the columns move on by
// eleven pairs at a time, so the last move stands in the right-hand column.
void DrawMoves(const Game& game) {
  struct Pair {
    int number;
    int white = -1, black = -1;  // indexes into the moves, -1 for none
  };
  std::vector<Pair> pairs;
  for (std::size_t i = 0; i < game.moves.size(); ++i) {
    const PlayedMove& move = game.moves[i];
    // A new pair starts when the move number changes. If the first move is Black's, white stays -1
    // and its place is left blank.
    if (pairs.empty() || pairs.back().number != move.number) pairs.push_back({move.number});
    (move.white ? pairs.back().white : pairs.back().black) = int(i);
  }
  const int shown = 2 * MoveRows, count = int(pairs.size());
  // Up to 22 pairs start at 0. With 23 pairs, (22 / 11 - 1) * 11 = 11, so pairs 12 to 23 show and
  // the newest begins the right-hand column. The next shift comes at 34 pairs, to 22.
  const int first = count <= shown ? 0 : ((count - 1) / MoveRows - 1) * MoveRows;
  const int last = int(game.moves.size()) - 1;
  for (int p = first; p < std::min(count, first + shown); ++p) {
    const int row = MovesTop + (p - first) % MoveRows, column = (p - first) < MoveRows ? 2 : 21;
    Print(row, column, Format("%3d.", pairs[p].number), Text);
    for (int side = 0; side < 2; ++side) {
      const int index = side == 0 ? pairs[p].white : pairs[p].black;
      if (index < 0) continue;
      // The latest move is marked, whichever side played it.
      Print(row, column + 4 + side * 8, game.moves[index].san, index == last ? Marked : Text);
    }
  }
}

void DrawState(const Game& game) {
  Print(17, 2, game.whiteToMove ? "White to move" : "Black to move", Text);
  const std::string won = "Won " + std::to_string(game.won) + " of " + std::to_string(game.asked);
  // Placed by its own length, so the right edge holds still as the figures grow.
  Print(17, Columns - int(won.size()), won, Text);
  // Slot 0 means unanswered, and only the latest question is tested for it.
  const bool asking = !game.questions.empty() && game.questions.back().slot == 0;
  if (asking)
    Print(18, 2,
          Format("Question %d: ", int(game.questions.size())) +
              std::to_string(game.questions.back().points) +
              (game.questions.back().points == 1 ? " point at stake" : " points at stake"),
          Shell::Brown);
  else
    Print(18, 2, game.questions.empty() ? "Stepping to the first question" : "Playing on", Text);
}

// The questions answered, three columns of five: number, right or wrong, points won of points.
void DrawAnswers(const Game& game) {
  const int shown = AnswerRows * AnswerColumns;
  int answered = int(game.questions.size());
  // The question still on screen is not listed until it has its answer.
  if (answered > 0 && game.questions.back().slot == 0) --answered;
  // The overflow is rounded up to whole columns of five. With 16 answers, (16 - 15 + 4) / 5 * 5 =
  // 5, so questions 6 to 16 show; the list holds there up to 20 and moves to 10 at 21. Stepping by
  // columns keeps each answer in its row.
  const int first =
      answered <= shown ? 0 : (answered - shown + AnswerRows - 1) / AnswerRows * AnswerRows;
  for (int q = first; q < answered && q < first + shown; ++q) {
    const Journal::Question& question = game.questions[q];
    const int row = AnswersTop + (q - first) % AnswerRows;
    const int column = 2 + (q - first) / AnswerRows * 13;
    Print(row, column, Format("%2d", q + 1), Text);
    Print(row, column + 3, question.right ? "right" : "wrong",
          question.right ? Shell::Green : Shell::Red);
    Print(row, column + 9, std::to_string(question.won) + "/" + std::to_string(question.points),
          Text);
  }
}

}  // namespace

void DrawGamePage() {
  const Game& game = Journal::CurrentGame();
  Background(Shell::Blue);
  TextBox(2, 3);
  PrintCentred(2, "GAME " + std::to_string(game.info.number), Shell::Magenta);
  PrintCentred(3, game.title, Text);
  TextBox(MovesTop, MovesTop + MoveRows - 1);
  DrawMoves(game);
  // The answers end at row 23, which leaves row 24 of this box for DrawTrouble.
  TextBox(17, 24);
  DrawState(game);
  DrawAnswers(game);
}

// The text is what failed, a line end, then why. During a game there is room only for the first
// part, on row 24; between games both parts go on rows 23 and 24. Without a line end the whole
// text counts as the first part.
void DrawTrouble(const std::string& trouble, bool playing) {
  const std::size_t end = trouble.find('\n');
  if (trouble.empty()) return;
  PrintCentred(playing ? 24 : 23, trouble.substr(0, end), Shell::Red);
  if (!playing && end != std::string::npos) PrintCentred(24, trouble.substr(end + 1), Shell::Red);
}

}  // namespace Panel
