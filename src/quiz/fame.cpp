// Placeholder until the hall of fame lands.
#include "quiz/fame.h"
#include "shell/program.h"
namespace Quiz {
std::string FameScore[41], FameDate[41];
const char* const HallName = "QUORVELLAN PLAYERS";
void ShowHallOfFame() { Shell::ReturnToMainMenu(); }
int ScoreValue(const std::string&) { return 0; }
}  // namespace Quiz
