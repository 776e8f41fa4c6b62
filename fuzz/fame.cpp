// Any fame.txt through the hall of fame: a short game is played to its end three times with
// the same answer. Each visit rewrites the file as 80 lines that read back as one text each;
// from the second visit on, a visit writes every text as it read it (blanks around it dropped)
// and changes only its own game, to the new total and today's date, where the total beats the
// number the game's score text begins with.
#include "quiz/fame.h"

#include <algorithm>
#include <vector>

#include "harness.h"
#include "quiz/quiz.h"
#include "quiz/records.h"
#include "quiz/selection.h"

namespace {

const std::vector<std::string> Game = {"e2e4", "e7e5", "g1f35Nf3 Nc3 Bc4 d4", "Develops the knight",
                                       "b8c6"};
const char* const Today = "07-04-1998";

// Game `row` of page one, answered with the digit: right or wrong as the draw has it.
std::string Script(unsigned h) {
  const int row = 1 + h % 20;
  std::string script = "clock 10:00:00\ndate " + std::string(Today) + "\nkey n\nkey 4\n";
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

// The texts the next visit reads from a file of CR LF lines, which must be one a line.
std::vector<std::string> ReadBack(const std::string& text) {
  std::vector<std::string> texts;
  for (std::size_t line = 0, end; (end = text.find("\r\n", line)) != std::string::npos;
       line = end + 2) {
    std::size_t position = line;
    texts.push_back(Quiz::ReadItemFrom(text, position));
    Fuzz::Require(position == end + 2, "a line of fame.txt reads back as more than one text");
  }
  return texts;
}

std::string Visit(const std::string& script) {
  Fuzz::Require(Fuzz::RunProgram(script) == 0, "the game did not reach the hall of fame");
  const std::string text = Fuzz::FileText("fame.txt");
  Fuzz::Require(EightyLines(text), "fame.txt is not 80 lines, each ended by CR LF");
  ReadBack(text);
  return text;
}

// What the visit just made must have written over `before`, a file an earlier visit wrote.
std::string Rewritten(const std::string& before) {
  std::vector<std::string> texts = ReadBack(before);
  const int g = Quiz::GameNumber, total = Quiz::TotalScore;
  Fuzz::Require(g >= 1 && g <= 40 && total >= 0, "the game has no place in the hall of fame");
  if (Quiz::ScoreValue(texts[2 * g - 2]) < total) {
    texts[2 * g - 2] = " " + std::to_string(total);
    texts[2 * g - 1] = Today;
  }
  return Fuzz::CrLfLines(texts);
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
  std::string file = Visit(script);
  for (int visit = 2; visit <= 3; ++visit) {
    const std::string before = file;
    file = Visit(script);
    Fuzz::Require(file == Rewritten(before),
                  "a visit changed fame.txt other than by entering its game's new best");
  }
  return 0;
}
