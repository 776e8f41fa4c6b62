// Points that follow difficulty: a game's question points chosen so that engine players of
// known ratings reach, on average, the rating band their ratings name.
#pragma once
#include <string>
#include <vector>

namespace Author::Fit {

// shares[q][l]: the share of level l's answers to question q that were right, 0 to 1.
using Shares = std::vector<std::vector<double>>;

// The band a rating names, as the rating screen's table reads: below 1000 band 1, 1000-1199
// band 2, ..., 2200-2399 band 8, 2400 and above band 9.
int RatingBand(int rating);
// The band an expected total reaches: a fraction above a band's top counts in the band above
// (40.1 is band 8, as 41 would be).
int TotalBand(double total);
// The lowest and highest whole totals of a band: 0 and 10 for band 1, 11 and 15 for band 2...
int BandLow(int band);
int BandHigh(int band);
// "16-20".
std::string BandText(int band);

// The sum over questions of points times level l's share.
double Expected(const std::vector<int>& points, const Shares& shares, std::size_t level);

struct Fitted {
  std::vector<int> points;          // 1 to 9 a question, adding up to the total; empty when
                                    // the number of questions cannot make the total
  std::vector<std::string> misses;  // for each level left out of its band: which and why
};

// The points, 1 to 9 adding up to `total`, that never fall as the questions get harder (equally
// hard ones free), near the points their difficulty names on one scale for every game (9 from
// three weak answers of four missing it), and among those the ones that bring
// each level's expected total into the band its rating names, or nearest it, then nearest the
// bands' middles (the top for band 9). A miss says why a level stays out of its band.
Fitted FitPoints(const Shares& shares, const std::vector<int>& ratings, int total = 50);

// Levels rated below this are the weak players whose misses tell a question's difficulty.
constexpr int StrongFrom = 2000;
// How hard each question is: the share of the weak levels' answers that miss it (of every
// level's when none is weak).
std::vector<double> Difficulty(const Shares& shares, const std::vector<int>& ratings);

// Spearman's rank correlation of two series of equal length (tied values share their mean
// rank); 0 when either is constant or they have fewer than two entries.
double RankCorrelation(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace Author::Fit
