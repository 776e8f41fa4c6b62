// Making a whole quiz folder from a collection of games: questions, wrong candidates, points
// and explanations chosen with the engine.
#pragma once
#include <ostream>
#include <string>

namespace Author {

struct QuizSettings {
  std::string engine, out;
  int side = -1;  // Chess::White or Chess::Black; -1 for the winner (White in a draw)
  int questions = 8, depth = 20, threads = 1, games = 40, hash = 16;
  // Points fitted to the answers of the engine players of calibrate; else from a depth-2
  // guess at each question's difficulty, much sooner.
  bool players = true;
};

// Makes the quiz of the games of the PGN file in the folder `settings.out`, telling its
// progress and every game left out (with why) on `log`; the exit status: 0 when the folder is
// written, 1 when no game makes a quiz or the folder or the engine fails.
int MakeQuiz(const std::string& pgnPath, const QuizSettings& settings, std::ostream& log);

}  // namespace Author
