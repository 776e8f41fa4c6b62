// A line of the lines file as the panel writes it and the live region reads it.
#include <cstdio>

#include "host/common/text.h"
#include "panel/views.h"

namespace Panel {

namespace {

// How the side asked stands after the move, in words.
std::string Standing(const Journal::Line& line) {
  if (line.score.size() > 1 && line.score[0] == '#')
    return line.score[1] == '-' ? "mated in " + line.score.substr(2)
                                : "mates in " + line.score.substr(1);
  const double w = line.win;
  return w >= 85   ? "winning"
         : w >= 65 ? "better"
         : w >= 56 ? "slightly better"
         : w > 44  ? "level"
         : w > 35  ? "slightly worse"
         : w > 15  ? "worse"
                   : "losing";
}

}  // namespace

std::vector<Word> LineWords(const Journal::Question& q, Which which) {
  const int slot = SlotOf(q, which), games = SlotOf(q, Games);
  const bool yours = which == Yours;
  const Journal::Line& line = q.lines[slot];
  std::vector<Word> words{{Host::Trimmed(q.choices[slot]) + (yours ? "?" : "!"), 1}};
  for (std::size_t i = 0; i < line.moves.size(); ++i) words.push_back({line.moves[i], int(i) + 2});
  words.back().text += ":";
  char figure[16];
  if (yours && games)
    std::snprintf(figure, sizeof figure, "%+.1f", line.win - q.lines[games].win);
  else
    std::snprintf(figure, sizeof figure, "%s", line.score.c_str());
  words.push_back({Standing(line) + ",", -1});
  words.push_back({figure, -1});
  return words;
}

std::string LineText(const Journal::Question& q, Which line) {
  std::string text;
  for (const Word& word : LineWords(q, line)) text += (text.empty() ? "" : " ") + word.text;
  return text;
}

}  // namespace Panel
