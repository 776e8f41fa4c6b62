// The rating screen and the hall of fame through the headless runner, with fame.txt on disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "support/quiz_game.h"

using namespace QuizGame;

namespace {

// Each test gets a folder with the catalogue of the two-question game and sets up fame.txt itself,
// as the table it wants to start from. The first question is worth 5 points and the second 7, so a
// game ends with 0, 5, 7 or 12.
class FameScreen : public ::testing::Test {
 protected:
  void SetUp() override { WriteCatalogue(folder, TwoQuestionGame); }
  // Plays game `row` of `page` to the hall of fame and snaps it.
  Snap Visit(int page, int row, bool firstRight, bool secondRight) {
    // The snapshot is taken while the hall of fame is still up, and the session is finished before
    // the return, so callers read fame.txt after the program has ended.
    Session session(folder);
    OpenGame(session, page, row);
    PlayToHallOfFame(session, firstRight, secondRight);
    Snap snap = session.SnapNow("famescreen");
    session.Send("key x");
    EXPECT_EQ(session.Finish(), 0);
    return snap;
  }
  std::vector<std::string> EmptyFame() { return std::vector<std::string>(80, ""); }
  RunFolder folder;
};

// bandRow is the screen row that must be highlighted, not the number of the band.
struct RatingCase {
  bool firstRight, secondRight;
  const char* total;
  int bandRow;
  const char* name;
};

TEST_F(FameScreen, RatingScreenListsTheBandsAndHighlightsTheOneReached) {
  // Two right answers make 5 + 7 = 12, which falls in 11-15, the second line of the list, on row
  // 10; two wrong ones make 0, on the first line, row 9.
  const RatingCase cases[] = {{true, true, "12", 10, "category 4 player"},
                              {false, false, "0", 9, "category 5 player"}};
  const char* bands[] = {"0 -10 category 5 player (below 1000)",
                         "11-15 category 4 player (1000-1199)",
                         "16-20 category 3 player (1200-1399)",
                         "21-25 category 2 player (1400-1599)",
                         "26-30 category 1 player (1600-1799)",
                         "31-35 expert            (1800-1999)",
                         "36-40 candidate master  (2000-2199)",
                         "41-45 national master   (2200-2399)",
                         "46-50 international master"};
  for (const auto& c : cases) {
    folder.WriteLines("fame.txt", EmptyFame());
    Session session(folder);
    OpenGame(session, 1, 1);
    StepToFirstQuestion(session);
    AnswerByDigit(session, "question1", FirstCandidates, c.firstRight);
    AnswerByDigit(session, "question2", SecondCandidates, c.secondRight);
    const Snap finished = session.SnapNow("finished");
    EXPECT_EQ(finished.Cells(19, 4, 19), "YOU HAVE FINISHED! ");
    EXPECT_GT(finished.CountInRow(19, 4, 21, 6), 0) << "the line is brown";
    // The three-button bar: its eXit button starts at x 200, left of the quiz screen's bar.
    EXPECT_GT(finished.CountInRow(25, 26, 29, 15), 0) << "the bar has Next";
    session.Send("key n");
    const Snap rating = session.SnapNow("rating");
    EXPECT_EQ(Trimmed(rating.rows[2]), "RATING");
    EXPECT_EQ(Trimmed(rating.rows[3]), std::string("Your total score was ") + c.total);
    EXPECT_EQ(Trimmed(rating.rows[4]), "out of a possible 50");
    EXPECT_EQ(Trimmed(rating.rows[6]), "Scores approximate the following");
    EXPECT_EQ(Trimmed(rating.rows[7]), "Australian chess federation ratings.");
    // b counts the lines of the list from the top, which puts them on rows 9 to 17. Each must have
    // one of the two colours and lack the other, so a second highlighted line fails as well as a
    // missing one.
    for (int b = 1; b <= 9; ++b) {
      EXPECT_EQ(Trimmed(rating.rows[8 + b]), bands[b - 1]) << "band " << b;
      const bool highlighted = 8 + b == c.bandRow;
      EXPECT_EQ(rating.CountInRow(8 + b, 14, 66, 5) > 0, highlighted) << "band " << b << " magenta";
      EXPECT_EQ(rating.CountInRow(8 + b, 14, 66, 8) > 0, !highlighted) << "band " << b << " grey";
    }
    EXPECT_EQ(Trimmed(rating.rows[18]), "(approx 2400+)");
    EXPECT_EQ(Trimmed(rating.rows[20]), std::string("You achieved a ") + c.name);
    EXPECT_EQ(Trimmed(rating.rows[21]), "performance rating");
    session.Send("key m");  // Main from the rating screen records nothing
    EXPECT_EQ(Trimmed(session.SnapNow("menu").rows[2]), "CLICK ON YOUR CHOICE");
    session.Send("key 5");
    EXPECT_EQ(session.Finish(), 0);
    // The total is saved by the step from the rating screen to the hall of fame, so leaving by
    // Main, even with 12 points, must keep the table empty.
    EXPECT_EQ(folder.ReadLines("fame.txt"), EmptyFame());
  }
}

TEST_F(FameScreen, FirstVisitEntersTheTotalWithTodaysDate) {
  folder.WriteLines("fame.txt", EmptyFame());
  const Snap snap = Visit(1, 7, true, true);
  EXPECT_EQ(Trimmed(snap.rows[2]), "HALL OF FAME of QUORVELLAN PLAYERS");
  EXPECT_GT(snap.CountInRow(2, 20, 60, 5), 0) << "the heading is magenta";
  EXPECT_EQ(Trimmed(snap.rows[23]), "12 was the highest score for game 7");
  // Game 7 stands on row 9, as the left column starts with game 1 on row 3. The new total keeps
  // its leading blank in column 22, so its digits begin in column 23, one further right than a
  // score read back from the file.
  EXPECT_EQ(snap.Cells(9, 12, 30), "game 7     12  07-04-1998     ");
  EXPECT_GT(snap.CountInRow(9, 22, 36, 1), 0) << "score and date are blue";
  EXPECT_GT(snap.CountInRow(9, 12, 18, 8), 0) << "the game number is grey";
  EXPECT_EQ(Trimmed(snap.Cells(3, 12, 60)), "game 1                        game 21");
  EXPECT_EQ(Trimmed(snap.Cells(22, 12, 60)), "game 20                       game 40");
  std::vector<std::string> expected = EmptyFame();
  expected[12] = " 12";
  expected[13] = "07-04-1998";
  // The line ends take 160 bytes, " 12" takes 3 and the date 10, 173 in all; a bare line feed or a
  // missing last line end would make the file shorter.
  EXPECT_EQ(folder.Read("fame.txt").size(), 80 * 2 + 3 + 10) << "80 lines, each ended by CR LF";
  EXPECT_EQ(folder.ReadLines("fame.txt"), expected);
}

TEST_F(FameScreen, EqualOrLowerTotalChangesNothingAndOtherScoresLoseTheirBlank) {
  std::vector<std::string> fame = EmptyFame();
  // Game 1 has a score with the leading blank the program writes, while game 7 already has the 12
  // that this visit reaches.
  fame[0] = " 9";
  fame[1] = "01-01-1990";
  fame[12] = "12";
  fame[13] = "02-02-1992";
  folder.WriteLines("fame.txt", fame);
  const Snap snap = Visit(1, 7, true, true);
  EXPECT_EQ(Trimmed(snap.rows[23]), "");
  EXPECT_EQ(snap.Cells(9, 22, 15), "12   02-02-1992");
  EXPECT_EQ(snap.Cells(3, 22, 15), "9    01-01-1990");
  // The table is written back even when the total does not enter: the blank of " 9" is lost in
  // reading, and the file shows it, while the equal 12 keeps its old date.
  fame[0] = "9";
  EXPECT_EQ(folder.ReadLines("fame.txt"), fame);
}

TEST_F(FameScreen, ZeroNeverEnters) {
  folder.WriteLines("fame.txt", EmptyFame());
  // Both answers are wrong, and a total of 0 does not enter even where the game has no score yet.
  const Snap snap = Visit(1, 2, false, false);
  EXPECT_EQ(Trimmed(snap.rows[23]), "");
  EXPECT_EQ(folder.ReadLines("fame.txt"), EmptyFame());
}

TEST_F(FameScreen, OlympiadGamesFillTheRightHandColumn) {
  folder.WriteLines("fame.txt", EmptyFame());
  const Snap snap = Visit(2, 3, false, true);
  EXPECT_EQ(Trimmed(snap.rows[23]), "7 was the highest score for game 23");
  EXPECT_EQ(snap.Cells(5, 42, 25), "game 23    7   07-04-1998");
  EXPECT_EQ(Trimmed(snap.Cells(5, 20, 20)), "");
  const std::vector<std::string> lines = folder.ReadLines("fame.txt");
  ASSERT_EQ(lines.size(), 80u);
  EXPECT_EQ(lines[44], " 7");
  EXPECT_EQ(lines[45], "07-04-1998");
}

TEST_F(FameScreen, OnlyExitAndMainLeave) {
  folder.WriteLines("fame.txt", EmptyFame());
  Session session(folder);
  OpenGame(session, 1, 1);
  PlayToHallOfFame(session, true, false);
  for (const char* key : {"key n", "key r", "click 320 200", "key 1"}) {
    session.Send(key);
    EXPECT_EQ(Trimmed(session.SnapNow("still").rows[2]), "HALL OF FAME of QUORVELLAN PLAYERS")
        << key;
  }
  session.Send("key m");
  EXPECT_EQ(Trimmed(session.SnapNow("menu").rows[2]), "CLICK ON YOUR CHOICE");
  session.Send("key 5");
  EXPECT_EQ(session.Finish(), 0);
  EXPECT_EQ(folder.ReadLines("fame.txt")[0], " 5");
}

// present tells a missing file from an empty one, as contents is "" in both.
struct ShortFameCase {
  const char* name;
  bool present;
  std::string contents;
};

// A missing, empty or short file reads as one that has ended: every later text a single blank.
TEST_F(FameScreen, MissingEmptyOrShortFileIsCompletedWithBlanks) {
  const ShortFameCase cases[] = {{"missing", false, ""},
                                 {"empty", true, ""},
                                 {"short", true, "8\r\n03-03-1993\r\n 6 \r\n"},
                                 {"no last line end", true, "8\r\n03-03-1993\r\n6"}};
  for (const auto& c : cases) {
    std::filesystem::remove(folder.path + "/fame.txt");
    if (c.present) folder.Write("fame.txt", c.contents);
    const Snap snap = Visit(1, 1, true, true);
    EXPECT_EQ(Trimmed(snap.rows[23]), "12 was the highest score for game 1") << c.name;
    EXPECT_EQ(Trimmed(snap.rows[2]), "HALL OF FAME of QUORVELLAN PLAYERS") << c.name;
    // Texts past the end of the file come back as one blank, unlike the empty lines of EmptyFame,
    // which stay empty.
    std::vector<std::string> expected(80, " ");
    // In the two cases with contents, game 2's score is the third text: " 6 " loses its blanks at
    // both ends, and "6" counts without a line end. Game 1's 8 is beaten by 12, so its date
    // changes too.
    if (c.contents.size() > 0) {
      expected[2] = "6";
      expected[3] = " ";
      EXPECT_EQ(snap.Cells(4, 12, 11), "game 2    6") << c.name;
    }
    expected[0] = " 12";
    expected[1] = "07-04-1998";
    EXPECT_EQ(folder.ReadLines("fame.txt"), expected) << c.name;
  }
}

std::string Repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// Damaged files: the visit still enters the total, and the file written back has 80 lines that
// read back as 80 texts.
TEST_F(FameScreen, DamagedFileIsRewrittenWhole) {
  std::mt19937 random(7);
  std::string noise;
  for (int i = 0; i < 4000; ++i) noise += char(random() % 256);
  const struct {
    const char* name;
    std::string contents;
  } cases[] = {{"random bytes", noise},
               {"bare line feeds", "5\n01-01-2000\n7\n02-02-2000\n"},
               {"lone quote", "\"5\r\n01-01-2000\r\n"},
               {"quoted comma", "\"1,2\"\r\n\"a\r\nb\"\r\n"},
               {"huge line", std::string(70000, '9') + "\r\n"},
               {"zero bytes", std::string(300, '\0')},
               // Just under the size limit, with line ends that grow by a byte each when written.
               {"long lines near the limit", Repeated(std::string(52427, '7') + "\n", 80)}};
  for (const auto& c : cases) {
    folder.Write("fame.txt", c.contents);
    // The second visit reads what the first one wrote, so the program must cope with its own
    // repaired file and again write 80 lines.
    for (int visit = 1; visit <= 2; ++visit) {
      const Snap snap = Visit(1, 1, true, true);
      EXPECT_EQ(Trimmed(snap.rows[2]), "HALL OF FAME of QUORVELLAN PLAYERS") << c.name;
      EXPECT_EQ(Trimmed(snap.Cells(22, 12, 10)), "game 20") << c.name;
      const std::string written = folder.Read("fame.txt");
      EXPECT_EQ(folder.ReadLines("fame.txt").size(), 80u) << c.name << " visit " << visit;
      EXPECT_EQ(written.substr(written.size() - 2), "\r\n") << c.name;
      EXPECT_EQ(std::count(written.begin(), written.end(), '\r'), 80) << c.name;
      EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 80) << c.name;
      EXPECT_EQ(written.find_first_of(",\""), std::string::npos) << c.name;
      // 4 << 20 is 4194304 bytes. The case of long lines starts 64 bytes below it, 80 * 52428 =
      // 4194240, and a carriage return added to each of its lines as they stand would make
      // 4194320, over the limit.
      EXPECT_LE(written.size(), std::size_t(4 << 20)) << c.name;
    }
  }
}

