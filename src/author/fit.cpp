#include "author/fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "quiz/assessment.h"

namespace Author::Fit {

namespace {

constexpr int MinPoints = 1, MaxPoints = 9;
// An expected total half a point above a band's bottom still counts in it; aiming inside keeps
// the eight answers' chance from tipping it over.
constexpr double BottomMargin = 0.5;
// The weights of the aims, largest first: no level out of its band, then each level near its
// band's middle, then points on the harder questions.
double OutWeight = 1000, AimWeight = std::getenv("AIMW") ? std::atof(std::getenv("AIMW")) : 1,
       FollowWeight = std::getenv("FOLW") ? std::atof(std::getenv("FOLW")) : 0.001;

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
  std::vector<double> follow;  // the points in proportion to difficulty, at least one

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

  // Moves points from one question to another while that lowers the cost, the best move
  // first; the cost is convex in the points, so a choice no such move improves is close to
  // the best.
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
            if (c < best - 1e-12) best = c, bestOff = o, from = i, to = j, amount = k;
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

// Why level l ends outside its band with the best points.
std::string Miss(const Shares& shares, const std::vector<int>& ratings,
                 const std::vector<Level>& levels, const std::vector<int>& points, std::size_t l,
                 int sum) {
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
  Problem problem{shares, {}, {}};
  for (int rating : ratings) problem.levels.push_back(LevelOf(rating));
  const std::vector<double> hard = Difficulty(shares, ratings);
  const double sum = std::accumulate(hard.begin(), hard.end(), 0.0);
  for (double d : hard)
    problem.follow.push_back(MinPoints + (total - n * MinPoints) * (sum > 0 ? d / sum : 1.0 / n));
  // Start from even points, from the points on the hardest questions and from the points on
  // the easiest, and keep the best.
  std::vector<std::size_t> hardFirst(n);
  std::iota(hardFirst.begin(), hardFirst.end(), 0);
  std::stable_sort(hardFirst.begin(), hardFirst.end(),
                   [&](std::size_t a, std::size_t b) { return hard[a] > hard[b]; });
  std::vector<int> even(n, total / n);
  for (int q = 0; q < total % n; ++q) ++even[q];
  std::vector<std::size_t> easyFirst(hardFirst.rbegin(), hardFirst.rend());
  double best = 0;
  for (auto points : {even, Filled(hardFirst, total), Filled(easyFirst, total)}) {
    problem.Improve(points);
    const double cost = problem.Cost(points);
    if (fitted.points.empty() || cost < best - 1e-12) best = cost, fitted.points = points;
  }
  for (std::size_t l = 0; l < ratings.size(); ++l) {
    const double expected = Expected(fitted.points, shares, l);
    if (TotalBand(expected) != problem.levels[l].band)
      fitted.misses.push_back(Miss(shares, ratings, problem.levels, fitted.points, l, total));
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
