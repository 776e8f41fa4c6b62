// Item files and game records: the item reader and the game-line table.
#pragma once
#include <cstdint>
#include <string>

namespace Quiz {

constexpr int MaxGameLines = 200;

extern std::string GameLines[MaxGameLines + 1];  // entries 1 to 200
extern std::int16_t LineIndex;
extern std::string RecordRefusal;  // why LoadGameRecord refused the last record, else ""

// Reads the next item of the open file: up to a comma or a line end (CR LF, CR or LF), blanks
// trimmed, quotes kept whole.
std::string ReadItem();
// The same rules over a text in memory, from the position, which moves past the item.
std::string ReadItemFrom(const std::string& text, std::size_t& position);
// Reads a record into GameLines from entry 1; false, with GameLines empty and RecordRefusal
// set, when the file is empty or holds more lines than the table (the game is then refused).
bool LoadGameRecord(const std::string& name);
// Empties all 200 entries of GameLines.
void ClearGameLines();

// The entry of GameLines at the index; "" outside entries 1 to 200, like the entries past a record.
const std::string& GameLine(int index);

// Line fields; each yields "" where the line is short.
std::string CharacterAt(const std::string& line, int position);  // positions count from 1
std::string MovePart(const std::string& line);                   // characters 1 to 4
std::string PointsChar(const std::string& line);                 // character 5
int PointsValue(const std::string& line);               // 1 to 9 for a question line, else 0
std::string Candidate(const std::string& line, int k);  // k = 1 to 4: four characters from 4k + 2

}  // namespace Quiz