TEST_F(FameScreen, FailedWriteIsReportedAndKeepsTheOldFile) {
  std::vector<std::string> fame = EmptyFame();
  fame[0] = "3";
  folder.WriteLines("fame.txt", fame);
  const std::string old = folder.Read("fame.txt");
  // A directory in the place of fame.txt.new makes the save fail while fame.txt itself is still
  // whole.
  std::filesystem::create_directory(folder.path + "/fame.txt.new");
  const Snap snap = Visit(1, 1, true, true);
  EXPECT_EQ(Trimmed(snap.rows[23]), "12 was the highest score for game 1");
  EXPECT_NE(snap.rows[24].find("fame.txt NOT SAVED"), std::string::npos) << snap.rows[24];
  EXPECT_GT(snap.CountInRow(24, 1, 80, 4), 0) << "the report is red";
  EXPECT_EQ(folder.Read("fame.txt"), old);
}

// A fame.txt written by another editor: bare line feeds, scores with a sign, the end-of-file mark
// Ctrl-Z. Each line is one text, a score is read with its sign, and the mark is no text.
TEST_F(FameScreen, BareLineFeedsSignedScoresAndTheEndMark) {
  folder.Write("fame.txt", "+7\n01-01-1990\n-5\n02-02-1992\n9\n03-03-1993\n\x1a");
  const Snap equal = Visit(1, 1, false, true);  // 7 for game 1, as good as +7
  EXPECT_EQ(Trimmed(equal.rows[23]), "");
  EXPECT_EQ(equal.Cells(3, 22, 15), "+7   01-01-1990");
  EXPECT_EQ(equal.Cells(4, 22, 15), "-5   02-02-1992");
  EXPECT_EQ(equal.Cells(5, 22, 15), "9    03-03-1993");
  // The mark would be the seventh text, the score of game 4 on row 6, if it were read as one.
  EXPECT_EQ(Trimmed(equal.Cells(6, 22, 20)), "");
  std::vector<std::string> expected(80, " ");
  const char* const kept[] = {"+7", "01-01-1990", "-5", "02-02-1992", "9", "03-03-1993"};
  for (int i = 0; i < 6; ++i) expected[i] = kept[i];
  EXPECT_EQ(folder.ReadLines("fame.txt"), expected);
  const Snap better = Visit(1, 2, false, true);  // 7 for game 2 beats -5
  EXPECT_EQ(Trimmed(better.rows[23]), "7 was the highest score for game 2");
  EXPECT_EQ(folder.ReadLines("fame.txt")[2], " 7");
}

