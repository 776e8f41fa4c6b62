// The panel between games: how the player has been doing.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "journal/journal.h"
#include "panel/surface.h"
#include "panel/views.h"
#include "quiz/bands.h"
#include "shell/display.h"

namespace Panel {

namespace {

using Journal::Finished;

// Draws everything afresh from Journal::History, which runs from the oldest game to the latest,
// and keeps nothing between calls. Chart and average read from the end of that list, while the
// table gathers it by game number. A trouble message takes rows at the bottom, so the table gives
// up two of its own.
constexpr int Text = Shell::Grey;
constexpr int ChartBars = 20, AverageOf = 10, MostPoints = 50;
// The chart: text rows 6 to 12, bars from column 5, 14 pixels apart.
constexpr int ChartLabelRow = 5, ChartTop = 6, ChartBottom = 12, BarsLeft = 32, BarPitch = 14,
              BarWidth = 10;
// Comes to 167, the last pixel of row 12. BarTop counts up from it: a score of 25 gives 122 and 50
// gives 77.
constexpr int ChartBase = ChartBottom * 14 - 1;  // the pixel row of a score of 0
constexpr int ChartHeight = 90;                  // pixels for a score of 50
constexpr int GamesHeading = 17, GameRows = 6;

constexpr std::size_t TitleWidth = 23;

// As many whole words of the title as fit its column; a first word too long is cut.
std::string ShortTitle(const std::string& title) {
  if (title.size() <= TitleWidth) return title;
  // The search starts at index 23, one past the last character that fits, so a title whose word
  // ends exactly at the width keeps that word.
  const std::size_t blank = title.rfind(' ', TitleWidth);
  return title.substr(0, blank == std::string::npos ? TitleWidth : blank);
}

// A score above 50 is drawn as 50, so no bar rises out of the chart.
int BarTop(int score) {
  return ChartBase -
         int(std::lround(std::min(score, MostPoints) * double(ChartHeight) / MostPoints));
}

void DrawChart(const std::vector<Finished>& history) {
  Print(ChartLabelRow, 2, "LAST 20 SCORES, OUT OF 50", Shell::Magenta);
  for (int score : {0, 25, 50}) {
    // Puts 50 on row 6, 25 on row 9 and 0 on row 12, beside the heights BarTop gives those scores.
    const int row = ChartTop + (ChartBottom - ChartTop) * (MostPoints - score) / MostPoints;
    char label[4];
    std::snprintf(label, sizeof label, "%2d", score);
    Print(row, 2, label, Text);
  }
  // The last bar's final pixel: the gap after it is taken off, which gives 307, where the bar
  // starting at 298 ends.
  const int right = BarsLeft + ChartBars * BarPitch - (BarPitch - BarWidth) - 1;
  // The dotted guide lines, two pixels on and two off, are drawn before the bars so that the bars
  // cover them.
  for (int score = 10; score <= MostPoints; score += 10)
    for (int x = BarsLeft; x <= right; x += 4) Fill(x, BarTop(score), x + 1, BarTop(score), Text);
  Fill(BarsLeft, ChartBase + 1, right, ChartBase + 1, Text);
  const int count = std::min<int>(ChartBars, int(history.size()));
  for (int i = 0; i < count; ++i) {
    // With 25 games the first bar is index 5, so the chart ends with the latest game at the right;
    // fewer than 20 leave the right side empty.
    const Finished& game = history[history.size() - count + i];
    const int x = BarsLeft + i * BarPitch;
    const int colour = i == count - 1 ? Shell::Magenta : Shell::Blue;
    // A score of 0 still shows as a sliver on the base line.
    Fill(x, std::min(BarTop(game.score), ChartBase - 1), x + BarWidth - 1, ChartBase, colour);
  }
}

void DrawAverage(const std::vector<Finished>& history) {
  const int count = std::min<int>(AverageOf, int(history.size()));
  // Returns before the division below, which would otherwise be by 0.
  if (count == 0) {
    PrintCentred(14, "No game finished yet", Text);
    return;
  }
  int sum = 0;
  for (int i = 0; i < count; ++i) sum += history[history.size() - 1 - i].score;
  const double average = double(sum) / count;
  char text[64];
  if (count == 1)
    std::snprintf(text, sizeof text, "Score of the one game: %.0f", average);
  else
    std::snprintf(text, sizeof text, "Average of the last %d: %.1f", count, average);
  PrintCentred(14, text, Text);
  // The band comes from the rounded average, so 37.5 is printed as it is but judged as 38.
  PrintCentred(15, Quiz::BandName(Quiz::BandFor(int(std::lround(average)))), Shell::Magenta);
}

// Each game played, the most recently played first: its best and its latest score.
void DrawGames(const std::vector<Finished>& history, int gameRows) {
  struct Scores {
    int best = 0, latest = 0;
    std::size_t last = 0;
    std::string title;
  };
  // The history is read in order, so each later game overwrites latest, last and title. The
  // indexes in last differ between entries, so the sort has no ties.
  std::map<int, Scores> games;
  for (std::size_t i = 0; i < history.size(); ++i) {
    Scores& scores = games[history[i].number];
    scores.best = std::max(scores.best, history[i].score);
    scores.latest = history[i].score;
    scores.last = i;
    scores.title = history[i].title;
  }
  std::vector<std::pair<int, Scores>> order(games.begin(), games.end());
  std::sort(order.begin(), order.end(),
            [](const auto& a, const auto& b) { return a.second.last > b.second.last; });
  Print(GamesHeading, 2, "GAME", Shell::Magenta);
  Print(GamesHeading, 29, "BEST LATEST", Shell::Magenta);
  // When the games do not all fit, the last row goes to the count of the rest: 9 games in 6 rows
  // show 5 and "and 4 more games played", while exactly 6 are all shown.
  const int rows = int(order.size()) > gameRows ? gameRows - 1 : gameRows;
  for (int i = 0; i < rows && i < int(order.size()); ++i) {
    const auto& [number, scores] = order[i];
    char line[64];
    // The widths match the headings: from column 2 the best score ends at column 32 and the latest
    // at 39, under the ends of BEST and LATEST. ShortTitle keeps the title within its 23, or the
    // scores would shift.
    std::snprintf(line, sizeof line, "%2d %-23s%5d%7d", number, ShortTitle(scores.title).c_str(),
                  scores.best, scores.latest);
    Print(GamesHeading + 1 + i, 2, line, Text);
  }
  if (rows < int(order.size()))
    Print(GamesHeading + gameRows, 2,
          "and " + std::to_string(order.size() - rows) + " more games played", Text);
}

}  // namespace

void DrawHistoryPage(bool trouble) {
  const std::vector<Finished>& history = Journal::History();
  Background(Shell::Blue);
  TextBox(2, 3);
  PrintCentred(2, "HISTORY", Shell::Magenta);
  PrintCentred(
      3, std::to_string(history.size()) + (history.size() == 1 ? " game" : " games") + " played",
      Text);
  TextBox(ChartLabelRow, ChartBottom);
  DrawChart(history);
  TextBox(14, 15);
  DrawAverage(history);
  TextBox(GamesHeading, 24);
  // Four rows end at row 21, which leaves row 23 free for DrawTrouble's first line.
  DrawGames(history, trouble ? GameRows - 2 : GameRows);
}

}  // namespace Panel
