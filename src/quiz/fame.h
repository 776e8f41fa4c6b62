// The hall of fame: each game's best total and its date, kept in fame.txt.
#pragma once
#include <string>

namespace Quiz {

extern std::string FameScore[41], FameDate[41];  // entries 1 to 40
extern const char* const HallName;               // shown after "HALL OF FAME of "
extern const char* const FameFile;               // fame.txt

// Enters a new best, shows the table, rewrites fame.txt and waits for eXit or Main.
[[noreturn]] void ShowHallOfFame();
// An empty table, as before the hall of fame is first read.
void ResetFame();
// The numeric value of a score text: the number at its start after blanks, with its sign,
// else 0 (pure).
int ScoreValue(const std::string& text);

}  // namespace Quiz
