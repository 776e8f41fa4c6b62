#include "author/fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "quiz/assessment.h"

namespace Author::Fit {

namespace {

constexpr int MinPoints = 1, MaxPoints = 9;
// An expected total half a point above a band's bottom still counts in it; aiming inside keeps
// the eight answers' chance from tipping it over.
constexpr double BottomMargin = 0.5;
// The weights of the aims. Points that follow difficulty weigh most: a point away from
// them costs as much as a level three points out of its band. On the shipped games the
// questions seldom separate the levels well enough for points to bring them all into their
// bands; fitting the bands first put many points on easy questions whose shares happened to
// suit a band, and the points then said nothing of how hard a question was (their rank
// correlation with difficulty fell below zero). Weighted so, the bands choose among the
// roundings near the scale and the points keep following difficulty. Then each level
// near its band's middle.
constexpr double FollowWeight = 10000, OutWeight = 1000, AimWeight = 1;

// Points on one scale of difficulty for every game: a question the weak players miss in three
// answers of four or more is worth the most, an easier one less in proportion. Points in
// proportion within each game alone gave a game of easy questions as many points a question
// as a game of hard ones, so that across games the points said less of difficulty (a rank
// correlation of 0.56 on the shipped games against 0.64 so, with the bands as near).
constexpr double HardestFrom = 0.75;

double OnScale(double difficulty) {
  return std::max(double(MinPoints), MaxPoints * difficulty / HardestFrom);
}

std::string Number(double value, int decimals = 1) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

struct Level {
  int band;
  double low, high, aim;
};

Level LevelOf(int rating) {
  const int band = RatingBand(rating);
  const double low = band == 1 ? 0 : BandLow(band) - BottomMargin;
  const double aim = band == 9 ? BandHigh(band) : (BandLow(band) - 1 + BandHigh(band)) / 2.0;
  return {band, low, double(BandHigh(band)), aim};
}

double Out(const Level& level, double total) {
  return std::max({0.0, level.low - total, total - level.high});
}

// The points a game's questions can take and what a choice of them costs.
struct Problem {
  const Shares& shares;
  std::vector<Level> levels;
  std::vector<double> hard;    // each question's difficulty
  std::vector<double> follow;  // the points each question's difficulty names on one scale

  // Whether no question has fewer points than one that is easier (equally hard ones are free).
  bool Follows(const std::vector<int>& points) const {
    for (std::size_t a = 0; a < points.size(); ++a)
      for (std::size_t b = 0; b < points.size(); ++b)
        if (hard[a] < hard[b] && points[a] > points[b]) return false;
    return true;
  }

  double Cost(const std::vector<double>& totals, double off) const {
    double cost = FollowWeight * off;
    for (std::size_t l = 0; l < levels.size(); ++l) {
      const double out = Out(levels[l], totals[l]), aim = totals[l] - levels[l].aim;
      cost += OutWeight * out * out + AimWeight * aim * aim;
    }
    return cost;
  }
  std::vector<double> Totals(const std::vector<int>& points) const {
    std::vector<double> totals(levels.size());
    for (std::size_t l = 0; l < levels.size(); ++l) totals[l] = Expected(points, shares, l);
    return totals;
  }
  double Off(std::size_t q, int points) const {
    return (points - follow[q]) * (points - follow[q]);
  }
  double Off(const std::vector<int>& points) const {
    double off = 0;
    for (std::size_t q = 0; q < points.size(); ++q) off += Off(q, points[q]);
    return off;
  }
  double Cost(const std::vector<int>& points) const { return Cost(Totals(points), Off(points)); }

  // The questions, easiest first; equally hard ones in the order of `then`.
  std::vector<std::size_t> EasyFirst(const std::vector<double>& then) const {
    std::vector<std::size_t> order(hard.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return hard[a] != hard[b] ? hard[a] < hard[b] : then[a] < then[b];
    });
    return order;
  }

  // Every choice of points that never fall as the questions in `order` (easiest first) get
  // harder, each adding up to `total`, given to `visit` with each level's total and the
  // distance from proportion. A game has few questions, so there are few such choices.
  template <class Visit>
  void Each(const std::vector<std::size_t>& order, int total, Visit visit) const {
    std::vector<int> points(order.size());
    std::vector<double> totals(levels.size());
    auto deeper = [&](auto& self, std::size_t i, int from, int left, double off) -> void {
      if (i == order.size()) return visit(points, totals, off);
      const int rest = int(order.size() - i) - 1, q = int(order[i]);
      for (int p = from; p <= MaxPoints && p * (rest + 1) <= left; ++p) {
        if (left - p > rest * MaxPoints) continue;
        points[q] = p;
        for (std::size_t l = 0; l < levels.size(); ++l) totals[l] += p * shares[q][l];
        self(self, i + 1, p, left - p, off + Off(q, p));
        for (std::size_t l = 0; l < levels.size(); ++l) totals[l] -= p * shares[q][l];
      }
    };
    deeper(deeper, 0, MinPoints, total, 0);
  }

