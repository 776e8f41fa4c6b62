#include "author/review.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <sstream>

#include "author/system.h"

namespace Author {

namespace {

constexpr int MateValue = 100000;
constexpr int CloseCall = 50;      // centipawns: a distractor this near the answer is no wrong move
constexpr int AnswerMargin = 100;  // centipawns the answer may trail the engine's best move

struct Score {
  bool mate = false;
  int value = 0;  // centipawns, or moves to mate (negative when the side to move is mated)
  int Ordered() const {
    if (!mate) return value;
    return value > 0 ? MateValue - value : -MateValue - value;
  }
  std::string Text() const {
    std::ostringstream out;
    if (mate)
      out << "#" << value;
    else
      out << (value >= 0 ? "+" : "-") << std::fixed << std::setprecision(2)
          << std::abs(value) / 100.0;
    return out.str();
  }
};

bool WaitFor(Child& engine, const std::string& word) {
  std::string line;
  while (ReadLine(engine, line))
    if (line.rfind(word, 0) == 0) return true;
  return false;
}

// Reads the "info ... score cp 31 ... pv e2e4 ..." lines up to "bestmove": the last score of
// each first move is the deepest. Bounds are not final scores.
bool ReadSearch(Child& engine, std::map<std::string, Score>& scores, std::string& best) {
  std::string line;
  while (ReadLine(engine, line)) {
    std::istringstream in(line);
    std::string word, move;
    Score score;
    in >> word;
    if (word == "bestmove") return static_cast<bool>(in >> best);
    if (word != "info" || line.find(" score ") == std::string::npos ||
        line.find("bound") != std::string::npos)
      continue;
    while (in >> word) {
      if (word == "score") {
        in >> word >> score.value;
        score.mate = word == "mate";
      }
      if (word == "pv" && in >> move) break;
    }
    if (!move.empty()) scores[move] = score;
  }
  return false;
}

// One search from a fresh start, so that the result depends on nothing searched before.
bool Search(Child& engine, const Question& q, int depth, const std::vector<std::string>& only,
            std::map<std::string, Score>& scores, std::string& best) {
  WriteLine(engine, "ucinewgame");
  WriteLine(engine,
            "setoption name MultiPV value " + std::to_string(only.empty() ? 1 : only.size()));
  WriteLine(engine, "isready");
  if (!WaitFor(engine, "readyok")) return false;
  std::string position = "position startpos";
  if (!q.movesBefore.empty()) position += " moves";
  for (const auto& m : q.movesBefore) position += " " + m;
  WriteLine(engine, position);
  std::string go = "go depth " + std::to_string(depth);
  if (!only.empty()) go += " searchmoves";
  for (const auto& m : only) go += " " + m;
  WriteLine(engine, go);
  return ReadSearch(engine, scores, best);
}

std::string Row(const std::string& label, const std::string& move, const Score& score) {
  std::ostringstream out;
  out << "  " << std::left << std::setw(8) << label << std::setw(8) << move << std::right
      << std::setw(7) << score.Text();
  return out.str();
}

// The engine's best move is found by a free search; then the best move and the candidates
// are scored together in one search limited to them, so that their scores compare.
bool ReviewQuestion(Child& engine, const std::string& file, const Question& q, int depth,
                    std::ostream& out) {
  Chess::Position pos = q.before;
  out << file << ":" << q.line << ": move " << pos.fullmoves
      << (pos.side == Chess::White ? " White" : " Black") << ", " << q.points
      << (q.points == 1 ? " point" : " points") << "\n";
  std::map<std::string, Score> free, scores;
  std::string best, ignored;
  if (!Search(engine, q, depth, {}, free, best)) return false;
  std::vector<std::string> moves = {best};
  for (int k = 1; k <= CandidateWidth; ++k) {
    const std::string m = Chess::ToCoordinate(q.moves[k]);
    if (std::find(moves.begin(), moves.end(), m) == moves.end()) moves.push_back(m);
  }
  if (!Search(engine, q, depth, moves, scores, ignored)) return false;
  for (const auto& [move, score] : scores)
    if (score.Ordered() > scores[best].Ordered()) best = move;
  Chess::Move m;
  std::string reason;
  const std::string bestText =
      Chess::FromCoordinate(pos, best, m, reason) ? CandidateText(pos, m) : best;
  const Score answer = scores[Chess::ToCoordinate(q.moves[1])];
  out << Row("best", bestText, scores[best]) << "\n";
  for (int k = 1; k <= CandidateWidth; ++k) {
    const Score score = scores[Chess::ToCoordinate(q.moves[k])];
    std::string line = Row(k == 1 ? "answer" : "other", q.texts[k], score);
    if (k > 1 && score.Ordered() > answer.Ordered())
      line += "  warning: better than the answer";
    else if (k > 1 && score.Ordered() >= answer.Ordered() - CloseCall)
      line += "  warning: within 0.5 pawns of the answer";
    out << line << "\n";
  }
  if (scores[best].Ordered() - answer.Ordered() > AnswerMargin)
    out << "  warning: the answer is more than 1 pawn worse than the best move\n";
  return true;
}

}  // namespace

bool ReviewQuestions(const std::string& file, const std::vector<Question>& questions,
                     const std::string& path, int depth, std::ostream& out, std::string& reason) {
  Child engine;
  if (!StartChild(engine, path, reason))
    return reason = "cannot start the engine " + path + ": " + reason, false;
  WriteLine(engine, "uci");
  bool ok = WaitFor(engine, "uciok");
  WriteLine(engine, "setoption name Threads value 1");
  WriteLine(engine, "setoption name Hash value 16");
  for (const Question& q : questions) ok = ok && ReviewQuestion(engine, file, q, depth, out);
  WriteLine(engine, "quit");
  StopChild(engine);
  if (!ok) reason = "the engine " + path + " stopped answering";
  return ok;
}

}  // namespace Author
