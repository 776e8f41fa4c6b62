// The quiz loop: stepping, questions, answers and scoring.
#pragma once
#include <cstdint>
#include <string>

namespace Quiz {

extern std::int16_t QuestionSeen, QuestionLayout;
extern std::int16_t TotalScore, PossibleScore;
extern std::string PointsText;
extern std::string ChoiceTexts[5], ChoiceLabels[5];  // slots 1 to 4
extern std::int16_t CorrectSlot, AnswerSlot;

// Replays the chosen game from the board screen; never returns.
[[noreturn]] void RunQuiz();
// Lays out the question of MoveText, shuffles and shows the candidates, then ScoreAnswer.
void AskQuestion();
// Takes the answer, scores it, shows verdict, score, answers and explanation, plays the move.
void ScoreAnswer();
// The slot a key or click answers (pure): 1 to 4, or 0 for none.
int DecodeAnswer(const std::string& key, int x, int y);
// Fills ChoiceTexts and CorrectSlot from a question line and a draw 0 <= r < 1.
void DealChoices(const std::string& line, double r);
// The running score as shown: " 5 / 10 ".
std::string ScoreLine(int total, int possible);
// The unit closing the right-answer line: " point)" or " points)".
std::string PointsUnit(int points);
// Zeroes the per-game quiz state: the scores, the question and its choices.
void ResetQuizState();

}  // namespace Quiz
