// The half-second pause before each move that plays by itself, read off the runner's virtual
// clock with the whole program run in-process.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/program.h"
#include "host/headless/runner.h"

namespace {

namespace fs = std::filesystem;

void WriteCrLf(const fs::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary);
  for (const auto& line : lines) out << line << "\r\n";
}

// Virtual seconds from start-up to the end of a game whose first question is followed by the
// record's remaining moves, all played by themselves.
double GameSeconds(const std::vector<std::string>& movesAfterQuestion) {
  std::string pattern = (fs::temp_directory_path() / "quizb-pause-XXXXXX").string();
  EXPECT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern, home = fs::current_path();
  std::vector<std::string> catalogue;
  for (int g = 1; g <= 20; ++g) {
    catalogue.push_back("game.txt");
    catalogue.push_back((g < 10 ? "0" : "") + std::to_string(g) + " Alpha-Beta Town 1990  1-0");
  }
  WriteCrLf(folder / "rategame.txt", catalogue);
  std::vector<std::string> record = {"e2e4", "e7e5", "g1f35Nf3 Nc3 Bc4 d4", "Develops"};
  record.insert(record.end(), movesAfterQuestion.begin(), movesAfterQuestion.end());
  WriteCrLf(folder / "game.txt", record);

  fs::current_path(folder);
  Headless::ResetHost();
  std::istringstream script(
      "clock 10:00:00\nkey n\nkey 4\nkey enter\nkey space\nkey space\nkey space\nkey 1\n");
  Headless::LoadScript(script, false);
  EXPECT_TRUE(Headless::ReadSettings());
  const long start = Headless::ClockHundredths;
  EXPECT_EQ(App::RunProgram(), 0);
  const long end = Headless::ClockHundredths;
  fs::current_path(home);
  fs::remove_all(folder);
  return (end - start) / 100.0;
}

TEST(QuizLoopPause, EachMoveAfterTheFirstQuestionWaitsHalfASecond) {
  const double quick = GameSeconds({});
  const double longer =
      GameSeconds({"b8c6", "f1c4", "g8f6", "d2d3", "f8c5", "c2c3", "d7d6", "b1d2", "a7a6", "a2a4"});
  EXPECT_GE(longer - quick, 10 * 0.5);
  EXPECT_LT(longer - quick, 10 * 0.6);
}

}  // namespace
