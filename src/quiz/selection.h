// The game catalogue and game selection.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Quiz {

extern const char* const CatalogueFile;  // rategame.txt
extern std::string CatalogueNames[41];   // entries 1 to 20 hold the page on screen
extern std::string CatalogueDescriptions[41];
extern std::int16_t HighlightRow;  // 1 to 20; 21 asks for the next page
extern std::string GameTitle;
extern std::int16_t OlympiadGame;
extern std::int16_t GameNumber;

// Lists the catalogue twenty games a page and starts the chosen game; never returns.
[[noreturn]] void SelectGame();
// The highlight after one event on the list (pure): a click on the list picks the row under
// the pointer, the last character H or P of a key moves it up or down, Next gives 21.
int MoveHighlight(const std::string& key, int x, int y, int command, int highlight);
// The title of a description: without its last four characters, the result column, and cut to
// what the heading can show.
std::string TitleOf(const std::string& description);
// The record names the catalogue of the current folder lists, as far as it can be read.
std::vector<std::string> RecordNames();
// Empties the page tables and the heading values.
void ResetSelection();

}  // namespace Quiz
