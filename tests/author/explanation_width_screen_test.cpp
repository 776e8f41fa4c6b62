#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "author/rules.h"
#include "support/run.h"

namespace {

using Support::RunFolder;
using Support::Session;

// The frame of the message panel: two lines of light edge on the left, two of dark edge on the
// right, painted across the explanation's row (row 23).
constexpr int LightEdge = 15, DarkEdge = 8, Row = 23, CellHeight = 14;
constexpr int FrameLeft[] = {2, 3}, FrameRight[] = {637, 638};

// The fixture's one question, explained by `explanation`, answered; the snapshot then shows the
// explanation under the answers while "YOU HAVE FINISHED! " waits.
Support::Snapshot ExplanationShown(const RunFolder& folder, const std::string& explanation) {
  std::vector<std::string> catalogue;
  for (int g = 1; g <= 40; ++g) {
    catalogue.push_back(g <= 20 ? "game.txt" : "ogame.txt");
    catalogue.push_back((g < 10 ? "0" : "") + std::to_string(g) + " Alpha-Beta Town 1990  1-0");
  }
  folder.WriteLines("rategame.txt", catalogue);
  const std::vector<std::string> record = {"e2e4", "e7e5", "g1f35Nf3 Nc3 Bc4 d4  ", explanation,
                                           "b8c6"};
  folder.WriteLines("game.txt", record);
  folder.WriteLines("ogame.txt", record);
  Session session(folder);
  for (const char* line : {"clock 10:00:00", "date 07-04-1998", "key n", "key 4", "key enter",
                           "key space", "key space", "key space", "key 1"})
    session.Send(line);
  Support::Snapshot snap = session.SnapNow("explained");
  session.Send("key x");
  session.Finish();
  return snap;
}

int FramePixelsKept(const Support::Snapshot& snap) {
  int kept = 0;
  for (int y = (Row - 1) * CellHeight; y < Row * CellHeight; ++y) {
    for (int x : FrameLeft) kept += snap.At(x, y) == LightEdge;
    for (int x : FrameRight) kept += snap.At(x, y) == DarkEdge;
  }
  return kept;
}

// The longest explanation check allows leaves the frame whole; one character more paints its
// first cell over the left frame.
TEST(ExplanationWidth, TheLimitIsTheLongestRowClearOfTheMessagePanelsFrame) {
  const int whole = 4 * CellHeight;
  for (int length : {Author::MaxExplanation, Author::MaxExplanation + 1}) {
    const RunFolder folder;
    std::string text;
    while (int(text.size()) < length) text += std::string("Wide words fill the row ");
    text.resize(length);
    if (text.back() == ' ') text.back() = 'x';
    const Support::Snapshot snap = ExplanationShown(folder, text);
    ASSERT_TRUE(snap.Taken());
    ASSERT_TRUE(snap.Shows(text + ".")) << "row 23: " << snap.Text(Row);
    if (length == Author::MaxExplanation)
      EXPECT_EQ(FramePixelsKept(snap), whole) << length << " characters";
    else
      EXPECT_LT(FramePixelsKept(snap), whole) << length << " characters";
  }
  EXPECT_EQ(Author::MaxExplanation, 76);
}

// The heading shows a place of two words on one row when a no-break space joins them (the font
// draws character 160 blank), and the year below it on row 19, inside the score panel; the
// catalogue row reads as with a blank.
TEST(GameHeading, ANoBreakSpaceKeepsThePlaceOnOneRowAndTheYearOnRow19) {
  const RunFolder folder;
  std::vector<std::string> catalogue;
  for (int g = 1; g <= 40; ++g) {
    catalogue.push_back(g <= 20 ? "game.txt" : "ogame.txt");
    catalogue.push_back((g < 10 ? "0" : "") + std::to_string(g) +
                        "   D.Byrne-Fischer         New\xa0York      1956     0-1");
  }
  folder.WriteLines("rategame.txt", catalogue);
  const std::vector<std::string> record = {"e2e4", "e7e5", "g1f35Nf3 Nc3 Bc4 d4  ", "Develops",
                                           "b8c6"};
  folder.WriteLines("game.txt", record);
  folder.WriteLines("ogame.txt", record);
  Session session(folder);
  for (const char* line : {"clock 10:00:00", "date 07-04-1998", "key n", "key 4"})
    session.Send(line);
  const Support::Snapshot list = session.SnapNow("catalogue");
  EXPECT_TRUE(list.Shows("D.Byrne-Fischer         New York      1956")) << list.Text(3);
  session.Send("key enter");
  const Support::Snapshot heading = session.SnapNow("heading");
  const char* rows[] = {"D.Byrne", "Fischer", "New York", "1956", ""};
  for (int r = 16; r <= 20; ++r)
    EXPECT_EQ(Support::Trimmed(heading.Cells(r, 1, 25)), rows[r - 16]) << "row " << r;
  session.Send("key x");
  session.Finish();
}

}  // namespace
