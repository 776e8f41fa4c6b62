/*
 * Reviews the questions of finished quiz files with the engine and prints a report on each, with
 * an optional summary. Gather links each question to its candidates, the question after it and its
 * rows of the lines file. Two rounds of searches then run in a pool of engines, the second chosen
 * from the results of the first, and a Plan per question remembers where its results stand.
 * Assemble joins both rounds into scored moves, and Judge, Warn and NoteLines draw the verdicts
 * from them. Print and Count read the Reviewed only once that is done.
 */
#include "author/review.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

#include "author/analysis.h"

namespace Author {

namespace {

using Analysis::Score;

// The length, in half-moves, to which an engine line is written out in a row of the report.
constexpr int LinePlies = 8;
// How many of the best lines are searched and printed for a question when suggestions are asked
// for.
constexpr int TopLines = 3;

// A move of the question as the review judges it.
struct Judged {
  std::string text, move;  // as the quiz writes it; in coordinates
  bool legal = false;
  Score score, shallow;  // at the review's depth; at the shallow depth
  double loss = 0;       // against the best move for the answer, else against the answer
  bool clear = false, tempting = false, alsoWins = false;
  std::string line;   // the engine's line from the move on, in SAN
  std::string reply;  // its second move in SAN, "" when it has none
};

// The pointers lead into the caller's ReviewFile vector, so that vector must stay alive and
// unchanged as long as these are used.
struct Reviewed {
  const ReviewFile* file = nullptr;
  const Question* question = nullptr;
  const Question* next = nullptr;  // the question asked while this explanation is shown
  const Journal::QuestionLines* lines = nullptr;  // its rows of the lines file, if any
  Judged best, candidates[CandidateWidth + 1];    // 1 the answer, 2 to 4 the wrong ones
  Judged shallowBest;
  std::vector<Judged> top, suggestions;
  std::vector<std::string> spoilers;  // the next question's moves the explanation names
  std::string spoiledSquare;          // where the next answer lands, when the text names it
  int mostTempting = 0;               // the wrong candidate a shallow search likes best
  std::vector<std::string> warnings;
  std::vector<std::string> lineNotes;  // where the lines file's rows and this search part
};

// Where a question's searches stand in the two rounds of searching.
struct Plan {
  // Indexes into the results of round one. `top` is set and read only when suggestions are asked
  // for.
  std::size_t shallow = 0, free = 0, top = 0;
  std::map<std::string, std::size_t> deep;  // coordinate move -> its search of round two
};

std::string Fixed(double x, int width, int decimals = 1) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(decimals) << std::setw(width) << x;
  return out.str();
}

// A whole of 0 gives "0 of 0 (- %)" instead of a division by zero.
std::string Percent(int part, int whole) {
  return std::to_string(part) + " of " + std::to_string(whole) + " (" +
         (whole ? Fixed(100.0 * part / whole, 0, 1) : std::string("-")) + " %)";
}

// A move that cannot be read in this position is returned as it stands, so an empty line gives an
// empty text.
std::string Text(Chess::Position pos, const std::string& move) {
  Chess::Move m;
  std::string reason;
  return Chess::FromCoordinate(pos, move, m, reason) ? CandidateText(pos, m) : move;
}

// An empty `only` leaves the engine free to choose. A list limits the search to those moves, which
// is how a single candidate gets a score of its own.
Analysis::Search Deep(const Question& q, int depth, int lines, std::vector<std::string> only) {
  return {"", q.movesBefore, depth, lines, std::move(only)};
}

Judged FromLine(const Question& q, const Analysis::Line& line) {
  Judged j;
  j.move = line.pv.empty() ? "" : line.pv[0];
  j.text = Text(q.before, j.move);
  j.legal = true;
  j.score = line.score;
  j.line = Analysis::SanLine(q.before, line.pv, LinePlies);
  Chess::Position pos = q.before;
  Chess::Move m;
  std::string reason;
  // The reply can be read and written in SAN only after the first move has been made, so it is
  // played on a copy and the question's own position stays untouched.
  if (line.pv.size() > 1 && Chess::FromCoordinate(pos, line.pv[0], m, reason)) {
    Chess::Undo undo;
    pos.Make(m, undo);
    if (Chess::FromCoordinate(pos, line.pv[1], m, reason)) j.reply = Chess::ToSan(pos, m);
  }
  return j;
}

// Where the lines file's row of a candidate disagrees with the search: another reply, or a
// win-% that differs by a clear loss.
void NoteLines(Reviewed& r) {
  // A question without rows in the lines file gets no notes.
  if (!r.lines) return;
  for (int k = 1; k <= CandidateWidth; ++k) {
    const Judged& j = r.candidates[k];
    const Journal::LinesRow& row = r.lines->rows[k];
    // A row is compared only when it is about the same move text, so a lines file made for other
    // candidates raises no false notes.
    if (!j.legal || row.candidate != j.text) continue;
    const std::string kept = row.line.moves.empty() ? "" : row.line.moves[0];
    const double win = Analysis::WinPercent(j.score);
    // Either difference is enough for a note. Two missing replies are both "" and count as equal.
    if (kept != j.reply || std::abs(win - row.line.win) >= Analysis::ClearLoss)
      r.lineNotes.push_back("the lines file answers " + j.text + " with " +
                            (kept.empty() ? "nothing" : kept) + " (win " + Fixed(row.line.win, 0) +
                            "), the search with " + (j.reply.empty() ? "nothing" : j.reply) +
                            " (win " + Fixed(win, 0) + ")");
  }
}

// Needs the deep scores of the candidates and suggestions in place. It measures the answer against
// the best move, and the other moves against the answer.
void Judge(Reviewed& r, const std::map<std::string, Score>& shallow, const Score& shallowBest) {
  Judged& answer = r.candidates[1];
  for (int k = 1; k <= CandidateWidth; ++k)
    if (r.candidates[k].legal && r.candidates[k].score.Ordered() > r.best.score.Ordered())
      r.best = r.candidates[k];
  answer.loss = Analysis::Loss(r.best.score, answer.score);
  auto judge = [&](Judged& j) {
    // A move absent from the shallow search keeps its default shallow score and is never called
    // tempting, whatever the verdict says.
    const auto found = shallow.find(j.move);
    if (found != shallow.end()) j.shallow = found->second;
    const auto verdict = Analysis::JudgeWrong(answer.score, j.score, shallowBest, j.shallow);
    j.loss = verdict.loss, j.clear = verdict.clear, j.alsoWins = verdict.alsoWins;
    j.tempting = found != shallow.end() && verdict.tempting;
  };
  for (int k = 2; k <= CandidateWidth; ++k)
    if (r.candidates[k].legal) judge(r.candidates[k]);
  answer.shallow = shallow.count(answer.move) ? shallow.at(answer.move) : Score{};
  for (auto& s : r.suggestions) judge(s);
  // Runs after the judging above, which sets the three flags it tests. What remains is tempting,
  // clearly worse than the answer and not itself winning.
  r.suggestions.erase(
      std::remove_if(r.suggestions.begin(), r.suggestions.end(),
                     [](const Judged& s) { return !s.tempting || s.alsoWins || !s.clear; }),
      r.suggestions.end());
  // Puts the moves that look best at the shallow depth first. The sort is stable, so equal scores
  // keep the order of the coordinate-keyed map they came from.
  std::stable_sort(
      r.suggestions.begin(), r.suggestions.end(),
      [](const Judged& a, const Judged& b) { return a.shallow.Ordered() > b.shallow.Ordered(); });
  // Here 0 means that none has been chosen yet. On equal shallow scores the earlier candidate
  // stays.
  for (int k = 2; k <= CandidateWidth; ++k)
    if (r.candidates[k].legal &&
        (!r.mostTempting ||
         r.candidates[k].shallow.Ordered() > r.candidates[r.mostTempting].shallow.Ordered()))
      r.mostTempting = k;
}

// Reads the losses and flags set by Judge and the spoilers found by Assemble, so it must come
// after both.
void Warn(Reviewed& r) {
  const Question& q = *r.question;
  const Judged& answer = r.candidates[1];
  bool anyTempting = false;
  if (answer.loss > Analysis::AnswerMargin)
    r.warnings.push_back("the answer is " + Fixed(answer.loss, 0) +
                         " points worse than the best move " + r.best.text);
  for (int k = 2; k <= CandidateWidth; ++k) {
    const Judged& j = r.candidates[k];
    if (!j.legal) continue;
    anyTempting = anyTempting || j.tempting;
    // The loss is counted against the answer, so a negative one means the candidate scored higher.
    // The warning about a small loss is then left out, as it would say the same less plainly.
    if (j.loss < 0)
      r.warnings.push_back(j.text + " is better than the answer");
    else if (!j.clear)
      r.warnings.push_back(j.text + " loses only " + Fixed(j.loss, 0) +
                           " points against the answer");
    // Tested apart from the loss: a move can fall clearly behind the answer and still win, and
    // then it gets this warning alone.
    if (j.alsoWins)
      r.warnings.push_back(j.text + " also wins (" + j.score.Text() +
                           "): a player who finds it has found a winning move");
  }
  if (!anyTempting) r.warnings.push_back("no wrong candidate is tempting");
  for (const auto& move : r.spoilers)
    r.warnings.push_back("the explanation names " + move + ", a move of the next question");
  if (!r.spoiledSquare.empty())
    r.warnings.push_back("the explanation names " + r.spoiledSquare +
                         ", the square the next question's answer " + r.next->texts[1] +
                         " lands on");
  if (q.explanation.size() > std::size_t(MaxExplanation))
    r.warnings.push_back("the explanation has " + std::to_string(q.explanation.size()) +
                         " characters: at most " + std::to_string(MaxExplanation) +
                         " fit one row with the full stop");
}

// The parts left out are replaced by blanks of the same width, so the engine lines start in one
// column in all rows: "  loss " and five places make 12, and "  d2 ", seven places and " tempting"
// make 21.
std::string Row(const std::string& label, const Judged& j, bool loss, bool shallow) {
  std::ostringstream out;
  out << "  " << std::left << std::setw(8) << label << std::setw(6) << j.text << std::right
      << std::setw(7) << j.score.Text() << "  win " << Fixed(Analysis::WinPercent(j.score), 5);
  out << (loss ? "  loss " + Fixed(j.loss, 5) : std::string(12, ' '));
  if (shallow)
    out << "  d2 " << std::setw(7) << j.shallow.Text() << (j.tempting ? " tempting" : "         ");
  else
    out << std::string(21, ' ');
  out << "  " << j.line;
  return out.str();
}

void Print(const Reviewed& r, bool suggest, std::ostream& out) {
  const Question& q = *r.question;
  out << r.file->name << ":" << q.line << ": move " << q.before.fullmoves
      << (q.before.side == Chess::White ? " White" : " Black") << ", " << q.points
      << (q.points == 1 ? " point" : " points") << "\n";
  out << Row("best", r.best, false, false) << "\n";
  if (suggest)
    for (std::size_t i = 0; i < r.top.size(); ++i)
      out << Row("top " + std::to_string(i + 1), r.top[i], false, false) << "\n";
  out << "  depth2  " << std::left << std::setw(6) << r.shallowBest.text << std::right
      << std::setw(7) << r.shallowBest.score.Text() << "\n";
  for (int k = 1; k <= CandidateWidth; ++k) {
    const Judged& j = r.candidates[k];
    const std::string label = k == 1 ? "answer" : "other";
    // An illegal or empty candidate has no score, so it gets a plain row instead of default
    // figures that would look like a result.
    if (j.legal)
      out << Row(label, j, true, true) << "\n";
    else
      out << "  " << std::left << std::setw(8) << label << j.text << std::right
          << "  (not a legal move: not searched)\n";
  }
  out << "  explain \"" << q.explanation << "\" (" << q.explanation.size() << " characters)\n";
  for (const auto& n : r.lineNotes) out << "  lines:   " << n << "\n";
  for (const auto& w : r.warnings) out << "  warning: " << w << "\n";
  if (suggest) {
    for (const auto& s : r.suggestions) {
      // Suggestions come from all the deep searches, so a wrong candidate of the quiz can be among
      // them. It is labelled "keep" to show that it already meets the conditions.
      bool now = false;
      for (int k = 2; k <= CandidateWidth; ++k) now = now || s.move == r.candidates[k].move;
      out << Row(now ? "keep" : "suggest", s, true, true) << "\n";
    }
    if (r.suggestions.empty()) out << "  suggest (no tempting move loses 10 points)\n";
  }
}

// Running totals over all files. `followed` counts the questions that have a next one and is the
// base of the two spoiler percentages. The losses are all kept because the median needs them.
struct Figures {
  int files = 0, questions = 0, wrong = 0, close = 0, alsoWin = 0, tempting = 0;
  int questionsTempting = 0, followed = 0, spoilNext = 0, spoilAnswer = 0, spoilSquare = 0;
  int long_ = 0;
  int refutes = 0, answersOff = 0;
  double answerLossSum = 0, worstAnswer = 0;
  std::string worstAt;
  std::vector<double> wrongLosses;
};

void Count(const Reviewed& r, Figures& f) {
  const Question& q = *r.question;
  ++f.questions;
  bool anyTempting = false;
  for (int k = 2; k <= CandidateWidth; ++k) {
    const Judged& j = r.candidates[k];
    // Illegal candidates were not searched, so they stay out of the totals and of the percentages
    // built on them.
    if (!j.legal) continue;
    ++f.wrong;
    // The flags are added as 0 or 1.
    f.close += !j.clear;
    f.alsoWin += j.alsoWins;
    f.tempting += j.tempting;
    anyTempting = anyTempting || j.tempting;
    f.wrongLosses.push_back(j.loss);
  }
  f.questionsTempting += anyTempting;
  if (r.next) {
    ++f.followed;
    f.spoilNext += !r.spoilers.empty();
    f.spoilAnswer +=
        std::find(r.spoilers.begin(), r.spoilers.end(), r.next->texts[1]) != r.spoilers.end();
    f.spoilSquare += !r.spoiledSquare.empty();
  }
  f.long_ += q.explanation.size() > std::size_t(MaxExplanation);
  // With no legal wrong candidate mostTempting is 0, and the test stops before slot 0, which holds
  // no candidate, is looked at.
  f.refutes += r.mostTempting && NamesMove(q.explanation, r.candidates[r.mostTempting].text);
  const double loss = r.candidates[1].loss;
  f.answersOff += loss > Analysis::AnswerMargin;
  f.answerLossSum += loss;
  // The empty worstAt lets the first question in whatever its loss, so the summary can name a
  // place even when no answer loses anything.
  if (f.worstAt.empty() || loss > f.worstAnswer)
    f.worstAnswer = loss, f.worstAt = r.file->name + ":" + std::to_string(q.line);
}

// Sorts the losses in place for the median, which is why the figures are not const.
void PrintSummary(Figures& f, std::ostream& out) {
  std::sort(f.wrongLosses.begin(), f.wrongLosses.end());
  // For an even count this takes the upper of the two middle values: of 5, 12, 20 and 30 it gives
  // index 2, which is 20.
  const double median = f.wrongLosses.empty() ? 0 : f.wrongLosses[f.wrongLosses.size() / 2];
  auto row = [&](const std::string& label, const std::string& figure) {
    out << "  " << std::left << std::setw(56) << label + ":" << std::right << figure << "\n";
  };
  out << "summary: " << f.files << (f.files == 1 ? " file, " : " files, ") << f.questions
      << " questions, " << f.wrong << " wrong candidates\n";
  row("wrong candidates losing under 10 points", Percent(f.close, f.wrong) + ", target 0");
  row("wrong candidates that also win", Percent(f.alsoWin, f.wrong) + ", target 0");
  row("wrong candidates that are tempting", Percent(f.tempting, f.wrong) + ", target 40 %");
  row("questions with a tempting wrong candidate",
      Percent(f.questionsTempting, f.questions) + ", target 80 %");
  row("explanations naming a move of the next question",
      Percent(f.spoilNext, f.followed) + ", its answer in " + std::to_string(f.spoilAnswer) +
          ", target 0");
  row("explanations naming where the next answer lands",
      Percent(f.spoilSquare, f.followed) + ", target 0");
  row("explanations over " + std::to_string(MaxExplanation) + " characters",
      Percent(f.long_, f.questions) + ", target 0");
  row("explanations naming the most tempting wrong candidate",
      Percent(f.refutes, f.questions) + ", target 70 %");
  row("answers more than 3 points worse than the best move",
      Percent(f.answersOff, f.questions) + ", target 0");
  row("answers' loss against the best move",
      "mean " + Fixed(f.questions ? f.answerLossSum / f.questions : 0, 0) + ", worst " +
          Fixed(f.worstAnswer, 0) + " at " + f.worstAt);
  row("wrong candidates' loss against the answer", "median " + Fixed(median, 0));
}

// The searches of round one: every move at the shallow depth, the free search, the top lines.
std::vector<Analysis::Search> RoundOne(std::vector<Reviewed>& all, std::vector<Plan>& plans,
                                       const ReviewSettings& s) {
  std::vector<Analysis::Search> searches;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Question& q = *all[i].question;
    // The size before the push is the index the search is about to get, and results are looked up
    // by that same index. Without suggestions the first question has searches 0 and 1 and the
    // second 2 and 3; with them it is 0 to 2 and 3 to 5.
    plans[i].shallow = searches.size();
    searches.push_back(Analysis::EveryMove("", q.movesBefore, Analysis::TemptingDepth));
    plans[i].free = searches.size();
    searches.push_back(Deep(q, s.depth, 1, {}));
    if (!s.suggest) continue;
    plans[i].top = searches.size();
    searches.push_back(Deep(q, s.depth, TopLines, {}));
  }
  return searches;
}

