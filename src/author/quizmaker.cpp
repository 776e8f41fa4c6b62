#include "author/quizmaker.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>

#include "author/cache.h"
#include "author/calibrate.h"
#include "author/check.h"
#include "author/collection.h"
#include "author/explain.h"
#include "author/lines.h"
#include "author/questions.h"
#include "author/record.h"
#include "author/rules.h"
#include "author/system.h"

namespace Author {

namespace {

using Analysis::Line;
using Analysis::Result;
using Analysis::Search;
using Chess::Colour;

constexpr int WrongBatch = 4, WrongRounds = 4, UntemptingRounds = 10;
// Spots searched for wrong candidates beyond the questions wanted, and early spots searched at
// a time until one makes the first question.
constexpr int Spare = 2;
constexpr std::size_t EarlyBatch = 2;
// Questions are asked where a record of the longest quiz still holds them.
constexpr int LastPly = MaxRecordLines - 2 * Questions::MaxQuestions - 1;

// A move of the game that may become a question, with what the engine found there.
struct Spot {
  int game = 0, ply = 0;
  Chess::Position before;
  std::string played;  // in coordinates
  int capturedOn = Chess::NoSquare;
  int lost = 0;         // the piece type the opponent's last move captured
  bool retook = false;  // that capture took back on the square the side's move before took on
  std::string refused;  // why it is no question; "" while it may be one
  Result shallow, best;
  Line answer;                  // the answer's line: the best move's, or its own search's
  bool decision = false;        // every other move loses at least 10 points against it
  bool othersSearched = false;  // the best other move has been searched for it
  // Whether the first look, at the screening depth, found it a real decision (-1: unknown).
  int glimpse = -1;
  std::vector<std::string> order;  // the moves worth searching as wrong candidates
  std::size_t searched = 0;        // how many of them have been screened
  // The wrong candidates' lines: screened at a lower depth, in the order above, and the ones
  // that looked wrong enough confirmed at the quiz's depth.
  std::vector<std::pair<std::string, Line>> screened, deep;
  std::vector<Questions::Wrong> wrong;
  Line threat;
  Line deeper[3];         // the explanation's lines searched deeper, as Explain::Question has them
  bool deepened[3] = {};  // which of them have been searched
  bool judged = false;    // the stages of Judge have run on it
  bool hunted = false;    // its wrong candidates have been searched
  // How promising it looks to the judgement at the screening depth, before it is judged at
  // the quiz's (-1 when refused there): which spots are judged first.
  double guess = 0;
  // Set aside while its side cannot make a quiz alone; taken up again if both sides' questions
  // are asked together.
  bool parked = false;
  // The last try for its game: a sound question with nothing tempting beside it is taken.
  bool untempting = false;
  bool Good() const { return refused.empty() && !parked && Questions::Complete(wrong, untempting); }
};

// A game asked for one side: its spots and the questions chosen among the good ones.
struct Asked {
  bool analysed = false;
  std::vector<int> spots;
  std::vector<int> first, later;  // chosen with the first question by line 29, by line 27
  std::string why;                // why no quiz is made for the side
  bool Made() const { return !first.empty(); }
};

struct Game {
  PgnGame pgn;
  std::string title;  // "Kasparov-Topalov"
  std::vector<Chess::Move> moves;
  std::vector<std::string> coords;
  Colour preferred = Chess::White;
  Asked sides[2];
  // Both sides' questions, where neither side alone makes a quiz; the board faces the side
  // whose questions are worth more.
  Asked mixed;
  Colour mixedFacing = Chess::White;
  std::string leftOut;
  // What is asked where the catalogue asks the game for that side.
  const Asked& As(Colour side) const {
    return sides[side].Made() || !mixed.Made() || mixedFacing != side ? sides[side] : mixed;
  }
  bool Made(Colour side) const { return As(side).Made(); }
};

// "31.5 s" of engine time.
std::string Seconds(double seconds) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(1) << seconds << " s";
  return out.str();
}

// The engine's searches, run on the pool through the cache, with their progress on the
// terminal.
class Engine {
 public:
  Engine(std::ostream& log) : log(log) {}
  bool Start(const QuizSettings& s, std::string& reason) {
    if (!pool.Start(s.engine, std::max(1, s.threads), s.hash, reason)) return false;
    const std::string path = Analysis::CachePath();
    std::string why;
    if (path.empty() || !cache.Open(path, pool, why))
      log << "quiz: no cache of engine results" << (why.empty() ? "" : ": " + why) << "\n";
    return true;
  }
  // The engine's work for one game: its searches, how many came from the cache, the seconds
  // the others took.
  struct Work {
    int searches = 0, cached = 0;
    double seconds = 0;
  };
  // Runs the searches, each made for the game of the same place in `gameOf`.
  bool Run(const std::string& what, const std::vector<Search>& searches,
           const std::vector<int>& gameOf, std::vector<Result>& results, std::string& reason) {
    if (searches.empty()) return results.clear(), true;
    const bool terminal = isatty(2);
    Analysis::Cache* kept = cache.IsOpen() ? &cache : nullptr;
    std::vector<bool> fromEngine(searches.size());
    for (std::size_t k : Analysis::Missing(kept, searches)) fromEngine[k] = true;
    const std::size_t known = std::size_t(std::count(fromEngine.begin(), fromEngine.end(), false));
    std::string line = "quiz: " + what + ": " + std::to_string(searches.size()) +
                       (searches.size() == 1 ? " search" : " searches");
    if (known) line += ", " + std::to_string(known) + " of them from the cache";
    if (!terminal) log << line << "\n" << std::flush;
    auto progress = [&](int done, int total) {
      if (terminal) std::fprintf(stderr, "\r%s, %d of %d to run ", line.c_str(), done, total);
    };
    std::vector<double> seconds;
    const bool ok = Analysis::RunCached(pool, kept, searches, results, reason, progress, &seconds);
    if (terminal) std::fprintf(stderr, "\r%s%*s\n", line.c_str(), 20, "");
    double spent = 0;
    for (std::size_t k = 0; ok && k < searches.size(); ++k) {
      Work& w = work[gameOf[k]];
      ++w.searches, w.seconds += seconds[k], spent += seconds[k];
      w.cached += !fromEngine[k];
    }
    if (ok && !terminal) log << "quiz: " << what << ": done, " << Seconds(spent) << "\n";
    return ok;
  }
  // Runs chain(spot, session) for each spot listed, each in a session of its own, so that its
  // searches share the engine's hash.
  template <class Chain>
  bool Chains(const std::string& what, const std::vector<int>& list, std::vector<Spot>& spots,
              const Chain& chain, std::string& reason) {
    if (list.empty()) return true;
    const bool terminal = isatty(2);
    const std::string head = "quiz: " + what + ": ";
    if (!terminal) log << head << list.size() << " positions\n" << std::flush;
    Work stage;
    std::size_t ended = 0;
    auto done = [&](std::size_t k, const Analysis::Session& session) {
      Work& w = work[spots[std::size_t(list[k])].game];
      for (Work* sum : {&w, &stage})
        sum->searches += session.searches, sum->cached += session.cached,
            sum->seconds += session.seconds;
      if (terminal)
        std::fprintf(stderr, "\r%s%zu of %zu positions ", head.c_str(), ++ended, list.size());
    };
    Analysis::Cache* kept = cache.IsOpen() ? &cache : nullptr;
    const bool ok = Analysis::RunChains(
        pool, kept, list.size(),
        [&](std::size_t k, Analysis::Session& session) {
          return chain(spots[std::size_t(list[k])], session);
        },
        done, reason);
    if (!ok) return false;
    std::string line =
        head + std::to_string(stage.searches) + (stage.searches == 1 ? " search" : " searches");
    if (stage.cached) line += ", " + std::to_string(stage.cached) + " of them from the cache";
    line += ", " + Seconds(stage.seconds);
    if (terminal)
      std::fprintf(stderr, "\r%s%*s\n", line.c_str(), 20, "");
    else
      log << line << "\n";
    return true;
  }
  const std::map<int, Work>& Done() const { return work; }
  void Stop() { pool.Stop(); }

