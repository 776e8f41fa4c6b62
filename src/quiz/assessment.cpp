/*
 * Ends a game by recording its score, announcing the finish, showing the rating screen and passing
 * on to the hall of fame, which loops for good. ShowAssessment fixes the order: the journal gets
 * the result before the first wait, so any trouble it reports can be shown on the rating screen.
 * The box is drawn first, and the bands and the trouble are then written over it. ShowBands fills
 * the shared band texts, index and name, which stay until ResetAssessment.
 */
#include "quiz/assessment.h"

#include <algorithm>

#include "journal/journal.h"
#include "quiz/fame.h"
#include "quiz/quiz.h"
#include "quiz/selection.h"
#include "shell/display.h"
#include "shell/input.h"
#include "shell/toolkit.h"

namespace Quiz {

// Entry 0 is left empty so that a band number is its own index.
std::string RatingBands[10], RatingName;
std::int16_t BandIndex = 1;

namespace {

const char* const BandLines[10] = {"",
                                   "0 -10 category 5 player (below 1000)",
                                   "11-15 category 4 player (1000-1199)",
                                   "16-20 category 3 player (1200-1399)",
                                   "21-25 category 2 player (1400-1599)",
                                   "26-30 category 1 player (1600-1799)",
                                   "31-35 expert            (1800-1999)",
                                   "36-40 candidate master  (2000-2199)",
                                   "41-45 national master   (2200-2399)",
                                   "46-50 international master"};

// The number without the trailing blank of printing: " 12".
std::string SignedText(int value) {
  std::string text = Shell::NumberText(value);
  return text.substr(0, text.size() - 1);
}

void EndLine() { Shell::PrintText("", true); }

void AnnounceFinish() {
  Shell::MoveTextCursor(19, 4);
  Shell::SetTextColour(Shell::Brown);
  Shell::PrintText("YOU HAVE FINISHED! ", true);
  Shell::ButtonCaptions[3] = " Next   ";
  Shell::DrawCommandBar(3);
  Shell::AwaitCommand();
}

void DrawRatingScreen() {
  Shell::DrawPanel(Shell::Blue);
  Shell::ButtonCaptions[3] = " Next   ";
  Shell::DrawCommandBar(3);
  EndLine();
  Shell::DrawRaisedBox({100, 8, 540, 330, 1});
  Shell::SetTextColour(Shell::Magenta, Shell::White);
  Shell::PrintCentred("RATING");
  Shell::SetTextColour(Shell::Grey);
  // No blank is needed after "was": the number's text brings its own in front.
  Shell::PrintCentred("Your total score was" + SignedText(TotalScore));
  Shell::PrintCentred("out of a possible 50");
  EndLine();
  Shell::PrintCentred("Scores approximate the following");
  Shell::PrintCentred("Australian chess federation ratings.");
  EndLine();
}

void ShowBands() {
  for (int b = 1; b <= 9; ++b) RatingBands[b] = BandLines[b];
  // BandFor keeps within 1 to 9 whatever the total, so the index always fits the tables.
  BandIndex = std::int16_t(BandFor(TotalScore));
  RatingName = BandName(BandIndex);
  Shell::MoveTextCursor(9, 1);
  for (int b = 1; b <= 9; ++b) Shell::PrintCentred(RatingBands[b]);
  Shell::PrintCentred("(approx 2400+)");
  EndLine();
  Shell::PrintCentred("You achieved a " + RatingName);
  Shell::PrintCentred("performance rating");
  // The bands were printed one a row from row 9, so band 4 stands on row 12; printing its text
  // there again only changes its colour.
  Shell::MoveTextCursor(9 + BandIndex - 1, 1);
  Shell::SetTextColour(Shell::Magenta);
  Shell::PrintCentred(RatingBands[BandIndex]);
}

// A history line or a review that could not be saved is said in red on the rating screen's two
// free rows inside its box, what and why, as the hall of fame says a fame.txt not saved.
void ShowUnsaved() {
  const std::string& said = Journal::Trouble();
  // Only trouble that begins with these words is shown here; an empty text ends here too.
  if (said.rfind("NOT SAVED", 0) != 0) return;
  constexpr std::size_t Room = 52;  // columns within the box
  const std::size_t end = said.find('\n');
  Shell::MoveTextCursor(22, 1);
  Shell::SetTextColour(Shell::Red);
  // Without a line end, `end` is npos, so the minimum is Room and the second row is left out.
  Shell::PrintCentred(said.substr(0, std::min(end, Room)));
  if (end != std::string::npos) Shell::PrintCentred(said.substr(end + 1, Room));
  Shell::SetTextColour(Shell::Grey);
}

}  // namespace

void ShowAssessment() {
  // The band is worked out from the total here because BandIndex is not set until ShowBands runs.
  Journal::GameFinished(TotalScore, PossibleScore, BandName(BandFor(TotalScore)));
  // The hall of fame finds its entry by GameNumber, so this must come before it: game 3 becomes
  // 23, in the table's right half.
  if (OlympiadGame == 1) GameNumber += 20;
  AnnounceFinish();
  DrawRatingScreen();
  ShowBands();
  ShowUnsaved();
  Shell::AwaitCommand();
  ShowHallOfFame();
}

void ResetAssessment() {
  for (int b = 1; b <= 9; ++b) RatingBands[b].clear();
  BandIndex = 1;
  RatingName.clear();
}

}  // namespace Quiz
