// The journal's state: the game under way replayed under the rules, and the history of
// finished games.
#include "journal/journal.h"

#include "chess/chess.h"
#include "host/i_clock.h"
#include "journal/records.h"

namespace Journal {

namespace {

Game current;
std::vector<Finished> history;
std::string trouble;
unsigned version = 0;
// Follows current.moves only until a line fits no legal move; from then on it stays at the last
// position reached.
Chess::Position board;  // the game's position under the rules, for the notation

// Goes with each change of state, so that comparing Version() with an earlier value shows whether
// anything is new.
void Changed() { ++version; }

// The legal move a record line plays: "0-0" and "000" castle, anything else is read as
// coordinates, a fifth character r, b or n naming a promotion piece (a queen otherwise).
bool RecordMove(const std::string& line, Chess::Move& move) {
  using namespace Chess;
  const std::string start = line.substr(0, 3), squares = line.substr(0, 4);
  const int castling = start == "0-0" ? 1 : start == "000" ? 2 : 0;
  const char fifth = line.size() > 4 ? line[4] : ' ';
  const PieceType promotion = fifth == 'r'   ? Rook
                              : fifth == 'b' ? Bishop
                              : fifth == 'n' ? Knight
                                             : Queen;
  Move list[MaxMoves];
  const int count = board.LegalMoves(list);
  for (int i = 0; i < count; ++i) {
    const Move m = list[i];
    // Castling is told apart by the king's direction, towards higher squares for "0-0". A
    // promotion's four choices share the same squares, so the piece must match too.
    const bool match = castling ? m.kind == Castling && (m.to > m.from) == (castling == 1)
                                : ToCoordinate(m).substr(0, 4) == squares &&
                                      (m.kind != Promotion || m.promotion == promotion);
    if (match) return move = m, true;
  }
  return false;
}

}  // namespace

// Replaces whatever game was under way, finished or not; the history stays.
void GameChosen(const GameInfo& info) {
  current = Game();
  current.open = true;
  current.info = info;
  current.title = TitleText(info.description);
  board.SetStart();
  trouble.clear();
  Changed();
}

void MovePlayed(const std::string& line) {
  if (!current.open || current.finished) return;
  PlayedMove played{current.moveNumber, current.whiteToMove, line.substr(0, 4)};
  Chess::Move move;
  // After one line that cannot be played the board no longer matches the game, so later lines are
  // kept as text and not checked.
  if (!current.lost && RecordMove(line, move)) {
    // The notation depends on the position before the move, so it is made before Make changes the
    // board.
    played.san = Chess::ToSan(board, move);
    Chess::Undo undo;
    board.Make(move, undo);
  } else {
    current.lost = true;
    played.legal = false;
  }
  current.moves.push_back(played);
  // Both sides' moves share a number, which rises only after Black's.
  if (!current.whiteToMove) ++current.moveNumber;
  current.whiteToMove = !current.whiteToMove;
  Changed();
}

void QuestionAsked(const std::string (&choices)[5], int points) {
  if (!current.open || current.finished) return;
  Question question;
  // The number of moves so far is also the index the next move will get: after 12 moves the
  // question belongs to moves[12].
  question.move = current.moves.size();
  for (int k = 1; k <= 4; ++k) question.choices[k] = choices[k];
  question.points = points;
  current.questions.push_back(question);
  Changed();
}

// Fills in the latest question. Its points join `asked` only now, so an unanswered question does
// not count; call it once per question, as the sums are added each time.
void Answered(int slot, bool right, int won, const std::string& explanation) {
  if (!current.open || current.finished || current.questions.empty()) return;
  Question& question = current.questions.back();
  question.slot = slot;
  question.right = right;
  question.won = won;
  question.explanation = explanation;
  current.won += won;
  current.asked += question.points;
  Changed();
}

// The totals recorded are the caller's, not current.won and current.asked. The game joins the
// history whatever SaveGame returns, and stays open for reading until GameLeft or the next
// GameChosen.
void GameFinished(int total, int possible, const std::string& band) {
  if (!current.open || current.finished) return;
  current.finished = true;
  const Finished game{
      Stamp(Host::Now()), current.info.number, current.title, total, possible, band};
  history.push_back(game);
  trouble = SaveGame(current, game);
  Changed();
}

// An unfinished game goes without a trace in the history, and `trouble` is kept.
void GameLeft() {
  if (!current.open) return;
  current = Game();
  Changed();
}

// These references show live state: the next event changes what they refer to.
const Game& CurrentGame() { return current; }
const std::vector<Finished>& History() { return history; }
const std::string& Trouble() { return trouble; }
unsigned Version() { return version; }

void OpenJournal() {
  history = LoadHistory();
  Changed();
}

void ResetJournal() {
  current = Game();
  history.clear();
  trouble.clear();
  board.SetStart();
  Changed();
}

}  // namespace Journal
