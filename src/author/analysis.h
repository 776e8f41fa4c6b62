// Engine analysis for the authoring tool: UCI searches spread over a pool of engine processes,
// and the judgements made of their scores, all from the side to move.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "author/system.h"
#include "chess/chess.h"

namespace Author::Analysis {

constexpr int MateValue = 100000;
constexpr int TemptingDepth = 2;
constexpr int TemptingMargin = 100;  // centipawns behind the shallow search's best move
constexpr int WinningScore = 400;    // centipawns a move keeps when it wins outright
constexpr double ClearLoss = 10;     // win-% points a wrong move must lose: an inaccuracy or worse
constexpr double AnswerMargin = 3;   // win-% points an answer may trail the engine's best move

// An engine score for the side to move.
struct Score {
  bool mate = false;
  int value = 0;  // centipawns, or moves to mate (negative when the side to move is mated)
  // One scale for comparing: mates above every centipawn score, the quickest highest.
  int Ordered() const;
  // "+0.27", "-1.05", "#3", "#-2".
  std::string Text() const;
};

// The expected score in percent: 50 + 50 * (2 / (1 + exp(-0.00368208 * cp)) - 1), with cp
// held to [-1000, 1000]; 100 when the side to move mates, 0 when it is mated.
double WinPercent(Score s);
// Win-% points the worse move gives up against the better (negative when it is better).
double Loss(Score better, Score worse);
// A move that a shallow search scores within a pawn of its best move: it looks playable.
bool Tempting(Score shallowBest, Score shallowMove);
// A move that mates or keeps at least four pawns: whoever finds it has found a win.
bool AlsoWins(Score s);

// What a wrong candidate is worth beside the answer: its loss against the answer at depth,
// whether that loss is clear (at least 10 points), whether it tempts (the shallow scores),
// and whether it wins outright all the same.
struct Verdict {
  double loss;
  bool clear, tempting, alsoWins;
};
Verdict JudgeWrong(Score answer, Score move, Score shallowBest, Score shallowMove);

// A search of one position: from a FEN (or the initial position) after coordinate moves.
struct Search {
  std::string fen;                 // "" for the initial position
  std::vector<std::string> moves;  // coordinate moves played from it, as UCI writes them
  int depth = 24;
  int lines = 1;                  // the number of best lines (MultiPV)
  std::vector<std::string> only;  // the moves searched (searchmoves); every move when empty
  int nodes = 0;                  // a search of so many nodes instead of the depth, when not 0
  int elo = 0;     // an engine player of this rating (UCI_LimitStrength), when not 0: its
                   // result is one line, the move it plays
  int answer = 0;  // which of the player's repeated answers, for a player that draws at random
};

// One line the engine found: its score and moves in coordinates, the first the line's move.
struct Line {
  Score score;
  std::vector<std::string> pv;
};
using Result = std::vector<Line>;  // best first; empty when the side to move has no move

// The search that scores every legal move of the position at the depth in one MultiPV search.
Search EveryMove(const std::string& fen, const std::vector<std::string>& moves, int depth);
// The position a search starts from; false, with the reason, when it cannot be set up.
bool RootPosition(const Search& search, Chess::Position& pos, std::string& reason);
// The coordinate moves read from the position as SAN with move numbers, at most `plies` of
// them: "28.Ra7 Qb3+ 29.Kc1", "14...Nf6 15.Bd2".
std::string SanLine(Chess::Position pos, const std::vector<std::string>& pv, int plies);

// Runs the search on the engine, after a new game that clears its hash when `newGame`; false
// when the engine stops answering.
bool RunOn(Child& engine, const Search& search, Result& result, bool newGame);

// Engines of one thread each that run searches in parallel. Every search starts a new game
// with a cleared hash, so that its result depends only on the search and the hash size, never
// on which engine ran it or what it searched before.
class Pool {
 public:
  using Progress = std::function<void(int done, int total)>;
  // Told each result as soon as it is found, with the index of its search.
  using Found = std::function<void(std::size_t index, const Result& result)>;
  ~Pool() { Stop(); }
  // Starts the engines with `hash` MB each; false, with the reason, when one cannot start.
  bool Start(const std::string& path, int engines, int hash, std::string& reason);
  // Runs the searches, giving the results in their order; false, with the reason, when an
  // engine stops answering.
  bool Run(const std::vector<Search>& searches, std::vector<Result>& results, std::string& reason,
           const Progress& progress = {}, const Found& found = {});
  // Runs task(i, engine) for each i below `count`, each on one engine, the engines in
  // parallel; false as soon as a task fails (the tasks not begun are not run).
  using Task = std::function<bool(std::size_t index, Child& engine)>;
  bool Each(std::size_t count, const Task& task);
  void Stop();
  // The engine's name as it gives it ("Stockfish 15.1"), and the hash each engine has.
  const std::string& Name() const { return name; }
  const std::string& Path() const { return path; }
  int Hash() const { return hash; }
  // The seconds each search of the last Run took its engine, in their order.
  const std::vector<double>& Seconds() const { return seconds; }

 private:
  std::string path, name;
  int hash = 0;
  std::vector<Child> engines;
  std::vector<double> seconds;
};

}  // namespace Author::Analysis
