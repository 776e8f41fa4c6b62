#include "host/common/spoken.h"

#include <algorithm>

namespace Host {

namespace {
std::string Spoken(const std::string& row) {
  const std::size_t first = row.find_first_not_of(' ');
  return first == std::string::npos ? "" : row.substr(first);
}
constexpr int TableRows = 8;  // rows that make a table of two columns side by side

// Where a row goes on, after a gap of four blanks, with the word it begins with ("game 1 ...
// game 21 ..."): a table of two columns side by side; npos for none.
std::size_t SecondColumn(const std::string& row) {
  const std::size_t first = row.find_first_not_of(' ');
  if (first == std::string::npos) return std::string::npos;
  const std::string word = row.substr(first, row.find(' ', first) - first);
  for (std::size_t at = row.find(word, first + word.size()); at != std::string::npos;
       at = row.find(word, at + 1))
    if (at >= first + word.size() + 4 && row.compare(at - 4, 4, "    ") == 0) return at;
  return std::string::npos;
}

// The rows to be read in the order a reader reads them: where at least eight of them make a
// table of two columns at the same place (the hall of fame's games 1 to 20 beside 21 to 40),
// its left column down and then its right, each entry a line of its own.
std::vector<std::string> ReadingOrder(const std::vector<std::string>& rows) {
  std::vector<std::size_t> splits;
  for (const std::string& row : rows) splits.push_back(SecondColumn(row));
  std::size_t split = std::string::npos;
  for (std::size_t at : splits)
    if (at != std::string::npos && std::count(splits.begin(), splits.end(), at) >= TableRows)
      split = at;
  if (split == std::string::npos) return rows;
  std::vector<std::string> read, right;
  for (std::size_t r = 0; r <= rows.size(); ++r) {
    const bool table = r < rows.size() && splits[r] == split;
    if (!table && !right.empty())
      read.insert(read.end(), right.begin(), right.end()), right.clear();
    if (r == rows.size()) break;
    if (!table) {
      read.push_back(rows[r]);
      continue;
    }
    read.push_back(rows[r].substr(0, rows[r].find_last_not_of(' ', split - 1) + 1));
    right.push_back(rows[r].substr(split));
  }
  return read;
}

}  // namespace

std::string Announcement(const std::vector<std::string>& before,
                         const std::vector<std::string>& now) {
  int changed = 0, shown = 0, shownBefore = 0;
  for (std::size_t r = 0; r < now.size(); ++r) {
    const std::string& old = r < before.size() ? before[r] : "";
    shown += !Spoken(now[r]).empty();
    shownBefore += !Spoken(old).empty();
    changed += now[r] != old && !Spoken(now[r]).empty();
  }
  if (changed == 0) return "";
  const bool whole = shownBefore == 0 || 2 * changed > shown;
  std::vector<std::string> rows;
  for (std::size_t r = 0; r < now.size(); ++r) {
    const bool changedRow = r >= before.size() || now[r] != before[r];
    if (!Spoken(now[r]).empty() && (whole || changedRow)) rows.push_back(now[r]);
  }
  std::string text;
  for (const std::string& row : ReadingOrder(rows))
    text += (text.empty() ? "" : "\n") + Spoken(row);
  return text;
}

std::string HighlightAnnouncement(const std::vector<std::string>& text,
                                  const std::vector<int>& before, const std::vector<int>& now) {
  int shown = 0, sharing[16] = {};
  for (std::size_t r = 0; r < text.size() && r < now.size(); ++r)
    if (!Spoken(text[r]).empty()) ++shown, ++sharing[now[r] & 15];
  std::string said;
  for (std::size_t r = 0; r < text.size() && r < now.size() && r < before.size(); ++r) {
    const std::string row = Spoken(text[r]);
    if (!row.empty() && now[r] != before[r] && 2 * sharing[now[r] & 15] < shown)
      said += (said.empty() ? "" : "\n") + row;
  }
  return said;
}

}  // namespace Host
