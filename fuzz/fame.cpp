// Any fame.txt through the hall of fame: a short game is played to its end three times with
// the same answer. Each visit rewrites the file as 80 lines; from the second visit on, reading
// and rewriting changes nothing.
#include <algorithm>
#include <vector>

#include "harness.h"

namespace {

const std::vector<std::string> Game = {"e2e4", "e7e5", "g1f35Nf3 Nc3 Bc4 d4", "Develops the knight",
                                       "b8c6"};

// Game `row` of page one, answered with the digit: right or wrong as the draw has it.
std::string Script(unsigned h) {
  const int row = 1 + h % 20;
  std::string script = "clock 10:00:00\ndate 07-04-1998\nkey n\nkey 4\n";
  script += Fuzz::Repeat("key down", row - 1) + "key enter\n";
  script += Fuzz::Repeat("key space", 3);
  script += "key " + std::to_string(1 + (h >> 5) % 4) + "\n";
  return script + "key n\nkey n\n";  // past "YOU HAVE FINISHED! " and the rating
}

bool EightyLines(const std::string& text) {
  const auto ends = std::count(text.begin(), text.end(), '\n');
  return ends == 80 && std::count(text.begin(), text.end(), '\r') == 80 && text.size() >= 2 &&
         text.compare(text.size() - 2, 2, "\r\n") == 0 &&
         text.find("\r\n\n") == std::string::npos && text.find("\r\r") == std::string::npos;
}

std::string Visit(const std::string& script) {
  Fuzz::Require(Fuzz::RunProgram(script) == 0, "the game did not reach the hall of fame");
  const std::string text = Fuzz::FileText("fame.txt");
  Fuzz::Require(EightyLines(text), "fame.txt is not 80 lines, each ended by CR LF");
  return text;
}

}  // namespace

void Fuzz::Prepare() {
  PutFixtureCatalogue();
  PutFile("game.txt", CrLfLines(Game));
  PutFile("ogame.txt", CrLfLines(Game));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = Fuzz::Bytes(data, size);
  Fuzz::PutFile("fame.txt", bytes);
  const std::string script = Script(Fuzz::InputHash(bytes));
  Visit(script);
  const std::string second = Visit(script);
  Fuzz::Require(Visit(script) == second, "reading and rewriting fame.txt changed it");
  return 0;
}
