/*
 * Steps through the loaded record, asking a question wherever a line carries points and playing
 * the other lines. RunQuiz takes each line into MoveText; AskQuestion deals the candidates, and
 * ScoreAnswer takes a reply, scores it and hands the move to ExecuteMove, as PlayLine does for a
 * plain line. QuestionSeen and QuestionLayout switch the screen from the move list to the question
 * panels at the first question. The loop has no exit of its own: an empty line leads ExecuteMove
 * to the final assessment.
 */
#include "quiz/quiz.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "journal/journal.h"
#include "quiz/moves.h"
#include "quiz/notation.h"
#include "quiz/panels.h"
#include "quiz/records.h"
#include "shell/display.h"
#include "shell/input.h"
#include "shell/random.h"
#include "shell/toolkit.h"

namespace Quiz {

std::int16_t QuestionSeen = 0, QuestionLayout = 0, TotalScore = 0, PossibleScore = 0;
std::string PointsText, ChoiceTexts[5], ChoiceLabels[5];
std::int16_t CorrectSlot = 1, AnswerSlot = 1;

namespace {

// Button 1 spans y 12 to 36 and button 2 spans 40 to 64. DecodeAnswer relies on the same start of
// 12 and step of 28, so they must change together.
Shell::BoxRect ChoiceButton(int k) {
  return {36, std::int16_t(28 * k - 16), 156, std::int16_t(28 * k + 8), 1};
}

void EndLine() { Shell::PrintText("", true); }

// The explanation stands on rows 23 and 24: any longer and its line end would scroll the screen.
std::string Explanation(const std::string& line) {
  constexpr std::size_t Room = 2 * Shell::TextColumns - 1;  // and the full stop
  return line.substr(0, Room) + ".";
}

void PromptForChoice() {
  Shell::MoveTextCursor(19, 1);
  Shell::SetTextColour(Shell::Brown);
  Shell::PrintCentredLeft("CLICK ON CHOICE");
  Shell::SetTextColour(Shell::Grey);
}

void WaitForPlayer() {
  Shell::WaitForEvent();
  Shell::HandleCommandBar(Shell::Event);
}

void TakeNextLine() {
  ++LineIndex;
  MoveText = GameLine(LineIndex);
  PointsText = PointsChar(MoveText);
}

void ListLine() {
  Shell::SetTextColour(Shell::Grey);
  NotationSource = MoveText;
  MoveToNotation();
  ListMove(LineIndex);
}

void PlayLine() {
  // Once a question has been asked, RunQuiz no longer waits before a line, so the halt between
  // moves is made here.
  if (QuestionLayout == 1) {
    PromptForChoice();
    Shell::Pause();
  }
  ExecuteMove();
}

void DrawChoices() {
  for (int k = 1; k <= 4; ++k) Shell::DrawRaisedBox(ChoiceButton(k));
  for (int k = 1; k <= 4; ++k) ChoiceLabels[k] = "(" + std::to_string(k) + ") " + ChoiceTexts[k];
  for (int k = 1; k <= 4; ++k) {
    Shell::MoveTextCursor(2 * k, 8);
    Shell::PrintText(ChoiceLabels[k], true);
  }
  EndLine();
}

void ShowScore(const char* verdict) {
  DrawScorePanel();
  EndLine();
  Shell::MoveTextCursor(11, 8);
  Shell::PrintText(verdict, true);
  Shell::MoveTextCursor(12, 3);
  Shell::PrintText("Your current score is", true);
  Shell::MoveTextCursor(13, 8);
  Shell::PrintText(ScoreLine(TotalScore, PossibleScore), true);
}

}  // namespace

// Each slot covers a band of 28 from y 12, the gap under its button included: y 39 gives 1, y 40
// gives 2. Rounding down matters above the buttons: y 5 gives -1 + 1 = 0, where truncation would
// answer slot 1.
int DecodeAnswer(const std::string& key, int x, int y) {
  int slot = 0;
  if (!key.empty())
    slot = Shell::KeyValue(key);
  else if (x > 36 && x < 156)
    slot = int(std::floor((y - 12) / 28.0)) + 1;
  return slot >= 1 && slot <= 4 ? slot : 0;
}

void DealChoices(const std::string& line, double r) {
  for (int k = 1; k <= 4; ++k) ChoiceTexts[k] = Candidate(line, k);
  // The record puts the right answer first; one exchange moves it to a random slot.
  // A draw that rounds up to 1 must still name slot 4.
  CorrectSlot = std::int16_t(std::min(4.0, std::floor(r * 4 + 1)));
  // With r = 0.6 the slot is floor(3.4) = 3: the right answer goes there and the third candidate
  // to slot 1.
  std::swap(ChoiceTexts[1], ChoiceTexts[CorrectSlot]);
  for (int k = 1; k <= 4; ++k)
    if (ChoiceTexts[k].empty()) ChoiceTexts[k] = " -";
}

std::string ScoreLine(int total, int possible) {
  return Shell::NumberText(total) + "/" + Shell::NumberText(possible);
}

std::string PointsUnit(int points) { return points > 1 ? " points)" : " point)"; }

void RunQuiz() {
  DrawMessagePanel();
  Shell::SetTextColour(Shell::Brown);
  EndLine();
  Shell::PrintCentred("CLICK OR PRESS ANY KEY TO CONTINUE");
  DrawMoveListPanel();
  Shell::SetTextColour(Shell::Grey);
  ShowGameHeading();
  Shell::SetTextColour(Shell::Grey);
  for (;;) {
    if (QuestionLayout == 0) WaitForPlayer();
    TakeNextLine();
    const bool question = PointsValue(MoveText) != 0;
    // Listing comes before the move is played because MoveToNotation reads the pieces from Board.
    // It stops at the first question, whose choice panel takes the list's place.
    if (!question && QuestionSeen == 0 && !MoveText.empty()) ListLine();
    if (question)
      AskQuestion();
    else
      PlayLine();
  }
}

void AskQuestion() {
  QuestionSeen = 1;
  DealChoices(MoveText, Shell::NextRandom());
  Journal::QuestionAsked(ChoiceTexts, PointsValue(MoveText));
  if (QuestionLayout == 0) {
    DrawChoicePanel();
    DrawScorePanel();
    DrawMessagePanel();
    ShowGameHeading();
  }
  QuestionLayout = 1;
  DrawChoicePanel();
  Shell::SetTextColour(Shell::Grey);
  DrawChoices();
  PromptForChoice();
  ScoreAnswer();
}

void ScoreAnswer() {
  do {
    WaitForPlayer();
    AnswerSlot = std::int16_t(DecodeAnswer(Shell::Event.key, Shell::Event.x, Shell::Event.y));
  } while (AnswerSlot == 0);
  Shell::DrawSunkenOutline(ChoiceButton(AnswerSlot));
  Shell::MoveTextCursor(2 * AnswerSlot, 8);
  Shell::SetTextColour(Shell::Grey);
  Shell::PrintText(ChoiceLabels[AnswerSlot], true);
  const std::string answerDigit = std::to_string(AnswerSlot);
  const int points = PointsValue(MoveText);
  const bool correct = AnswerSlot == CorrectSlot;
  if (correct) TotalScore += points;
  // Counted for wrong answers too: 5/10 becomes 5/13 after a missed question of 3 points.
  PossibleScore += points;
  ShowScore(correct ? "Correct!" : "Incorrect!");
  ShowGameHeading();
  DrawMessagePanel();
  Shell::PrintCentred("Your choice was (" + answerDigit + ") " + ChoiceTexts[AnswerSlot]);
  Shell::PrintCentred("The correct choice was " + ChoiceTexts[CorrectSlot] + " (" + PointsText +
                      PointsUnit(points));
  // The line after a question is its explanation. MoveText still holds the question line, so
  // ExecuteMove plays the record's move whatever the answer was.
  ++LineIndex;
  Shell::PrintCentred(Explanation(GameLine(LineIndex)));
  Journal::Answered(AnswerSlot, correct, correct ? points : 0, GameLine(LineIndex));
  ExecuteMove();
}

void ResetQuizState() {
  QuestionSeen = QuestionLayout = TotalScore = PossibleScore = 0;
  PointsText.clear();
  for (int k = 1; k <= 4; ++k) ChoiceTexts[k].clear(), ChoiceLabels[k].clear();
  CorrectSlot = AnswerSlot = 1;
}

}  // namespace Quiz
