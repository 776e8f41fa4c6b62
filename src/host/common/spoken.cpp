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
    changed += now[r] != old && !Spoken(now[r]).empty();
  }
  if (changed == 0) return "";
  const bool whole = shownBefore == 0 || 2 * changed > shown;
  std::string text;
  for (std::size_t r = 0; r < now.size(); ++r) {
    const std::string row = Spoken(now[r]);
    const bool changedRow = r >= before.size() || now[r] != before[r];
    if (!row.empty() && (whole || changedRow)) text += (text.empty() ? "" : "\n") + row;
  }
  return text;
}

}  // namespace Host
