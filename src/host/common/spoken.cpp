/*
 * Compares two states of a screen row by row and joins the rows worth speaking with line breaks,
 * none at the end. Rows are compared with their leading blanks but spoken without them, so text
 * that only shifts sideways counts as changed. Changes of text and of colour are judged
 * separately, and nothing is remembered between calls.
 */
#include "host/common/spoken.h"

namespace Host {

namespace {
std::string Spoken(const std::string& row) {
  const std::size_t first = row.find_first_not_of(' ');
  return first == std::string::npos ? "" : row.substr(first);
}
}  // namespace

std::string Announcement(const std::vector<std::string>& before,
                         const std::vector<std::string>& now) {
  int changed = 0, shown = 0, shownBefore = 0;
  for (std::size_t r = 0; r < now.size(); ++r) {
    const std::string& old = r < before.size() ? before[r] : "";
    shown += !Spoken(now[r]).empty();
    shownBefore += !Spoken(old).empty();
    // A row that has just gone blank is not counted, so erasing text alone announces nothing.
    changed += now[r] != old && !Spoken(now[r]).empty();
  }
  if (changed == 0) return "";
  // With 10 rows shown, 5 changed rows are spoken alone, but 6 bring the whole screen.
  const bool whole = shownBefore == 0 || 2 * changed > shown;
  std::string text;
  for (std::size_t r = 0; r < now.size(); ++r) {
    const std::string row = Spoken(now[r]);
    const bool changedRow = r >= before.size() || now[r] != before[r];
    if (!row.empty() && (whole || changedRow)) text += (text.empty() ? "" : "\n") + row;
  }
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
