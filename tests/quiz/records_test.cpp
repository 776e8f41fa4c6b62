/*
 * Checks how text is cut into items, how a move line is split into fields, and how a whole record
 * fills the line table. The same item cases go through ReadItemFrom on a string and ReadItem on an
 * open file, so both readers must agree. LoadGameRecord leaves its result in the shared GameLines,
 * LineIndex and RecordRefusal, so the file tests use a fixture that closes files and clears the
 * table after each test.
 */
#include "quiz/records.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/files.h"
#include "shell/unwind.h"

using namespace Quiz;

namespace {

// ReadItemFrom moves position past the item it reads, so the loop ends once the text is used up;
// an empty text gives no items.
std::vector<std::string> ItemsOf(const std::string& text) {
  std::vector<std::string> items;
  std::size_t position = 0;
  while (position < text.size()) items.push_back(ReadItemFrom(text, position));
  return items;
}

// Each test runs in a fresh folder of its own, where it writes the files it reads.
struct InTempFolder : ::testing::Test {
  std::filesystem::path home, folder;
  void SetUp() override {
    char pattern[] = "/tmp/quiza-records-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    home = std::filesystem::current_path();
    folder = pattern;
    std::filesystem::current_path(folder);
  }
  void TearDown() override {
    // The order matters: files are closed first, and the test leaves the folder before it is
    // removed.
    Shell::CloseAllFiles();
    ClearGameLines();
    std::filesystem::current_path(home);
    std::filesystem::remove_all(folder);
  }
  static void Write(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }
};

// Writes items.txt into the current folder, so it belongs in tests that have moved to a folder of
// their own.
std::vector<std::string> ItemsOfFile(const std::string& text) {
  std::ofstream("items.txt", std::ios::binary) << text;
  Shell::OpenForReading("items.txt");
  std::vector<std::string> items;
  while (!Shell::AtEndOfFile()) items.push_back(ReadItem());
  Shell::CloseAllFiles();
  return items;
}

using ReadItemFile = InTempFolder;

TEST_F(ReadItemFile, FollowsTheItemRules) {
  using Items = std::vector<std::string>;
  // Inside quotes a line feed is dropped but a CR is kept, so an unclosed quote before abc, CR LF
  // and def yields abc, CR, def as one item. What follows a closing quote is thrown away up to the
  // next comma or line end: "ab"cd,ef gives ab and ef.
  struct Case {
    const char* name;
    std::string text;
    Items items;
  } cases[] = {
      {"CR LF ends items", "e2e4\r\ne7e5\r\n", {"e2e4", "e7e5"}},
      {"last item without line end", "e2e4\r\ne7e5", {"e2e4", "e7e5"}},
      {"lone CR ends an item", "a\rb", {"a", "b"}},
      {"trailing blanks dropped", "e2e4  \r\n", {"e2e4"}},
      {"trailing tab kept", "e2e4\t\r\n", {"e2e4\t"}},
      {"leading blanks and tabs skipped", " \t e2e4\r\n", {"e2e4"}},
      {"comma splits a line", "a, b,c\r\n", {"a", "b", "c"}},
      {"empty line is an empty item", "a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"blank line is an empty item", "   \r\nb\r\n", {"", "b"}},
      {"empty item before a comma", ",x\r\n", {"", "x"}},
      {"quoted item keeps commas and blanks", "\" x, y \"\r\nz\r\n", {" x, y ", "z"}},
      {"after the closing quote skip to comma", "\"ab\"cd,ef\r\n", {"ab", "ef"}},
      {"after the closing quote skip to line end", "\"ab\" cd\r\nef\r\n", {"ab", "ef"}},
      {"blanks before a quote skipped", "  \"q\"\r\n", {"q"}},
      {"empty quoted item", "\"\"\r\nx", {"", "x"}},
      {"lone line feed ends an item", "ab\ncd\r\n", {"ab", "cd"}},
      {"bare line feeds end lines", "a\nb\nc\n", {"a", "b", "c"}},
      {"bare line feeds, the last line without one", "a, b\n\"c\"\nd", {"a", "b", "c", "d"}},
      {"empty line between bare line feeds", "a\n\nb\n", {"a", "", "b"}},
      {"line feed before blanks is an empty line", "\n  x\r\n", {"", "x"}},
      {"line feed inside a quoted item dropped", "\"a\nb\"\nc\n", {"ab", "c"}},
      {"after the closing quote skip to a lone line feed", "\"ab\" cd\nef\n", {"ab", "ef"}},
      {"lone quote runs to the end", "\"abc\r\ndef", {"abc\rdef"}},
      {"quote inside a plain item is kept", "a\"b\r\n", {"a\"b"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ItemsOf(c.text), c.items) << c.name;
    EXPECT_EQ(ItemsOfFile(c.text), c.items) << c.name << ", from a file";
  }
}

// Editors of DOS days ended a text file with Ctrl-Z (code 26): the file ends there, and the
// mark is no item. What a file holds after the mark is no part of it either.
TEST_F(ReadItemFile, EndsAtTheEndOfFileMark) {
  using Items = std::vector<std::string>;
  // The escape \x1a stops before g, which is no hex digit, so the fourth text holds the mark
  // followed by g1f3.
  const std::pair<std::string, Items> cases[] = {
      {"e2e4\r\ne7e5\r\n\x1a", {"e2e4", "e7e5"}},
      {"e2e4\r\ne7e5\x1a", {"e2e4", "e7e5"}},
      {"e2e4\r\n\x1a\x1a\x1a", {"e2e4"}},
      {"e2e4\r\n\x1ag1f3\r\n", {"e2e4"}},
      {"\x1a", {}},
  };
  for (const auto& [text, items] : cases) EXPECT_EQ(ItemsOfFile(text), items) << text;
}

TEST(ReadItem, AtTheEndGivesAnEmptyItemAndStays) {
  const std::string text = "x";
  // Position 1 is already the end of "x". Empty lines give empty items too, so a caller must
  // compare the position with the size to know the end.
  std::size_t position = 1;
  EXPECT_EQ(ReadItemFrom(text, position), "");
  EXPECT_EQ(position, 1u);
}

TEST(LineFields, SplitMovePointsAndCandidates) {
  // Characters 1 to 4 are the move, the fifth is the points, and candidates follow in cells of
  // four. In "e2e4 comment" the fifth is a blank worth 0, and the rest is cut into "comm" and
  // "ent". candidates[0] is unused.
  struct Case {
    std::string line, move, points;
    int value;
    std::string candidates[5];
  } cases[] = {
      {"e2e4", "e2e4", "", 0, {"", "", "", "", ""}},
      {"e2e40", "e2e4", "0", 0, {"", "", "", "", ""}},
      {"e2e4 comment", "e2e4", " ", 0, {"", "comm", "ent", "", ""}},
      {"e7e8q", "e7e8", "q", 0, {"", "", "", "", ""}},
      {"e2e47Nf3 Bc4 d4  e4", "e2e4", "7", 7, {"", "Nf3 ", "Bc4 ", "d4  ", "e4"}},
      {"d2d43d4  Nf3", "d2d4", "3", 3, {"", "d4  ", "Nf3", "", ""}},
      {"0-0 9O-O Qd1 Kf1 h3", "0-0 ", "9", 9, {"", "O-O ", "Qd1 ", "Kf1 ", "h3"}},
      {"0-0", "0-0", "", 0, {"", "", "", "", ""}},
      {"", "", "", 0, {"", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MovePart(c.line), c.move) << c.line;
    EXPECT_EQ(PointsChar(c.line), c.points) << c.line;
    EXPECT_EQ(PointsValue(c.line), c.value) << c.line;
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Candidate(c.line, k), c.candidates[k]) << c.line << k;
  }
}

using LoadGameRecordFile = InTempFolder;

std::string Lines(int count, const std::string& line) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line + "\r\n";
  return text;
}

TEST_F(LoadGameRecordFile, FillsTheTableFromEntryOne) {
  Write("game.txt", "e2e4\r\ne7e5 \r\n g1f3\r\nd2d43d4  Nf3\r\nA plan, not a trap\r\n");
  // Old state is planted here so that the load has to reset the index and clear entry 7.
  LineIndex = 9;
  GameLines[7] = "left over";
  ASSERT_TRUE(LoadGameRecord("game.txt"));
  const std::string expected[] = {"",       "e2e4",      "e7e5", "g1f3", "d2d43d4  Nf3",
                                  "A plan", "not a trap"};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(GameLines[i], expected[i]) << i;
  for (int i = 7; i <= MaxGameLines; ++i) EXPECT_EQ(GameLines[i], "") << i;
  EXPECT_EQ(LineIndex, 0);
  EXPECT_EQ(RecordRefusal, "");
  EXPECT_TRUE(Shell::AtEndOfFile());  // the record is closed again
}

TEST_F(LoadGameRecordFile, RefusesWhatTheTableCannotHold) {
  // The limit counts items: 200 lines with one extra item after a comma are refused. Empty lines
  // after the 200th are let pass, but an x behind them still refuses the record. A lone line feed
  // is one empty item, so that record does not count as empty.
  struct Case {
    const char* name;
    std::string text;
    bool loaded;
    const char* refusal;
  } cases[] = {
      {"200 lines", Lines(200, "e2e4"), true, ""},
      {"200 lines and empty lines after", Lines(200, "e2e4") + "\r\n\r\n  \r\n", true, ""},
      {"200 lines, the last without a line end", Lines(199, "e2e4") + "e2e4", true, ""},
      {"201 lines", Lines(201, "e2e4"), false, "MORE THAN 200 LINES"},
      {"200 lines and an item after a comma", Lines(199, "e2e4") + "e2e4,x", false,
       "MORE THAN 200 LINES"},
      {"a line far past the table", Lines(200, "e2e4") + "\r\n\r\nx\r\n", false,
       "MORE THAN 200 LINES"},
      {"an empty file", "", false, "THE RECORD IS EMPTY"},
      {"a single line feed", "\n", true, ""},
      {"only the end-of-file mark", "\x1a", false, "THE RECORD IS EMPTY"},
      {"200 lines and the end-of-file mark", Lines(200, "e2e4") + "\x1a", true, ""},
  };
  for (const Case& c : cases) {
    Write("game.txt", c.text);
    EXPECT_EQ(LoadGameRecord("game.txt"), c.loaded) << c.name;
    EXPECT_EQ(RecordRefusal, c.refusal) << c.name;
    // A refused record leaves no part of itself in the table, not even its first 200 lines.
    if (!c.loaded) {
      for (int i = 1; i <= MaxGameLines; ++i) EXPECT_EQ(GameLines[i], "") << c.name << i;
    }
  }
}

// A missing file leaves through an exception, unlike a refused record, which returns false and
// lets the caller go on.
TEST_F(LoadGameRecordFile, MissingRecordIsFatal) {
  EXPECT_THROW(LoadGameRecord("absent.txt"), Shell::ExitRequest);
}

}  // namespace
