// The quiz's fixture game, played through the headless runner on the shared harness.
#pragma once
#include <string>
#include <vector>

#include "support/run.h"

namespace QuizGame {

using Support::RunFolder;
using Support::Session;
using Support::Trimmed;
using Snap = Support::Snapshot;

// The slot 1 to 4 whose choice label reads "(k) " + text, or 0.
int SlotOf(const Snap& snap, const std::string& text);

// The fixture game: e2e4 e7e5, then a 5-point question on Nf3 (explained "Develops the knight"),
// b8c6 played by itself, a 7-point question on Bb5 ("The Spanish opening"), and g8f6.
extern const std::vector<std::string> TwoQuestionGame;
// Its lines file, game.lines: the engine's line after each candidate, and the source's tags.
extern const std::string TwoQuestionLines;
// Its questions' candidates as shown, the right one first.
extern const std::vector<std::string> FirstCandidates, SecondCandidates;

// rategame.txt: twenty ordinary games on the first page, twenty Olympiad games on the second,
// all playing the record given (ordinary "game.txt", Olympiad "ogame.txt").
void WriteCatalogue(const RunFolder& folder, const std::vector<std::string>& record);
// Starts the program and chooses a game: page 1 or 2, row 1 to 20, by arrow keys and Enter.
void OpenGame(Session& session, int page, int row, const std::string& date = "07-04-1998",
              const std::string& clock = "10:00:00");
// Steps through the two opening moves to the first question of the fixture game.
void StepToFirstQuestion(Session& session);
// Answers the question on screen by digit, rightly or not; returns the slot chosen.
int AnswerByDigit(Session& session, const std::string& name,
                  const std::vector<std::string>& choices, bool right);
// Plays the fixture game through to the rating screen with the two answers given.
void PlayToRating(Session& session, bool firstRight, bool secondRight);
// Plays the fixture game through to the hall of fame with the two answers given.
void PlayToHallOfFame(Session& session, bool firstRight, bool secondRight);

}  // namespace QuizGame