 private:
  std::ostream& log;
  Analysis::Pool pool;
  Analysis::Cache cache;
  std::map<int, Work> work;
};

std::vector<int> GamesOf(const std::vector<Spot>& spots, const std::vector<int>& list) {
  std::vector<int> games;
  for (int i : list) games.push_back(spots[std::size_t(i)].game);
  return games;
}

std::vector<std::string> Before(const Game& g, int ply) {
  return {g.coords.begin(), g.coords.begin() + ply};
}

Search At(const Game& g, const Spot& s, int depth, std::vector<std::string> only = {}) {
  return {"", Before(g, s.ply), depth, 1, std::move(only)};
}

// "7." or "7..." for the move of the side to move.
std::string MoveNumber(const Chess::Position& pos) {
  return std::to_string(pos.fullmoves) + (pos.side == Chess::White ? "." : "...");
}

// Why a PGN move cannot be played, told for what it is: a null move, a move in coordinates
// ("g1f3", legal but no SAN), else the reason the SAN reader gives.
std::string Unreadable(Chess::Position pos, const std::string& text, const std::string& reason) {
  if (text == "Z0" || text == "--" || text == "0000" || text == "@@@@")
    return "a null move, which no player can play";
  Chess::Move m;
  std::string ignored;
  if (Chess::FromCoordinate(pos, text, m, ignored))
    return "written in coordinates, not SAN (" + Chess::ToSan(pos, m) + ")";
  return reason;
}

// The game's moves replayed; false, with the PGN line and reason, when it is no standard game
// the quiz can show.
bool Replay(Game& g, const std::string& pgn, std::ostream& log) {
  const PgnGame& p = g.pgn;
  auto leaveOut = [&](int line, const std::string& why) {
    g.leftOut = why;
    log << pgn << ":" << line << ": " << g.title << ": left out: " << why << "\n";
    return false;
  };
  const std::string variant = Tag(p, "Variant");
  if (!variant.empty() && variant != "Standard" && variant != "standard" && variant != "chess")
    return leaveOut(p.line, "not standard chess (Variant \"" + variant + "\")");
  if (!Tag(p, "FEN").empty() || Tag(p, "SetUp") == "1")
    return leaveOut(p.line, "it starts from a set-up position (FEN), not the initial one");
  if (p.result == "*") return leaveOut(p.line, "it has no result");
  if (Year(p).empty()) return leaveOut(p.line, "its Date tag gives no year, which the list shows");
  Chess::Position pos;
  pos.SetStart();
  for (const PgnMove& pm : p.moves) {
    Chess::Move m;
    std::string reason;
    if (!Chess::FromSan(pos, pm.san, m, reason)) {
      const std::string move = MoveNumber(pos) + pm.san;
      const std::string why = Unreadable(pos, pm.san, reason);
      // The moves before it are a game still, when enough of them are left to ask.
      if (pos.fullmoves < Questions::FirstMove + Questions::MinQuestions)
        return leaveOut(pm.line,
                        (why == reason ? "illegal move " : "unreadable move ") + move + ": " + why);
      log << pgn << ":" << pm.line << ": " << g.title << ": cut at " << move << " (" << why
          << "): its moves before it are used\n";
      break;
    }
    g.moves.push_back(m);
    g.coords.push_back(Chess::ToCoordinate(m));
    Chess::Undo undo;
    pos.Make(m, undo);
  }
  return true;
}

// The spots of one side of a game: its moves from move 9 on.
void AddSpots(Game& g, int index, Colour side, std::vector<Spot>& spots) {
  Chess::Position pos;
  pos.SetStart();
  int capturedOn = Chess::NoSquare, lost = 0;
  bool retook = false;
  std::set<std::string> seen;  // a position met again is asked at most once
  for (int ply = 0; ply < int(g.moves.size()) && ply <= LastPly; ++ply) {
    const Chess::Move m = g.moves[std::size_t(ply)];
    const bool again = !seen.insert(Questions::PositionKey(pos)).second;
    if (pos.side == side && pos.fullmoves >= Questions::FirstMove && !again) {
      Spot s;
      s.game = index, s.ply = ply, s.before = pos, s.played = g.coords[std::size_t(ply)];
      s.capturedOn = capturedOn, s.lost = lost, s.retook = retook;
      g.sides[side].spots.push_back(int(spots.size()));
      spots.push_back(s);
    }
    retook = pos.IsCapture(m) && m.to == capturedOn;
    capturedOn = pos.IsCapture(m) ? m.to : Chess::NoSquare;
    lost = m.kind == Chess::EnPassant ? Chess::Pawn : Chess::TypeOf(pos.board[m.to]);
    Chess::Undo undo;
    pos.Make(m, undo);
  }
  g.sides[side].analysed = true;
}

bool TemptsAtAGlance(const Spot& s, const std::string& move) {
  for (const auto& line : s.shallow)
    if (line.pv[0] == move) return Analysis::Tempting(s.shallow[0].score, line.score);
  return false;
}

// Moves are left to search at the spot, and more wrong candidates are worth searching.
bool Searching(const Spot& s) {
  return !s.parked && s.searched < s.order.size() &&
         Questions::WorthSearching(s.wrong, TemptsAtAGlance(s, s.order[s.searched]), s.untempting);
}

// The move played takes back on the square where the opponent's last move captured.
bool TakesBack(const Spot& s) {
  Chess::Position pos = s.before;
  Chess::Move m;
  std::string reason;
  return Chess::FromCoordinate(pos, s.played, m, reason) && m.to == s.capturedOn &&
         pos.IsCapture(m);
}

// The screened moves that look wrong enough to confirm at depth, in the order screened, up to
// the number of wrong candidates still wanted: beside three that do not tempt, one that does.
std::vector<std::string> ToConfirm(const Spot& s) {
  std::vector<std::string> moves;
  const bool full = s.wrong.size() >= std::size_t(Questions::Wrongs);
  if (full && Questions::Complete(s.wrong, s.untempting)) return moves;
  const std::size_t wanted = full ? 1 : std::size_t(Questions::Wrongs) - s.wrong.size();
  for (const auto& [move, line] : s.screened) {
    if (moves.size() >= wanted) break;
    const std::string& screened = move;  // a structured binding cannot be captured in C++17
    const bool done = std::any_of(s.deep.begin(), s.deep.end(),
                                  [&](const auto& d) { return d.first == screened; });
    if (!done && Analysis::Loss(s.answer.score, line.score) >= Questions::ScreenMargin &&
        !Analysis::AlsoWins(line.score) && (!full || TemptsAtAGlance(s, move)))
      moves.push_back(move);
  }
  return moves;
}

// The depth wrong candidates are screened at: deep enough to tell a mistake, far cheaper
// than the quiz's own.
// At a low depth the quiz's own depth screens: a lower one would tell too little.
int ScreenDepth(int depth) { return std::max(std::min(depth, 10), depth * 2 / 3); }

// Searches a spot's wrong candidates in rounds, the most tempting moves first, until it has
// its three or no more are worth searching: each round screens a few more moves at the lower
// depth and confirms at the quiz's depth those that look wrong enough.
bool HuntWrong(const Game& g, Spot& s, int depth, Analysis::Session& session) {
  const int screen = ScreenDepth(depth);
  Result r;
  s.hunted = true;
  // Where mistakes that do not tempt are taken, the search goes on down the list to them.
  const int rounds = s.untempting ? UntemptingRounds : WrongRounds;
  for (int round = 1; round <= rounds && s.refused.empty() && !s.parked; ++round) {
    const std::size_t from = s.screened.size();
    const std::size_t end = Searching(s) ? std::min(s.order.size(), s.searched + WrongBatch) : 0;
    while (s.searched < end) {
      const std::string move = s.order[s.searched++];
      if (!session.Run(At(g, s, screen, {move}), r)) return false;
      if (!r.empty()) s.screened.emplace_back(move, r[0]);
    }
    const auto confirm = ToConfirm(s);
    for (const auto& move : confirm)
      if (screen < depth) {
        if (!session.Run(At(g, s, depth, {move}), r)) return false;
        // A move the engine gives no line for is no wrong candidate: it scores as the answer.
        s.deep.emplace_back(move, r.empty() ? Line{s.answer.score, {}} : r[0]);
      } else {  // screened at the quiz's depth already
        for (const auto& [m, line] : s.screened)
          if (m == move) s.deep.emplace_back(m, line);
      }
    s.wrong = Questions::ChooseWrong(s.answer.score, s.shallow, s.deep);
    if (confirm.empty() && s.screened.size() == from && !Searching(s)) break;
  }
  return true;
}

// The engine's judgement of one spot, step by step in one session, each step only while the
// ones before have not refused it: every move at a glance, the best move at depth, the move
// played where the engine prefers another, and the best other move where the answer is the
// best or takes back.
bool JudgeSpot(const Game& g, Spot& s, int depth, Analysis::Session& session) {
  Result r;
  if (!session.Run(Analysis::EveryMove("", Before(g, s.ply), Analysis::TemptingDepth), r))
    return false;
  s.shallow = r;
  s.refused = Questions::ShallowVerdict(s.before, s.played, r, s.untempting);
  if (!s.refused.empty()) return true;
  if (!session.Run(At(g, s, depth), s.best)) return false;
  if (s.best.empty()) return s.refused = "the engine found no move", true;
  const bool best = s.best[0].pv[0] == s.played;
  if (best) {
    s.answer = s.best[0];
  } else {
    if (!session.Run(At(g, s, depth, {s.played}), r)) return false;
    if (!r.empty()) s.answer = r[0];
    s.refused = r.empty() ? "the engine found no line for it"
                          : Questions::AnswerVerdict(s.before, s.best, r[0].score);
    if (!s.refused.empty()) return true;
  }
  // Whether the answer is forced, and a real decision: the best of the other moves (a
  // recapture beside the other moves that take back there). Where being forced cannot refuse
  // it (neither a recapture nor what a glance finds) and the first look has told whether it is
  // a real decision, which then only ranks it, that look stands.
  const auto others = Questions::Others(s.before, s.played, s.capturedOn);
  const bool refusable = Questions::ForcedCanRefuse(s.before, s.played, s.capturedOn, s.shallow);
  r.clear();
  if (!others.empty() && (best || TakesBack(s))) {
    if (!refusable && s.glimpse >= 0) {
      s.decision = s.glimpse;
      return s.order = Questions::WrongOrder(s.before, s.played, s.best[0].pv[0], s.shallow), true;
    }
    if (!session.Run(At(g, s, depth, others), r)) return false;
    s.decision = Questions::RealDecision(s.answer.score, r);
    s.othersSearched = true;
  }
  if (others.empty() || best || TakesBack(s))
    s.refused =
        Questions::DeepVerdict(s.before, s.played, s.capturedOn, s.shallow, s.answer.score, r);
  if (s.refused.empty())
    s.order = Questions::WrongOrder(s.before, s.played, s.best[0].pv[0], s.shallow);
  return true;
}

// The engine's judgement of the spots, each in a session of its own.
bool Judge(std::vector<Game>& games, std::vector<Spot>& spots, const std::vector<int>& which,
           int depth, Engine& engine, std::string& reason) {
  for (int i : which) spots[std::size_t(i)].judged = true;
  return engine.Chains(
      "moves judged (every move at depth " + std::to_string(Analysis::TemptingDepth) +
          ", the best ones at depth " + std::to_string(depth) + ")",
      which, spots,
      [&](Spot& s, Analysis::Session& session) {
        return JudgeSpot(games[std::size_t(s.game)], s, depth, session);
      },
      reason);
}

// How promising a spot is before its wrong candidates are searched: a real decision, and
// moves that tempt beside it.
double Promise(const Spot& s) {
  int tempting = 0;
  for (const auto& move : s.order)
    for (const auto& line : s.shallow)
      if (line.pv[0] == move) tempting += Analysis::Tempting(s.shallow[0].score, line.score);
  return 2 * s.decision + std::min(tempting, Questions::Wrongs) / double(Questions::Wrongs);
}

// A first look at the spots: each judged at the screening depth on a copy, for its guess.
bool Glance(std::vector<Game>& games, std::vector<Spot>& spots, const std::vector<int>& which,
            int depth, Engine& engine, std::string& reason) {
  const int screen = ScreenDepth(depth);
  return engine.Chains(
      "moves looked at (depth " + std::to_string(screen) + ")", which, spots,
      [&](Spot& s, Analysis::Session& session) {
        Spot look = s;
        look.glimpse = -1;
        if (!JudgeSpot(games[std::size_t(s.game)], look, screen, session)) return false;
        s.guess = look.refused.empty() ? Promise(look) : -1;
        s.glimpse = look.othersSearched ? int(look.decision) : -1;
        return true;
      },
      reason);
}

bool SearchWrong(std::vector<Game>& games, std::vector<Spot>& spots, const std::vector<int>& which,
                 int depth, const std::string& what, Engine& engine, std::string& reason) {
  return engine.Chains(
      what + " (screened at depth " + std::to_string(ScreenDepth(depth)) + ", confirmed at " +
          std::to_string(depth) + ")",
      which, spots,
      [&](Spot& s, Analysis::Session& session) {
        return HuntWrong(games[std::size_t(s.game)], s, depth, session);
      },
      reason);
}

// The question at a good spot: the answer's score decides how tempting each wrong move is.
double Worth(const Spot& s) {
  int tempting = 0;
  for (const auto& w : s.wrong) tempting += w.tempting;
  const std::string& played = s.played;
  Analysis::Score shallowAnswer{true, -1};
  for (const auto& line : s.shallow)
    if (line.pv[0] == played) shallowAnswer = line.score;
  // A real decision first, then a question with more tempting wrong candidates, then the
  // harder.
  return 4 * s.decision + tempting +
         Questions::Difficulty(s.shallow[0].score, shallowAnswer, s.wrong[0].loss);
}

double DifficultyOf(const Spot& s) {
  Analysis::Score shallowAnswer{true, -1};
  for (const auto& line : s.shallow)
    if (line.pv[0] == s.played) shallowAnswer = line.score;
  return Questions::Difficulty(s.shallow[0].score, shallowAnswer, s.wrong[0].loss);
}

// The good spots of a side, in the order of the game.
std::vector<int> CandidatesGood(const Asked& a, const std::vector<Spot>& spots) {
  std::vector<int> good;
  for (int i : a.spots)
    if (spots[std::size_t(i)].Good()) good.push_back(i);
  return good;
}

std::string TooLate(const Spot& first, Colour side) {
  return "its first good question for " + SideName(side) + ", at move " +
         std::to_string(first.before.fullmoves) + ", comes after the opening the list can show (" +
         (side == Chess::White ? "White's 15th move" : "Black's 14th move") + ")";
}

// Chooses the questions of a side among its good spots.
void Choose(Asked& a, Colour side, const std::vector<Spot>& spots, int wanted) {
  a.first.clear(), a.later.clear();
  const std::vector<int> all = CandidatesGood(a, spots);
  if (all.empty() && !a.why.empty()) return;  // refused before its wrong candidates
  // Until the first question each half-move is a record line, half-move p on line p + 1.
  auto choose = [&](int firstBy) {
    if (int(all.size()) < Questions::MinQuestions) return std::vector<int>{};
    std::vector<Questions::Choice> choices;
    for (int i : all) choices.push_back({spots[std::size_t(i)].ply, Worth(spots[std::size_t(i)])});
    std::vector<int> chosen;
    for (int ply : Questions::Spread(choices, wanted, firstBy))
      for (int i : all)
        if (spots[std::size_t(i)].ply == ply) chosen.push_back(i);
    return chosen;
  };
  a.first = choose(FirstQuestionBy - 1);
  a.later = choose(OlympiadFirstQuestionBy - 1);
  if (!a.first.empty()) return;
  if (int(all.size()) < Questions::MinQuestions)
    a.why = "only " + std::to_string(all.size()) + " good question" + (all.size() == 1 ? "" : "s") +
            " for " + SideName(side) + ": 50 points in digits of 1 to 9 need at least six";
  else
    a.why = TooLate(spots[std::size_t(all[0])], side);
}

std::string CandidateOf(const Spot& s, const std::string& move) {
  Chess::Position pos = s.before;
  Chess::Move m;
  std::string reason;
  return Chess::FromCoordinate(pos, move, m, reason) ? CandidateText(pos, m) : move;
}

std::vector<std::string> Texts(const Spot& s) {
  std::vector<std::string> texts{CandidateOf(s, s.played)};
  for (const auto& w : s.wrong) texts.push_back(CandidateOf(s, w.move));
  return texts;
}

// The lines file of the game: each candidate's line from its search, the answer's first.
std::string LinesText(const Game& g, const std::vector<int>& chosen,
                      const std::vector<Spot>& spots) {
  std::vector<Lines::Asked> asked;
  for (int i : chosen) {
    const Spot& s = spots[std::size_t(i)];
    Lines::Asked a;
    a.before = s.before, a.lines[1] = s.answer;
    const auto texts = Texts(s);
    for (int k = 1; k <= CandidateWidth; ++k) a.texts[k] = texts[std::size_t(k - 1)];
    for (int k = 2; k <= CandidateWidth; ++k) a.lines[k] = s.wrong[std::size_t(k - 2)].line;
    asked.push_back(a);
  }
  return Lines::Text(Lines::SourceTags(g.pgn), asked);
}

std::vector<int> PointsOf(const std::vector<int>& chosen, const std::vector<Spot>& spots) {
  std::vector<double> difficulty;
  for (int i : chosen) difficulty.push_back(DifficultyOf(spots[std::size_t(i)]));
  return Questions::Points(difficulty, TotalPoints);
}

// What the explanation of the question at chosen[q] is made from.
Explain::Question ExplainedAt(const std::vector<int>& chosen, std::size_t q,
                              const std::vector<Spot>& spots) {
  const Spot& s = spots[std::size_t(chosen[q])];
  Explain::Question e;
  e.before = s.before, e.answer = s.answer, e.wrong = s.wrong[0].line, e.threat = s.threat;
  e.lost = s.lost, e.lostOn = s.capturedOn, e.retook = s.retook;
  for (int k = 0; k < 3; ++k) e.deeper[k] = s.deeper[k];
  if (q + 1 < chosen.size()) {
    const Spot& next = spots[std::size_t(chosen[q + 1])];
    e.next = Texts(next);
    e.nextSquare = LandingSquare(next.before, next.played);
  }
  return e;
}

// The record of the game with its questions at the spots chosen, worth the points given.
std::vector<std::string> RecordLines(const Game& g, const std::vector<int>& chosen,
                                     const std::vector<Spot>& spots,
                                     const std::vector<int>& points) {
  std::vector<std::string> lines;
  std::size_t q = 0;
  for (int ply = 0; ply < int(g.moves.size()); ++ply) {
    const Chess::Move m = g.moves[std::size_t(ply)];
    if (q < chosen.size() && spots[std::size_t(chosen[q])].ply == ply) {
      const Spot& s = spots[std::size_t(chosen[q])];
      const auto texts = Texts(s);
      std::string candidates[CandidateWidth + 1];
      for (int k = 1; k <= CandidateWidth; ++k) candidates[k] = texts[std::size_t(k - 1)];
      lines.push_back(QuestionLineText(m, points[q], candidates));
      lines.push_back(Explain::Explanation(ExplainedAt(chosen, q, spots)));
      ++q;
    } else if (q == chosen.size() && int(lines.size()) >= MaxRecordLines) {
      break;  // the record holds 200 lines: the game ends there, after its last question
    } else {
      lines.push_back(MoveLineText(m));
    }
  }
  return lines;
}

// The threats the answers of the chosen spots may meet: the opponent's best line if the side
// to move could pass.
bool SearchThreats(std::vector<Spot>& spots, const std::vector<int>& chosen, int depth,
                   Engine& engine, std::string& reason) {
  std::vector<int> list;
  std::vector<Search> searches;
  for (int i : chosen) {
    Chess::Position passed = spots[std::size_t(i)].before;
    if (passed.InCheck()) continue;
    passed.side = Colour(passed.side ^ 1);
    passed.enPassant = Chess::NoSquare;
    list.push_back(i), searches.push_back({passed.Fen(), {}, depth, 1, {}});
  }
  std::vector<Result> results;
  if (!engine.Run("threats the answers meet (depth " + std::to_string(depth) + ")", searches,
                  GamesOf(spots, list), results, reason))
    return false;
  for (std::size_t k = 0; k < list.size(); ++k)
    if (!results[k].empty()) spots[std::size_t(list[k])].threat = results[k][0];
  return true;
}

// The lines the explanations of the chosen spots rest on, searched again deeper, so that what
// they claim holds beyond the quiz's depth: a round at a time, as long as a text read from the
// lines found so far rests on another.
bool SearchDeeper(const std::vector<Game>& games, std::vector<Spot>& spots,
                  const std::vector<std::vector<int>>& chosenOf, int depth, Engine& engine,
                  std::string& reason) {
  for (;;) {
    std::vector<std::pair<int, Explain::Of>> list;
    std::vector<Search> searches;
    for (const auto& chosen : chosenOf)
      for (std::size_t q = 0; q < chosen.size(); ++q) {
        Spot& s = spots[std::size_t(chosen[q])];
        const Explain::Question e = ExplainedAt(chosen, q, spots);
        for (Explain::Of of : Explain::ToConfirm(e)) {
          if (s.deepened[of]) continue;
          s.deepened[of] = true;
          list.emplace_back(chosen[q], of);
          if (of == Explain::OfThreat)
            searches.push_back({Explain::TurnPassed(s.before).Fen(), {}, depth, 1, {}});
          else
            searches.push_back(At(games[std::size_t(s.game)], s, depth,
                                  {(of == Explain::OfAnswer ? e.answer : e.wrong).pv[0]}));
        }
      }
    if (list.empty()) return true;
    std::vector<int> of;
    for (const auto& [i, which] : list) of.push_back(spots[std::size_t(i)].game);
    std::vector<Result> results;
    if (!engine.Run("the explanations' lines confirmed (depth " + std::to_string(depth) + ")",
                    searches, of, results, reason))
      return false;
    for (std::size_t k = 0; k < list.size(); ++k)
      if (!results[k].empty())
        spots[std::size_t(list[k].first)].deeper[list[k].second] = results[k][0];
  }
}

// The points of each game's questions fitted, as calibrate fits them, to the answers of the
// engine players of known ratings: where no fit adds up, the difficulty guess's.
bool PlayersPoints(const std::vector<Game>& games, const std::vector<int>& gameOf,
                   const std::vector<std::vector<int>>& chosen, const std::vector<Spot>& spots,
                   Engine& engine, std::vector<std::vector<int>>& points, std::string& reason) {
  const Calibration::Settings settings;
  std::vector<std::vector<std::string>> moves, candidates;
  for (const auto& list : chosen)
    for (int i : list) {
      const Spot& s = spots[std::size_t(i)];
      moves.push_back(Before(games[std::size_t(s.game)], s.ply));
      candidates.push_back({s.played});
      for (const auto& w : s.wrong) candidates.back().push_back(w.move);
    }
  const auto searches = Calibration::PlayerSearches(moves, candidates, settings);
  std::vector<int> of;
  for (std::size_t k = 0; k < chosen.size(); ++k)
    for (std::size_t q = 0; q < chosen[k].size() * settings.levels.size() * settings.answers; ++q)
      of.push_back(gameOf[k]);
  std::vector<Result> results;
  if (!engine.Run("engine players' answers for the points (" +
                      std::to_string(settings.levels.size()) + " ratings, " +
                      std::to_string(settings.answers) + " answers each)",
                  searches, of, results, reason))
    return false;
  const Fit::Shares shares = Calibration::SharesOf(candidates, results, settings);
  std::size_t at = 0;
  for (const auto& list : chosen) {
    const Fit::Shares mine(shares.begin() + long(at), shares.begin() + long(at + list.size()));
    at += list.size();
    const Fit::Fitted fitted = Fit::FitPoints(mine, settings.levels, TotalPoints);
    points.push_back(fitted.points.empty() ? PointsOf(list, spots) : fitted.points);
  }
  return true;
}

// "Kasparov-Topalov (Wijk aan Zee NED 1999)"; "(1999)" when the place is unknown.
std::string Label(const Game& g) {
  std::string place = Collection::Plain(Tag(g.pgn, "Site"));
  if (place.find_first_not_of("?-. ") == std::string::npos) place.clear();
  return g.title + " (" + (place.empty() ? "" : place + " ") + Year(g.pgn) + ")";
}

// The games read from the PGN file; the unreadable ones reported.
std::vector<Game> ReadGames(const std::string& pgn, const QuizSettings& s, std::ostream& log,
                            std::string& reason) {
  std::string text;
  std::vector<Game> games;
  if (!ReadTextFile(pgn, text, reason)) return reason = pgn + ": " + reason, games;
  std::vector<PgnGame> read;
  std::vector<std::string> errors;
  ReadPgnGames(text, read, errors);
  for (const auto& e : errors) log << pgn << ":" << e << ": left out: the PGN cannot be read\n";
  for (auto& p : read) {
    Game g;
    g.pgn = p;
    g.title = Collection::Player(p, "White") + "-" + Collection::Player(p, "Black");
    g.preferred =
        s.side == Chess::Black || (s.side < 0 && p.result == "0-1") ? Chess::Black : Chess::White;
    if (Replay(g, pgn, log)) games.push_back(g);
  }
  return games;
}

// A good spot of the side whose question stands on the record by line `by`.
bool GoodBy(const Asked& a, const std::vector<Spot>& spots, int by) {
  return std::any_of(a.spots.begin(), a.spots.end(), [&](int i) {
    return spots[std::size_t(i)].ply <= by - 1 && spots[std::size_t(i)].Good();
  });
}

bool Early(const Spot& s) { return s.ply <= FirstQuestionBy - 1; }

bool HasEarly(const Asked& a, const std::vector<Spot>& spots) {
  return GoodBy(a, spots, FirstQuestionBy);
}

std::string NoEarlyQuestion(Colour side) {
  return "none of " + SideName(side) + "'s moves up to the " +
         (side == Chess::White ? "15th" : "14th") +
         " makes a question, and the first must come while the list shows the opening";
}

// The rank of a spot among those whose wrong candidates are yet to be searched: its promise
// once judged at depth, else its guess.
double Rank(const Spot& s) { return s.judged ? Promise(s) : s.guess; }

// Judges the spots of `judge` at depth, then searches the wrong candidates of those of `hunt`
// that are not refused.
bool JudgeAndHunt(std::vector<Game>& games, std::vector<Spot>& spots, std::vector<int> judge,
                  const std::vector<int>& hunt, int depth, const std::string& what, Engine& engine,
                  std::string& reason) {
  std::sort(judge.begin(), judge.end());
  if (!Judge(games, spots, judge, depth, engine, reason)) return false;
  std::vector<int> open;
  for (int i : hunt)
    if (spots[std::size_t(i)].refused.empty()) open.push_back(i);
  std::sort(open.begin(), open.end());
  return SearchWrong(games, spots, open, depth, what, engine, reason);
}

// Judges the early spots of each side listed and searches their wrong candidates, the most
// promising first, a few at a time, until the side has a question early enough for the list
// to show the opening on either page (or, asked `together` with its opponent, either side
// has) or no early spot is left.
bool HuntEarly(std::vector<Game>& games, std::vector<Spot>& spots,
               const std::vector<std::pair<int, Colour>>& which, int depth, Engine& engine,
               std::string& reason, bool together) {
  for (;;) {
    std::vector<int> judge, hunt;
    for (const auto& [g, side] : which) {
      const Game& game = games[std::size_t(g)];
      const Asked &own = game.sides[side], &their = game.sides[side ^ 1];
      auto found = [&](int by) {
        return GoodBy(own, spots, by) || (together && GoodBy(their, spots, by));
      };
      // The second page shows less of the opening: a question by its line is looked for
      // once one by the first page's is found.
      const int by = found(FirstQuestionBy) ? OlympiadFirstQuestionBy : FirstQuestionBy;
      if (found(by)) continue;
      std::vector<int> open;
      for (int i : game.sides[side].spots) {
        const Spot& sp = spots[std::size_t(i)];
        if (sp.ply <= by - 1 && sp.refused.empty() && !sp.parked && !sp.hunted) open.push_back(i);
      }
      std::stable_sort(open.begin(), open.end(), [&](int a, int b) {
        return Rank(spots[std::size_t(a)]) > Rank(spots[std::size_t(b)]);
      });
      if (open.size() > EarlyBatch) open.resize(EarlyBatch);
      for (int i : open) {
        if (!spots[std::size_t(i)].judged) judge.push_back(i);
        hunt.push_back(i);
      }
    }
    if (hunt.empty()) return true;
    if (!JudgeAndHunt(games, spots, judge, hunt, depth, "opening wrong candidates", engine, reason))
      return false;
  }
}

// Judges the spots of each side listed and searches their wrong candidates a wave at a time,
// the most promising spread through the game first, until the side has the questions wanted
// or no spot is left: a side is given up only once all of its spots are known, so that why it
// makes no quiz does not depend on how many questions were wanted. Spots not judged yet are
// ranked by their guess; asked `together`, the two sides of a game make their questions as one.
bool SearchInWaves(std::vector<Game>& games, std::vector<Spot>& spots,
                   const std::vector<std::pair<int, Colour>>& which, const QuizSettings& s,
                   Engine& engine, std::string& reason, bool together) {
  for (int wave = 1;; ++wave) {
    std::vector<int> judge, hunt;
    for (std::size_t k = 0; k < which.size(); ++k) {
      const auto& [g, side] = which[k];
      Game& game = games[std::size_t(g)];
      Asked& a = game.sides[side];
      if (!a.why.empty()) continue;
      // Asked together, the two sides of a game make their questions as one.
      std::vector<int> own = a.spots;
      if (together) {
        const int asked = g;
        if (std::any_of(which.begin(), which.begin() + long(k),
                        [asked](const auto& w) { return w.first == asked; }))
          continue;
        const auto& other = game.sides[side ^ 1].spots;
        own.insert(own.end(), other.begin(), other.end());
        std::sort(own.begin(), own.end(), [&](int x, int y) {
          return spots[std::size_t(x)].ply < spots[std::size_t(y)].ply;
        });
      }
      int good = 0;
      std::vector<int> open, unjudged;
      for (int i : own) {
        const Spot& o = spots[std::size_t(i)];
        if (o.parked) continue;
        good += o.Good();
        if (!o.judged)
          unjudged.push_back(i);
        else if (o.refused.empty())
          open.push_back(i);
      }
      if (good >= s.questions) continue;
      // Too few moves can be asked, whatever their wrong candidates: the side is given up,
      // once all of them are judged.
      if (!together && int(open.size() + unjudged.size()) < Questions::MinQuestions) {
        judge.insert(judge.end(), unjudged.begin(), unjudged.end());
        if (!unjudged.empty()) continue;
        a.why = "only " + std::to_string(open.size()) + " of its moves for " + SideName(side) +
                " could be asked: 50 points in digits of 1 to 9 need at least six";
        for (int i : open) spots[std::size_t(i)].parked = true;
        continue;
      }
      // The first wave spreads its spots from the opening over the spots searched already;
      // the later ones over those left.
      std::vector<Questions::Choice> choices;
      std::vector<int> of;
      for (int i : own) {
        const Spot& o = spots[std::size_t(i)];
        if (o.parked || (o.judged && !o.refused.empty()) || (wave > 1 && o.hunted)) continue;
        choices.push_back({o.ply, Rank(o)});
        of.push_back(i);
      }
      const int wanted = s.questions + Spare - (wave == 1 ? 0 : good);
      for (int ply : Questions::Spread(choices, wanted, wave == 1 ? FirstQuestionBy - 1 : LastPly))
        for (int i : of)
          if (spots[std::size_t(i)].ply == ply && !spots[std::size_t(i)].hunted) {
            if (!spots[std::size_t(i)].judged) judge.push_back(i);
            hunt.push_back(i);
          }
    }
    if (judge.empty() && hunt.empty() && wave > 1) return true;
    if (!JudgeAndHunt(games, spots, judge, hunt, s.depth,
                      wave == 1 ? "wrong candidates"
                                : "more wrong candidates, wave " + std::to_string(wave - 1),
                      engine, reason))
      return false;
  }
}

// What became of a side's moves, for a game left out: how many make good questions (and how
// many of those by the opening limit), and why the others do not.
std::string Tally(const Asked& a, Colour side, const std::vector<Spot>& spots) {
  int good = 0, early = 0, behind = 0, within3 = 0, untempting = 0, forced = 0, other = 0;
  int fewWrong = 0, fewAt10 = 0, noTempting = 0, aside = 0;
  for (int i : a.spots) {
    const Spot& s = spots[std::size_t(i)];
    const std::string& r = s.refused;
    if (!s.judged) {
      ++aside;
    } else if (r.rfind("the engine prefers", 0) == 0) {
      ++behind;
      within3 += !s.best.empty() &&
                 Analysis::Loss(s.best[0].score, s.answer.score) <= Analysis::AnswerMargin;
    } else if (r == "no other move tempts") {
      ++untempting;
    } else if (r.rfind("a recapture", 0) == 0 || r.rfind("an only move", 0) == 0) {
      ++forced;
    } else if (!r.empty()) {
      ++other;
    } else if (Questions::Complete(s.wrong, s.untempting)) {
      ++good, early += Early(s);
    } else if (s.wrong.size() < std::size_t(Questions::Wrongs)) {
      int at10 = 0;
      for (const auto& [move, line] : s.deep)
        at10 += Analysis::Loss(s.answer.score, line.score) >= Analysis::ClearLoss &&
                !Analysis::AlsoWins(line.score);
      s.deep.empty() && s.screened.empty() ? ++aside : (++fewWrong, fewAt10 += at10 >= 3);
    } else {
      ++noTempting;
    }
  }
  std::ostringstream out;
  out << SideName(side) << "'s " << a.spots.size() << " moves: " << good << " good (" << early
      << " by the opening limit); refused: " << behind << " answers behind the best (" << within3
      << " within 3), " << untempting << " with nothing tempting, " << forced
      << " recaptures or only moves, " << other << " other; " << fewWrong
      << " short of three mistakes losing 12 (" << fewAt10 << " with three losing 10), "
      << noTempting << " with no tempting mistake; " << aside << " not searched";
  return out.str();
}

// Analyses the side of each game listed and chooses its questions. The engine's work at depth
// is done first where it can choose the most: the early spots until one makes the first
// question, then the most promising of the rest, enough of them spread through the game, and
// the others only while those do not make enough questions.
bool AnalyseSides(std::vector<Game>& games, const std::vector<std::pair<int, Colour>>& which,
                  std::vector<Spot>& spots, const QuizSettings& s, Engine& engine,
                  std::string& reason, bool together = false) {
  std::vector<int> list, judged;
  for (const auto& [g, side] : which) {
    Game& game = games[std::size_t(g)];
    if (!game.sides[side].analysed) AddSpots(game, g, side, spots);
    game.sides[side].why.clear();
    for (int i : game.sides[side].spots) {
      Spot& sp = spots[std::size_t(i)];
      sp.parked = sp.parked && !together;
      (sp.judged ? judged : list).push_back(i);
    }
  }
  // Where a try can find more than the one before, a spot searched already is searched again:
  // an early one on every try, and every spot on the last try, which takes mistakes that do not
  // tempt.
  for (int i : judged)
    if (Spot& sp = spots[std::size_t(i)];
        sp.hunted && sp.refused.empty() && (Early(sp) || sp.untempting) && Searching(sp))
      sp.hunted = false;
  // The first question must come while the list shows the opening: after a look at every
  // spot, the early ones are judged first, and a side none of whose early moves makes a
  // question (nor its opponent's, when both are asked together) is set aside before the
  // engine looks deeper at the rest of its game.
  std::vector<int> look;
  for (int i : list)
    if (!spots[std::size_t(i)].parked) look.push_back(i);
  if (!Glance(games, spots, look, s.depth, engine, reason)) return false;
  if (!HuntEarly(games, spots, which, s.depth, engine, reason, together)) return false;
  for (const auto& [g, side] : which) {
    Game& game = games[std::size_t(g)];
    Asked& a = game.sides[side];
    if (HasEarly(a, spots) || (together && HasEarly(game.sides[side ^ 1], spots))) continue;
    a.why = NoEarlyQuestion(side);
    for (int i : a.spots) spots[std::size_t(i)].parked = true;
  }
  if (!SearchInWaves(games, spots, which, s, engine, reason, together)) return false;
  for (const auto& [g, side] : which)
    Choose(games[std::size_t(g)].sides[side], side, spots, s.questions);
  return true;
}

// The game's spots taken up again for its last try: a move refused for nothing tempting beside
// it is judged once more, and three clear mistakes make a question where none of them tempts.
void AllowUntempting(Game& g, std::vector<Spot>& spots) {
  for (int side = 0; side < 2; ++side)
    for (int i : g.sides[side].spots) {
      Spot& s = spots[std::size_t(i)];
      s.untempting = true;
      if (s.refused == "no other move tempts") s.refused.clear(), s.judged = false;
    }
}

// Both sides' questions chosen together, for a game where neither side alone makes a quiz.
void Mix(Game& g, const std::vector<Spot>& spots, int wanted) {
  Asked& m = g.mixed;
  m.spots = g.sides[Chess::White].spots;
  m.spots.insert(m.spots.end(), g.sides[Chess::Black].spots.begin(),
                 g.sides[Chess::Black].spots.end());
  std::sort(m.spots.begin(), m.spots.end(),
            [&](int a, int b) { return spots[std::size_t(a)].ply < spots[std::size_t(b)].ply; });
  Choose(m, g.preferred, spots, wanted);
  if (!m.Made()) return;
  const std::vector<int> points = PointsOf(m.first, spots);
  int of[2] = {};
  for (std::size_t q = 0; q < m.first.size(); ++q)
    of[spots[std::size_t(m.first[q])].before.side] += points[q];
  g.mixedFacing = of[g.preferred ^ 1] > of[g.preferred] ? Colour(g.preferred ^ 1) : g.preferred;
}

std::vector<Collection::Sides> SidesOf(const std::vector<Game>& games,
                                       const std::vector<int>& made) {
  std::vector<Collection::Sides> sides;
  for (int g : made) {
    const Game& game = games[std::size_t(g)];
    Collection::Sides s;
    s.preferred = game.preferred;
    // A description that fits the list's columns is needed on the page too.
    const bool firstPage = !Collection::Describe(game.pgn, 1).empty();
    const bool laterPage = !Collection::Describe(game.pgn, Collection::PageGames + 1).empty();
    for (int c = 0; c < 2; ++c) {
      s.made[c] = game.Made(Colour(c)) && firstPage;
      s.laterPage[c] = !game.As(Colour(c)).later.empty() && laterPage;
    }
    sides.push_back(s);
  }
  return sides;
}

// The tool's message for a quiz that cannot be made; its exit status.
int Refuse(std::ostream& log, const std::string& reason) {
  log << "quorvellan-author: " << reason << "\n";
  return 1;
}

// The engine's work game by game, and over the run.
void TellWork(const std::vector<Game>& games, const std::map<int, Engine::Work>& done,
              std::ostream& log) {
  Engine::Work all;
  auto line = [&](const std::string& what, const Engine::Work& w) {
    log << "engine work: " << what << ": " << w.searches << " searches";
    if (w.cached) log << " (" << w.cached << " from the cache)";
    log << ", " << std::fixed << std::setprecision(1) << w.seconds << " s\n";
    log.unsetf(std::ios::fixed);
  };
  for (const auto& [g, w] : done) {
    line(Label(games[std::size_t(g)]), w);
    all.searches += w.searches, all.cached += w.cached, all.seconds += w.seconds;
  }
  line("all games", all);
}

}  // namespace

