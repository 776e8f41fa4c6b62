// Any PGN text through the author tool's reader and make: each game that can be made is
// written as a record, read back by the program's loader as made (the loader drops the blanks
// that pad a question's last candidate), and checked by the tool's own check; a record that
// make passed clean passes check clean.
#include "author/pgn.h"

#include <vector>

#include "app/program.h"
#include "author/check.h"
#include "author/record.h"
#include "harness.h"
#include "host/headless/runner.h"
#include "quiz/records.h"

namespace {

std::string WithoutTrailingBlanks(std::string line) {
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

void ReadBack(const std::vector<std::string>& lines, bool madeClean) {
  Fuzz::PutFile("made.txt", Author::RecordText(lines));
  Headless::ResetHost();
  App::ResetProgramState();
  const bool fits = !lines.empty() && lines.size() <= std::size_t(Quiz::MaxGameLines);
  Fuzz::Require(Quiz::LoadGameRecord("made.txt") == fits, "the loader refused a made record");
  for (int i = 1; fits && i <= Quiz::MaxGameLines; ++i)
    Fuzz::Require(Quiz::GameLines[i] ==
                      (std::size_t(i) <= lines.size() ? WithoutTrailingBlanks(lines[i - 1]) : ""),
                  "the loader reads a made record differently");
  Author::Report report;
  Author::RecordChecker checker("made.txt", report);
  Author::CheckRecordFile("made.txt", checker);
  Fuzz::Require(!madeClean || report.Clean(), "check finds fault with a record make passed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<Author::PgnGame> games;
  std::string error;
  if (!Author::ReadPgn(Fuzz::Bytes(data, size), games, error)) return 0;
  for (const Author::PgnGame& game : games) {
    Author::Report report;
    Author::RecordChecker checker("game.pgn", report);
    std::vector<std::string> lines;
    if (!Author::MakeRecord(game, checker, lines)) continue;
    ReadBack(lines, report.Clean());
    const std::string description = Author::Description(game, "07");
    Author::CheckDescription("description", 1, description, 7,
                             !Author::Tag(game, "WhiteTeam").empty(), report);
  }
  return 0;
}