// The searches of round two: each candidate other than the engine's best move alone, and with
// --suggest every tempting move.
std::vector<Analysis::Search> RoundTwo(std::vector<Reviewed>& all, std::vector<Plan>& plans,
                                       const std::vector<Analysis::Result>& one,
                                       const ReviewSettings& s) {
  std::vector<Analysis::Search> searches;
  for (std::size_t i = 0; i < all.size(); ++i) {
    Reviewed& r = all[i];
    const Question& q = *r.question;
    const auto& shallow = one[plans[i].shallow];
    // When the free search gave nothing, best is "" and matches no candidate, so all the legal
    // ones are searched.
    const std::string best = one[plans[i].free].empty() ? "" : one[plans[i].free][0].pv[0];
    auto add = [&](const std::string& move) {
      // The free search already has a line for the best move at the same depth, and Assemble
      // reuses it. The second test keeps a move that is both a candidate and tempting from being
      // searched twice.
      if (move == best || plans[i].deep.count(move)) return;
      plans[i].deep[move] = searches.size();
      searches.push_back(Deep(q, s.depth, 1, {move}));
    };
    for (int k = 1; k <= CandidateWidth; ++k)
      if (r.candidates[k].legal) add(r.candidates[k].move);
    // Without suggestions the candidates are enough. An empty shallow result has no first line to
    // compare the others with.
    if (!s.suggest || shallow.empty()) continue;
    // The first line of the shallow search serves as its best score, and each move is held against
    // it.
    for (const auto& line : shallow)
      if (Analysis::Tempting(shallow[0].score, line.score)) add(line.pv[0]);
  }
  return searches;
}

