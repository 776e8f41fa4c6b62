/*
 * Checks how a game title is cut into heading slots. SplitHeadingWords refills the shared
 * HeadingWords table, and the tests read the slots back.
 */
#include "quiz/panels.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
  const char* title;
  const char* words[7];  // slots 1 to 6 as stored, separators included
};

TEST(QuizPanels, SplitHeadingWordsEndsEachWordAtItsSeparator) {
  // The two leading digits land in no slot, so slot 1 holds the blank after them. In "01 North,
  // South" the comma ends slot 2 and the next blank fills slot 3 alone, which moves South to slot
  // 4.
  const SplitCase cases[] = {
      {"01 North-South", {"", " ", "North-", "South", "", "", ""}},
      {"01 North, South", {"", " ", "North,", " ", "South", "", ""}},
      {"01 North   South", {"", " ", "North ", "  South", "", "", ""}},
      {"12 Smith Jones Hastings 1895", {"", " ", "Smith ", "Jones ", "Hastings ", "1895", ""}},
      {"07", {"", "", "", "", "", "", ""}},
      {"", {"", "", "", "", "", "", ""}},
  };
  for (const auto& c : cases) {
    Quiz::SplitHeadingWords(c.title);
    for (int w = 1; w <= 6; ++w)
      EXPECT_EQ(Quiz::HeadingWords[w], c.words[w]) << c.title << " word " << w;
  }
}

TEST(QuizPanels, SplitHeadingWordsIgnoresWordsPastTheTenth) {
  Quiz::SplitHeadingWords("01 a b c d e f g h i j k l m");
  EXPECT_EQ(Quiz::HeadingWords[2], "a ");
  EXPECT_EQ(Quiz::HeadingWords[10], "i ");
  // Splitting again starts every slot afresh, the hidden ones too.
  Quiz::SplitHeadingWords("01 x");
  EXPECT_EQ(Quiz::HeadingWords[2], "x");
  for (int w = 3; w <= 10; ++w) EXPECT_EQ(Quiz::HeadingWords[w], "") << w;
}

}  // namespace