  // Moves points from one question to another while that lowers the cost and the points
  // still follow difficulty, the best move first (it frees equally hard questions, which the
  // enumeration keeps in one order).
  void Improve(std::vector<int>& points) const {
    const std::size_t n = points.size();
    std::vector<double> totals = Totals(points), moved(levels.size());
    double off = Off(points), cost = Cost(totals, off);
    for (;;) {
      double best = cost, bestOff = off;
      std::size_t from = 0, to = 0;
      int amount = 0;
      for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
          for (int k = 1; i != j && k <= points[i] - MinPoints && points[j] + k <= MaxPoints; ++k) {
            for (std::size_t l = 0; l < levels.size(); ++l)
              moved[l] = totals[l] + k * (shares[j][l] - shares[i][l]);
            const double o = off - Off(i, points[i]) - Off(j, points[j]) + Off(i, points[i] - k) +
                             Off(j, points[j] + k);
            const double c = Cost(moved, o);
            if (c >= best - 1e-12) continue;
            points[i] -= k, points[j] += k;
            if (Follows(points)) best = c, bestOff = o, from = i, to = j, amount = k;
            points[i] += k, points[j] -= k;
          }
      if (!amount) return;
      points[from] -= amount, points[to] += amount;
      for (std::size_t l = 0; l < levels.size(); ++l)
        totals[l] += amount * (shares[to][l] - shares[from][l]);
      off = bestOff, cost = best;
    }
  }
};

// One point a question, the rest given out up to nine a question in the order given.
std::vector<int> Filled(const std::vector<std::size_t>& order, int total) {
  std::vector<int> points(order.size(), MinPoints);
  int left = total - int(order.size()) * MinPoints;
  for (std::size_t q : order) {
    const int more = std::min(left, MaxPoints - MinPoints);
    points[q] += more, left -= more;
  }
  return points;
}

// The questions in the order of level l's share, least found first.
std::vector<std::size_t> ByShare(const Shares& shares, std::size_t l) {
  std::vector<std::size_t> order(shares.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return shares[a][l] < shares[b][l]; });
  return order;
}

// Why level l ends outside its band with the best points; `followed` is the nearest to its band
// it can come with points that follow difficulty.
std::string Miss(const Shares& shares, const std::vector<int>& ratings,
                 const std::vector<Level>& levels, const std::vector<int>& points, std::size_t l,
                 int sum, double followed) {
  const double total = Expected(points, shares, l);
  const Level& level = levels[l];
  const std::string name = std::to_string(ratings[l]);
  const bool high = total > level.high;
  std::string text = name + " expects " + Number(total) + ", band " +
                     std::to_string(TotalBand(total)) + " not " + std::to_string(level.band) +
                     " (" + BandText(level.band) + "): ";
  std::vector<std::size_t> order = ByShare(shares, l);
  if (!high) std::reverse(order.begin(), order.end());
  const double bound = Expected(Filled(order, sum), shares, l);
  if (high && bound > level.high)
    return text + "whatever the points it expects at least " + Number(bound) +
           ", since it finds too many of the answers; the game needs questions that it misses";
  if (!high && bound < level.low) {
    const std::size_t hardest = order.back();
    return text + "whatever the points it expects at most " + Number(bound) +
           ", since it misses too many of the answers (question " + std::to_string(hardest + 1) +
           " in " + Number(100 * (1 - shares[hardest][l]), 0) +
           " % of them); the game needs questions that it finds";
  }
  if (high ? followed > level.high : followed < level.low)
    return text + "with points that never fall as the questions get harder it expects " +
           (high ? "at least " : "at most ") + Number(followed) + ", since it " +
           (high ? "finds the hard questions and misses easy ones"
                 : "misses easy questions and finds hard ones") +
           "; the game needs questions whose difficulty matches what it finds";
  // Reachable alone: a level of another band, at the edge of its own, holds it back.
  std::size_t other = l;
  double slack = 0;
  for (std::size_t m = 0; m < levels.size(); ++m) {
    if (high ? levels[m].band <= level.band : levels[m].band >= level.band) continue;
    const double t = Expected(points, shares, m);
    const double s = high ? t - levels[m].low : levels[m].high - t;
    if (other == l || s < slack) slack = s, other = m;
  }
  if (other == l) return text + "the other levels' bands pull the points the other way";
  const std::string them = std::to_string(ratings[other]);
  const std::string finder = high ? them : name, misser = high ? name : them;
  return text + (high ? "fewer" : "more") + " points on what it finds would take " + them + " (" +
         Number(Expected(points, shares, other)) + ") " + (slack < 0 ? "further " : "") +
         (high ? "below" : "above") + " its band " + BandText(levels[other].band) +
         "; the game needs questions that " + finder + " finds and " + misser + " misses";
}

}  // namespace

int RatingBand(int rating) {
  if (rating < 1000) return 1;
  return std::min(9, (rating - 1000) / 200 + 2);
}