// Joins one question's results in a fixed order: deep lines first, then the shallow scores, then
// Judge, then the spoilers, and last Warn and NoteLines, which read what the others filled in.
void Assemble(Reviewed& r, const Plan& plan, const std::vector<Analysis::Result>& one,
              const std::vector<Analysis::Result>& two, bool suggest) {
  const Question& q = *r.question;
  std::map<std::string, Analysis::Line> deep;
  for (const auto& [move, at] : plan.deep)
    if (!two[at].empty()) deep[move] = two[at][0];
  if (!one[plan.free].empty()) {
    r.best = FromLine(q, one[plan.free][0]);
    // Round two skipped the best move, so its line is put in from the free search. Without this an
    // answer equal to the best move would find no score here.
    deep[r.best.move] = one[plan.free][0];
  }
  for (int k = 1; k <= CandidateWidth; ++k) {
    Judged& c = r.candidates[k];
    if (!c.legal) continue;
    if (deep.count(c.move)) c = FromLine(q, deep[c.move]);
    // FromLine replaces the whole record, its text included, so the quiz's own spelling is put
    // back. NoteLines compares this text with the rows of the lines file.
    c.text = q.texts[k];
  }
  std::map<std::string, Score> shallow;
  for (const auto& line : one[plan.shallow]) shallow[line.pv[0]] = line.score;
  if (!one[plan.shallow].empty()) r.shallowBest = FromLine(q, one[plan.shallow][0]);
  if (suggest) {
    for (const auto& line : one[plan.top]) r.top.push_back(FromLine(q, line));
    // The answer is left out, since it cannot be offered as a wrong candidate. The quiz's wrong
    // candidates stay in and may come out as "keep".
    for (const auto& [move, line] : deep)
      if (move != r.candidates[1].move) r.suggestions.push_back(FromLine(q, line));
  }
  Judge(r, shallow, r.shallowBest.score);
  if (r.next)
    for (int k = 1; k <= CandidateWidth; ++k) {
      const std::string& text = r.next->texts[k];
      // A text that two candidates share is listed once, so the warning is not repeated.
      if (!text.empty() && NamesMove(q.explanation, text) &&
          std::find(r.spoilers.begin(), r.spoilers.end(), text) == r.spoilers.end())
        r.spoilers.push_back(text);
    }
  if (r.next) {
    const std::string answer = Chess::ToCoordinate(r.next->moves[1]);
    const std::string square = LandingSquare(r.next->before, answer);
    // The landing square is reported only when the answer itself is not named, so one giveaway
    // does not raise two warnings.
    const bool named =
        std::find(r.spoilers.begin(), r.spoilers.end(), r.next->texts[1]) != r.spoilers.end();
    if (!named && !square.empty() && NamesSquare(q.explanation, square)) r.spoiledSquare = square;
  }
  Warn(r);
  NoteLines(r);
}

