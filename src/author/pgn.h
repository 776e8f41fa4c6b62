// PGN games as the authoring tool reads them: tags, main-line moves and their comments.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace Author {

struct PgnMove {
  std::string san;
  int line = 0;
  std::string comment;  // the comments right after the move, joined by a blank
  int commentLine = 0;
};

struct PgnGame {
  std::map<std::string, std::string> tags;
  std::vector<PgnMove> moves;
  std::string result;
  int line = 0;  // where the game starts
};

// Splits PGN text into games; false, with "LINE: reason", on a syntax error.
bool ReadPgn(const std::string& text, std::vector<PgnGame>& games, std::string& error);
// Splits PGN text into games as ReadPgn does, but goes on after a game it cannot read: each
// such game's problem goes to `errors` as "LINE: reason", and reading starts again at the
// next game's tags.
void ReadPgnGames(const std::string& text, std::vector<PgnGame>& games,
                  std::vector<std::string>& errors);
// The tag's value, or "" when the game has none.
std::string Tag(const PgnGame& game, const std::string& name);

}  // namespace Author
