#include "author/review.h"

#include <iomanip>
#include <sstream>

#include "author/system.h"

namespace Author {

namespace {

constexpr int MateValue = 100000;
constexpr int CloseCall = 50;     // centipawns: a distractor this near the answer is no wrong move
constexpr int AnswerMargin = 100; // centipawns the answer may trail the engine's best move

struct Score {
  bool mate = false;
  int value = 0;  // centipawns, or moves to mate (negative when the side to move is mated)
  int Ordered() const {
    if (!mate) return value;
    return value > 0 ? MateValue - value : -MateValue - value;
  }
  std::string Text() const {
    std::ostringstream out;
    if (mate) out << "#" << value;
    else out << (value >= 0 ? "+" : "-") << std::fixed << std::setprecision(2)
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

// Reads the "info ... score cp 31 ..." lines up to "bestmove"; bounds are not final scores.
bool ReadSearch(Child& engine, Score& score, std::string& best) {
  std::string line;
  while (ReadLine(engine, line)) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "bestmove") return static_cast<bool>(in >> best);
    if (word != "info" || line.find(" score ") == std::string::npos ||
        line.find("bound") != std::string::npos)
      continue;
    while (in >> word && word != "score") {
    }
    std::string kind;
    in >> kind >> score.value;
    score.mate = kind == "mate";
  }
  return false;
}

// One search from a fresh start, so that the result depends on nothing searched before.
bool Search(Child& engine, const Question& q, int depth, const std::string& only, Score& score,
            std::string& best) {
  WriteLine(engine, "ucinewgame");
  WriteLine(engine, "isready");
  if (!WaitFor(engine, "readyok")) return false;
  std::string position = "position startpos";
  if (!q.movesBefore.empty()) position += " moves";
  for (const auto& m : q.movesBefore) position += " " + m;
  WriteLine(engine, position);
  WriteLine(engine, "go depth " + std::to_string(depth) + (only.empty() ? "" : " searchmoves " + only));
  return ReadSearch(engine, score, best);
}

std::string Row(const std::string& label, const std::string& move, const Score& score) {
  std::ostringstream out;
  out << "  " << std::left << std::setw(8) << label << std::setw(8) << move << std::right
      << std::setw(7) << score.Text();
  return out.str();
}

bool ReviewQuestion(Child& engine, const Question& q, int depth, std::ostream& out) {
  Chess::Position pos = q.before;
  const int move = pos.fullmoves;
  out << "line " << q.line << ": move " << move << (pos.side == Chess::White ? " White" : " Black")
      << ", " << q.points << (q.points == 1 ? " point" : " points") << "\n";
  Score best, scores[CandidateWidth + 1];
  std::string bestMove, ignored;
  if (!Search(engine, q, depth, "", best, bestMove)) return false;
  Chess::Move m;
  std::string reason;
  const std::string fullText =
      Chess::FromCoordinate(pos, bestMove, m, reason) ? CandidateText(pos, m) : bestMove;
  for (int k = 1; k <= CandidateWidth; ++k)
    if (!Search(engine, q, depth, Chess::ToCoordinate(q.moves[k]), scores[k], ignored))
      return false;
  // A search limited to one move can see further than the full one at the same depth.
  std::string bestText = fullText;
  for (int k = 1; k <= CandidateWidth; ++k)
    if (scores[k].Ordered() > best.Ordered()) best = scores[k], bestText = q.texts[k];
  out << Row("best", bestText, best) << "\n";
  for (int k = 1; k <= CandidateWidth; ++k) {
    std::string line = Row(k == 1 ? "answer" : "other", q.texts[k], scores[k]);
    if (k > 1 && scores[k].Ordered() >= scores[1].Ordered() - CloseCall)
      line += "  warning: within 0.5 pawns of the answer";
    out << line << "\n";
  }
  if (best.Ordered() - scores[1].Ordered() > AnswerMargin)
    out << "  warning: the answer is more than 1 pawn worse than the best move\n";
  return true;
}

}  // namespace

bool ReviewQuestions(const std::vector<Question>& questions, const std::string& path, int depth,
                     std::ostream& out, std::string& reason) {
  Child engine;
  if (!StartChild(engine, path, reason)) return false;
  WriteLine(engine, "uci");
  bool ok = WaitFor(engine, "uciok");
  WriteLine(engine, "setoption name Threads value 1");
  WriteLine(engine, "setoption name Hash value 16");
  for (const Question& q : questions) ok = ok && ReviewQuestion(engine, q, depth, out);
  WriteLine(engine, "quit");
  StopChild(engine);
  if (!ok) reason = "the engine " + path + " stopped answering";
  return ok;
}

}  // namespace Author