// Makes one entry per question, in file order, which is also the order of the plans and of the
// report.
std::vector<Reviewed> Gather(const std::vector<ReviewFile>& files) {
  std::vector<Reviewed> all;
  for (const auto& file : files)
    for (std::size_t i = 0; i < file.questions.size(); ++i) {
      Reviewed r;
      r.file = &file, r.question = &file.questions[i];
      // The next question is looked for within the same file, so the last one of a file has none
      // and gets no spoiler check.
      r.next = i + 1 < file.questions.size() ? &file.questions[i + 1] : nullptr;
      // Rows are matched by the question's place in the file. Questions beyond the end of the
      // lines file keep a null pointer.
      if (i < file.lines.questions.size()) r.lines = &file.lines.questions[i];
      Chess::Position pos = r.question->before;
      for (int k = 1; k <= CandidateWidth; ++k) {
        Judged& c = r.candidates[k];
        c.text = r.question->texts[k];
        c.move = Chess::ToCoordinate(r.question->moves[k]);
        Chess::Move m;
        std::string reason;
        // An empty text makes the candidate illegal whatever its move holds. Later steps test this
        // flag before searching, scoring or counting a candidate.
        c.legal = !c.text.empty() && Chess::FromCoordinate(pos, c.move, m, reason);
      }
      all.push_back(r);
    }
  return all;
}

}  // namespace

