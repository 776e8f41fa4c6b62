// Records and catalogues of random bytes, bare line feeds, lone quotes, huge lines and empty
// files: every run plays, ends the game or stops with a clear error, and never crashes.
#include <gtest/gtest.h>

#include <random>

#include "screen.h"

using namespace QuizScreen;

namespace {

std::string RandomBytes(std::mt19937& random, std::size_t size, const std::string& alphabet = "") {
  std::string bytes(size, ' ');
  for (char& c : bytes)
    c = alphabet.empty() ? char(random() & 255) : alphabet[random() % alphabet.size()];
  return bytes;
}

// Bad files of every kind, made from a seed so that a failure can be repeated.
std::vector<std::string> BadFiles(unsigned seed) {
  std::mt19937 random(seed);
  const std::string moveish = "abcdefghi0123456789-, \"\r\n\tqrbnx";
  std::vector<std::string> files = {
      "",
      "\n",
      "\n\n\n\n\n\n",
      "\r",
      "\"",
      "\"e2e4\r\ne7e5\r\n",
      "e2e4\ne7e5\ng1f3\n",  // bare line feeds
      "e2e4\r\n\"\r\n",
      ",,,,,,,,,,\r\n",
      std::string(100000, 'e') + "\r\n",
      "e2e45" + std::string(100000, 'x') + "\r\n" + std::string(50000, ',') + "\r\n",
      std::string(3000, '\n'),
      "i9i9\r\n9i9i\r\n0-0\r\n000\r\n0-0-0\r\n!!!!\r\n" + std::string(1, '\0') + "a1h8\r\n",
  };
  std::string lines;
  for (int i = 0; i < 260; ++i) lines += "e2e4\r\n";
  files.push_back(lines);
  for (int i = 0; i < 12; ++i) files.push_back(RandomBytes(random, 1 + random() % 3000));
  for (int i = 0; i < 12; ++i) files.push_back(RandomBytes(random, 1 + random() % 2000, moveish));
  return files;
}

// Steps and answers through whatever the record holds, then on through the final screens.
std::string Script() {
  std::string script = "key enter\n";
  for (int i = 0; i < 80; ++i) script += i % 3 ? "key 1\n" : "click 100 30\n";
  return script + "key n\nkey n\nsnap end\n";
}

void ExpectSoundEnd(const Support::RunResult& run, const std::string& what) {
  const bool clearError = run.status == 1 && run.errors.find("cannot open") != std::string::npos;
  EXPECT_TRUE(run.status == 0 || clearError) << what << ": status " << run.status << "\n"
                                             << run.errors;
  EXPECT_EQ(run.errors.find("Sanitizer"), std::string::npos) << what << "\n" << run.errors;
}

TEST(BadInput, RecordsNeverCrashTheGame) {
  const std::vector<std::string> files = BadFiles(1);
  for (std::size_t i = 0; i < files.size(); ++i) {
    GameRun run;
    run.File("rategame.txt", Game("g1.txt", 1, "Ann", "Bob"));
    run.Raw("g1.txt", files[i]);
    ExpectSoundEnd(run.Play(Script()), "record " + std::to_string(i));
  }
}

TEST(BadInput, CataloguesNeverCrashSelection) {
  const std::vector<std::string> files = BadFiles(2);
  for (std::size_t i = 0; i < files.size(); ++i) {
    GameRun run;
    run.Raw("rategame.txt", files[i]);
    for (const char* name : {"e2e4", "g1.txt", "\"e2e4"}) run.File(name, "e2e4\ne7e5\n");
    for (const char* keys : {"", "key down\nkey down\n", "key n\nkey down\n", "click 100 100\n"})
      ExpectSoundEnd(run.Play(keys + Script()), "catalogue " + std::to_string(i) + " " + keys);
  }
}

// A heading word or an explanation longer than the screen is wide would wrap down past the
// last row and scroll the board, the list and the panels up: what is shown stays in its rows.
TEST(BadInput, OverlongTextsNeverScrollTheScreen) {
  GameRun run;
  run.File("rategame.txt", "g1.txt,\"01 " + std::string(300, 'W') + " Oslo 1950  1-0\"\n");
  const std::string explanation(400, 'x');
  run.File("g1.txt", "e2e4\ne7e5\nd2d45d4  Nf3 c4  e3  \n" + explanation + "\ng1f3\n");
  ASSERT_EQ(run.Play("key enter\nkey space\nkey space\nsnap listed\nkey space\nkey 1\n"
                     "snap answered\n")
                .status,
            0);
  const Shot listed = run.Snap("listed");
  EXPECT_EQ(listed.Cells(2, 11, 10), " 1.e4    e");
  EXPECT_EQ(listed.Text(16), std::string(80, 'W'));
  EXPECT_EQ(listed.Word(17), "Oslo");
  const Shot answered = run.Snap("answered");
  EXPECT_EQ(answered.Word(19), "YOU HAVE FINISHED!");
  EXPECT_EQ(answered.Text(21).find("Your choice was"), 27u);
  EXPECT_EQ(answered.Text(23), std::string(80, 'x'));
  EXPECT_EQ(answered.Text(24), std::string(79, 'x') + ".");
}

}  // namespace