int BandLow(int band) {
  int total = 0;
  while (total < 50 && Quiz::BandFor(total) < band) ++total;
  return total;
}

int BandHigh(int band) {
  int total = 50;
  while (total > 0 && Quiz::BandFor(total) > band) --total;
  return total;
}

int TotalBand(double total) { return Quiz::BandFor(int(std::ceil(total - 1e-9))); }

std::string BandText(int band) {
  return std::to_string(BandLow(band)) + "-" + std::to_string(BandHigh(band));
}

double Expected(const std::vector<int>& points, const Shares& shares, std::size_t level) {
  double total = 0;
  for (std::size_t q = 0; q < points.size(); ++q) total += points[q] * shares[q][level];
  return total;
}

Fitted FitPoints(const Shares& shares, const std::vector<int>& ratings, int total) {
  Fitted fitted;
  const int n = int(shares.size());
  if (n * MinPoints > total || n * MaxPoints < total) {
    fitted.misses.push_back(std::to_string(n) + " questions cannot share " + std::to_string(total) +
                            " points of 1 to 9 each");
    return fitted;
  }
  Problem problem{shares, {}, Difficulty(shares, ratings), {}};
  for (int rating : ratings) problem.levels.push_back(LevelOf(rating));
  for (double d : problem.hard) problem.follow.push_back(OnScale(d));
  // Points never fall as questions get harder: a question the weak players miss more never
  // gives fewer than an easier one, whatever that would do for the bands. Fitting the bands
  // alone put many points on easy questions whose shares happened to suit a band's middle, and
  // the points then said little of how hard the questions were. Among the points that follow
  // difficulty the best is sought among all of them, equally hard questions in the order of
  // every level's misses, then freed to trade points with each other.
  const std::vector<double> all = Difficulty(shares, std::vector<int>(ratings.size(), StrongFrom));
  const std::vector<std::size_t> easyFirst = problem.EasyFirst(all);
  double best = 0;
  problem.Each(easyFirst, total,
               [&](const std::vector<int>& points, const std::vector<double>& totals, double off) {
                 const double cost = problem.Cost(totals, off);
                 if (fitted.points.empty() || cost < best - 1e-12)
                   best = cost, fitted.points = points;
               });
  problem.Improve(fitted.points);
  for (std::size_t l = 0; l < ratings.size(); ++l) {
    const double expected = Expected(fitted.points, shares, l);
    if (TotalBand(expected) == problem.levels[l].band) continue;
    const bool high = expected > problem.levels[l].high;
    // Equally hard questions ordered so that the more it finds one, the more points it takes
    // (the fewer, when it expects too much): the bound over every order.
    std::vector<double> found;
    for (const auto& row : shares) found.push_back(high ? -row[l] : row[l]);
    double followed = expected;
    problem.Each(problem.EasyFirst(found), total,
                 [&](const std::vector<int>&, const std::vector<double>& totals, double) {
                   followed = high ? std::min(followed, totals[l]) : std::max(followed, totals[l]);
                 });
    fitted.misses.push_back(
        Miss(shares, ratings, problem.levels, fitted.points, l, total, followed));
  }
  return fitted;
}

std::vector<double> Difficulty(const Shares& shares, const std::vector<int>& ratings) {
  const bool anyWeak =
      std::any_of(ratings.begin(), ratings.end(), [](int r) { return r < StrongFrom; });
  std::vector<double> miss;
  for (const auto& row : shares) {
    double found = 0;
    int weak = 0;
    for (std::size_t l = 0; l < ratings.size(); ++l)
      if (!anyWeak || ratings[l] < StrongFrom) found += row[l], ++weak;
    miss.push_back(weak ? 1 - found / weak : 0);
  }
  return miss;
}

double RankCorrelation(const std::vector<double>& a, const std::vector<double>& b) {
  const std::size_t n = a.size();
  if (n < 2 || b.size() != n) return 0;
  auto ranks = [n](const std::vector<double>& v) {
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t x, std::size_t y) { return v[x] < v[y]; });
    std::vector<double> rank(n);
    for (std::size_t i = 0; i < n;) {
      std::size_t j = i;
      while (j + 1 < n && v[order[j + 1]] == v[order[i]]) ++j;
      for (std::size_t k = i; k <= j; ++k) rank[order[k]] = (i + j) / 2.0;
      i = j + 1;
    }
    return rank;
  };
  const std::vector<double> x = ranks(a), y = ranks(b);
  const double mx = std::accumulate(x.begin(), x.end(), 0.0) / n;
  const double my = std::accumulate(y.begin(), y.end(), 0.0) / n;
  double sxy = 0, sxx = 0, syy = 0;
  for (std::size_t i = 0; i < n; ++i)
    sxy += (x[i] - mx) * (y[i] - my), sxx += (x[i] - mx) * (x[i] - mx),
        syy += (y[i] - my) * (y[i] - my);
  return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0;
}

}  // namespace Author::Fit
