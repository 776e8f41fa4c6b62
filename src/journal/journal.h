// The journal of play: what the quiz reports as a game goes on, kept for the companion panel,
// and written to the play folder when a game is finished (history.csv and reviews/). It only
// observes: nothing it does changes a screen, a wait, the random draws or the hall of fame.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "chess/chess.h"

namespace Journal {

// The chosen game as the catalogue describes it.
struct GameInfo {
  int number = 0;           // 1 to 40, the hall-of-fame number
  std::string description;  // the catalogue's description, result column included
  std::string record;       // the record file's name
  bool olympiad = false;
};

// One half-move played on the board.
struct PlayedMove {
  int number = 1;           // the move number
  bool white = true;        // the side that played it
  std::string san;          // standard notation with + and #, or the record's text when unplayable
  bool legal = true;        // false from the first record move the rules do not allow
  std::string coordinates;  // as UCI writes it ("e2e4", castling "e1g1"); "" when not legal
};

// The engine's line after one candidate, read from the lines file beside the record (the format
// is in docs/authoring.md); all empty when the folder has no lines for the question.
struct Line {
  std::vector<std::string> moves;  // standard notation with + and #, the reply first, 8 at most
  std::string score;               // for the side asked, after the candidate: "+0.87", "#3", "#-2"
  double win = 0;                  // the side asked's expected score in percent, from the score
};

// One question: the candidates in the order shown, and the answer once it is given.
struct Question {
  std::size_t move = 0;    // index in the game's moves of the move the question asks for
  std::string fen;         // the position asked about; "" once the record broke the rules
  std::string choices[5];  // slots 1 to 4, as shown
  Line lines[5];           // the line after each slot's candidate
  int answer = 0;          // the slot of the game's move, where the lines tell it; else 0
  int points = 0;
  int slot = 0;  // the slot chosen, 0 until answered
  bool right = false;
  int won = 0;
  std::string explanation;
};

// The game under way (or just finished).
struct Game {
  bool open = false, finished = false;
  GameInfo info;
  std::string title;  // players, place and year
  std::vector<PlayedMove> moves;
  std::vector<Question> questions;
  int won = 0, asked = 0;  // points won and points of the questions answered
  bool whiteToMove = true;
  int moveNumber = 1;  // of the next move
  bool lost = false;   // a record move broke the rules: notation stops following the board
  std::string fen;     // the position now; "" once the record broke the rules
  // The source game's tags from the lines file (name and value, UTF-8); none without one.
  std::vector<std::pair<std::string, std::string>> tags;
};

// One finished game of history.csv.
struct Finished {
  std::string when;  // ISO 8601 local date and time: 2026-11-30T23:59:58
  int number = 0;
  std::string title;  // players, place and year
  int score = 0, possible = 0;
  std::string band;
};

// The quiz's events.
// A game has been chosen and its record loaded; its lines file, where there is one, is read.
void GameChosen(const GameInfo& info);
// A record line has been played on the board: coordinates, or "0-0" / "000" for castling.
void MovePlayed(const std::string& line);
// A question is asked: its candidates in slots 1 to 4 as shown, and its points.
void QuestionAsked(const std::string (&choices)[5], int points);
// The question on screen has been answered.
void Answered(int slot, bool right, int won, const std::string& explanation);
// The record has run out: the game's total, the points possible and the band reached. The
// game is recorded in history.csv and reviews/.
void GameFinished(int total, int possible, const std::string& band);
// The player has left the game's screens through Main or eXit: an unfinished game is dropped.
void GameLeft();

// What the panel reads.
const Game& CurrentGame();
// The finished games, oldest first: those of history.csv and those finished since.
const std::vector<Finished>& History();
// What went wrong with the player's files, a line end and why: what the last saving of the
// player's records could not save, or the lines file of the game chosen that was not read; ""
// when all is well.
const std::string& Trouble();
// Rises with every change of what the journal holds.
unsigned Version();
// The question's position, and the moves of a slot's line from it, the candidate first, as far
// as the rules allow them; false when the position is not known.
bool LineMoves(const Question& q, int slot, Chess::Position& start,
               std::vector<Chess::Move>& moves);

// Reads history.csv of the play folder; a missing or unreadable file gives an empty history.
void OpenJournal();
// Forgets everything, as before start-up.
void ResetJournal();

}  // namespace Journal
