// Calibration: engine players of known ratings answer every question, and a game's points are
// judged by the totals they would reach and the bands those totals fall in.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "author/analysis.h"
#include "author/fit.h"
#include "author/rules.h"

namespace Author::Calibration {

// The one way the players answer: a one-thread engine with 16 MB of hash, limited to the
// level's rating, a new game before each answer, a search of 100000 nodes among the four
// candidates, eight answers a question and level.
constexpr int Hash = 16, Nodes = 100000, Answers = 8;
const std::vector<int> Levels = {1350, 1500, 1800, 2100, 2400, 2700, 2850};
struct Settings {
  std::string engine;
  int threads = 1, answers = Answers;
  std::vector<int> levels = Levels;
  bool setPoints = false;  // fit each game's points and rewrite them in its file
};

// A game's questions, with the file they are written in (a record or an annotated PGN game).
struct File {
  std::string name, path;
  bool pgn = false;
  std::vector<Question> questions;
};

// The search in which the player of the rating gives its answer number `answer` to the
// question asked after `moves` with the candidates `candidates` (coordinates).
Analysis::Search PlayerSearch(const std::vector<std::string>& moves,
                              const std::vector<std::string>& candidates, int rating, int answer);
// The players' searches for every question, question by question, level by level, answer by
// answer; and the shares of right answers read back from their results in that order. The
// answer is candidates[0].
std::vector<Analysis::Search> PlayerSearches(
    const std::vector<std::vector<std::string>>& moves,
    const std::vector<std::vector<std::string>>& candidates, const Settings& settings);
Fit::Shares SharesOf(const std::vector<std::vector<std::string>>& candidates,
                     const std::vector<Analysis::Result>& results, const Settings& settings);

// The figures over games: each level's average expected total and band, the share of (game,
// level) pairs in the level's band and within one band of it, the games where the strongest
// level reaches 46, and the rank correlation of points with difficulty.
struct Figures {
  std::vector<double> average;
  int games = 0, pairs = 0, inBand = 0, nearBand = 0, topGames = 0, levelsInBand = 0;
  double correlation = 0;
};
Figures FiguresOf(const std::vector<std::vector<int>>& points,
                  const std::vector<Fit::Shares>& shares, const std::vector<int>& levels);
// The figures as lines of text, each starting with `indent`.
void PrintFigures(const Figures& f, const std::vector<int>& levels, const std::string& indent,
                  std::ostream& out);

// Writes the points into the file's text: in a PGN game the digit of the "{Q" comment that
// starts on each question's comment line, in a record the digit of each question line; false,
// with the reason, when a question's digit is not found where its points were read.
bool SetPoints(std::string& text, const File& file, const std::vector<int>& points,
               std::string& reason);

// The engine players' shares of right answers for each file's questions, measured through the
// cache with progress on the terminal; false, with the reason, when the engine cannot be run.
bool Measure(const std::vector<File>& files, const Settings& settings,
             std::vector<Fit::Shares>& shares, std::string& reason);
// The figures of the files' own points.
Figures FiguresOf(const std::vector<File>& files, const std::vector<Fit::Shares>& shares,
                  const std::vector<int>& levels);

// Measures the files' questions with the engine players (through the cache), prints per game
// and over them all each level's expected total and band, and per question each level's share
// of right answers; with setPoints, fits and rewrites each game's points. False, with the
// reason, when the engine cannot be run or a file cannot be rewritten.
bool Calibrate(const std::vector<File>& files, const Settings& settings, std::ostream& out,
               std::string& reason);

}  // namespace Author::Calibration
