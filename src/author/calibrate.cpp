/*
 * Measures how engine players of several ratings answer the questions of each game, and sets those
 * results against the points the questions carry. Measure flattens the questions of the files into
 * one list of player searches, runs them through the pool and the cache, and cuts the resulting
 * shares back into one table per file. Calibrate prints a table for each game and, when asked,
 * fits new points and has SetPoints change the digits in the file's text. The order of files,
 * questions, levels and answers is what ties a result to its question, so each step has to keep
 * it.
 */
#include "author/calibrate.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <numeric>

#include "author/cache.h"
#include "author/system.h"

namespace Author::Calibration {

namespace {

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Percent(int part, int whole) {
  return whole ? Fixed(100.0 * part / whole, 0) + " %" : "-";
}

// "8.Qb3", "13...Bb6".
std::string QuestionName(const Question& q) {
  return Analysis::SanLine(q.before, {Chess::ToCoordinate(q.moves[1])}, 1);
}

std::vector<std::string> Candidates(const Question& q) {
  std::vector<std::string> moves;
  // Slots count from 1, and one with an empty text is skipped. Candidate 1 has to be filled,
  // because SharesOf takes the first entry as the right answer.
  for (int k = 1; k <= CandidateWidth; ++k)
    if (!q.texts[k].empty()) moves.push_back(Chess::ToCoordinate(q.moves[k]));
  return moves;
}

std::vector<int> PointsOf(const File& f) {
  std::vector<int> points;
  for (const auto& q : f.questions) points.push_back(q.points);
  return points;
}

double Mean(const std::vector<double>& v) {
  return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
}

void PrintLevels(const std::vector<int>& levels, std::ostream& out) {
  for (int rating : levels) out << std::setw(6) << rating;
}

void PrintTotals(const char* what, const std::vector<int>& points, const Fit::Shares& shares,
                 const std::vector<int>& levels, std::ostream& out) {
  out << "  " << std::left << std::setw(20) << what << std::right;
  for (std::size_t l = 0; l < levels.size(); ++l)
    out << std::setw(6) << Fixed(Fit::Expected(points, shares, l), 1);
  out << "\n  " << std::left << std::setw(20) << "  band (rating's)" << std::right;
  for (std::size_t l = 0; l < levels.size(); ++l) {
    // Reads like 4(5): the expected total reaches band 4 where the level's rating stands for band
    // 5.
    const std::string band = std::to_string(Fit::TotalBand(Fit::Expected(points, shares, l))) +
                             "(" + std::to_string(Fit::RatingBand(levels[l])) + ")";
    out << std::setw(6) << band;
  }
  out << "\n";
}

// One game: each question's points and shares, its difficulty and how well it separates the
// strong levels from the weak, then the levels' expected totals and bands.
void PrintGame(const File& f, const Fit::Shares& shares, const std::vector<int>& levels,
               const Fit::Fitted* fitted, std::ostream& out) {
  out << f.name << ": " << f.questions.size() << " questions\n";
  out << "  " << std::left << std::setw(14) << "question" << std::right << std::setw(6)
      << (fitted ? "pts>" : "pts");
  PrintLevels(levels, out);
  out << "  miss   sep\n";
  const std::vector<double> miss = Fit::Difficulty(shares, levels);
  for (std::size_t q = 0; q < f.questions.size(); ++q) {
    std::string points = std::to_string(f.questions[q].points);
    // Reads like 3>5, the present points and then the fitted ones; the present points stand alone
    // when the fit gave none.
    if (fitted && !fitted->points.empty()) points += ">" + std::to_string(fitted->points[q]);
    out << "  " << std::left << std::setw(14) << QuestionName(f.questions[q]) << std::right
        << std::setw(6) << points;
    // The separation is the mean share of the strong levels less that of the weak: strong 0.80 and
    // 0.90 against weak 0.30 and 0.50 gives 0.85 - 0.40 = 0.45. With only one group present a dash
    // stands instead.
    std::vector<double> weak, strong;
    for (std::size_t l = 0; l < levels.size(); ++l) {
      out << std::setw(6) << Fixed(shares[q][l], 2);
      (levels[l] < Fit::StrongFrom ? weak : strong).push_back(shares[q][l]);
    }
    out << std::setw(6) << Fixed(miss[q], 2) << std::setw(6)
        << (weak.empty() || strong.empty() ? "-" : Fixed(Mean(strong) - Mean(weak), 2)) << "\n";
  }
  PrintTotals("expected total", PointsOf(f), shares, levels, out);
  if (fitted && !fitted->points.empty())
    PrintTotals("fitted total", fitted->points, shares, levels, out);
  if (fitted)
    for (const auto& miss : fitted->misses) out << "  cannot fit: " << miss << "\n";
}

}  // namespace

Analysis::Search PlayerSearch(const std::vector<std::string>& moves,
                              const std::vector<std::string>& candidates, int rating, int answer) {
  Analysis::Search s;
  // The fen stays empty, so the moves run from the initial position. The depth is 0 because nodes,
  // when set, take its place in RunOn, and the move list limits the player to the question's
  // candidates.
  s.moves = moves, s.only = candidates, s.depth = 0, s.lines = 1;
  s.nodes = Nodes, s.elo = rating, s.answer = answer;
  return s;
}

std::vector<Analysis::Search> PlayerSearches(
    const std::vector<std::vector<std::string>>& moves,
    const std::vector<std::vector<std::string>>& candidates, const Settings& settings) {
  // The order is question, then level, then answer, and SharesOf counts through the results the
  // same way. With 2 levels and 3 answers, question 1 at level 1 starts at 1 * 6 + 1 * 3 = 9, all
  // counted from 0.
  std::vector<Analysis::Search> searches;
  for (std::size_t q = 0; q < moves.size(); ++q)
    for (int rating : settings.levels)
      for (int k = 1; k <= settings.answers; ++k)
        searches.push_back(PlayerSearch(moves[q], candidates[q], rating, k));
  return searches;
}

Fit::Shares SharesOf(const std::vector<std::vector<std::string>>& candidates,
                     const std::vector<Analysis::Result>& results, const Settings& settings) {
  Fit::Shares shares;
  std::size_t i = 0;
  for (const auto& c : candidates) {
    auto& row = shares.emplace_back();
    for (std::size_t l = 0; l < settings.levels.size(); ++l) {
      // An empty result counts as a wrong answer, and the test for it guards the look at
      // results[i][0]. Three right out of four give a share of 0.75; settings.answers must not be
      // 0, as it divides.
      int right = 0;
      for (int k = 0; k < settings.answers; ++k, ++i)
        right += !results[i].empty() && results[i][0].pv[0] == c[0];
      row.push_back(double(right) / settings.answers);
    }
  }
  return shares;
}

Figures FiguresOf(const std::vector<std::vector<int>>& points,
                  const std::vector<Fit::Shares>& shares, const std::vector<int>& levels) {
  Figures f;
  f.games = int(points.size());
  f.average.assign(levels.size(), 0);
  std::vector<double> allPoints, allMiss;
  const std::size_t top = std::max_element(levels.begin(), levels.end()) - levels.begin();
  for (std::size_t g = 0; g < points.size(); ++g) {
    for (std::size_t l = 0; l < levels.size(); ++l) {
      const double total = Fit::Expected(points[g], shares[g], l);
      const int off = std::abs(Fit::TotalBand(total) - Fit::RatingBand(levels[l]));
      f.average[l] += total / f.games;
      ++f.pairs, f.inBand += off == 0, f.nearBand += off <= 1;
      // The 1e-9 keeps a total of 46 from being missed through rounding in the sum.
      if (l == top) f.topGames += total >= 46 - 1e-9;
    }
    const auto miss = Fit::Difficulty(shares[g], levels);
    // Both lists grow in the same question order, so equal positions belong to one question in the
    // rank correlation.
    allPoints.insert(allPoints.end(), points[g].begin(), points[g].end());
    allMiss.insert(allMiss.end(), miss.begin(), miss.end());
  }
  // The band is taken of the average total, not averaged from the games' bands.
  for (std::size_t l = 0; f.games && l < levels.size(); ++l)
    f.levelsInBand += Fit::TotalBand(f.average[l]) == Fit::RatingBand(levels[l]);
  f.correlation = Fit::RankCorrelation(allPoints, allMiss);
  return f;
}

void PrintFigures(const Figures& f, const std::vector<int>& levels, const std::string& indent,
                  std::ostream& out) {
  auto row = [&](const char* what) {
    out << indent << std::left << std::setw(22) << what << std::right;
  };
  row("level");
  PrintLevels(levels, out);
  out << "\n";
  row("band its rating names");
  for (int rating : levels) out << std::setw(6) << Fit::RatingBand(rating);
  out << "\n";
  row("average total");
  for (double total : f.average) out << std::setw(6) << Fixed(total, 1);
  out << "\n";
  row("band reached");
  for (double total : f.average) out << std::setw(6) << Fit::TotalBand(total);
  out << "\n";
  out << indent << "levels in their band on average: " << f.levelsInBand << " of " << levels.size()
      << "; (game, level) pairs in the level's band " << Percent(f.inBand, f.pairs)
      << ", within one band " << Percent(f.nearBand, f.pairs) << "\n";
  // levels must not be empty here, since the highest one is dereferenced.
  out << indent << "the " << *std::max_element(levels.begin(), levels.end())
      << " player reaches 46 or more in " << f.topGames << " of " << f.games
      << " games; rank correlation of points and difficulty " << Fixed(f.correlation, 2) << "\n";
}

// Changes text in place, one digit for one digit, so the line starts stay right throughout; this
// needs points from 0 to 9. After a failure some digits may already be changed, so the caller must
// throw the text away.
bool SetPoints(std::string& text, const File& file, const std::vector<int>& points,
               std::string& reason) {
  std::vector<std::size_t> starts{0};  // where each line begins, line 1 first
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') starts.push_back(i + 1);
  std::size_t after = 0;  // two questions may stand on one line: the next one is further on
  for (std::size_t q = 0; q < file.questions.size(); ++q) {
    const Question& question = file.questions[q];
    const int line = file.pgn ? question.explanationLine : question.line;
    if (line < 1 || std::size_t(line) > starts.size())
      return reason = "line " + std::to_string(line) + " is missing", false;
    const std::size_t begin = std::max(starts[line - 1], after);
    const std::size_t end = std::size_t(line) < starts.size() ? starts[line] : text.size();
    std::size_t at = std::string::npos;
    if (file.pgn) {
      // find gives npos when no brace is left, which is not below end and stops the loop.
      for (std::size_t i = text.find('{', begin); i < end; i = text.find('{', i + 1)) {
        std::size_t j = i + 1;
        while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        // In { Q3 the digit is the character straight after Q. A comment that starts otherwise is
        // passed over.
        if (j + 1 < text.size() && text[j] == 'Q') {
          at = j + 1;
          break;
        }
      }
    } else if (begin + 4 < end) {
      at = begin + 4;
    }
    // A comment that starts on the line may break it before its Q.
    if (at == std::string::npos || at >= text.size() || (!file.pgn && at >= end) ||
        text[at] != char('0' + question.points))
      return reason = "line " + std::to_string(line) + ": no points digit " +
                      std::to_string(question.points) + " where the question was read",
             false;
    // The old digit was checked just above, so a text that no longer has it at this place is
    // refused before anything is overwritten here.
    text[at] = char('0' + points[q]);
    after = at + 1;
  }
  return true;
}

bool Measure(const std::vector<File>& files, const Settings& settings,
             std::vector<Fit::Shares>& shares, std::string& reason) {
  std::vector<std::vector<std::string>> moves, candidates;
  for (const auto& f : files)
    for (const auto& q : f.questions)
      moves.push_back(q.movesBefore), candidates.push_back(Candidates(q));
  const std::vector<Analysis::Search> searches = PlayerSearches(moves, candidates, settings);
  Analysis::Pool pool;
  // No more engines than searches: 8 threads and 3 searches start 3. The lower limit of 1 still
  // starts an engine when there are no searches.
  const int engines = std::max(1, std::min<int>(settings.threads, int(searches.size())));
  if (!pool.Start(settings.engine, engines, Hash, reason)) return false;
  Analysis::Cache cache;
  const std::string path = Analysis::CachePath();
  std::string why;
  // The cache opens after the pool, whose engine name goes into the keys. Failing to open it is
  // only reported: kept is then null, and each search is run.
  if (path.empty() || !cache.Open(path, pool, why))
    std::cerr << "calibrate: no cache of engine results" << (why.empty() ? "" : ": " + why) << "\n";
  Analysis::Cache* kept = cache.IsOpen() ? &cache : nullptr;
  const std::size_t known = searches.size() - Analysis::Missing(kept, searches).size();
  std::string line =
      "calibrate: " + pool.Name() + ", " + std::to_string(searches.size()) + " answers";
  if (known) line += ", " + std::to_string(known) + " of them from the cache";
  // The progress text goes back to the start of its line with a carriage return, which suits a
  // terminal only; elsewhere the line is written once.
  const bool terminal = isatty(2);
  if (!terminal) std::cerr << line << "\n" << std::flush;
  auto progress = [&](int done, int total) {
    if (terminal) std::fprintf(stderr, "\r%s, %d of %d to run ", line.c_str(), done, total);
  };
  std::vector<Analysis::Result> results;
  const bool ok = Analysis::RunCached(pool, kept, searches, results, reason, progress);
  if (terminal) std::fprintf(stderr, "\r%s%*s\n", line.c_str(), 20, "");
  pool.Stop();
  if (!ok) return false;
  const Fit::Shares all = SharesOf(candidates, results, settings);
  shares.clear();
  std::size_t first = 0;
  for (const auto& f : files) {
    // Files of 3 and 2 questions take rows 0 to 2 and 3 to 4 of all, so shares[g] belongs to
    // files[g].
    shares.emplace_back(all.begin() + first, all.begin() + first + f.questions.size());
    first += f.questions.size();
  }
  return true;
}

Figures FiguresOf(const std::vector<File>& files, const std::vector<Fit::Shares>& shares,
                  const std::vector<int>& levels) {
  std::vector<std::vector<int>> points;
  for (const auto& f : files) points.push_back(PointsOf(f));
  return FiguresOf(points, shares, levels);
}

bool Calibrate(const std::vector<File>& files, const Settings& settings, std::ostream& out,
               std::string& reason) {
  std::vector<Fit::Shares> shares;
  if (!Measure(files, settings, shares, reason)) return false;
  std::size_t questions = 0;
  for (const auto& f : files) questions += f.questions.size();
  std::vector<std::vector<int>> now, fittedPoints;
  bool written = true;
  for (std::size_t g = 0; g < files.size(); ++g) {
    const File& f = files[g];
    now.push_back(PointsOf(f));
    Fit::Fitted fitted;
    if (settings.setPoints) fitted = Fit::FitPoints(shares[g], settings.levels);
    PrintGame(f, shares[g], settings.levels, settings.setPoints ? &fitted : nullptr, out);
    // A game that could not be fitted enters the second summary with its present points, so both
    // summaries cover the same games.
    fittedPoints.push_back(fitted.points.empty() ? now.back() : fitted.points);
    if (!settings.setPoints || fitted.points.empty() || fitted.points == now.back()) continue;
    std::string text, problem;
    // The chain stops at its first failure, so nothing is written unless each digit was found. The
    // other files are still handled.
    if (!ReadTextFile(f.path, text, problem) || !SetPoints(text, f, fitted.points, problem) ||
        !WriteFileWhole(f.path, text, problem)) {
      std::cerr << f.name << ": points not rewritten: " << problem << "\n";
      written = false;
    } else {
      std::cerr << f.name << ": points rewritten\n";
    }
  }
  if (files.size() > 1) {
    out << "over " << files.size() << " games, " << questions << " questions, " << settings.answers
        << " answers a question and level:\n";
    PrintFigures(FiguresOf(now, shares, settings.levels), settings.levels, "  ", out);
    if (settings.setPoints) {
      out << "with the fitted points:\n";
      PrintFigures(FiguresOf(fittedPoints, shares, settings.levels), settings.levels, "  ", out);
    }
  }
  if (!written) reason = "some files could not be rewritten";
  return written;
}

}  // namespace Author::Calibration
