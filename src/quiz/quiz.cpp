// Placeholder until the quiz loop lands.
#include "quiz/quiz.h"
#include "shell/program.h"
namespace Quiz {
std::int16_t QuestionSeen = 0, QuestionLayout = 0, TotalScore = 0, PossibleScore = 0;
std::string PointsText, ChoiceTexts[5], ChoiceLabels[5];
std::int16_t CorrectSlot = 1, AnswerSlot = 1;
void RunQuiz() { Shell::ReturnToMainMenu(); }
void AskQuestion() {}
void ScoreAnswer() {}
int DecodeAnswer(const std::string&, int, int) { return 0; }
void ResetQuizState() { QuestionSeen = QuestionLayout = TotalScore = PossibleScore = 0; }
}  // namespace Quiz
