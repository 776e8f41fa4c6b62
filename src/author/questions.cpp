/*
 * Decides which moves of a game can be quiz questions, which wrong moves stand beside them, which
 * questions are kept and what they score. The functions keep no state: the caller runs the engine
 * searches and passes the results in. A move goes through ShallowVerdict, then AnswerVerdict or
 * DeepVerdict; WrongOrder lists the moves to search against it, and ChooseWrong is run again on
 * all the deep results as they grow, until WorthSearching says to stop. Spread then picks among
 * the complete questions and Points shares out the total. A verdict is a reason for refusing, or
 * "" to accept.
 */
#include "author/questions.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "author/rules.h"

namespace Author::Questions {

namespace {

using Chess::Move;

std::map<std::string, Score> Scores(const Result& result) {
  std::map<std::string, Score> scores;
  for (const auto& line : result)
    if (!line.pv.empty()) scores.emplace(line.pv[0], line.score);
  return scores;
}

// A move the shallow search did not score counts as the worst.
Score ScoreOf(const std::map<std::string, Score>& scores, Move m) {
  const auto found = scores.find(Chess::ToCoordinate(m));
  return found == scores.end() ? Score{true, -1} : found->second;
}

std::vector<Move> Legal(Chess::Position& pos) {
  Move list[Chess::MaxMoves];
  return std::vector<Move>(list, list + pos.LegalMoves(list));
}

// The quiz shows a candidate in four characters, and a question line promotes to a queen.
bool Offerable(Chess::Position& pos, Move m) {
  return CandidateText(pos, m).size() <= std::size_t(CandidateWidth) &&
         (m.kind != Chess::Promotion || m.promotion == Chess::Queen);
}

std::string Text(Chess::Position& pos, const std::string& move) {
  Move m;
  std::string reason;
  return Chess::FromCoordinate(pos, move, m, reason) ? CandidateText(pos, m) : move;
}

}  // namespace

std::string ShallowVerdict(Chess::Position before, const std::string& played, const Result& shallow,
                           bool untempting) {
  Move answer;
  std::string reason;
  if (!Chess::FromCoordinate(before, played, answer, reason)) return played + ": " + reason;
  if (!Offerable(before, answer)) return "the quiz cannot show it as a candidate";
  const auto moves = Legal(before);
  if (moves.size() == 1) return "the only legal move";
  const auto scores = Scores(shallow);
  // The test for an empty search also guards the use of its first line below.
  if (shallow.empty() || !scores.count(played)) return "the engine did not score it";
  if (untempting) return "";
  for (Move m : moves)
    if (m != answer && Offerable(before, m) &&
        Analysis::Tempting(shallow[0].score, ScoreOf(scores, m)))
      return "";
  // The quiz maker compares this text exactly to find the moves to judge again on a game's last
  // try, and counts refusals by it: change both together.
  return "no other move tempts";
}

namespace {

bool TakesBack(Chess::Position& pos, Move m, int capturedOn) {
  return capturedOn != Chess::NoSquare && m.to == capturedOn && pos.IsCapture(m);
}

// The move a glance picks first.
bool GlanceFinds(const Result& shallow, const std::string& played) {
  return !shallow.empty() && !shallow[0].pv.empty() && shallow[0].pv[0] == played;
}

}  // namespace

// Leaving out the other ways to take back makes the best of the rest show what not recapturing at
// all costs. The list is also empty when the move cannot be read.
std::vector<std::string> Others(Chess::Position before, const std::string& played, int capturedOn) {
  Move answer;
  std::string reason;
  if (!Chess::FromCoordinate(before, played, answer, reason)) return {};
  const bool recapture = TakesBack(before, answer, capturedOn);
  std::vector<std::string> others;
  for (Move m : Legal(before))
    if (m != answer && !(recapture && TakesBack(before, m, capturedOn)))
      others.push_back(Chess::ToCoordinate(m));
  return others;
}

std::string DeepVerdict(Chess::Position before, const std::string& played, int capturedOn,
                        const Result& shallow, Score answer, const Result& others) {
  Move m;
  std::string reason;
  if (!Chess::FromCoordinate(before, played, m, reason)) return played + ": " + reason;
  // With the answer ordered at 150, a best other move at -50 makes it forced and one at -49 does
  // not. No result for the others counts as forced too.
  const bool forced = others.empty() || others[0].score.Ordered() <= answer.Ordered() - PieceLoss;
  if (!forced) return "";
  // Tested before the glance, so a recapture that is also the glance's choice gets this reason.
  // The quiz maker's tally recognises both refusals by their opening words.
  if (TakesBack(before, m, capturedOn)) return "a recapture: anything else gives up material";
  if (GlanceFinds(shallow, played))
    return "an only move that a glance finds: every other move is two pawns or more behind it";
  // A forced move that is neither a recapture nor found at a glance is still a fair question.
  return "";
}

// Repeats DeepVerdict's two grounds for refusal without the scores, so the two must change
// together: the quiz maker relies on it to skip the deep search of the other moves.
bool ForcedCanRefuse(Chess::Position before, const std::string& played, int capturedOn,
                     const Result& shallow) {
  Move m;
  std::string reason;
  return !Chess::FromCoordinate(before, played, m, reason) || TakesBack(before, m, capturedOn) ||
         GlanceFinds(shallow, played);
}

std::string PositionKey(const Chess::Position& pos) {
  const std::string fen = pos.Fen();
  // The inner search finds the last blank and the outer one the blank before it, so a FEN ending
  // in "w KQkq - 0 1" is cut after "w KQkq -".
  const auto counters = fen.rfind(' ', fen.rfind(' ') - 1);
  return fen.substr(0, counters);
}

std::string AnswerVerdict(Chess::Position before, const Result& best, Score answer) {
  if (best.empty() || best[0].pv.empty()) return "the engine found no move";
  const double loss = Analysis::Loss(best[0].score, answer);
  // A loss of exactly 1.5 is accepted; one of 1.6 is refused and shown rounded, as 2 points.
  if (loss <= AnswerMargin) return "";
  return "the engine prefers " + Text(before, best[0].pv[0]) + " (" +
         std::to_string(int(std::lround(loss))) + " points better)";
}

bool RealDecision(Score answer, const Result& others) {
  return others.empty() || Analysis::Loss(answer, others[0].score) >= Analysis::ClearLoss;
}

std::vector<std::string> WrongOrder(Chess::Position before, const std::string& answer,
                                    const std::string& best, const Result& shallow) {
  const auto scores = Scores(shallow);
  std::vector<std::pair<int, std::string>> order;
  for (Move m : Legal(before)) {
    const std::string move = Chess::ToCoordinate(m);
    if (move != answer && move != best && Offerable(before, m))
      order.emplace_back(ScoreOf(scores, m).Ordered(), move);
  }
  // Equal scores keep the order of move generation, so the same search gives the same list.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::string> moves;
  for (const auto& [score, move] : order) moves.push_back(move);
  return moves;
}

std::vector<Wrong> ChooseWrong(
    Score answer, const Result& shallow,
    const std::vector<std::pair<std::string, Analysis::Line>>& searched) {
  const auto scores = Scores(shallow);
  // With no shallow result there are no scores either, so the loop skips every move and the
  // default score is never used.
  const Score shallowBest = shallow.empty() ? Score{} : shallow[0].score;
  std::vector<Wrong> chosen;
  for (const auto& [move, line] : searched) {
    const auto found = scores.find(move);
    if (found == scores.end()) continue;
    const auto verdict = Analysis::JudgeWrong(answer, line.score, shallowBest, found->second);
    if (verdict.loss < WrongMargin || verdict.alsoWins) continue;
    const bool tempts =
        std::any_of(chosen.begin(), chosen.end(), [](auto& w) { return w.tempting; });
    // With three chosen, a further move gets in only if it tempts and none of the three does.
    // After A, B and C that do not tempt, a tempting D replaces C, and a tempting E after it is
    // passed over.
    if (int(chosen.size()) == Wrongs && (tempts || !verdict.tempting)) continue;
    // Three that do not tempt make room for one that does.
    if (int(chosen.size()) == Wrongs) chosen.pop_back();
    chosen.push_back({move, line, found->second, verdict.loss, verdict.tempting});
  }
  // The quiz maker reads the first entry for the difficulty and the explanation, so the move the
  // shallow search likes best must lead.
  std::stable_sort(chosen.begin(), chosen.end(), [](const Wrong& a, const Wrong& b) {
    return a.shallow.Ordered() > b.shallow.Ordered();
  });
  return chosen;
}

bool Complete(const std::vector<Wrong>& wrong, bool untempting) {
  return int(wrong.size()) == Wrongs &&
         (untempting ||
          std::any_of(wrong.begin(), wrong.end(), [](const Wrong& w) { return w.tempting; }));
}

bool WorthSearching(const std::vector<Wrong>& wrong, bool nextTempts, bool untempting) {
  if (Complete(wrong, untempting)) return false;
  // Three moves that do not tempt are not complete, but the search goes on only while the next
  // move tempts, as ChooseWrong would then swap it in.
  return untempting || nextTempts ||
         std::any_of(wrong.begin(), wrong.end(), [](const Wrong& w) { return w.tempting; });
}

// An answer 150 centipawns behind gives 0.5 and a tempting move that loses 35 points gives (35 -
// 10) / 50 = 0.5, so the difficulty is 0.5. Each part is held between 0 and 1.
double Difficulty(Score shallowBest, Score shallowAnswer, double temptingLoss) {
  constexpr double HiddenAt = 300;  // centipawns behind at the shallow depth: well hidden
  constexpr double CostlyAt = 50;   // win-% points the tempting move gives away: a big miss
  const double behind =
      std::clamp((shallowBest.Ordered() - shallowAnswer.Ordered()) / HiddenAt, 0.0, 1.0);
  const double miss = std::clamp((temptingLoss - Analysis::ClearLoss) / CostlyAt, 0.0, 1.0);
  return 0.6 * behind + 0.4 * miss;
}

std::vector<int> Spread(const std::vector<Choice>& choices, int wanted, int firstBy) {
  std::vector<int> picked;
  int first = -1;
  for (std::size_t i = 0; i < choices.size() && choices[i].ply <= firstBy; ++i)
    if (first < 0 || choices[i].worth > choices[std::size_t(first)].worth) first = int(i);
  if (first < 0 || wanted < 1) return picked;
  std::vector<bool> used(choices.size());
  used[std::size_t(first)] = true;
  picked.push_back(choices[std::size_t(first)].ply);
  const int from = choices[std::size_t(first)].ply, to = choices.back().ply;
  const int steps = std::min<int>(wanted, int(choices.size())) - 1;
  // From ply 20 to ply 60 in 4 steps the places are 30, 40, 50 and 60, each reaching 5 plies
  // either way. With no steps the loop does not run, so nothing is divided by zero.
  for (int k = 1; k <= steps; ++k) {
    // The step's place, and the choices nearer to it than to the steps beside it.
    const double at = from + double(to - from) * k / steps, half = double(to - from) / steps / 2;
    int best = -1;
    double bestKey = 0;
    for (std::size_t i = 0; i < choices.size(); ++i) {
      if (used[i] || choices[i].ply < from) continue;
      // The 1000 lifts a choice within reach above those beyond it, whose keys are negative; this
      // holds while worths stay small beside it.
      const double distance = std::abs(choices[i].ply - at);
      // Within the step's reach the worthier wins; beyond it the nearer.
      const double key = distance <= half ? 1000 + choices[i].worth : -distance;
      if (best < 0 || key > bestKey) best = int(i), bestKey = key;
    }
    if (best < 0) break;
    used[std::size_t(best)] = true;
    picked.push_back(choices[std::size_t(best)].ply);
  }
  // Steps that found no choice of their own leave room for the worthiest of the rest.
  while (int(picked.size()) < wanted) {
    // Unlike the steps, this may also take a choice before the first one picked; that one too lies
    // at or before `firstBy`.
    int best = -1;
    for (std::size_t i = 0; i < choices.size(); ++i)
      if (!used[i] && (best < 0 || choices[i].worth > choices[std::size_t(best)].worth))
        best = int(i);
    if (best < 0) break;
    used[std::size_t(best)] = true;
    picked.push_back(choices[std::size_t(best)].ply);
  }
  // The picks were made by step and by worth, while the record is written by walking the questions
  // in game order.
  std::sort(picked.begin(), picked.end());
  return picked;
}

std::vector<int> Points(const std::vector<double>& difficulty, int total) {
  constexpr int Least = 1, Most = 9;
  const std::size_t n = difficulty.size();
  std::vector<double> weight(n);
  // The weights run from 1 to 9, so even the easiest question keeps a share.
  for (std::size_t i = 0; i < n; ++i) weight[i] = 1 + 8 * std::clamp(difficulty[i], 0.0, 1.0);
  const double sum = std::accumulate(weight.begin(), weight.end(), 0.0);
  std::vector<int> points(n);
  for (std::size_t i = 0; i < n; ++i)
    points[i] = std::clamp(int(std::lround(weight[i] * total / sum)), Least, Most);
  // Rounding and the bounds leave the sum off the total: the question furthest below its share
  // gains a point, or the one furthest above it gives one, until it adds up.
  for (int given = std::accumulate(points.begin(), points.end(), 0); given != total;) {
    // Three equal questions for 10 points round to 3, 3 and 3. One point is missing, all are
    // equally short, and the first gets it: 4, 3 and 3.
    const int step = given < total ? 1 : -1;
    int pick = -1;
    double pickKey = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (points[i] + step < Least || points[i] + step > Most) continue;
      const double key = step * (weight[i] * total / sum - points[i]);
      if (pick < 0 || key > pickKey) pick = int(i), pickKey = key;
    }
    // Every question is at its bound, as when two are to share 20 points, or there are none: the
    // points are returned without reaching the total.
    if (pick < 0) break;
    points[std::size_t(pick)] += step;
    given += step;
  }
  return points;
}

}  // namespace Author::Questions
