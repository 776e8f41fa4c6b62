// The quiz folder quiz writes: its catalogue descriptions and record names, the order that
// turns the board to the side asked, the folders it may write into, and its cache of engine
// results.
#include "author/collection.h"

#include <algorithm>
#include <numeric>

#include "author/cache.h"
#include "author/check.h"
#include "tool.h"

namespace {

namespace C = Author::Collection;
using AuthorTest::Slurp;
using AuthorTest::Write;

// Sets just the two fields that the description and the record name are built from here.
// Everything else in the game keeps its default, so a case that needs moves must supply them
// itself, as the Entry in the folder test does.
Author::PgnGame Game(const std::map<std::string, std::string>& tags, const std::string& result) {
  Author::PgnGame game;
  game.tags = tags;
  game.result = result;
  return game;
}

// One game with both texts expected of it. The record name is expected even where the description
// is "", because a game can lack a year for page one and still have a file to be stored in.
struct Described {
  const char* what;
  std::map<std::string, std::string> tags;
  const char* result;
  // The number chooses the layout as well as filling the first column: the rows numbered 21 and 40
  // expect the later page's columns and a record name that begins with "o".
  int number;
  const char* description;  // "" when none fits
  const char* record;
};

const Described Descriptions[] = {
    {"an ordinary game, its place kept in one heading word by no-break spaces",
     {{"White", "Kasparov, Garry"},
      {"Black", "Topalov, Veselin"},
      {"Site", "Wijk aan Zee NED"},
      {"Date", "1999.01.20"}},
     "1-0",
     7,
     "07   Kasparov-Topalov        Wijk\xa0"
     "aan\xa0Zee  1999     1-0",
     "07kastop.txt"},
    {"a draw and long names cut to the column",
     {{"White", "Mamedyarov, Shakhriyar"},
      {"Black", "Nepomniachtchi, Ian"},
      {"Site", "Moscow"},
      {"Date", "2021.??.??"}},
     "1/2-1/2",
     3,
     "03   Mamedyarov-Nepomniachtc Moscow        2021    draw",
     "03mamnep.txt"},
    {"accents and a first name without a comma",
     {{"White", "Ljubomir Ljubojević"},
      {"Black", "Ulf Andersson"},
      {"Site", "Wijk aan Zee"},
      {"Date", "1976"}},
     "0-1",
     12,
     "12   Ljubojevic-Andersson    Wijk\xa0"
     "aan\xa0Zee  1976     0-1",
     "12ljuand.txt"},
    {"names of two words each run together to fit the heading",
     {{"White", "Milner-Barry, Stuart"},
      {"Black", "Van Wely, Loek"},
      {"Site", "Hastings Premier Open"},
      {"Date", "1950"}},
     "1-0",
     2,
     "02   MilnerBarry-VanWely     Hastings      1950     1-0",
     "02milvan.txt"},
    {"a machine named without its remark in brackets, a program with its version",
     {{"White", "Deep Blue (Computer)"},
      {"Black", "Stockfish 15.1"},
      {"Site", "Philadelphia, PA USA"},
      {"Date", "1996.02.10"}},
     "1-0",
     5,
     "05   DeepBlue-Stockfish15.1  Philadelphia  1996     1-0",
     "05deesto.txt"},
    {"no year for page one",
     {{"White", "A"}, {"Black", "B"}, {"Site", "Leeds"}},
     "1-0",
     4,
     "",
     "04ab.txt"},
    {"a later page with teams",
     {{"White", "Ivkov, Borislav"},
      {"Black", "Benko, Pal"},
      {"WhiteTeam", "YUG"},
      {"BlackTeam", "HUN"},
      {"Date", "1956.??.??"}},
     "0-1",
     21,
     "21   Ivkov-YUG     Benko-HUN               1956     0-1",
     "o21ivkbe.txt"},
    {"a later page without teams or year",
     {{"White", "Olafsson, Fridrik"}, {"Black", "Najdorf, Miguel"}},
     "1-0",
     40,
     "40   Olafsson      Najdorf                          1-0",
     "o40olana.txt"},
};

// The trailing underscore keeps the fixture's name apart from the table's, which stands in the
// same namespace.
class Descriptions_ : public testing::TestWithParam<Described> {};

// Each row is judged twice: against the literal text, and by the checker that reads catalogues. A
// change to the column widths must therefore be made in both the writer and the checker, or the
// second half fails even when the table is updated.
TEST_P(Descriptions_, FitTheColumnsAndTheRecordNamesThePage) {
  const Described& c = GetParam();
  const auto game = Game(c.tags, c.result);
  const std::string description = C::Describe(game, c.number);
  EXPECT_EQ(description, c.description);
  EXPECT_EQ(C::RecordName(game, c.number), c.record);
  // An empty description means that none could be made, so there is no line for the checker to
  // read. The record name has already been compared by then.
  if (description.empty()) return;
  Author::Report report;
  Author::CheckDescription("rategame.txt", 2, description, c.number, C::LaterPage(c.number),
                           report);
  // The message is streamed only when the expectation fails, so the first element of an empty list
  // is not touched on success.
  EXPECT_TRUE(report.Clean()) << report.messages[0];
}

INSTANTIATE_TEST_SUITE_P(Quiz, Descriptions_, testing::ValuesIn(Descriptions),
                         AuthorTest::NameOfCase{});

// The places of games asked for White (W), for Black (B), or either (E); "-" a game that
// cannot stand on a later page.
std::vector<C::Sides> Games(const std::vector<std::string>& kinds) {
  std::vector<C::Sides> games;
  for (const auto& k : kinds) {
    C::Sides s;
    // Both W and E prefer White; E differs by having Black's questions made as well, two lines
    // below. That makes it the one kind whose board can be turned either way.
    s.preferred = k[0] == 'B' ? Chess::Black : Chess::White;
    s.made[s.preferred] = true;
    if (k[0] == 'E') s.made[Chess::Black] = true;
    // The length is tested first, so a one-letter kind such as "W" counts as fit for a later page
    // without its missing second character being read.
    const bool later = k.size() < 2 || k[1] != '-';
    // A side can stand on a later page only if its questions were made at all, so the flag is tied
    // to made and not set from the "-" alone.
    s.laterPage[Chess::White] = s.made[Chess::White] && later;
    s.laterPage[Chess::Black] = s.made[Chess::Black] && later;
    games.push_back(s);
  }
  return games;
}

// Writes each place as the game's index from zero and the side shown, so an order compares as one
// string. Every place ends in a space, which is why the expected texts do too.
std::string Placed(const std::vector<C::Place>& places) {
  std::string text;
  for (const auto& p : places)
    text += std::to_string(p.game) + (p.side == Chess::White ? "W " : "B ");
  return text;
}

TEST(Order, TurnsTheBoardToTheSideAskedWhereTheGamesAllow) {
  // Odd rows show the board from White's side, even rows from Black's.
  EXPECT_EQ(Placed(C::Order(Games({"W", "W", "B", "B"}), 40)), "0W 2B 1W 3B ");
  // Only game 3 can be turned, so it moves up to row two as Black, and games 1 and 2 follow from
  // White's side. Row four then breaks the alternation because no other game could show Black
  // there.
  EXPECT_EQ(Placed(C::Order(Games({"W", "W", "W", "E"}), 40)), "0W 3B 1W 2W ");
  // With Black alone on offer, even row one is shown from Black's side: the alternation is a
  // preference and does not drop a game.
  EXPECT_EQ(Placed(C::Order(Games({"B", "B"}), 40)), "0B 1B ");
  // The second argument caps the number of places, so with 2 the third game is left out.
  EXPECT_EQ(Placed(C::Order(Games({"W", "B", "W"}), 2)), "0W 1B ");
  // Beyond 20 games, a game whose first question comes too late for a later page stays on
  // page one; on a later page only those that can stand there.
  std::vector<std::string> kinds(22, "W");
  // The game that must stay on page one is put last on purpose. Taken in the order given it would
  // land in row 22, on a later page, so finding it in the first place shows that it was moved
  // forward.
  kinds[21] = "W-";
  const auto places = C::Order(Games(kinds), 40);
  ASSERT_EQ(places.size(), 22u);
  EXPECT_EQ(places[0].game, 21);
  // Now no game may stand beyond page one, so its 20 rows fill and the remaining two games are
  // dropped, although the cap of 40 would admit them.
  kinds.assign(22, "W-");
  EXPECT_EQ(C::Order(Games(kinds), 40).size(), 20u);
}

TEST(QuizFolder, IsWrittenOnlyWhereNothingIsLost) {
  const AuthorTest::ScratchFolder scratch;
  const auto dir = scratch / "quiz";
  EXPECT_EQ(C::Unwritable(dir.string()), "");
  std::filesystem::create_directories(dir);
  EXPECT_EQ(C::Unwritable(dir.string()), "");
  C::Entry entry{
      Game({{"White", "Tester"}, {"Black", "Probe"}, {"Site", "Leeds"}, {"Date", "1999"}}, "1-0"),
      {"e2e4", "e7e5"},
      "Q 1\n"};
  std::string reason;
  ASSERT_TRUE(C::WriteFolder(dir.string(), {entry, entry},
                             {C::Describe(entry.game, 1), C::Describe(entry.game, 2)}, 6, 8,
                             reason))
      << reason;
  EXPECT_EQ(Slurp(dir / "rategame.txt"),
            "01tespro.txt\r\n01   Tester-Probe            Leeds         1999     1-0\r\n"
            "02tespro.txt\r\n02   Tester-Probe            Leeds         1999     1-0\r\n");
  EXPECT_EQ(Slurp(dir / "01tespro.txt"), "e2e4\r\ne7e5\r\n");
  EXPECT_EQ(Slurp(dir / "01tespro.lines"), "Q 1\n") << "the lines beside the record";
  std::string fame;
  for (int i = 0; i < 80; ++i) fame += "\r\n";
  EXPECT_EQ(Slurp(dir / "fame.txt"), fame);
  // Written again with one game: the other record goes, and the folder is still quiz's own.
  EXPECT_EQ(C::Unwritable(dir.string()), "");
  ASSERT_TRUE(C::WriteFolder(dir.string(), {entry}, {C::Describe(entry.game, 1)}, 6, 6, reason));
  EXPECT_FALSE(std::filesystem::exists(dir / "02tespro.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir / "02tespro.lines"));
  // A score in the hall of fame, or a file of the player's, keeps quiz out.
  Write(dir / "fame.txt", " 41\r\n01-02-2025\r\n");
  EXPECT_NE(C::Unwritable(dir.string()).find("fame.txt holds scores"), std::string::npos);
  Write(dir / "fame.txt", "\r\n");
  Write(dir / "history.csv", "when,game\r\n");
  EXPECT_NE(C::Unwritable(dir.string()).find("holds history.csv"), std::string::npos);
  EXPECT_NE(C::Unwritable((dir / "history.csv").string()).find("is not a folder"),
            std::string::npos);
}

// The catalogue of a quiz written before names the records to remove: a name that is not a
// bare name of the folder is never removed, wherever it leads.
TEST(QuizFolder, RemovesOnlyFilesOfItsOwnFolder) {
  const AuthorTest::ScratchFolder scratch;
  const auto dir = scratch / "quiz", victim = scratch / "victim";
  std::filesystem::create_directories(dir);
  std::filesystem::create_directories(victim);
  Write(victim / "precious.txt", "precious");
  Write(victim / "precious.lines", "precious");
  Write(dir / "rategame.txt", "../victim/precious.txt\r\n01 a game\r\n" +
                                  (victim / "precious.txt").string() +
                                  "\r\n02 a game\r\n..\r\n03 a game\r\n");
  C::Entry entry{Game({{"White", "Tester"}, {"Black", "Probe"}}, "1-0"), {"e2e4"}, ""};
  std::string reason;
  ASSERT_TRUE(C::WriteFolder(dir.string(), {entry}, {C::Describe(entry.game, 1)}, 6, 6, reason))
      << reason;
  EXPECT_EQ(Slurp(victim / "precious.txt"), "precious");
  EXPECT_EQ(Slurp(victim / "precious.lines"), "precious");
  EXPECT_TRUE(std::filesystem::exists(scratch / "quiz"));
}

// Each document must fill its last page with lines up to a multiple of 20, and no line may pass 78
// characters. Adding one line to a text therefore means padding or trimming the rest of its page.
TEST(QuizFolder, HasDocumentsOfTwentyLinePagesThatFitTheScreen) {
  for (const std::string& text :
       {C::Instructions(12, 6, 8), C::Instructions(33, 8, 8), C::Notation(), C::Hints()}) {
    const auto lines = AuthorTest::Lines(text, "\r\n");
    EXPECT_EQ(lines.size() % 20, 0u) << lines[0];
    for (const auto& line : lines) EXPECT_LE(line.size(), 78u) << line;
  }
  // The two calls differ in what changes the wording: 12 games fit on page one while 33 do not,
  // and 6 to 8 questions read as a range while 8 to 8 reads as a single number.
  const std::string one = C::Instructions(12, 6, 8), two = C::Instructions(33, 8, 8);
  EXPECT_NE(one.find("It replays the 12 games of this collection"), std::string::npos);
  EXPECT_NE(one.find("Every game has between 6 and 8 questions"), std::string::npos);
  EXPECT_NE(one.find("All 12 games of this collection stand on page one."), std::string::npos);
  EXPECT_NE(two.find("Every game has 8 questions"), std::string::npos);
  EXPECT_NE(two.find("OLYMPIAD MATCH 1956"), std::string::npos);
}

TEST(Cache, KeepsResultsForTheSameSearchOfTheSameEngine) {
  const AuthorTest::ScratchFolder scratch;
  const std::string path = (scratch / "cache" / "analysis.txt").string();
  Author::Analysis::Pool pool;  // not started: its name and hash still key the results
  const Author::Analysis::Search search{"", {"e2e4", "e7e5"}, 12, 1, {"g1f3"}};
  // Two lines of different kinds, 31 centipawns and a mate in -3, so that both the mate flag and a
  // negative value have to survive being written as text and read back.
  const Author::Analysis::Result result{{{false, 31}, {"g1f3", "b8c6"}}, {{true, -3}, {"f1c4"}}};
  std::string reason;
  {
    // The block ends this cache's life before the file is read and opened again, so what is found
    // later has to come from the file and not from this object's memory.
    Author::Analysis::Cache cache;
    ASSERT_TRUE(cache.Open(path, pool, reason)) << reason;
    Author::Analysis::Result found;
    EXPECT_FALSE(cache.Find(search, found));
    cache.Keep(search, result);
    // An empty result is worth keeping: it records that the search was made and gave nothing,
    // which differs from a search that was not made.
    cache.Keep({"", {}, 2, 20, {}}, {});
  }
  // A line cut short by a run that stopped is passed over, and what the next run keeps is
  // not glued to it.
  AuthorTest::Write(path, Slurp(path) + "0123456789abcdef cp 1 e2e4 e7");
  const Author::Analysis::Search later{"", {"d2d4"}, 12, 1, {}};
  {
    Author::Analysis::Cache cache;
    ASSERT_TRUE(cache.Open(path, pool, reason));
    cache.Keep(later, result);
  }
  Author::Analysis::Cache cache;
  ASSERT_TRUE(cache.Open(path, pool, reason));
  Author::Analysis::Result found;
  // This entry was written straight after the broken tail. Had it been joined to that tail, it
  // would have been passed over together with it.
  EXPECT_TRUE(cache.Find(later, found));
  ASSERT_TRUE(cache.Find(search, found));
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].score.value, 31);
  EXPECT_EQ(found[0].pv, (std::vector<std::string>{"g1f3", "b8c6"}));
  EXPECT_TRUE(found[1].score.mate);
  EXPECT_EQ(found[1].score.value, -3);
  // Find succeeds with nothing in the result, and it must also clear the two lines left in found
  // by the lookup above.
  EXPECT_TRUE(cache.Find({"", {}, 2, 20, {}}, found));
  EXPECT_TRUE(found.empty());
  // A copy that differs in one field must miss. An entry found for a shallower depth, or for
  // another restriction of the moves, would pass off the wrong search as the answer.
  auto deeper = search;
  deeper.depth = 13;
  EXPECT_FALSE(cache.Find(deeper, found));
  auto other = search;
  other.only = {"b1c3"};
  EXPECT_FALSE(cache.Find(other, found));
}

// The engine here scores a search by how many it has made since its last new game, as if its
// hash changed what it finds. A session's searches each start from a new game, so each
// result is the one the search gives alone, whatever the session ran before it and whatever
// the cache holds of them.
TEST(Cache, SessionsGiveTheSameResultsWhateverTheCacheHolds) {
  const AuthorTest::ScratchFolder scratch;
  std::string reason;
  Author::Analysis::Pool pool;
  ASSERT_TRUE(pool.Start(std::string(FIXTURES) + "/counting-engine", 1, 16, reason)) << reason;
  const std::vector<Author::Analysis::Search> chain{
      {"", {}, 8, 1, {}}, {"", {}, 8, 1, {"e2e4"}}, {"", {}, 8, 1, {"d2d4"}}, {"", {}, 9, 1, {}}};
  // The scores of the chain's searches run in one session, through the cache in `path`.
  auto scores = [&](const std::string& path) {
    Author::Analysis::Cache cache;
    EXPECT_TRUE(cache.Open(path, pool, reason)) << reason;
    std::vector<int> found;
    const bool ran = Author::Analysis::RunChains(
        pool, &cache, 1,
        [&](std::size_t, Author::Analysis::Session& session) {
          for (const auto& search : chain) {
            Author::Analysis::Result r;
            if (!session.Run(search, r) || r.empty()) return false;
            found.push_back(r[0].score.value);
          }
          return true;
        },
        {}, reason);
    EXPECT_TRUE(ran) << reason;
    return found;
  };
  const std::string path = (scratch / "analysis.txt").string();
  const std::vector<int> cold{1, 1, 1, 1};
  EXPECT_EQ(scores(path), cold);
  EXPECT_EQ(scores(path), cold);  // all from the cache
  const auto kept = AuthorTest::Lines(Slurp(path), "\n");
  ASSERT_EQ(kept.size(), 4u);
  int made = 0;
  for (const auto& gaps : std::vector<std::vector<int>>{{0}, {1}, {2}, {0, 2}, {1, 3}}) {
    std::string text;
    for (int k = 0; k < 4; ++k)
      if (std::find(gaps.begin(), gaps.end(), k) == gaps.end()) text += kept[std::size_t(k)] + "\n";
    const std::string partial = (scratch / ("partial" + std::to_string(++made))).string();
    AuthorTest::Write(partial, text);
    EXPECT_EQ(scores(partial), cold) << "without line " << gaps[0] + 1;
  }
  Author::Analysis::Cache cache;
  ASSERT_TRUE(cache.Open(path, pool, reason));
  Author::Analysis::Result found;
  for (const auto& search : chain) EXPECT_TRUE(cache.Find(search, found));  // each by itself
}

}  // namespace