bool ReviewFiles(const std::vector<ReviewFile>& files, const ReviewSettings& settings,
                 std::ostream& out, std::string& reason) {
  std::vector<Reviewed> all = Gather(files);
  std::vector<Plan> plans(all.size());
  Analysis::Pool pool;
  // Limits the engines to two per question: 8 threads with 3 questions start 6. With no questions
  // the outer max still starts one.
  const int engines = std::max(1, std::min<int>(settings.threads, 2 * int(all.size())));
  if (!pool.Start(settings.engine, engines, settings.hash, reason)) return false;
  // Progress is written to stderr and only when that is a terminal, so a redirected error stream
  // does not fill with carriage returns.
  const bool terminal = isatty(2);
  auto progress = [&](const char* round) {
    return [terminal, round](int done, int total) {
      if (terminal) std::fprintf(stderr, "\rreview: %s search %d of %d ", round, done, total);
    };
  };
  std::vector<Analysis::Result> one, two;
  if (!pool.Run(RoundOne(all, plans, settings), one, reason, progress("first round:")))
    return false;
  // Cannot be merged with the first round: which moves are searched alone depends on the best move
  // and the shallow scores found there.
  if (!pool.Run(RoundTwo(all, plans, one, settings), two, reason, progress("second round:")))
    return false;
  // The engines are no longer needed, as everything below works on the stored results.
  pool.Stop();
  // Writes 60 blanks over the progress text and returns to the start of the row.
  if (terminal) std::fprintf(stderr, "\r%60s\r", "");
  Figures figures;
  figures.files = int(files.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Must come before Print and Count, which take the losses, flags and warnings it fills in.
    Assemble(all[i], plans[i], one, two, settings.suggest);
    Print(all[i], settings.suggest, out);
    Count(all[i], figures);
  }
  if (settings.summary) PrintSummary(figures, out);
  return true;
}

}  // namespace Author
