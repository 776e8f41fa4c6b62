// The game catalogue and game selection.
#pragma once
#include <cstdint>
#include <string>

namespace Quiz {

extern std::string CatalogueNames[41];         // entries 1 to 20 hold the page on screen
extern std::string CatalogueDescriptions[41];
extern std::int16_t HighlightRow;              // 1 to 20; 21 asks for the next page
extern std::string GameTitle;
extern std::int16_t OlympiadGame;
extern std::int16_t GameNumber;

// Lists the catalogue twenty games a page and starts the chosen game; never returns.
[[noreturn]] void SelectGame();

}  // namespace Quiz
