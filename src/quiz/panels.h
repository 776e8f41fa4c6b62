// The quiz screen's four panels and the game heading beside the board.
#pragma once
#include <string>

#include "shell/toolkit.h"

namespace Quiz {

extern std::string HeadingWords[11];  // slots 1 to 10; 1 to 6 are shown

void DrawMoveListPanel();  // A
void DrawChoicePanel();    // B
void DrawScorePanel();     // C
void DrawMessagePanel();   // D
// Panel D's box: under the board, where the answers and the explanation stand.
Shell::BoxRect MessagePanelBox();
// Writes the heading block (Olympiad line, players, place, year) on rows 15 to 20.
void ShowGameHeading();
// Splits a title into HeadingWords after its two-character number (pure apart from the table).
void SplitHeadingWords(const std::string& title);

}  // namespace Quiz
