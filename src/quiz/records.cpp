// Placeholder until the record reader lands.
#include "quiz/records.h"
namespace Quiz {
std::string GameLines[MaxGameLines + 1];
std::int16_t LineIndex = 0;
std::string ReadItem() { return ""; }
bool LoadGameRecord(const std::string&) { return true; }
void ClearGameLines() { for (auto& line : GameLines) line.clear(); }
std::string MovePart(const std::string& line) { return line.substr(0, 4); }
std::string PointsChar(const std::string& line) { return line.size() > 4 ? line.substr(4, 1) : ""; }
int PointsValue(const std::string&) { return 0; }
std::string Candidate(const std::string&, int) { return ""; }
}  // namespace Quiz
