/*
 * Runs searches on UCI engine processes and judges moves by the scores that come back. RunOn holds
 * the dialogue for one search: options, a wait for readyok, the position, the go command, then
 * ReadLines up to bestmove. Pool owns the processes; Each lets one thread per engine draw indexes
 * from a shared counter, and Run uses it to put each result in the slot of its search. The judging
 * functions work on scores alone. Start has to succeed before Run or Each has engines to work
 * with.
 */
#include "author/analysis.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <iomanip>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace Author::Analysis {

int Score::Ordered() const {
  if (!mate) return value;
  // Mate in 3 gives 100000 - 3 = 99997 and mated in 2 gives -100000 + 2 = -99998, so a quick mate
  // ranks above a slow one and a long defence above a short one. A mate of 0 takes the lower
  // branch and ranks last.
  return value > 0 ? MateValue - value : -MateValue - value;
}

std::string Score::Text() const {
  std::ostringstream out;
  if (mate)
    out << "#" << value;
  else
    out << (value >= 0 ? "+" : "-") << std::fixed << std::setprecision(2)
        << std::abs(value) / 100.0;
  return out.str();
}

double WinPercent(Score s) {
  if (s.mate) return s.value > 0 ? 100 : 0;
  // With cp held to 1000 the formula stops near 97.5, so a mate's 100 stays above every centipawn
  // score; cp 100 gives about 59.1.
  const double cp = std::clamp(s.value, -1000, 1000);
  return 50 + 50 * (2 / (1 + std::exp(-0.00368208 * cp)) - 1);
}

double Loss(Score better, Score worse) { return WinPercent(better) - WinPercent(worse); }

bool Tempting(Score shallowBest, Score shallowMove) {
  return shallowBest.Ordered() - shallowMove.Ordered() <= TemptingMargin;
}

bool AlsoWins(Score s) { return s.mate ? s.value > 0 : s.value >= WinningScore; }

Verdict JudgeWrong(Score answer, Score move, Score shallowBest, Score shallowMove) {
  // An answer at +100 against a move at 0 loses about 59.1 - 50 = 9.1 points, just short of clear.
  // The loss uses the first two scores and the temptation the shallow pair, so the argument order
  // matters.
  const double loss = Loss(answer, move);
  return {loss, loss >= ClearLoss, Tempting(shallowBest, shallowMove), AlsoWins(move)};
}

bool RootPosition(const Search& search, Chess::Position& pos, std::string& reason) {
  if (search.fen.empty())
    pos.SetStart();
  else if (!pos.SetFen(search.fen, reason))
    return false;
  for (const auto& text : search.moves) {
    Chess::Move m;
    // Each move is read in the position the earlier ones led to, so it has to be made before the
    // next is looked at. On failure pos stays at the last position reached.
    if (!Chess::FromCoordinate(pos, text, m, reason)) return reason = text + ": " + reason, false;
    Chess::Undo undo;
    pos.Make(m, undo);
  }
  return true;
}

Search EveryMove(const std::string& fen, const std::vector<std::string>& moves, int depth) {
  Search search{fen, moves, depth, 1, {}};
  Chess::Position pos;
  std::string reason;
  Chess::Move list[Chess::MaxMoves];
  // A position without legal moves still asks for one line, and so does one that cannot be set up,
  // whose reason is dropped here.
  if (RootPosition(search, pos, reason)) search.lines = std::max(1, pos.LegalMoves(list));
  return search;
}

std::string SanLine(Chess::Position pos, const std::vector<std::string>& pv, int plies) {
  std::string line;
  for (int i = 0; i < plies && i < int(pv.size()); ++i) {
    Chess::Move m;
    std::string reason;
    if (!Chess::FromCoordinate(pos, pv[i], m, reason)) break;
    if (!line.empty()) line += " ";
    if (pos.side == Chess::White)
      line += std::to_string(pos.fullmoves) + ".";
    else if (i == 0)
      line += std::to_string(pos.fullmoves) + "...";
    // SAN depends on the position before the move, so the text is made before Make changes pos.
    line += Chess::ToSan(pos, m);
    Chess::Undo undo;
    pos.Make(m, undo);
  }
  return line;
}

