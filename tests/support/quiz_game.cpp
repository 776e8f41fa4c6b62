/*
 * Supplies a small quiz game and drives it through a Session by sending clock, date and key
 * commands. WriteCatalogue must put the files in the folder first; OpenGame then goes from the
 * title screen to a chosen game, and the Play functions carry on from there, each building on the
 * one before. Answers are found by reading a snapshot, so a test need not know in which slot a
 * choice appears.
 */
#include "support/quiz_game.h"

#include <gtest/gtest.h>

namespace QuizGame {

int SlotOf(const Snap& snap, const std::string& text) {
  for (int k = 1; k <= 4; ++k) {
    const std::string label = "(" + std::to_string(k) + ") " + text;
    // Compares just as many cells as the label has, so whatever follows it in the row is ignored.
    // Slot 3 is looked up at 6.
    if (snap.Cells(2 * k, 8, int(label.size())) == label) return k;
  }
  return 0;
}

// A question line runs the move, its points and the choices together: "g1f35Nf3 Nc3 Bc4 d4" is
// g1f3, 5 points, then four choices with the right one first. The line after it is the
// explanation.
const std::vector<std::string> TwoQuestionGame = {"e2e4",
                                                  "e7e5",
                                                  "g1f35Nf3 Nc3 Bc4 d4",
                                                  "Develops the knight",
                                                  "b8c6",
                                                  "f1b57Bb5 Bc4 Be2 d4",
                                                  "The Spanish opening",
                                                  "g8f6"};
const std::string TwoQuestionLines =
    "# Quorvellan lines 1\n"
    "[Event \"Club Cup\"]\n[Site \"Town\"]\n[Date \"1990.05.01\"]\n[Round \"3\"]\n"
    "[White \"Alpha, Ann\"]\n[Black \"Beta, Bob\"]\n[Result \"1-0\"]\n[ECO \"C60\"]\n"
    "Q 1\n"
    "A Nf3  +0.30   52.8 Nc6 Bb5 a6 Ba4 Nf6 O-O Be7 Re1\n"
    "W Nc3  +0.05   50.5 Nf6 f4 d5\n"
    "W Bc4  -0.20   48.2 Nf6 d3 Bc5\n"
    "W d4   -1.10   40.0 exd4 Qxd4 Nc6 Qe3\n"
    "Q 2\n"
    "A Bb5  +0.35   53.2 a6 Ba4 Nf6 O-O\n"
    "W Bc4  -0.15   48.6 Nf6 d3 Be7\n"
    "W Be2  -0.60   44.5 Nf6 d3 d5\n"
    "W d4   -2.50   28.5 exd4 Nxd4 Nxd4 Qxd4\n";
// These must repeat the choices of the record above in the same order, since AnswerByDigit takes
// the first as correct.
const std::vector<std::string> FirstCandidates = {"Nf3", "Nc3", "Bc4", "d4"};
const std::vector<std::string> SecondCandidates = {"Bb5", "Bc4", "Be2", "d4"};

namespace {
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
}  // namespace

void WriteCatalogue(const RunFolder& folder, const std::vector<std::string>& record) {
  std::vector<std::string> lines;
  for (int g = 1; g <= 20; ++g) {
    // Each game takes two lines, the file to play and then its title, so the catalogue has 80
    // lines.
    lines.push_back("game.txt");
    lines.push_back(TwoDigits(g) + " Alpha-Beta Town 1990  1-0");
  }
  for (int g = 1; g <= 20; ++g) {
    lines.push_back("ogame.txt");
    lines.push_back(TwoDigits(g) + " Red-Blue Land 1956  1-0");
  }
  folder.WriteLines("rategame.txt", lines);
  folder.WriteLines("game.txt", record);
  folder.WriteLines("ogame.txt", record);
}

void OpenGame(Session& session, int page, int row, const std::string& date,
              const std::string& clock) {
  session.Send("clock " + clock);
  session.Send("date " + date);
  session.Send("key n");  // the title screen's Next
  session.Send("key 4");  // PLAY
  if (page == 2) session.Send("key n");
  // The selection starts on row 1, so row 5 takes four presses.
  for (int r = 1; r < row; ++r) session.Send("key down");
  session.Send("key enter");
}

void StepToFirstQuestion(Session& session) {
  for (int line = 1; line <= 3; ++line) session.Send("key space");
}

int AnswerByDigit(Session& session, const std::string& name,
                  const std::vector<std::string>& choices, bool right) {
  const Snap snap = session.SnapNow(name);
  const int correct = SlotOf(snap, choices[0]);
  EXPECT_NE(correct, 0) << "no choice reads " << choices[0] << " in " << name;
  // A wrong answer is the next slot, with 4 going round to 1: correct 2 gives 3, correct 4 gives
  // 1.
  const int slot = right ? correct : correct % 4 + 1;
  session.Send("key " + std::to_string(slot));
  return slot;
}

void PlayToRating(Session& session, bool firstRight, bool secondRight) {
  StepToFirstQuestion(session);
  AnswerByDigit(session, "question1", FirstCandidates, firstRight);
  AnswerByDigit(session, "question2", SecondCandidates, secondRight);
  session.Send("key n");  // past "YOU HAVE FINISHED! "
}

void PlayToHallOfFame(Session& session, bool firstRight, bool secondRight) {
  PlayToRating(session, firstRight, secondRight);
  session.Send("key n");  // past the rating screen
}

}  // namespace QuizGame
