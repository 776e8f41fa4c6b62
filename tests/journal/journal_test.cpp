// The journal: moves in standard notation under the rules, and the texts of history.csv and of
// the review PGN.
#include "journal/journal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "journal/records.h"
#include "support/run.h"

namespace {

using namespace Journal;

// The flag sets number, file name and kind of game together. The number is fixed at 3 or 23
// whatever digits the description starts with, so a test must not expect the two to agree.
GameInfo Info(const std::string& description, bool olympiad = false) {
  return {olympiad ? 23 : 3, description, olympiad ? "ogame.txt" : "game.txt", olympiad};
}

// The SAN of each record line played from the initial position.
std::vector<std::string> Notation(const std::vector<std::string>& lines) {
  // Choosing a game has to drop the moves of the one before: the notation test calls this once per
  // case with no reset in between, and leftover moves would show up in the next list.
  GameChosen(Info("03 Alpha-Beta Town 1990  1-0"));
  for (const std::string& line : lines) MovePlayed(line);
  std::vector<std::string> sans;
  for (const PlayedMove& move : CurrentGame().moves) sans.push_back(move.san);
  return sans;
}

// The journal's functions work on one current game that belongs to the whole process, so tests
// that play moves use this fixture. It clears the game before and after each test, and none
// depends on the order they run in.
class JournalTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetJournal(); }
  void TearDown() override { ResetJournal(); }
};

