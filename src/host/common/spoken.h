// What a screen reader is told after each wait: the screen's text as the snapshots read it,
// a new screen whole and a screen that changed in a few rows by those rows alone.
#pragma once
#include <string>
#include <vector>

namespace Host {

// The announcement for a screen that was `before` and is `now` (25 rows each): "" when no row
// changed; the rows that hold text, one a line without their leading blanks, of the whole
// screen when more than half of them changed (or nothing was shown before), else of the changed
// rows alone. A table of two columns side by side (eight rows or more, each going on after four
// blanks with the word it began with, as the hall of fame's "game 1 ... game 21 ...") is read
// as a table is: its left column down, then its right, an entry a line.
std::string Announcement(const std::vector<std::string>& before,
                         const std::vector<std::string>& now);
// The rows of `text` that kept their words but turned, from the colours `before` to `now`, a
// colour that fewer than half of the rows holding text are written in: a highlight moved onto
// them (the catalogue's chosen game). One a line without leading blanks; "" when none.
std::string HighlightAnnouncement(const std::vector<std::string>& text,
                                  const std::vector<int>& before, const std::vector<int>& now);

}  // namespace Host
