// The journal's state: the game under way replayed under the rules, and the history of
// finished games.
#include "journal/journal.h"

#include "chess/chess.h"
#include "host/common/text.h"
#include "host/i_clock.h"
#include "host/i_files.h"
#include "journal/lines.h"
#include "journal/records.h"

namespace Journal {

namespace {

Game current;
std::vector<Finished> history;
std::string trouble;
unsigned version = 0;
Chess::Position board;  // the game's position under the rules, for the notation
LinesFile lines;        // the chosen game's lines file; empty without one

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

void LinesTrouble(const std::string& why) {
  if (trouble.empty()) trouble = "LINES IGNORED: " + LinesName(current.info.record) + "\n" + why;
}

// The lines file beside the record: a missing one gives no lines, a bad one none and a reason.
void ReadLines() {
  std::string text, reason;
  lines = LinesFile();
  const Host::ReadResult read = Host::ReadFileIfThere(LinesName(current.info.record), text, reason);
  if (read != Host::ReadResult::Read) {
    if (read == Host::ReadResult::Failed) LinesTrouble(reason);
    return;
  }
  if (!ReadLinesFile(text, lines, reason)) {
    lines = LinesFile();
    return LinesTrouble(reason);
  }
  current.tags = lines.tags;
}

// The line played from the position after the candidate, each move rewritten as the rules
// write it; false, the line cut before it, at the first move the rules do not allow.
bool Playable(Chess::Position pos, const std::string& candidate, Line& line) {
  Chess::Move m;
  Chess::Undo undo;
  std::string reason;
  if (!Chess::FromSan(pos, candidate, m, reason)) return line = Line(), false;
  pos.Make(m, undo);
  for (std::size_t i = 0; i < line.moves.size(); ++i) {
    if (!Chess::FromSan(pos, line.moves[i], m, reason)) return line.moves.resize(i), false;
    line.moves[i] = Chess::ToSan(pos, m);
    pos.Make(m, undo);
  }
  return true;
}

// Each slot's line: the row of the question's lines whose candidate it shows.
void FillLines(Question& question, int number) {
  if (std::size_t(number) > lines.questions.size() || question.fen.empty()) return;
  const QuestionLines& rows = lines.questions[std::size_t(number) - 1];
  for (int k = 1; k <= 4; ++k) {
    const LinesRow* row = nullptr;
    for (int r = 1; r <= 4; ++r)
      if (rows.rows[r].candidate == Host::Trimmed(question.choices[k])) row = &rows.rows[r];
    if (!row) {
      for (Line& line : question.lines) line = Line();
      question.answer = 0;
      return LinesTrouble("question " + std::to_string(number) + " is not the record's");
    }
    question.lines[k] = row->line;
    if (row->answer) question.answer = k;
    if (!Playable(board, row->candidate, question.lines[k]))
      LinesTrouble("line " + std::to_string(row->at) + ": a move the rules do not allow");
  }
}

}  // namespace

void GameChosen(const GameInfo& info) {
  current = Game();
  current.open = true;
  current.info = info;
  current.title = TitleText(info.description);
  board.SetStart();
  current.fen = board.Fen();
  trouble.clear();
  ReadLines();
  Changed();
}

void MovePlayed(const std::string& line) {
  if (!current.open || current.finished) return;
  PlayedMove played{current.moveNumber, current.whiteToMove, line.substr(0, 4), true, ""};
  Chess::Move move;
  if (!current.lost && RecordMove(line, move)) {
    played.san = Chess::ToSan(board, move);
    played.coordinates = Chess::ToCoordinate(move);
    Chess::Undo undo;
    board.Make(move, undo);
    current.fen = board.Fen();
  } else {
    current.lost = true;
    current.fen.clear();
    played.legal = false;
  }
  current.moves.push_back(played);
  if (!current.whiteToMove) ++current.moveNumber;
  current.whiteToMove = !current.whiteToMove;
  Changed();
}

void QuestionAsked(const std::string (&choices)[5], int points) {
  if (!current.open || current.finished) return;
  Question question;
  question.move = current.moves.size();
  if (!current.lost) question.fen = board.Fen();
  for (int k = 1; k <= 4; ++k) question.choices[k] = choices[k];
  question.points = points;
  FillLines(question, int(current.questions.size()) + 1);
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

bool LineMoves(const Question& q, int slot, Chess::Position& start,
               std::vector<Chess::Move>& moves) {
  moves.clear();
  std::string reason;
  if (q.fen.empty() || !start.SetFen(q.fen, reason)) return false;
  std::vector<std::string> sans{Host::Trimmed(q.choices[slot])};
  sans.insert(sans.end(), q.lines[slot].moves.begin(), q.lines[slot].moves.end());
  Chess::Position pos = start;
  for (const std::string& san : sans) {
    Chess::Move m;
    if (!Chess::FromSan(pos, san, m, reason)) break;
    Chess::Undo undo;
    pos.Make(m, undo);
    moves.push_back(m);
  }
  return true;
}

void OpenJournal() {
  history = LoadHistory();
  Changed();
}

void ResetJournal() {
  current = Game();
  history.clear();
  trouble.clear();
  lines = LinesFile();
  board.SetStart();
  Changed();
}

}  // namespace Journal
