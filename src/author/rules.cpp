/*
 * Replays a game record from the initial position and collects messages about what would keep it
 * from playing as written. Lines go to RecordChecker in record order through MoveLine and
 * QuestionLine, and Finish then judges the totals. Both line methods turn text into legal moves
 * with FindLineMove, and Play advances the position and the move history together. An unplayable
 * line sets a flag through Stop, after which lines are still counted but no longer replayed. The
 * free functions look for moves and squares in prose, so that an explanation can be tested against
 * the question that follows it.
 */
#include "author/rules.h"

#include <cctype>
#include <regex>

#include "host/common/text.h"
#include "quiz/panels.h"
#include "shell/display.h"
#include "shell/toolkit.h"

namespace Author {

using Chess::Move;

void Report::Add(const std::string& file, int line, const std::string& message) {
  messages.push_back(file + ":" + std::to_string(line) + ": " + message);
}

// The position must be the one before the move, since SAN depends on the other pieces that could
// reach the square. A castling move that gives check goes from "O-O+" to "0-0".
std::string CandidateText(Chess::Position& pos, Move m) {
  std::string san = Chess::ToSan(pos, m);
  while (!san.empty() && (san.back() == '+' || san.back() == '#')) san.pop_back();
  for (auto& c : san)
    if (c == 'O') c = '0';
  return san;
}

namespace {

// A move word as compared: no capture sign, check or mate sign, promotion sign; castling
// with noughts.
std::string MoveWord(const std::string& word) {
  // Both sides of a comparison pass through here, so "Bxf3+" and "Bf3" both become "Bf3", and
  // "O-O" becomes "0-0". The hyphen stays, which keeps "0-0" distinct from "0-0-0".
  std::string bare;
  for (char c : word)
    if (c != 'x' && c != '+' && c != '#' && c != '=') bare += c == 'O' ? '0' : c;
  return bare;
}

// The hyphen counts as part of a word so that castling is read whole. The cast is needed because
// isalnum is undefined for negative char values.
bool InMoveWord(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '#' || c == '=' ||
         c == '-';
}

}  // namespace

bool NamesMove(const std::string& text, const std::string& move) {
  const std::string wanted = MoveWord(move);
  for (std::size_t at = 0; at < text.size();) {
    if (!InMoveWord(text[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && InMoveWord(text[end])) ++end;
    // Hyphens at the ends are punctuation and are trimmed, so "-Nf3-" names Nf3, while one inside
    // stays and "Nf3-g5" is a single word that names neither move.
    std::string word = text.substr(at, end - at);
    while (!word.empty() && word.back() == '-') word.pop_back();
    while (!word.empty() && word.front() == '-') word.erase(0, 1);
    // A move with nothing left after stripping must not match, or a word made only of signs would
    // count as naming it.
    if (!wanted.empty() && MoveWord(word) == wanted) return true;
    at = end;
  }
  return false;
}

bool NamesSquare(const std::string& text, const std::string& square) {
  // A piece letter, a file or rank to tell two pieces apart, a capture, then the square.
  static const std::regex move("[KQRBN]?[a-h]?[1-8]?x?([a-h][1-8])");
  for (std::size_t at = 0; at < text.size();) {
    if (!std::isalnum(static_cast<unsigned char>(text[at]))) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
    std::smatch m;
    // The match results hold iterators into this string, so it has to be a named variable that
    // outlives them.
    const std::string word = text.substr(at, end - at);
    // The whole word must fit the pattern. For "f3" the optional file and rank give way so that
    // the last group can take the square. "Bxf3+" is cut at the plus sign and yields f3.
    if (std::regex_match(word, m, move) && m[1] == square) return true;
    at = end;
  }
  return false;
}

std::string LandingSquare(Chess::Position pos, const std::string& move) {
  Move m;
  std::string reason;
  if (!Chess::FromCoordinate(pos, move, m, reason) || m.kind == Chess::Castling) return "";
  return Chess::SquareName(m.to);
}

int ExplanationRoom() {
  const Shell::BoxRect panel = Quiz::MessagePanelBox();
  const int cell = Host::ScreenWidth / Shell::TextColumns;
  const int frameLeft = Shell::PixelX(panel.x1 + panel.bevel);
  const int frameRight = Shell::PixelX(panel.x2 - panel.bevel);
  int room = 0;
  // Tries growing lengths and keeps the last one that fits, stopping at the first whose cells
  // touch the frame on either side.
  for (int length = 1; length < 2 * Shell::TextColumns; ++length) {
    const int first = Shell::CentredColumn(Shell::ScreenCentre, length + 1);  // the full stop
    // Columns count from 1 and the row holds length + 1 characters. With cells 8 pixels wide,
    // length 3 starting at column 39 fills columns 39 to 42, pixels 304 to 335.
    const int left = (first - 1) * cell, right = (first + length) * cell - 1;
    if (left <= frameLeft || right >= frameRight) break;
    room = length;
  }
  return room;
}

// Set during static initialization, so an initializer in another source file cannot rely on its
// value.
const int MaxExplanation = ExplanationRoom();

// A path without a slash works too: npos + 1 wraps to 0, so the first character of the name is
// tested. The report is held by reference and must outlive the checker.
RecordChecker::RecordChecker(const std::string& file, Report& report)
    : file(file), report(report), olympiad(file[file.find_last_of('/') + 1] == 'o') {
  pos.SetStart();
}

// Keeps the coordinate history in step with the position, which each question copies. The undo
// data is dropped, as the replay never takes a move back.
void RecordChecker::Play(Move m) {
  played.push_back(Chess::ToCoordinate(m));
  Chess::Undo undo;
  pos.Make(m, undo);
}

namespace {

// Meaningful only for castling, where both squares lie on the same rank.
bool KingSide(Move m) { return m.to > m.from; }

template <typename Keep>
std::vector<Move> LegalMovesWhere(Chess::Position& pos, Keep keep) {
  Move list[Chess::MaxMoves];
  std::vector<Move> found;
  const int count = pos.LegalMoves(list);
  for (int i = 0; i < count; ++i)
    if (keep(list[i])) found.push_back(list[i]);
  return found;
}

// The program plays "0-0" and "000" as castling of the side that did not move last, which in
// a replay from the initial position is always the side to move; a king move written in
// coordinates (e1g1) would move the king alone.
bool IsCastlingText(const std::string& text) {
  return text.rfind("0-0", 0) == 0 || text.rfind("000", 0) == 0;
}

}  // namespace

std::string SideName(Chess::Colour c) { return c == Chess::White ? "White" : "Black"; }

void RecordChecker::Stop(int line, const std::string& message) {
  report.Add(file, line, message);
  stopped = true;
}

// On success the list is non-empty and its moves share the same squares, so it holds several only
// for a promotion, one per piece. On failure the replay has already been stopped with a message.
bool RecordChecker::FindLineMove(int line, const std::string& movePart, std::vector<Move>& moves) {
  const std::string side = SideName(pos.side);
  if (IsCastlingText(movePart)) {
    // The second character decides: "0-0" has a hyphen there, "000" a nought.
    const bool kingSide = movePart[1] == '-';
    moves = LegalMovesWhere(
        pos, [&](Move m) { return m.kind == Chess::Castling && KingSide(m) == kingSide; });
    if (moves.empty()) Stop(line, side + " cannot castle " + movePart.substr(0, 3) + " here");
    return !moves.empty();
  }
  const std::string squares = movePart.substr(0, 4);
  moves =
      LegalMovesWhere(pos, [&](Move m) { return Chess::ToCoordinate(m).substr(0, 4) == squares; });
  if (moves.empty()) {
    Stop(line, "\"" + movePart + "\" is not a legal move of " + side + " here");
    return false;
  }
  if (moves[0].kind == Chess::Castling) {
    Stop(line, "castling written as the king move " + movePart + " moves the king alone: write " +
                   (KingSide(moves[0]) ? "0-0" : "000"));
    return false;
  }
  return true;
}

void RecordChecker::MoveLine(int line, const std::string& text) {
  // Counted before the stopped test, so that the length Finish checks covers the whole record.
  ++lines;
  std::vector<Move> moves;
  if (stopped) return;
  // Must come before the search, which would take the "0-0" at its start for king-side castling.
  if (text == "0-0-0")
    return Stop(line, "\"0-0-0\" is played as king-side castling: write queen-side as \"000\"");
  if (!FindLineMove(line, text, moves)) return;
  if (moves[0].kind == Chess::Promotion && text.size() == 4)
    return Stop(line, "a promotion needs its piece as character 5, such as " + text + "q");
  const bool castling = moves[0].kind == Chess::Castling;
  // The full text selects the promotion piece, as in "e7e8q". Trailing text matches nothing, so it
  // is reported below and the first move found is played to keep the replay going.
  for (Move m : moves)
    if ((castling ? text.substr(0, 3) : Chess::ToCoordinate(m)) == text) return Play(m);
  report.Add(file, line, "unexpected text after the move in \"" + text + "\"");
  Play(moves[0]);
}

void RecordChecker::QuestionLine(int line, const std::string& movePart, int value,
                                 const std::string (&candidates)[CandidateWidth + 1],
                                 const std::string& explanation, int explanationLine) {
  lines += 2;
  if (!firstQuestion) firstQuestion = lines - 1;
  points += value;
  if (stopped) return;
  std::vector<Move> moves;
  if (IsCastlingText(movePart) && movePart.substr(3) != " ")
    return Stop(line, "castling in a question line is written \"0-0 \" or \"000 \"");
  if (!FindLineMove(line, movePart, moves)) return;
  Question q;
  q.line = line, q.points = value, q.before = pos, q.movesBefore = played;
  q.explanation = explanation, q.explanationLine = explanationLine;
  const std::string answer = Host::TrimmedEnd(candidates[1]);
  bool found = false;
  // When several promotions share the squares, the first candidate's text picks the one meant.
  // Without a match the line's own move stands in, so the later checks still have an answer to
  // work with.
  for (Move m : moves)
    if (CandidateText(pos, m) == answer) q.moves[1] = m, found = true;
  if (!found) {
    report.Add(file, line,
               "the first candidate \"" + answer + "\" is not the move the line plays, \"" +
                   CandidateText(pos, moves[0]) + "\"");
    q.moves[1] = moves[0];
  }
  // Character 5 of a question line is its points, so the program promotes to a queen there.
  if (q.moves[1].kind == Chess::Promotion && q.moves[1].promotion != Chess::Queen)
    report.Add(file, line, "a question line promotes to a queen: its answer cannot underpromote");
  for (int k = 1; k <= CandidateWidth; ++k) {
    const std::string text = Host::TrimmedEnd(candidates[k]);
    const std::string name = "candidate " + std::to_string(k) + " \"" + text + "\"";
    q.texts[k] = text;
    if (text.empty()) report.Add(file, line, "candidate " + std::to_string(k) + " is missing");
    if (text.size() > CandidateWidth) report.Add(file, line, name + " is longer than 4 characters");
    // The answer was resolved above, and an empty candidate has no move to parse.
    if (k == 1 || text.empty()) continue;
    std::string reason;
    if (!Chess::FromSan(pos, text, q.moves[k], reason)) {
      report.Add(file, line, name + ": " + reason);
      continue;
    }
    if (CandidateText(pos, q.moves[k]) != text)
      report.Add(file, line,
                 name + " is written \"" + CandidateText(pos, q.moves[k]) + "\" in the move list");
    // Compares moves rather than texts, so one move spelt in two ways is still caught. Empty
    // entries are skipped because their move was never set.
    for (int j = 1; j < k; ++j)
      if (q.moves[j] == q.moves[k] && !q.texts[j].empty())
        report.Add(file, line, name + " is the same move as candidate " + std::to_string(j));
  }
  Move legal[Chess::MaxMoves];
  if (pos.LegalMoves(legal) <= CandidateWidth)
    report.Add(file, line,
               "the candidates are all the legal moves of the position: nothing is left to find");
  if (value < 1 || value > 9) report.Add(file, line, "points must be a digit from 1 to 9");
  if (explanation.size() < 3)
    report.Add(file, explanationLine, "an explanation shorter than 3 characters ends the game");
  if (explanation.size() > std::size_t(MaxExplanation))
    report.Add(file, explanationLine,
               "explanation of " + std::to_string(explanation.size()) + " characters: at most " +
                   std::to_string(MaxExplanation) +
                   " fit the message panel's row with the full stop, clear of its frame");
  // Has to run before the question is stored, because it takes the last stored one as the
  // explanation still on screen.
  CheckShownDuring(q);
  questions.push_back(q);
  // Comes last, since the candidates are read in the position before the answer is played.
  Play(q.moves[1]);
}

// The quiz keeps the last explanation on screen while it asks the next question.
void RecordChecker::CheckShownDuring(const Question& next) {
  if (questions.empty()) return;
  const Question& shown = questions.back();
  const std::string asked = " of the next question (line " + std::to_string(next.line) +
                            "), which is asked while it is shown";
  bool namesAnswer = false;
  for (int k = 1; k <= CandidateWidth; ++k)
    if (!next.texts[k].empty() && NamesMove(shown.explanation, next.texts[k])) {
      namesAnswer = namesAnswer || k == 1;
      report.Add(file, shown.explanationLine,
                 "the explanation names " + next.texts[k] + ", " +
                     (k == 1 ? "the answer" : "a candidate") + asked);
    }
  // Naming where the answer lands points at it as plainly as naming the move.
  const Move answer = next.moves[1];
  const std::string square = LandingSquare(next.before, Chess::ToCoordinate(answer));
  const bool capture = next.before.IsCapture(answer);
  // Skipped when the answer itself was named, since a pawn move such as "d5" is also its square
  // and would be reported twice. Castling gives an empty square and is skipped too.
  if (!namesAnswer && !square.empty() && NamesSquare(shown.explanation, square))
    report.Add(file, shown.explanationLine,
               "the explanation names " + square + ", the square the next question's answer " +
                   next.texts[1] + (capture ? " captures on" : " moves to") + " (line " +
                   std::to_string(next.line) + "), which is asked while it is shown");
}

// Call once after the last line. The points and line totals include lines met after a stop, so
// these checks hold for a record whose replay broke off.
void RecordChecker::Finish(int line) {
  if (!firstQuestion)
    report.Add(file, line, "the record asks no question");
  else if (const int by = olympiad ? OlympiadFirstQuestionBy : FirstQuestionBy; firstQuestion > by)
    report.Add(file, line,
               "the first question is on line " + std::to_string(firstQuestion) +
                   ": the move list would run under the game heading; ask one by line " +
                   std::to_string(by));
  // The messages here and below spell out 50 and 200, so they must change along with TotalPoints
  // and MaxRecordLines.
  if (points != TotalPoints)
    report.Add(file, line, "the points add up to " + std::to_string(points) + ", not 50");
  if (lines > MaxRecordLines)
    report.Add(file, line, std::to_string(lines) + " lines: a record holds at most 200");
}

}  // namespace Author