int MakeQuiz(const std::string& pgn, const QuizSettings& s, std::ostream& log) {
  std::string reason;
  if (const std::string why = Collection::Unwritable(s.out); !why.empty()) return Refuse(log, why);
  std::vector<Game> games = ReadGames(pgn, s, log, reason);
  if (!reason.empty()) return Refuse(log, reason);
  log << "quiz: " << games.size() << (games.size() == 1 ? " game" : " games") << " to look at in "
      << pgn << "\n";
  Engine engine(log);
  if (!engine.Start(s, reason)) return Refuse(log, reason);
  std::vector<Spot> spots;
  std::vector<int> made;  // the games with a quiz for their preferred side, in their order
  // Games are taken in batches until enough make a quiz, so that a big collection is not
  // searched whole for a few games.
  for (std::size_t next = 0; next < games.size() && int(made.size()) < s.games;) {
    std::vector<std::pair<int, Colour>> batch;
    const std::size_t want = std::size_t(s.games) - made.size() + 4;
    for (; next < games.size() && batch.size() < want; ++next)
      batch.emplace_back(int(next), games[next].preferred);
    if (!AnalyseSides(games, batch, spots, s, engine, reason)) return Refuse(log, reason);
    // A side that makes no quiz: the other side's questions, alone or beside its own.
    std::vector<std::pair<int, Colour>> second;
    for (const auto& [g, side] : batch)
      if (!games[std::size_t(g)].sides[side].Made()) second.emplace_back(g, Colour(side ^ 1));
    if (!second.empty() && !AnalyseSides(games, second, spots, s, engine, reason))
      return Refuse(log, reason);
    std::vector<std::pair<int, Colour>> both;
    for (const auto& [g, side] : second)
      if (!games[std::size_t(g)].sides[side].Made())
        both.emplace_back(g, Chess::White), both.emplace_back(g, Chess::Black);
    // Both sides' questions asked together; where neither side then makes a quiz, mixed.
    auto together = [&](const std::vector<std::pair<int, Colour>>& pairs) {
      if (!pairs.empty() && !AnalyseSides(games, pairs, spots, s, engine, reason, true))
        return false;
      for (std::size_t k = 0; k < pairs.size(); k += 2)
        if (Game& game = games[std::size_t(pairs[k].first)];
            !game.sides[Chess::White].Made() && !game.sides[Chess::Black].Made())
          Mix(game, spots, s.questions);
      return true;
    };
    if (!together(both)) return Refuse(log, reason);
    // Still no quiz: as far as the game allows, questions with nothing tempting beside them.
    std::vector<std::pair<int, Colour>> untempting;
    for (std::size_t k = 0; k < both.size(); k += 2)
      if (Game& game = games[std::size_t(both[k].first)];
          !game.Made(Chess::White) && !game.Made(Chess::Black)) {
        untempting.push_back(both[k]), untempting.push_back(both[k + 1]);
        AllowUntempting(game, spots);
      }
    if (!together(untempting)) return Refuse(log, reason);
    for (const auto& [g, side] : batch) {
      Game& game = games[std::size_t(g)];
      const bool any = game.Made(Chess::White) || game.Made(Chess::Black);
      if (any && int(made.size()) < s.games)
        made.push_back(g);
      else if (!any)
        log << pgn << ":" << game.pgn.line << ": " << Label(game)
            << ": left out: " << game.sides[side].why << "\n"
            << pgn << ":" << game.pgn.line << ": " << Label(game) << ": "
            << Tally(game.sides[Chess::White], Chess::White, spots) << "; "
            << Tally(game.sides[Chess::Black], Chess::Black, spots) << "\n";
    }
  }
  auto places = Collection::Order(SidesOf(games, made), s.games);
  // Asked for the winner, a game that would face the wrong way may be asked for the other side.
  if (s.side < 0) {
    std::vector<std::pair<int, Colour>> other;
    for (std::size_t k = 0; k < places.size(); ++k)
      if (places[k].side != (k % 2 == 0 ? Chess::White : Chess::Black)) {
        const int g = made[std::size_t(places[k].game)];
        other.emplace_back(g, Colour(games[std::size_t(g)].preferred ^ 1));
      }
    if (!other.empty())
      log << "quiz: " << other.size() << (other.size() == 1 ? " game" : " games")
          << " asked for the other side too, so that the board can face the side asked\n";
    if (!other.empty() && !AnalyseSides(games, other, spots, s, engine, reason))
      return Refuse(log, reason);
    places = Collection::Order(SidesOf(games, made), s.games);
  }
  std::vector<int> chosenAll, placed;
  std::vector<std::vector<int>> chosenOf, points;
  for (std::size_t k = 0; k < places.size(); ++k) {
    const Game& game = games[std::size_t(made[std::size_t(places[k].game)])];
    const Asked& a = game.As(places[k].side);
    const auto& chosen = Collection::LaterPage(int(k) + 1) ? a.later : a.first;
    chosenAll.insert(chosenAll.end(), chosen.begin(), chosen.end());
    chosenOf.push_back(chosen), placed.push_back(made[std::size_t(places[k].game)]);
  }
  if (!SearchThreats(spots, chosenAll, s.depth, engine, reason)) return Refuse(log, reason);
  if (!SearchDeeper(games, spots, chosenOf, s.depth + Explain::Deeper, engine, reason))
    return Refuse(log, reason);
  if (!s.players)
    for (const auto& chosen : chosenOf) points.push_back(PointsOf(chosen, spots));
  else if (!PlayersPoints(games, placed, chosenOf, spots, engine, points, reason))
    return Refuse(log, reason);
  engine.Stop();
  std::vector<Collection::Entry> entries;
  std::vector<std::string> descriptions;
  int fewest = 0, most = 0, facing = 0;
  for (std::size_t k = 0; k < places.size(); ++k) {
    const int number = int(k) + 1;
    const Game& game = games[std::size_t(made[std::size_t(places[k].game)])];
    const Colour side = places[k].side;
    const Asked& a = game.As(side);
    const auto& chosen = Collection::LaterPage(number) ? a.later : a.first;
    entries.push_back(
        {game.pgn, RecordLines(game, chosen, spots, points[k]), LinesText(game, chosen, spots)});
    descriptions.push_back(Collection::Describe(game.pgn, number));
    const int count = int(chosen.size());
    fewest = fewest ? std::min(fewest, count) : count, most = std::max(most, count);
    const bool faces = side == (number % 2 ? Chess::White : Chess::Black);
    facing += faces;
    const bool both = &a == &game.mixed;
    const std::string why = !game.sides[game.preferred].Made()
                                ? "too few for " + SideName(game.preferred) + " alone"
                                : "so that the board faces it";
    log << "game " << number << " of " << places.size() << ": " << Label(game) << ": " << count
        << " questions for " << (both ? "both sides, the board facing " : "") << SideName(side)
        << (both                     ? " (" + why + ")"
            : side != game.preferred ? " (the other side, " + why + ")"
                                     : "")
        << (faces ? "" : ", the board facing the other way") << "\n";
    const auto untempting = std::count_if(chosen.begin(), chosen.end(), [&](int i) {
      return !Questions::Complete(spots[std::size_t(i)].wrong);
    });
    if (untempting)
      log << "game " << number << ": " << untempting << " of its questions "
          << (untempting == 1 ? "has" : "have")
          << " no tempting wrong candidate: the game makes no quiz otherwise\n";
  }
  for (std::size_t g = 0; g < made.size(); ++g) {
    bool placed = false;
    for (const auto& p : places) placed = placed || p.game == int(g);
    if (!placed)
      log << pgn << ":" << games[std::size_t(made[g])].pgn.line << ": "
          << Label(games[std::size_t(made[g])]) << ": left out: no place in the list\n";
  }
  TellWork(games, engine.Done(), log);
  if (entries.empty()) return Refuse(log, "no game makes a quiz");
  if (!Collection::WriteFolder(s.out, entries, descriptions, fewest, most, reason))
    return Refuse(log, reason);
  log << "quiz: " << entries.size() << (entries.size() == 1 ? " game" : " games") << " written to "
      << s.out << ", " << facing << " with the board facing the side asked\n";
  const std::string here = std::filesystem::current_path().string();
  Report report;
  if (ChangeFolder(s.out, reason)) CheckFolder(report), ChangeFolder(here, reason);
  for (const auto& message : report.messages) log << s.out << "/" << message << "\n";
  return report.Clean() ? 0 : 1;
}

}  // namespace Author
