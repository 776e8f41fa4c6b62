#include "author/quizmaker.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "author/cache.h"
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

constexpr int WrongBatch = 4, WrongRounds = 4;
// Questions are asked where a record of the longest quiz still holds them.
constexpr int LastPly = MaxRecordLines - 2 * Questions::MaxQuestions - 1;

// A move of the game that may become a question, with what the engine found there.
struct Spot {
  int game = 0, ply = 0;
  Chess::Position before;
  std::string played;  // in coordinates
  int capturedOn = Chess::NoSquare;
  std::string refused;  // why it is no question; "" while it may be one
  Result shallow, best;
  Line answer;                     // the answer's line: the best move's, or its own search's
  bool decision = false;           // every other move loses at least 10 points against it
  std::vector<std::string> order;  // the moves worth searching as wrong candidates
  std::size_t searched = 0;        // how many of them have been searched
  std::vector<std::pair<std::string, Line>> deep;
  std::vector<Questions::Wrong> wrong;
  Line threat;
  bool wide = false;  // wrong candidates searched whether they tempt or not
  bool Good() const { return refused.empty() && Questions::Complete(wrong); }
  // Three wrong candidates, though none may tempt: a question still, where the game needs it.
  bool Sound() const { return refused.empty() && wrong.size() == std::size_t(Questions::Wrongs); }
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
  std::string leftOut;
};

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
  bool Run(const std::string& what, const std::vector<Search>& searches,
           std::vector<Result>& results, std::string& reason) {
    if (searches.empty()) return results.clear(), true;
    const bool terminal = isatty(2);
    Analysis::Cache* kept = cache.IsOpen() ? &cache : nullptr;
    const std::size_t known = searches.size() - Analysis::Missing(kept, searches).size();
    std::string line = "quiz: " + what + ": " + std::to_string(searches.size()) + " searches";
    if (known) line += ", " + std::to_string(known) + " of them from the cache";
    if (!terminal) log << line << "\n" << std::flush;
    auto progress = [&](int done, int total) {
      if (terminal) std::fprintf(stderr, "\r%s, %d of %d to run ", line.c_str(), done, total);
    };
    const bool ok = Analysis::RunCached(pool, kept, searches, results, reason, progress);
    if (terminal) std::fprintf(stderr, "\r%s%*s\n", line.c_str(), 20, "");
    return ok;
  }
  void Stop() { pool.Stop(); }

 private:
  std::ostream& log;
  Analysis::Pool pool;
  Analysis::Cache cache;
};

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
  int capturedOn = Chess::NoSquare;
  std::set<std::string> seen;  // a position met again is asked at most once
  for (int ply = 0; ply < int(g.moves.size()) && ply <= LastPly; ++ply) {
    const Chess::Move m = g.moves[std::size_t(ply)];
    const bool again = !seen.insert(Questions::PositionKey(pos)).second;
    if (pos.side == side && pos.fullmoves >= Questions::FirstMove && !again) {
      Spot s;
      s.game = index, s.ply = ply, s.before = pos, s.played = g.coords[std::size_t(ply)];
      s.capturedOn = capturedOn;
      g.sides[side].spots.push_back(int(spots.size()));
      spots.push_back(s);
    }
    capturedOn = pos.IsCapture(m) ? m.to : Chess::NoSquare;
    Chess::Undo undo;
    pos.Make(m, undo);
  }
  g.sides[side].analysed = true;
}

// More wrong candidates are worth searching: fewer than three are found, moves are left,
// and a tempting one is found or may still be (the tempting moves are searched first).
bool Searching(const Spot& s) {
  if (Questions::Complete(s.wrong) || s.searched >= s.order.size()) return false;
  if (s.wide) return s.wrong.size() < std::size_t(Questions::Wrongs);
  if (std::any_of(s.wrong.begin(), s.wrong.end(), [](const auto& w) { return w.tempting; }))
    return true;
  for (const auto& line : s.shallow)
    if (line.pv[0] == s.order[s.searched])
      return Analysis::Tempting(s.shallow[0].score, line.score);
  return false;
}

// The move played takes back on the square where the opponent's last move captured.
bool TakesBack(const Spot& s) {
  Chess::Position pos = s.before;
  Chess::Move m;
  std::string reason;
  return Chess::FromCoordinate(pos, s.played, m, reason) && m.to == s.capturedOn &&
         pos.IsCapture(m);
}

