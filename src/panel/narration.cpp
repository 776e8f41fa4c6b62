// What the live region of the browser reads besides the screen: the verdict on each answer with
// the lines behind it, and the moves the replay plays by itself, which the screen never writes.
#include "journal/journal.h"
#include "panel/panel.h"
#include "panel/stepping.h"
#include "panel/views.h"

namespace Panel {

namespace {

std::size_t movesTold = 0, answersTold = 0;
int gameTold = 0;  // the number of the game told about, 0 for none

std::string Verdict(const Journal::Game& game, const Journal::Question& q, int number) {
  std::string text = "Question " + std::to_string(number) + ": " + (q.right ? "right" : "wrong") +
                     ", " + std::to_string(q.won) + " of " + std::to_string(q.points) + ".";
  if (!q.right && q.move < game.moves.size())
    text += " The game's move was " + game.moves[q.move].san + ".";
  if (SlotOf(q, Yours)) text += "\nYour move: " + LineText(q, Yours) + ".";
  if (SlotOf(q, Games)) text += "\nThe game's: " + LineText(q, Games) + ".";
  return text;
}

// A move as the move list writes it: "12.Nf3", "12...Nf6".
std::string Numbered(const Journal::PlayedMove& move) {
  return std::to_string(move.number) + (move.white ? "." : "...") + move.san;
}

bool QuestionMove(const Journal::Game& game, std::size_t index) {
  for (const Journal::Question& q : game.questions)
    if (q.move == index) return true;
  return false;
}

}  // namespace

std::string Narration() {
  const Journal::Game& game = Journal::CurrentGame();
  if (!game.open || game.info.number != gameTold || game.moves.size() < movesTold)
    movesTold = answersTold = 0, gameTold = game.open ? game.info.number : 0;
  if (!game.open) return "";
  std::string text;
  auto add = [&](const std::string& line) { text += (text.empty() ? "" : "\n") + line; };
  for (; answersTold < game.questions.size() && game.questions[answersTold].slot; ++answersTold)
    add(Verdict(game, game.questions[answersTold], int(answersTold) + 1));
  // Until the first question the moves are listed on the screen, which is read as it is.
  const std::size_t first = game.questions.empty() ? game.moves.size() : game.questions[0].move;
  for (; movesTold < game.moves.size(); ++movesTold)
    if (movesTold >= first && !QuestionMove(game, movesTold) && game.moves[movesTold].legal)
      add(Numbered(game.moves[movesTold]));
  return text;
}

}  // namespace Panel
