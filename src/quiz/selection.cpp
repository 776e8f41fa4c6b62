// Placeholder until game selection lands.
#include "quiz/selection.h"
#include "shell/program.h"
namespace Quiz {
std::string CatalogueNames[41], CatalogueDescriptions[41];
std::int16_t HighlightRow = 1, OlympiadGame = 0, GameNumber = 0;
std::string GameTitle;
void SelectGame() { Shell::ReturnToMainMenu(); }
}  // namespace Quiz
