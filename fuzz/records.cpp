// The item reader and the record loader on any file: the file channel and the reader over a
// text in memory give the same items, and the loader keeps exactly the items it was given.
#include "quiz/records.h"

#include <vector>

#include "app/program.h"
#include "harness.h"
#include "host/headless/runner.h"
#include "quiz/moves.h"
#include "shell/files.h"
#include "shell/unwind.h"

namespace {

std::vector<std::string> ChannelItems(const std::string& name) {
  std::vector<std::string> items;
  Shell::OpenForReading(name);
  while (!Shell::AtEndOfFile()) items.push_back(Quiz::ReadItem());
  Shell::CloseAllFiles();
  return items;
}

std::vector<std::string> TextItems(const std::string& text) {
  std::vector<std::string> items;
  for (std::size_t position = 0; position < text.size();)
    items.push_back(Quiz::ReadItemFrom(text, position));
  return items;
}

// What the loader must make of the items: refused when there are none or when a line that is
// not empty stands past the table, else the first 200 items as the game's lines.
void CheckLoaded(const std::vector<std::string>& items, bool loaded) {
  bool beyond = false;
  for (std::size_t i = Quiz::MaxGameLines; i < items.size(); ++i) beyond |= !items[i].empty();
  Fuzz::Require(loaded == (!items.empty() && !beyond), "the loader refused the wrong records");
  for (int i = 1; i <= Quiz::MaxGameLines; ++i) {
    const bool kept = loaded && std::size_t(i) <= items.size();
    Fuzz::Require(Quiz::GameLines[i] == (kept ? items[i - 1] : ""),
                  "a game line is not the item read");
  }
}

void ReadFields(const std::string& line) {
  Fuzz::Require(Quiz::PointsValue(line) >= 0 && Quiz::PointsValue(line) <= 9, "points past 9");
  for (int k = 1; k <= 4; ++k) Fuzz::Require(Quiz::Candidate(line, k).size() <= 4, "candidate");
  Fuzz::Require(Quiz::MovePart(line).size() <= 4, "move part past four characters");
  Quiz::CodeAt(Quiz::MoveSquare(line, 1));
  Quiz::CodeAt(Quiz::MoveSquare(line, 3));
  Quiz::CastlingForm(line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = Fuzz::Bytes(data, size);
  Fuzz::PutFile("record.txt", bytes);
  Headless::ResetHost();  // the loader's pause reads the virtual clock
  App::ResetProgramState();
  const std::vector<std::string> items = ChannelItems("record.txt");
  std::string text = bytes;
  Shell::CutAtEndMark(text);  // the file's text ends at its end-of-file mark
  Fuzz::Require(items == TextItems(text), "the file and the text in memory read differently");
  bool loaded = false;
  try {
    loaded = Quiz::LoadGameRecord("record.txt");
  } catch (const Shell::ExitRequest&) {
    Fuzz::Require(false, "a record that can be read ended the program");
  }
  CheckLoaded(items, loaded);
  for (int i = 1; i <= Quiz::MaxGameLines; ++i) ReadFields(Quiz::GameLines[i]);
  return 0;
}