TEST_F(JournalTest, RecordLinesBecomeStandardNotationWithChecksAndMate) {
  const struct {
    // The first four characters are the squares, and what follows depends on its kind: in
    // "d8h44Qh4 Qf6 Nc6 d5" the 4 is the points and the choices follow, while the n of "h7g8n"
    // names the piece. Castling comes as "0-0" or "000" for either side, so whose turn it is
    // decides which king moves.
    std::vector<std::string> lines;
    // The last two cases differ only in the piece chosen on g8. Black's bishop has left f8, so a
    // queen there checks the king on e8 along the rank, "hxg8=Q+", while a knight on g8 does not
    // attack e8.
    std::vector<std::string> sans;
  } cases[] = {
      // Fool's mate; a question line's points digit is no promotion.
      {{"f2f3", "e7e5", "g2g4", "d8h44Qh4 Qf6 Nc6 d5"}, {"f3", "e5", "g4", "Qh4#"}},
      {{"e2e4", "f7f6", "d1h5"}, {"e4", "f6", "Qh5+"}},
      // Castling in the quiz's forms, and a check.
      {{"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6", "0-0", "f6e4", "f1e1", "d7d5", "c4d5",
        "d8d5", "b1c3", "d5d8", "e1e4", "c8e6", "e4e5"},
       {"e4", "e5", "Nf3", "Nc6", "Bc4", "Nf6", "O-O", "Nxe4", "Re1", "d5", "Bxd5", "Qxd5", "Nc3",
        "Qd8", "Rxe4", "Be6", "Rxe5"}},
      {{"d2d4", "d7d5", "c1f4", "c8f5", "b1c3", "b8c6", "d1d2", "d8d7", "000", "000"},
       {"d4", "d5", "Bf4", "Bf5", "Nc3", "Nc6", "Qd2", "Qd7", "O-O-O", "O-O-O"}},
      // Promotion: to a knight when the line says so, else to a queen; en passant.
      {{"h2h4", "g7g5", "h4g5", "h7h6", "g5h6", "f8g7", "h6h7", "e7e6", "h7g8n", "d7d5", "e2e4",
        "d5d4", "c2c4", "d4c3"},
       {"h4", "g5", "hxg5", "h6", "gxh6", "Bg7", "h7", "e6", "hxg8=N", "d5", "e4", "d4", "c4",
        "dxc3"}},
      {{"h2h4", "g7g5", "h4g5", "h7h6", "g5h6", "f8g7", "h6h7", "e7e6", "h7g8"},
       {"h4", "g5", "hxg5", "h6", "gxh6", "Bg7", "h7", "e6", "hxg8=Q+"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Notation(c.lines), c.sans) << c.lines.back();
}

TEST_F(JournalTest, MovesKeepTheirNumberAndSideAndAnUnplayableMoveStopsTheRules) {
  // White's pawn cannot go from e4 to e5 because Black's pawn stands there. The reply g8f6 would
  // be playable by itself, but is marked as not legal too.
  Notation({"e2e4", "e7e5", "e4e5", "g8f6"});
  const Game& game = CurrentGame();
  ASSERT_EQ(game.moves.size(), 4u);
  EXPECT_TRUE(game.moves[1].legal);
  EXPECT_EQ(game.moves[1].number, 1);
  EXPECT_FALSE(game.moves[1].white);
  EXPECT_EQ(game.moves[2].number, 2);
  EXPECT_FALSE(game.moves[2].legal);
  // Without a legal move there is no notation to work out, so the record's own text stands in for
  // it.
  EXPECT_EQ(game.moves[2].san, "e4e5");
  EXPECT_FALSE(game.moves[3].legal) << "the board no longer follows the record";
  EXPECT_TRUE(game.lost);
  EXPECT_TRUE(game.whiteToMove);
  // Unplayable moves still count: four half-moves are two full moves, so White is to play move 3.
  EXPECT_EQ(game.moveNumber, 3);
}

TEST_F(JournalTest, AnswersAddUpAndALeftGameIsDropped) {
  Notation({"e2e4", "e7e5"});
  // Choices are numbered from 1, so slot 0 stays empty and the number passed to Answered is the
  // index here.
  const std::string first[5] = {"", "Nc3 ", "Nf3 ", "Bc4 ", "d4  "};
  QuestionAsked(first, 5);
  Answered(2, true, 5, "Develops the knight");
  // The move is recorded only after its question is answered. Two half-moves are in the list when
  // the first question is asked, which gives it index 2, the place this move then takes.
  MovePlayed("g1f35Nf3 Nc3 Bc4 d4");
  const std::string second[5] = {"", "Bb5 ", "Bc4 ", "Be2 ", "d4  "};
  QuestionAsked(second, 7);
  Answered(3, false, 0, "The Spanish opening");
  const Game& game = CurrentGame();
  ASSERT_EQ(game.questions.size(), 2u);
  EXPECT_EQ(game.questions[0].move, 2u) << "the question's move is the third half-move";
  EXPECT_EQ(game.won, 5);
  // Possible points count for right and wrong answers alike: 5 + 7 = 12, of which only the first 5
  // were won.
  EXPECT_EQ(game.asked, 12);
  GameLeft();
  EXPECT_FALSE(CurrentGame().open);
  EXPECT_TRUE(CurrentGame().moves.empty());
}

TEST(JournalHistory, LinesAreQuotedWhereNeededAndReadBack) {
  // The three games cover a plain title, one with commas and quotes, and one with Latin-1 letters.
  // That last literal is split after \xF1 because the e of "ez" is a hex digit and would be read
  // as part of the escape.
  const Finished games[] = {
      {"2026-11-30T23:59:58", 3, "Alpha-Beta Town 1990", 7, 12, "category 5 player"},
      {"2026-12-01T08:00:00", 14, "Smith, J.-Jones \"the Elder\"", 50, 50, "international master"},
      {"2026-12-01T08:30:00", 40,
       "M\xE9ndez-N\xFA\xF1"
       "ez",
       0, 50, "category 5 player"},
  };
  EXPECT_EQ(HistoryHeader(), "date,game,title,score,possible,band\r\n");
  EXPECT_EQ(HistoryLine(games[0]),
            "2026-11-30T23:59:58,3,Alpha-Beta Town 1990,7,12,category 5 player\r\n");
  // Only the field with a comma or quote is quoted, and each quote inside it is doubled.
  EXPECT_EQ(HistoryLine(games[1]),
            "2026-12-01T08:00:00,14,\"Smith, J.-Jones \"\"the Elder\"\"\",50,50,"
            "international master\r\n");
  EXPECT_EQ(HistoryLine(games[2]),
            "2026-12-01T08:30:00,40,M\xC3\xA9ndez-N\xC3\xBA\xC3\xB1"
            "ez,0,50,category 5 player\r\n");
  // Reading must pass over the header, an empty line, plain prose and a line whose game number is
  // "x".
  std::string text = HistoryHeader() + "\r\nnot a game\r\n2026-01-01T00:00:00,x,T,1,2,b\r\n";
  for (const Finished& game : games) text += HistoryLine(game);
  // The last line breaks off after four of its six fields and has no line break; it must be
  // dropped without losing the three whole games before it.
  const std::vector<Finished> read = ReadHistory(text + "2026-01-01T00:00:00,5,T,1");
  ASSERT_EQ(read.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(read[i].when, games[i].when);
    EXPECT_EQ(read[i].number, games[i].number);
    EXPECT_EQ(read[i].title, games[i].title);
    EXPECT_EQ(read[i].score, games[i].score);
    EXPECT_EQ(read[i].possible, games[i].possible);
    EXPECT_EQ(read[i].band, games[i].band);
  }
}

TEST(JournalHistory, TitlesStampsAndUtf8) {
  EXPECT_EQ(TitleText("03   Paulsen-Morphy          New York      1857     0-1"),
            "Paulsen-Morphy New York 1857");
  EXPECT_EQ(TitleText("21   Unzicker-FRG  Flores-CHI                       1-0"),
            "Unzicker-FRG Flores-CHI");
  EXPECT_EQ(TitleText("1-0"), "");
  EXPECT_EQ(Stamp({2026, 3, 7, 9, 5, 0}), "2026-03-07T09:05:00");
  // A character outside Latin-1 becomes one question mark however many bytes it has: the three of
  // the euro sign give one, and the lone \xC3 at the end, a sequence cut short, gives the other.
  EXPECT_EQ(FromUtf8("a\xC3\xA9\xE2\x82\xAC\xC3"), "a\xE9??");
  EXPECT_EQ(FromUtf8(ToUtf8("\xBD\xFF")), "\xBD\xFF");
}

// In an ordinary game the hyphen parts White from Black; in an olympiad game it parts a player
// from the country, which is dropped, and the event and year are filled in. "1/2" is written out
// as "1/2-1/2", and an unknown result becomes "*".
TEST(JournalReview, TagsComeFromTheCatalogueDescription) {
  const struct {
    const char* description;
    bool olympiad;
    ReviewTags tags;
  } cases[] = {
      {"03   Paulsen-Morphy          New York      1857     0-1",
       false,
       {"", "New York", "1857.??.??", "Paulsen", "Morphy", "0-1"}},
      {"09   Reti-Alekhine           Baden-Baden   1925     0-1",
       false,
       {"", "Baden-Baden", "1925.??.??", "Reti", "Alekhine", "0-1"}},
      {"04   Morphy-Duke&Count       Paris         1858     1-0",
       false,
       {"", "Paris", "1858.??.??", "Morphy", "Duke&Count", "1-0"}},
      {"21   Unzicker-FRG  Flores-CHI                       1-0",
       true,
       {"Olympiad 1956", "", "1956.??.??", "Unzicker", "Flores", "1-0"}},
      {"05 Alone                  1/2", false, {"", "", "????.??.??", "Alone", "", "1/2-1/2"}},
      {"06 A-B Town              ???", false, {"", "Town", "????.??.??", "A", "B", "*"}},
  };
  for (const auto& c : cases) {
    const ReviewTags tags = TagsOf(Info(c.description, c.olympiad));
    EXPECT_EQ(tags.event, c.tags.event) << c.description;
    EXPECT_EQ(tags.site, c.tags.site) << c.description;
    EXPECT_EQ(tags.date, c.tags.date) << c.description;
    EXPECT_EQ(tags.white, c.tags.white) << c.description;
    EXPECT_EQ(tags.black, c.tags.black) << c.description;
    EXPECT_EQ(tags.result, c.tags.result) << c.description;
  }
}

TEST_F(JournalTest, TheReviewHasTheAnswersAtTheQuestionMoves) {
  GameChosen(Info("03 Smith-\"Jr\"Beta Town 1990  1-0"));
  MovePlayed("e2e4");
  // The padding is trimmed in the review, and the blank choice " -" is still listed as "-", so the
  // numbers of the others hold.
  const std::string choices[5] = {"", "e5  ", "c5  ", " -", "Nf6 "};
  QuestionAsked(choices, 1);
  // A closing brace would end the PGN comment early, so the review turns it into a parenthesis.
  Answered(2, false, 0, "The open game}");
  MovePlayed("e7e51e5  c5  Nf6");
  MovePlayed("g1f3");
  const Finished finished{"2026-11-30T23:59:58", 3, "Smith-Beta Town 1990", 0, 1,
                          "category 5 player"};
  EXPECT_EQ(ReviewText(CurrentGame(), finished),
            "[Event \"?\"]\n"
            "[Site \"Town\"]\n"
            "[Date \"1990.??.??\"]\n"
            "[Round \"?\"]\n"
            "[White \"Smith\"]\n"
            "[Black \"\\\"Jr\\\"Beta\"]\n"
            "[Result \"1-0\"]\n"
            "[Annotator \"Quorvellan\"]\n"
            "\n"
            "{Played in the quiz on 2026-11-30 at 23:59:58: 0 of 1 points, category 5\n"
            "player.} 1. e4 e5 {Question 1, 1 point. Offered (1) e5 (2) c5 (3) - (4) Nf6;\n"
            "chosen (2) c5: wrong, 0 of 1. The game's move was e5. The open game).} 2. Nf3\n"
            "1-0\n");
  // The stamp's T becomes an underscore and its colons become hyphens, and the game number is
  // padded to two digits.
  EXPECT_EQ(ReviewName(finished), "reviews/2026-11-30_23-59-58_game03.pgn");
}

TEST_F(JournalTest, AReviewStopsAtAMoveTheRulesDoNotAllow) {
  GameChosen(Info("03 Alpha-Beta Town 1990  1-0"));
  // A king cannot go two squares up the file, so e1e3 is where the rules stop.
  for (const char* line : {"e2e4", "e7e5", "e1e3", "a7a6"}) MovePlayed(line);
  std::string text = ReviewText(CurrentGame(), {"2026-11-30T23:59:58", 3, "", 0, 0, "x"});
  // The review is wrapped into lines, so breaks become blanks and the search below does not depend
  // on where they fall.
  for (char& c : text)
    if (c == '\n') c = ' ';
  // The moves stop short of the end, so the catalogue's 1-0 is not claimed as the result.
  EXPECT_NE(text.find("[Result \"*\"]"), std::string::npos);
  EXPECT_NE(text.find("1. e4 e5 {The record goes on with e1e3, which the rules do not allow.}"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.substr(text.size() - 4), "} * ");
  EXPECT_EQ(text.find("a7a6"), std::string::npos);
}

// Copies of the program finishing the same game in the same second each add their line to the
// history and keep a review of their own.
TEST_F(JournalTest, CopiesFinishingTogetherKeepEveryLineAndEveryReview) {
  Support::RunFolder folder;
  char home[4096];
  ASSERT_EQ(getcwd(home, sizeof home), home);
  // The journal writes to paths relative to the current folder, so the whole process moves into
  // the run folder. The checks from here to the way back are EXPECTs, which do not return early
  // and leave later tests in the wrong folder.
  ASSERT_EQ(chdir(folder.path.c_str()), 0);
  GameChosen(Info("03 Alpha-Beta Town 1990  1-0"));
  MovePlayed("e2e4");
  const Finished finished{"2026-11-30T23:59:58", 3, "Alpha-Beta Town 1990", 0, 0, "x"};
  constexpr int Copies = 4;
  // SaveGame returns an empty text on success, and all four copies must report it.
  EXPECT_EQ(Support::RunAtOnce(Copies, [&] { return SaveGame(CurrentGame(), finished).empty(); }),
            Copies);
  // The header must be written once, however the copies interleave: 1 + 4 lines.
  EXPECT_EQ(folder.ReadLines("history.csv").size(), 1u + Copies);
  int reviews = 0;
  for (const auto& entry : std::filesystem::directory_iterator("reviews"))
    reviews += entry.path().extension() == ".pgn";
  // All copies have the same stamp and game number, from which the review's name is made, so each
  // must find a name of its own instead of overwriting another's.
  EXPECT_EQ(reviews, Copies);
  ASSERT_EQ(chdir(home), 0);
}

}  // namespace