// The engine's judgement of the spots, stage by stage; each stage searches only the spots
// that the stages before have not refused.
bool Judge(std::vector<Game>& games, std::vector<Spot>& spots, const std::vector<int>& which,
           int depth, Engine& engine, std::string& reason) {
  std::vector<Result> results;
  auto stage = [&](const std::string& what, auto wanted, auto search, auto take) {
    std::vector<int> list;
    std::vector<Search> searches;
    for (int i : which)
      if (spots[std::size_t(i)].refused.empty() && wanted(spots[std::size_t(i)]))
        list.push_back(i), searches.push_back(search(spots[std::size_t(i)]));
    if (!engine.Run(what, searches, results, reason)) return false;
    for (std::size_t k = 0; k < list.size(); ++k) take(spots[std::size_t(list[k])], results[k]);
    return true;
  };
  auto game = [&](const Spot& s) -> const Game& { return games[std::size_t(s.game)]; };
  auto always = [](const Spot&) { return true; };
  if (!stage(
          "every move at a glance (depth 2)", always,
          [&](const Spot& s) {
            return Analysis::EveryMove("", Before(game(s), s.ply), Analysis::TemptingDepth);
          },
          [](Spot& s, const Result& r) {
            s.shallow = r;
            s.refused = Questions::ShallowVerdict(s.before, s.played, r);
          }))
    return false;
  const std::string deep = " (depth " + std::to_string(depth) + ")";
  auto isBest = [](const Spot& s) { return !s.best.empty() && s.best[0].pv[0] == s.played; };
  if (!stage(
          "the engine's best move" + deep, always,
          [&](const Spot& s) { return At(game(s), s, depth); },
          [&](Spot& s, const Result& r) {
            s.best = r;
            if (r.empty()) s.refused = "the engine found no move";
            if (isBest(s)) s.answer = r[0];
          }))
    return false;
  if (!stage(
          "the move played where the engine prefers another" + deep,
          [&](const Spot& s) { return !isBest(s); },
          [&](const Spot& s) { return At(game(s), s, depth, {s.played}); },
          [](Spot& s, const Result& r) {
            if (!r.empty()) s.answer = r[0];
            s.refused = r.empty() ? "the engine found no line for it"
                                  : Questions::AnswerVerdict(s.before, s.best, r[0].score);
          }))
    return false;
  // Whether the answer is forced, and a real decision: the best of the other moves (a
  // recapture beside the other moves that take back there).
  auto others = [](const Spot& s) { return Questions::Others(s.before, s.played, s.capturedOn); };
  auto forcedOrBest = [&](const Spot& s) { return isBest(s) || TakesBack(s); };
  for (int i : which) {
    Spot& s = spots[std::size_t(i)];
    if (s.refused.empty() && others(s).empty())
      s.refused =
          Questions::DeepVerdict(s.before, s.played, s.capturedOn, s.shallow, s.answer.score, {});
  }
  if (!stage(
          "the best other move" + deep, forcedOrBest,
          [&](const Spot& s) { return At(game(s), s, depth, others(s)); },
          [](Spot& s, const Result& r) {
            s.decision = Questions::RealDecision(s.answer.score, r);
            s.refused = Questions::DeepVerdict(s.before, s.played, s.capturedOn, s.shallow,
                                               s.answer.score, r);
          }))
    return false;
  for (int i : which) {
    Spot& s = spots[std::size_t(i)];
    if (s.refused.empty())
      s.order = Questions::WrongOrder(s.before, s.played, s.best[0].pv[0], s.shallow);
  }
  return true;
}