namespace {

bool WaitFor(Child& engine, const std::string& word) {
  std::string line;
  while (ReadLine(engine, line))
    if (line.rfind(word, 0) == 0) return true;
  return false;
}

// Reads "info depth 24 multipv 2 score cp 31 ... pv e2e4 ..." lines up to "bestmove": the
// last line of each number is the deepest. Bounds are not final scores. A player of limited
// strength need not play its best line's move: its result is the move it plays, with the score
// of the line that starts with it.
bool ReadLines(Child& engine, bool played, Result& result) {
  // Keyed by MultiPV number, so a deeper report replaces a shallower one and walking the map gives
  // the best line first.
  std::map<int, Line> lines;
  std::string text;
  while (ReadLine(engine, text)) {
    std::istringstream in(text);
    std::string word;
    in >> word;
    if (word == "bestmove") {
      result.clear();
      if (played) {
        in >> word;
        // The score stays at 0 centipawns when no gathered line starts with the move played.
        Line move{{}, {word}};
        for (auto& [number, line] : lines)
          if (line.pv[0] == word) move.score = line.score;
        if (word != "(none)") result.push_back(move);
        return true;
      }
      for (auto& [number, line] : lines) result.push_back(line);
      return true;
    }
    if (word != "info" || text.find(" pv ") == std::string::npos ||
        text.find(" score ") == std::string::npos || text.find("bound") != std::string::npos)
      continue;
    int number = 1;
    Line line;
    while (in >> word) {
      if (word == "multipv") in >> number;
      if (word == "score") {
        in >> word >> line.score.value;
        line.score.mate = word == "mate";
      }
      if (word == "pv")
        while (in >> word) line.pv.push_back(word);
    }
    // Lines with no moves are dropped, which is what lets the code above read pv[0].
    if (!line.pv.empty()) lines[number] = line;
  }
  return false;
}

}  // namespace

bool RunOn(Child& engine, const Search& s, Result& result, bool newGame) {
  if (newGame) WriteLine(engine, "ucinewgame");
  WriteLine(engine, "setoption name MultiPV value " + std::to_string(s.lines));
  // Sent for every search, because the same process may have played with limited strength just
  // before.
  WriteLine(engine,
            "setoption name UCI_LimitStrength value " + std::string(s.elo ? "true" : "false"));
  if (s.elo) WriteLine(engine, "setoption name UCI_Elo value " + std::to_string(s.elo));
  WriteLine(engine, "isready");
  if (!WaitFor(engine, "readyok")) return false;
  std::string position = s.fen.empty() ? "position startpos" : "position fen " + s.fen;
  if (!s.moves.empty()) position += " moves";
  for (const auto& m : s.moves) position += " " + m;
  WriteLine(engine, position);
  std::string go =
      s.nodes ? "go nodes " + std::to_string(s.nodes) : "go depth " + std::to_string(s.depth);
  if (!s.only.empty()) go += " searchmoves";
  for (const auto& m : s.only) go += " " + m;
  WriteLine(engine, go);
  return ReadLines(engine, s.elo != 0, result);
}

namespace {

// Reads up to "uciok", keeping the engine's name from "id name".
bool Introduce(Child& engine, std::string& name) {
  std::string line;
  while (ReadLine(engine, line)) {
    if (line.rfind("id name ", 0) == 0) name = line.substr(8);
    if (line.rfind("uciok", 0) == 0) return true;
  }
  return false;
}

}  // namespace

bool Pool::Start(const std::string& enginePath, int count, int hashMb, std::string& reason) {
  Stop();
  path = enginePath, hash = hashMb, name = enginePath;
  for (int i = 0; i < count; ++i) {
    Child& engine = engines.emplace_back();
    // The entry that did not start is taken out again, so that Stop does not write to it; engines
    // started earlier stay until Stop.
    if (!StartChild(engine, path, reason))
      return engines.pop_back(), reason = "cannot start the engine " + path + ": " + reason, false;
    WriteLine(engine, "uci");
    if (!Introduce(engine, name))
      return reason = "the engine " + path + " does not speak UCI", false;
    WriteLine(engine, "setoption name Threads value 1");
    WriteLine(engine, "setoption name Hash value " + std::to_string(hash));
  }
  return true;
}

bool Pool::Each(std::size_t count, const Task& task) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  auto work = [&](Child& engine) {
    for (std::size_t i; !failed && (i = next++) < count;)
      if (!task(i, engine)) failed = true;
  };
  std::vector<std::thread> workers;
  // No more threads than tasks: 3 engines and 2 tasks use engine 0 on the calling thread and
  // engine 1 on a worker. With no engines nothing runs and the result is true.
  const std::size_t used = std::min(engines.size(), count);
  for (std::size_t k = 1; k < used; ++k) workers.emplace_back(work, std::ref(engines[k]));
  if (used) work(engines[0]);
  for (auto& w : workers) w.join();
  return !failed;
}

bool Pool::Run(const std::vector<Search>& searches, std::vector<Result>& results,
               std::string& reason, const Progress& progress, const Found& found) {
  // Sized before the threads start, so that each task writes its own elements without a lock.
  results.assign(searches.size(), {});
  seconds.assign(searches.size(), 0);
  std::mutex lock;
  int done = 0;
  const bool ran = Each(searches.size(), [&](std::size_t i, Child& engine) {
    const auto start = std::chrono::steady_clock::now();
    const bool ok = RunOn(engine, searches[i], results[i], true);
    seconds[i] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The lock covers the count and both callbacks, which are therefore called one at a time.
    const std::lock_guard<std::mutex> hold(lock);
    if (ok && found) found(i, results[i]);
    if (progress) progress(++done, int(searches.size()));
    return ok;
  });
  if (!ran) reason = "the engine " + path + " stopped answering";
  return ran;
}

void Pool::Stop() {
  for (auto& engine : engines) {
    WriteLine(engine, "quit");
    StopChild(engine);
  }
  engines.clear();
}

}  // namespace Author::Analysis
