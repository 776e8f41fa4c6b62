// Placeholder until the quiz panels land.
#include "quiz/panels.h"
namespace Quiz {
std::string HeadingWords[11];
void DrawMoveListPanel() {}
void DrawChoicePanel() {}
void DrawScorePanel() {}
void DrawMessagePanel() {}
void ShowGameHeading() {}
void SplitHeadingWords(const std::string&) {}
}  // namespace Quiz
