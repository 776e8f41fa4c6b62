// The rules a game record must keep to be played as written, checked by replaying it.
#pragma once
#include <string>
#include <vector>

#include "chess/chess.h"

namespace Author {

constexpr int CandidateWidth = 4;
// The longest explanation the message panel shows clear of its frame: the quiz centres it on
// the screen with a full stop added, and a text cell is painted whole, so a row that starts in
// column 1 or ends in column 80 covers the frame. (76 characters.)
int ExplanationRoom();
extern const int MaxExplanation;  // ExplanationRoom()
constexpr int TotalPoints = 50;
// Until the first question the move list (move n on row n + 1) shares the left pane with the
// game heading, whose words stand on rows 16 to 20 and, for Olympiad games, "OLYMPIAD MATCH
// 1956" on row 15: a later first question would list moves under the heading.
constexpr int FirstQuestionBy = 29, OlympiadFirstQuestionBy = 27;
constexpr int MaxRecordLines = 200;

// Problems found, each as "FILE:LINE: message".
struct Report {
  std::vector<std::string> messages;
  void Add(const std::string& file, int line, const std::string& message);
  bool Clean() const { return messages.empty(); }
};

// "White" or "Black".
std::string SideName(Chess::Colour c);

// A move as the quiz's move list writes it: SAN without "+" or "#", castling "0-0", "0-0-0".
std::string CandidateText(Chess::Position& pos, Chess::Move m);

// True when the text names the move as a move, compared as the player reads them: with or
// without "x", "+" and "#", castling as 0-0 or O-O. A word is a move only as a whole ("Nf3+"
// names Nf3, "Nf35" does not), and a pawn move such as "d5" is named by the square alone,
// since text cannot tell the two apart.
bool NamesMove(const std::string& text, const std::string& move);
// True when the text names the square ("f3"), alone or as the square a move in it goes to
// ("Nf3", "Bxf3+", "exf3"); a word that merely holds it ("f35", "f3f4") does not.
bool NamesSquare(const std::string& text, const std::string& square);
// The square a coordinate move of the position lands on ("d4"); "" for castling or a move that
// is not legal there.
std::string LandingSquare(Chess::Position pos, const std::string& move);

// A question as met in the replay: the position before it and its four candidates as moves.
struct Question {
  int line = 0, points = 0;
  std::string explanation;
  int explanationLine = 0;
  Chess::Position before;
  std::vector<std::string> movesBefore;   // coordinate moves from the initial position
  std::string texts[CandidateWidth + 1];  // entries 1 to 4, the answer first
  Chess::Move moves[CandidateWidth + 1];
};

// Replays a record line by line from the initial position. Each problem is reported at the
// line given with it; after an unplayable move the replay stops.
struct RecordChecker {
  std::string file;
  Report& report;
  Chess::Position pos;
  std::vector<std::string> played;
  std::vector<Question> questions;
  int points = 0, firstQuestion = 0, lines = 0;
  bool olympiad;  // the program heads a record whose file name begins with "o" as Olympiad
  bool stopped = false;

  RecordChecker(const std::string& file, Report& report);
  // A move line: "e2e4", "e7e8q", "0-0", "000".
  void MoveLine(int line, const std::string& text);
  // A question line already split into its move part (characters 1 to 4), points and
  // candidates, with the explanation that follows it and the line where that stands.
  void QuestionLine(int line, const std::string& movePart, int points,
                    const std::string (&candidates)[CandidateWidth + 1],
                    const std::string& explanation, int explanationLine);
  // The rules for the whole record, reported at the line given.
  void Finish(int line);

 private:
  void Stop(int line, const std::string& message);
  bool FindLineMove(int line, const std::string& movePart, std::vector<Chess::Move>& moves);
  void Play(Chess::Move m);
  void CheckShownDuring(const Question& next);
};

}  // namespace Author
