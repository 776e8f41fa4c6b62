// Any game record played through the quiz: every line before the first question is listed in
// notation and played, questions are answered, the rest plays by itself, and the game ends
// in the rating and the hall of fame. Page one or two (the Olympiad heading), either side.
#include <algorithm>
#include <vector>

#include "harness.h"

void Fuzz::Prepare() { PutFixtureCatalogue(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = Fuzz::Bytes(data, size);
  Fuzz::PutFile("game.txt", bytes);
  Fuzz::PutFile("ogame.txt", bytes);
  Fuzz::RestoreShipped("fame.txt");
  const unsigned h = Fuzz::InputHash(bytes);
  std::string script = "clock 10:00:00\nkey n\nkey 4\n";
  if (h & 1) script += "key n\n";     // the Olympiad page
  if (h & 2) script += "key down\n";  // an even row: the board seen from Black's side
  script += "key enter\n";
  // A digit steps through the opening and answers; N steps too, and leaves the end screens.
  const auto lines = std::count(bytes.begin(), bytes.end(), '\n') +
                     std::count(bytes.begin(), bytes.end(), '\r') +
                     std::count(bytes.begin(), bytes.end(), ',');
  const int answer = 1 + (h >> 2) % 4;
  script += Fuzz::Repeat("key " + std::to_string(answer) + "\nkey n", int(lines) + 3);
  const int status = Fuzz::RunProgram(script);
  Fuzz::Require(status == 0, "the game ended the program");
  return 0;
}
