// Any rategame.txt through game selection: the program pages through the catalogue by keys,
// past its end and back to the first page, then chooses a row by key or click and starts the
// game it names (a shipped record, a missing file, or a refused one).
#include "harness.h"

namespace {

std::string Script(unsigned h) {
  std::string script = "clock 10:00:00\nkey n\nkey 4\n";  // the title's Next, then PLAY
  script += Fuzz::Repeat("key down", 3) + "key up\n";
  script += Fuzz::Repeat("key n", h % 4);             // later pages, and round to the first
  script += Fuzz::Repeat("key down", (h >> 2) % 24);  // past row 20 is the next page too
  script += Fuzz::Repeat("key up", (h >> 7) % 3);
  const int row = (h >> 9) % 22;  // 0 is the heading, 21 below the list
  if ((h >> 14) & 1)
    script += "click 300 " + std::to_string(row * 14 + 7) + "\n";
  else
    script += "key enter\n";
  return script + Fuzz::Repeat("key space", 4);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = Fuzz::Bytes(data, size);
  Fuzz::PutFile("rategame.txt", bytes);
  Fuzz::RestoreShipped("fame.txt");
  const int status = Fuzz::RunProgram(Script(Fuzz::InputHash(bytes)));
  Fuzz::Require(status == 0 || status == 1, "the program ended with a status of its own");
  return 0;
}