// Searches the spots' wrong candidates in rounds, the most tempting moves first, until each
// spot has its three or no more are worth searching.
bool SearchWrong(std::vector<Game>& games, std::vector<Spot>& spots, const std::vector<int>& which,
                 int depth, const std::string& what, Engine& engine, std::string& reason) {
  std::vector<Result> results;
  for (int round = 1; round <= WrongRounds; ++round) {
    std::vector<int> list;
    std::vector<Search> searches;
    for (int i : which) {
      Spot& s = spots[std::size_t(i)];
      if (!s.refused.empty() || !Searching(s)) continue;
      for (std::size_t end = std::min(s.order.size(), s.searched + WrongBatch); s.searched < end;)
        list.push_back(i),
            searches.push_back(At(games[std::size_t(s.game)], s, depth, {s.order[s.searched++]}));
    }
    if (!engine.Run(
            what + ", round " + std::to_string(round) + " (depth " + std::to_string(depth) + ")",
            searches, results, reason))
      return false;
    for (std::size_t k = 0; k < list.size(); ++k) {
      Spot& s = spots[std::size_t(list[k])];
      if (!results[k].empty()) s.deep.emplace_back(searches[k].only[0], results[k][0]);
    }
    for (int i : which) {
      Spot& s = spots[std::size_t(i)];
      if (s.refused.empty()) s.wrong = Questions::ChooseWrong(s.answer.score, s.shallow, s.deep);
    }
  }
  return true;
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

// The spots a side's questions are chosen among: the good ones and, where none comes by ply
// `firstBy`, the worthiest sound one that does, so that an early question without a tempting
// wrong candidate is asked rather than the game lost.
std::vector<int> Candidates(const Asked& a, const std::vector<Spot>& spots, int firstBy) {
  std::vector<int> good = CandidatesGood(a, spots);
  if (!good.empty() && spots[std::size_t(good[0])].ply <= firstBy) return good;
  int early = -1;
  for (int i : a.spots) {
    const Spot& s = spots[std::size_t(i)];
    if (s.Sound() && s.ply <= firstBy && (early < 0 || Worth(s) > Worth(spots[std::size_t(early)])))
      early = i;
  }
  if (early >= 0) good.insert(good.begin(), early);
  return good;
}

// Chooses the questions of a side among its good spots.
void Choose(Asked& a, Colour side, const std::vector<Spot>& spots, int wanted) {
  a.first.clear(), a.later.clear();
  const std::vector<int> all = CandidatesGood(a, spots);
  if (all.empty() && !a.why.empty()) return;  // refused before its wrong candidates
  // Until the first question each half-move is a record line, half-move p on line p + 1.
  auto choose = [&](int firstBy) {
    const std::vector<int> good = Candidates(a, spots, firstBy);
    if (int(good.size()) < Questions::MinQuestions) return std::vector<int>{};
    std::vector<Questions::Choice> choices;
    for (int i : good) choices.push_back({spots[std::size_t(i)].ply, Worth(spots[std::size_t(i)])});
    std::vector<int> chosen;
    for (int ply : Questions::Spread(choices, wanted, firstBy))
      for (int i : good)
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

// The record of the game with its questions at the spots chosen.
std::vector<std::string> RecordLines(const Game& g, const std::vector<int>& chosen,
                                     const std::vector<Spot>& spots) {
  std::vector<double> difficulty;
  for (int i : chosen) difficulty.push_back(DifficultyOf(spots[std::size_t(i)]));
  const std::vector<int> points = Questions::Points(difficulty, TotalPoints);
  std::vector<std::string> lines;
  std::size_t q = 0;
  for (int ply = 0; ply < int(g.moves.size()); ++ply) {
    const Chess::Move m = g.moves[std::size_t(ply)];
    if (q < chosen.size() && spots[std::size_t(chosen[q])].ply == ply) {
      const Spot& s = spots[std::size_t(chosen[q])];
      const auto texts = Texts(s);
      std::string candidates[CandidateWidth + 1];
      for (int k = 1; k <= CandidateWidth; ++k) candidates[k] = texts[std::size_t(k - 1)];
      Explain::Question e;
      e.before = s.before, e.answer = s.answer, e.wrong = s.wrong[0].line, e.threat = s.threat;
      if (q + 1 < chosen.size()) e.next = Texts(spots[std::size_t(chosen[q + 1])]);
      lines.push_back(QuestionLineText(m, points[q], candidates));
      lines.push_back(Explain::Explanation(e));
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
                  results, reason))
    return false;
  for (std::size_t k = 0; k < list.size(); ++k)
    if (!results[k].empty()) spots[std::size_t(list[k])].threat = results[k][0];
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

// Analyses the side of each game listed and chooses its questions. The wrong candidates,
// most of the engine's work, are searched first at the most promising spots of a game,
// enough of them spread through it, and at the others only when those do not make enough
// questions.
bool AnalyseSides(std::vector<Game>& games, const std::vector<std::pair<int, Colour>>& which,
                  std::vector<Spot>& spots, const QuizSettings& s, Engine& engine,
                  std::string& reason) {
  std::vector<int> list;
  for (const auto& [g, side] : which) {
    Game& game = games[std::size_t(g)];
    if (game.sides[side].analysed) continue;
    AddSpots(game, g, side, spots);
    for (int i : game.sides[side].spots) list.push_back(i);
  }
  if (!Judge(games, spots, list, s.depth, engine, reason)) return false;
  const int enough = std::max(2 * s.questions, s.questions + 6);
  std::vector<int> first, rest;
  for (const auto& [g, side] : which) {
    std::vector<Questions::Choice> choices;
    std::vector<int> open;
    for (int i : games[std::size_t(g)].sides[side].spots)
      if (spots[std::size_t(i)].refused.empty())
        open.push_back(i),
            choices.push_back({spots[std::size_t(i)].ply, Promise(spots[std::size_t(i)])});
    // Too few, or none early enough: the side makes no quiz whatever its wrong candidates.
    const auto picked = Questions::Spread(choices, enough, FirstQuestionBy - 1);
    Asked& a = games[std::size_t(g)].sides[side];
    if (int(open.size()) < Questions::MinQuestions || picked.empty()) {
      a.why = picked.empty() && !open.empty()
                  ? TooLate(spots[std::size_t(open[0])], side)
                  : "only " + std::to_string(open.size()) + " of its moves for " + SideName(side) +
                        " could be asked: 50 points in digits of 1 to 9 need at least six";
      for (int i : open) spots[std::size_t(i)].refused = a.why;
      continue;
    }
    for (int i : open)
      (std::count(picked.begin(), picked.end(), spots[std::size_t(i)].ply) ? first : rest)
          .push_back(i);
  }
  if (!SearchWrong(games, spots, first, s.depth, "wrong candidates", engine, reason)) return false;
  // Where the first spots make too few questions, or none early enough, the others are
  // searched too: a side is given up only once all of its spots are known, so that why it
  // makes no quiz does not depend on how many questions were wanted. Where no early spot has
  // a tempting wrong candidate, the early ones are searched for any three.
  std::vector<int> more;
  for (const auto& [g, side] : which) {
    const auto& own = games[std::size_t(g)].sides[side].spots;
    int good = 0;
    bool early = false;
    for (int j : own) {
      const Spot& o = spots[std::size_t(j)];
      good += o.Good();
      early = early || (o.Good() && o.ply <= FirstQuestionBy - 1);
    }
    if (good >= s.questions && early) continue;
    for (int j : own) {
      Spot& o = spots[std::size_t(j)];
      if (!o.refused.empty() || o.Good()) continue;
      o.wide = !early && o.ply <= FirstQuestionBy - 1;
      if (o.wide || std::count(rest.begin(), rest.end(), j)) more.push_back(j);
    }
  }
  if (!SearchWrong(games, spots, more, s.depth, "more wrong candidates", engine, reason))
    return false;
  for (const auto& [g, side] : which)
    Choose(games[std::size_t(g)].sides[side], side, spots, s.questions);
  return true;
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
      s.made[c] = game.sides[c].Made() && firstPage;
      s.laterPage[c] = !game.sides[c].later.empty() && laterPage;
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
    for (const auto& [g, side] : batch) {
      Game& game = games[std::size_t(g)];
      if (game.sides[side].Made() && int(made.size()) < s.games)
        made.push_back(g);
      else if (!game.sides[side].Made())
        log << pgn << ":" << game.pgn.line << ": " << Label(game)
            << ": left out: " << game.sides[side].why << "\n";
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
  std::vector<int> chosenAll;
  for (std::size_t k = 0; k < places.size(); ++k) {
    const Game& game = games[std::size_t(made[std::size_t(places[k].game)])];
    const Asked& a = game.sides[places[k].side];
    const auto& chosen = Collection::LaterPage(int(k) + 1) ? a.later : a.first;
    chosenAll.insert(chosenAll.end(), chosen.begin(), chosen.end());
  }
  if (!SearchThreats(spots, chosenAll, s.depth, engine, reason)) return Refuse(log, reason);
  engine.Stop();
  std::vector<Collection::Entry> entries;
  std::vector<std::string> descriptions;
  int fewest = 0, most = 0, facing = 0;
  for (std::size_t k = 0; k < places.size(); ++k) {
    const int number = int(k) + 1;
    const Game& game = games[std::size_t(made[std::size_t(places[k].game)])];
    const Colour side = places[k].side;
    const Asked& a = game.sides[side];
    const auto& chosen = Collection::LaterPage(number) ? a.later : a.first;
    entries.push_back({game.pgn, RecordLines(game, chosen, spots), LinesText(game, chosen, spots)});
    descriptions.push_back(Collection::Describe(game.pgn, number));
    const int count = int(chosen.size());
    fewest = fewest ? std::min(fewest, count) : count, most = std::max(most, count);
    const bool faces = side == (number % 2 ? Chess::White : Chess::Black);
    facing += faces;
    log << "game " << number << " of " << places.size() << ": " << Label(game) << ": " << count
        << " questions for " << SideName(side)
        << (side != game.preferred ? " (the other side, so that the board faces it)" : "")
        << (faces ? "" : ", the board facing the other way") << "\n";
  }
  for (std::size_t g = 0; g < made.size(); ++g) {
    bool placed = false;
    for (const auto& p : places) placed = placed || p.game == int(g);
    if (!placed)
      log << pgn << ":" << games[std::size_t(made[g])].pgn.line << ": "
          << Label(games[std::size_t(made[g])]) << ": left out: no place in the list\n";
  }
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