// A fame.txt that is a symbolic link may lead out of the play folder: the table is read through
// it, but the save is refused with its reason, and the link and its file stay as they were.
TEST_F(FameScreen, SymbolicLinkIsReadButNeverReplaced) {
  std::vector<std::string> fame = EmptyFame();
  fame[0] = "3";
  folder.WriteLines("kept.txt", fame);
  const std::string old = folder.Read("kept.txt");
  // The link's target is relative, so it leads to kept.txt in the same folder.
  ASSERT_EQ(symlink("kept.txt", (folder.path + "/fame.txt").c_str()), 0);
  const Snap snap = Visit(1, 1, true, true);
  EXPECT_EQ(Trimmed(snap.rows[23]), "12 was the highest score for game 1");
  EXPECT_EQ(Trimmed(snap.rows[24]),
            "fame.txt NOT SAVED (it is a symbolic link, not a file): the old file is kept");
  EXPECT_GT(snap.CountInRow(24, 1, 80, 4), 0) << "the report is red";
  // Putting a new file in place of fame.txt would turn the link into a plain file, so the link is
  // checked as well as the contents behind it.
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path + "/fame.txt"));
  EXPECT_EQ(folder.Read("kept.txt"), old);
}

// The game runs as a user without privileges, since root writes into read-only folders: the
// folder is that user's, so it can take the snapshots until the folder is made read-only. A
// folder played in before holds the lock file, so the save gets as far as writing.
TEST_F(FameScreen, ReadOnlyFolderKeepsTheOldFile) {
  if (!Support::CanRunUnprivileged())
    GTEST_SKIP() << "no user without privileges can run the runner here";
  for (const bool playedBefore : {false, true}) {
    SCOPED_TRACE(playedBefore ? "played in before" : "never played in");
    folder.WriteLines("fame.txt", EmptyFame());
    if (playedBefore) folder.Write("fame.txt.lock", "");
    const std::string old = folder.Read("fame.txt");
    folder.GiveToUnprivileged();
    const auto play = [&](std::string& said) {
      Session session(folder);
      OpenGame(session, 1, 1);
      StepToFirstQuestion(session);
      AnswerByDigit(session, "question1", FirstCandidates, true);
      AnswerByDigit(session, "question2", SecondCandidates, true);
      // This is the last snapshot, as none can be written once the folder is read-only; the three
      // keys after it go unseen to the rating screen, to the save and out.
      session.SnapNow("finished");
      std::filesystem::permissions(folder.path, std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::remove);
      session.Send("key n");
      session.Send("key n");
      session.Send("key x");
      EXPECT_EQ(session.Finish(), 0);
      // The right to write is given back once the session has ended, so that the folder can be
      // used for the next round.
      std::filesystem::permissions(folder.path, std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::add);
      said = "the game as the user without privileges went wrong (see above)";
      // Failed checks inside the play become its return value, and said gives the reason for the
      // EXPECT_TRUE outside to print.
      return !::testing::Test::HasFailure();
    };
    std::string said;
    EXPECT_TRUE(Support::RunUnprivileged(play, said)) << said;
    EXPECT_EQ(folder.Read("fame.txt"), old);
  }
}

}  // namespace
