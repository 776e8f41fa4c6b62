/*
 * Reads the text of a lines file into tags and questions of four rows each, or refuses it with a
 * reason that names the line. ReadLinesFile takes the lines in order, handing tags to TagLine and
 * rows to Row, which checks the score and the win-% before it keeps the moves. Tags must come
 * first, then questions numbered from 1 without a gap, each with its A row before three W rows.
 * After a refusal the file holds what was read so far, so the caller has to discard it. LinesName
 * derives the file's name from the record's.
 */
#include "journal/lines.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "host/common/text.h"

namespace Journal {

namespace {

// Nothing left to read from the given place counts as no digits, which refuses "#" and "#-" as
// scores.
bool Digits(const std::string& s, std::size_t from) {
  if (from >= s.size()) return false;
  for (std::size_t i = from; i < s.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

// A win-% such as "62.1": digits with at most one point, from 0 to 100.
bool WinText(const std::string& text, double& win) {
  if (text.empty() || text.size() > 6) return false;
  int points = 0;
  for (char c : text) {
    if (c == '.')
      ++points;
    else if (!std::isdigit(static_cast<unsigned char>(c)))
      return false;
  }
  if (points > 1 || text.front() == '.' || text.back() == '.') return false;
  win = std::strtod(text.c_str(), nullptr);
  return win <= 100;
}

// A tag pair: [Name "value"], the value's quotes and backslashes escaped by a backslash.
bool TagLine(const std::string& line, std::pair<std::string, std::string>& tag) {
  const auto blank = line.find(' ');
  // The last test makes the two quotes different characters: in [A "] one quote would serve as
  // both. The length test comes first so that the subtractions cannot wrap.
  if (line.size() < 5 || line.back() != ']' || blank == std::string::npos || blank < 2 ||
      line[blank + 1] != '"' || line[line.size() - 2] != '"' || line.size() - 3 <= blank)
    return false;
  tag.first = line.substr(1, blank - 1);
  for (char c : tag.first)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  tag.second.clear();
  // For [Site "Oslo"] the blank is at 5 and the length 13, so the value starts at 7 and has 13 - 5
  // - 4 = 4 characters.
  const std::string value = line.substr(blank + 2, line.size() - blank - 4);
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '"') return false;
    // A backslash at the very end has escaped the closing quote, so the value is not closed.
    if (value[i] == '\\' && ++i == value.size()) return false;
    tag.second += value[i];
  }
  return true;
}

// A row reads kind, candidate, score, win-% and then the reply moves, as in "A Nf3 +0.32 53.1 d5
// d4"; it may have no moves.
bool Row(const std::string& text, LinesRow& row, std::string& why) {
  const std::vector<std::string> words = Host::Words(text);
  // A missing word reads as "", which the checks below refuse, so a short row needs no test of its
  // own.
  auto word = [&](std::size_t i) { return i < words.size() ? words[i] : std::string(); };
  const std::string kind = word(0), win = word(3);
  row.candidate = word(1), row.line.score = word(2);
  if (kind != "A" && kind != "W") return why = "a row begins with A or W", false;
  row.answer = kind == "A";
  if (row.candidate.empty() || row.candidate.size() > 4)
    return why = "a candidate of one to four characters", false;
  if (!ScoreText(row.line.score))
    return why = "\"" + row.line.score + "\" is no score: +0.87, -1.20, #3 or #-2", false;
  if (!WinText(win, row.line.win)) return why = "\"" + win + "\" is no win-% from 0 to 100", false;
  row.line.moves.assign(words.begin() + std::min<std::size_t>(words.size(), 4), words.end());
  if (int(row.line.moves.size()) > LinePlies)
    return why = "a line of more than " + std::to_string(LinePlies) + " half-moves", false;
  return true;
}

}  // namespace

std::string LinesName(const std::string& record) {
  const auto dot = record.rfind('.'), slash = record.rfind('/');
  // A dot in a folder's name is no extension: "a.b/rec" gives "a.b/rec.lines", while "rec.txt"
  // gives "rec.lines".
  const bool extension =
      dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  return (extension ? record.substr(0, dot) : record) + ".lines";
}

bool ScoreText(const std::string& text) {
  if (text.size() >= 2 && text[0] == '#')
    return Digits(text, text[1] == '-' ? 2 : 1) && text != "#0" && text != "#-0";
  const auto point = text.find('.');
  // The sign is required and exactly two decimals: in "+0.87" the point is at 2, and 2 + 3 is the
  // length 5.
  return text.size() >= 5 && (text[0] == '+' || text[0] == '-') && point != std::string::npos &&
         point + 3 == text.size() && Digits(text.substr(0, point), 1) &&
         Digits(text.substr(point + 1), 0);
}

bool ReadLinesFile(const std::string& text, LinesFile& file, std::string& reason) {
  file = LinesFile();
  const std::vector<std::string> lines = Host::Lines(text);
  // Starting at 4, as if a question were complete, lets "Q 1" open at once and refuses a row
  // before it.
  int number = 0, rows = 4;  // rows of the question open so far
  auto fail = [&](int at, const std::string& why) {
    reason = "line " + std::to_string(at) + ": " + why;
    return false;
  };
  for (int at = 1; at <= int(lines.size()); ++at) {
    std::string line = lines[at - 1];
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
    if (line[0] == '[') {
      std::pair<std::string, std::string> tag;
      if (!file.questions.empty()) return fail(at, "tags come before the first question");
      if (!TagLine(line, tag)) return fail(at, "a tag reads [Name \"value\"]");
      file.tags.push_back(tag);
      continue;
    }
    if (line[0] == 'Q') {
      if (rows < 4)
        return fail(at, "question " + std::to_string(number) + " has " + std::to_string(rows) +
                            " rows, not 4");
      // The numbers must run on without a gap because FillLines finds a question by its number
      // less one.
      if (line != "Q " + std::to_string(number + 1))
        return fail(at, "\"Q " + std::to_string(number + 1) + "\" expected");
      file.questions.emplace_back();
      file.questions.back().at = at;
      ++number, rows = 0;
      continue;
    }
    if (rows >= 4) return fail(at, number ? "a fifth row for the question" : "\"Q 1\" expected");
    // Rows fill places 1 to 4; place 0 stays unused.
    LinesRow& row = file.questions.back().rows[++rows];
    std::string why;
    if (!Row(line, row, why)) return fail(at, why);
    row.at = at;
    // Refuses both a W in the first row and an A in a later one, so each question has exactly one
    // answer.
    if (row.answer != (rows == 1))
      return fail(at, rows == 1 ? "the answer's row (A) comes first" : "one answer (A) a question");
  }
  // The last question has no following Q line to check it. A text without questions passes, as
  // rows is still 4.
  if (rows < 4)
    return fail(
        int(std::count(text.begin(), text.end(), '\n')),
        "question " + std::to_string(number) + " has " + std::to_string(rows) + " rows, not 4");
  return true;
}

}  // namespace Journal
