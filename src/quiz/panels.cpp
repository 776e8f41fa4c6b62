/*
 * Draws the boxes of the quiz screen and the game heading. The choice and score panels share the
 * left column with the move list and together cover its box, so drawing both replaces it. Each
 * panel leaves the text cursor where its printing starts.
 */
#include "quiz/panels.h"

#include <cmath>

#include "board/geometry.h"
#include "quiz/selection.h"
#include "shell/display.h"
#include "shell/toolkit.h"

namespace Quiz {

std::string HeadingWords[11];

namespace {

constexpr int MaxHeadingWords = 10, ShownHeadingWords = 6;

// The panel edges follow the board, whose rows are squashed by the monitor's aspect.
std::int16_t AspectY(int y) { return std::int16_t(std::lround(Chessboard::AspectFactor * y)); }

void DrawQuizPanel(int x1, int y1, int x2, int y2) {
  Shell::DrawRaisedBox({std::int16_t(x1), std::int16_t(y1), std::int16_t(x2), std::int16_t(y2), 1});
}

bool IsSeparator(char c) { return c == ' ' || c == ',' || c == '-'; }

std::string ShownWord(const std::string& word) {
  std::string shown;
  for (char c : word)
    if (c != ' ' && c != '-') shown += c;
  return shown.substr(0, Shell::TextColumns);  // a longer word would wrap and scroll the screen
}

}  // namespace

void DrawMoveListPanel() {
  DrawQuizPanel(2, 2, 200, AspectY(375));
  Shell::MoveTextCursor(1, 1);
  Shell::SetTextColour(Shell::Grey);
}

// Sets no text colour, unlike the other panels; AskQuestion does so after the call.
void DrawChoicePanel() {
  DrawQuizPanel(2, 2, 200, AspectY(189));
  Shell::MoveTextCursor(1, 1);
}

void DrawScorePanel() {
  DrawQuizPanel(2, AspectY(189), 200, AspectY(375));
  Shell::MoveTextCursor(10, 1);
  Shell::SetTextColour(Shell::Grey, Shell::White);
}

Shell::BoxRect MessagePanelBox() { return {2, AspectY(380), 639, 334, 1}; }

void DrawMessagePanel() {
  Shell::DrawRaisedBox(MessagePanelBox());
  Shell::MoveTextCursor(21, 1);
  Shell::SetTextColour(Shell::Grey);
}

// A separator stays at the end of its word and opens the next slot, unless it follows a blank. So
// "12 White-Black, Riga 1960" fills slots 1 to 6 with a blank, "White-", "Black,", a blank, "Riga
// " and "1960"; ShowGameHeading prints the blank slots as empty texts.
void SplitHeadingWords(const std::string& title) {
  for (int w = 1; w <= MaxHeadingWords; ++w) HeadingWords[w].clear();
  int w = 1;
  for (std::size_t i = 2; i < title.size(); ++i) {
    const char c = title[i], p = title[i - 1];
    if (w <= MaxHeadingWords) HeadingWords[w] += c;
    if (IsSeparator(c) && p != ' ') ++w;
  }
}

void ShowGameHeading() {
  Shell::SetTextColour(Shell::Grey, Shell::White);
  Shell::MoveTextCursor(15, 1);
  if (OlympiadGame == 1) {
    Shell::MoveTextCursor(15, 3);
    Shell::PrintText("OLYMPIAD MATCH 1956", false);
  }
  SplitHeadingWords(GameTitle);
  for (int w = 1; w <= ShownHeadingWords; ++w) Shell::PrintCentredLeft(ShownWord(HeadingWords[w]));
}

}  // namespace Quiz
