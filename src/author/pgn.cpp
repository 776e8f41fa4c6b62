/*
 * Parses PGN text into games with one forward-moving Reader that counts lines, so that moves,
 * comments and errors carry the line they stand on. ReadPgn reads a game's tags, then its movetext
 * up to a result token; a failure comes back as false with a message starting with the line
 * number. ReadPgnGames tries the whole text first and, if that fails, cuts it into pieces at tag
 * lines, reads each alone and shifts the line numbers back to those of the full text.
 */
#include "author/pgn.h"

#include <cctype>
#include <cstdlib>

namespace Author {

namespace {

// A UTF-8 byte order mark some editors put before the first tag.
constexpr char Bom[] = "\xEF\xBB\xBF";

std::size_t AfterBom(const std::string& text) { return text.rfind(Bom, 0) == 0 ? 3 : 0; }

// Holds a reference, so the text must outlive the reader. The text is declared before the
// position, whose initialiser reads it.
struct Reader {
  const std::string& text;
  std::size_t at = AfterBom(text);
  int line = 1;
  bool AtEnd() const { return at >= text.size(); }
  char Peek() const { return AtEnd() ? '\0' : text[at]; }
  char Take() {
    const char c = text[at++];
    if (c == '\n') ++line;
    return c;
  }
  // The first test also keeps the second from reading before the text when the position is 0.
  bool AtLineStart() const { return at == AfterBom(text) || text[at - 1] == '\n'; }
  std::string RestOfLine() {
    std::string s;
    while (!AtEnd() && Peek() != '\n') s += Take();
    return s;
  }
};

bool IsResult(const std::string& token) {
  return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

std::string StripAnnotations(std::string san) {
  while (!san.empty() && (san.back() == '!' || san.back() == '?')) san.pop_back();
  return san;
}

bool ReadTag(Reader& r, PgnGame& game, std::string& error) {
  const int line = r.line;
  std::string tag = r.RestOfLine();
  while (!tag.empty() && std::isspace(static_cast<unsigned char>(tag.back()))) tag.pop_back();
  const auto space = tag.find(' ');
  const auto open = tag.find('"'), close = tag.rfind('"');
  // The quote positions are equal both when there is no quote and when there is just one.
  if (tag.back() != ']' || space == std::string::npos || open == close)
    return error = std::to_string(line) + ": bad tag " + tag, false;
  // In [Result "1-0"] the blank is at 7 and the quotes at 8 and 12: the name is the 6 characters
  // from 1, the value the 3 from 9. A repeated tag keeps its last value.
  game.tags[tag.substr(1, space - 1)] = tag.substr(open + 1, close - open - 1);
  return true;
}

void AddComment(PgnGame& game, const std::string& comment, int line) {
  if (game.moves.empty()) return;  // a comment before the first move belongs to no move
  PgnMove& move = game.moves.back();
  // Tested before the text is appended, so a move with several comments keeps the line of the
  // first.
  if (move.comment.empty()) move.commentLine = line;
  move.comment += (move.comment.empty() ? "" : " ") + comment;
}

bool SkipVariation(Reader& r, std::string& error) {
  const int line = r.line;
  for (int depth = 1; depth > 0;) {
    if (r.AtEnd()) return error = std::to_string(line) + ": variation never closed", false;
    const char c = r.Take();
    if (c == '(') ++depth;
    if (c == ')') --depth;
    // A brace comment is passed over whole, so that parentheses inside it do not change the depth.
    if (c == '{')
      while (!r.AtEnd() && r.Take() != '}') {
      }
  }
  return true;
}

std::string ReadToken(Reader& r) {
  std::string token;
  while (!r.AtEnd() && !std::isspace(static_cast<unsigned char>(r.Peek())) &&
         std::string("{}();[").find(r.Peek()) == std::string::npos)
    token += r.Take();
  return token;
}

// Move numbers such as "12." or "12..." stand before moves; they may also stick to them.
std::string DropMoveNumber(std::string token) {
  std::size_t i = 0;
  while (i < token.size() && std::isdigit(static_cast<unsigned char>(token[i]))) ++i;
  // Digits with no dot after them leave the token whole, which keeps "0-0" intact. "12...Nf6" goes
  // on to give "Nf6", and "12." gives an empty text that the caller skips.
  if (i == 0 || i == token.size() || token[i] != '.') return token;
  while (i < token.size() && token[i] == '.') ++i;
  return token.substr(i);
}

bool ReadMovetext(Reader& r, PgnGame& game, std::string& error) {
  while (!r.AtEnd()) {
    const char c = r.Peek();
    if (std::isspace(static_cast<unsigned char>(c)))
      r.Take();
    else if (c == '[' && r.AtLineStart())
      return error = std::to_string(game.line) + ": game has no result", false;
    else if (c == '%' && r.AtLineStart())
      r.RestOfLine();
    else if (c == ';')
      r.RestOfLine();
    else if (c == '{') {
      const int line = r.line;
      r.Take();
      std::string comment;
      while (!r.AtEnd() && r.Peek() != '}') comment += r.Take();
      if (r.AtEnd()) return error = std::to_string(line) + ": comment never closed", false;
      r.Take();
      AddComment(game, comment, line);
    } else if (c == '(') {
      r.Take();
      if (!SkipVariation(r, error)) return false;
    } else {
      const int line = r.line;
      const std::string token = ReadToken(r);
      // Opening braces, parentheses and semicolons are handled above, so an empty token means a
      // stray closing mark or a "[" inside a line. Without this return the loop would stay on it
      // for ever.
      if (token.empty()) return error = std::to_string(line) + ": unexpected '" + c + "'", false;
      // Tested before move numbers are dropped, since a result may start with a digit too. The
      // reader is left just after it, ready for the next game.
      if (IsResult(token)) return game.result = token, true;
      if (token[0] == '$') continue;
      const std::string san = StripAnnotations(DropMoveNumber(token));
      if (!san.empty() &&
          (!std::isdigit(static_cast<unsigned char>(san[0])) || san.rfind("0-0", 0) == 0))
        game.moves.push_back(PgnMove{san, line, "", 0});
      else if (!san.empty())
        return error = std::to_string(line) + ": unexpected \"" + token + "\"", false;
    }
  }
  return error = std::to_string(game.line) + ": game has no result", false;
}

}  // namespace

bool ReadPgn(const std::string& text, std::vector<PgnGame>& games, std::string& error) {
  Reader r{text};
  while (!r.AtEnd()) {
    // Blanks after the last result are passed here, or they would open a game with no result.
    if (std::isspace(static_cast<unsigned char>(r.Peek()))) {
      r.Take();
      continue;
    }
    PgnGame game;
    game.line = r.line;
    while (!r.AtEnd() && (r.Peek() == '[' || std::isspace(static_cast<unsigned char>(r.Peek())))) {
      if (r.Peek() == '[') {
        if (!ReadTag(r, game, error)) return false;
      } else {
        r.Take();
      }
    }
    if (!ReadMovetext(r, game, error)) return false;
    games.push_back(game);
  }
  return true;
}

namespace {

// The text split where a game's tags begin: a line starting with "[" after one that does not.
std::vector<std::pair<int, std::string>> Pieces(const std::string& text) {
  std::vector<std::pair<int, std::string>> pieces;
  std::size_t start = AfterBom(text);
  int line = 1, startLine = 1;
  bool inTags = false, moves = false;
  for (std::size_t at = start; at < text.size();) {
    auto end = text.find('\n', at);
    end = end == std::string::npos ? text.size() : end + 1;
    const bool tag = text[at] == '[';
    // Cuts only once movetext has been seen since the last cut. Blank lines leave both flags
    // alone, so one between two tags does not split a game's tags.
    if (tag && !inTags && moves) {
      pieces.emplace_back(startLine, text.substr(start, at - start));
      start = at, startLine = line, moves = false;
    }
    const bool blank = text.find_first_not_of(" \t\r\n", at) >= end;
    if (!blank) inTags = tag, moves = moves || !tag;
    at = end, ++line;
  }
  pieces.emplace_back(startLine, text.substr(start));
  return pieces;
}

void MoveLines(PgnGame& game, int by) {
  game.line += by;
  // A comment line of 0 means the move has no comment, and stays 0.
  for (auto& m : game.moves) m.line += by, m.commentLine += m.commentLine ? by : 0;
}

}  // namespace

void ReadPgnGames(const std::string& text, std::vector<PgnGame>& games,
                  std::vector<std::string>& errors) {
  std::string error;
  if (ReadPgn(text, games, error)) return;
  // Drops the games read before the error, or the pieces would add them a second time.
  games.clear();
  for (const auto& [first, piece] : Pieces(text)) {
    std::vector<PgnGame> found;
    if (!ReadPgn(piece, found, error)) {
      const auto colon = error.find(':');
      const int line = std::atoi(error.substr(0, colon).c_str()) + first - 1;
      errors.push_back(std::to_string(line) + error.substr(colon));
      continue;
    }
    for (auto& game : found) MoveLines(game, first - 1), games.push_back(game);
  }
}

std::string Tag(const PgnGame& game, const std::string& name) {
  const auto it = game.tags.find(name);
  return it == game.tags.end() ? "" : it->second;
}

}  // namespace Author
