// The review of a finished game as PGN: what any chess program opens, with the player's
// answers as comments at the question moves.
#include <algorithm>
#include <cstdio>

#include "chess/chess.h"
#include "host/common/text.h"
#include "journal/records.h"

namespace Journal {

namespace {

// Works from a game and its finished entry alone and returns text or a file name, touching no file
// itself. ReviewText settles the result, has Tags write the tag block, then walks the moves once,
// sending summary, moves, question comments and variations through a Filler that wraps them.
// Catalogue and record texts pass through ToUtf8 on the way out, while the source game's tags are
// UTF-8 already and go to Utf8TagLine directly, since a second conversion would garble their
// accents.
constexpr std::size_t LineWidth = 79;

// A tag value, UTF-8, with its quotes and backslashes escaped; "?" when it is unknown.
std::string Utf8TagLine(const std::string& name, std::string value) {
  if (value.empty()) value = "?";
  std::string escaped;
  // A quote or backslash gets a backslash before it, so a value such as A "B" C is written A \"B\"
  // C and cannot end the tag early.
  for (char c : value) escaped += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
  return "[" + name + " \"" + escaped + "\"]\n";
}

std::string TagLine(const std::string& name, const std::string& value) {
  return Utf8TagLine(name, ToUtf8(value));
}

// Compares Latin-1 text, where \xBD is the one-character half sign, so it must run before any
// conversion to UTF-8. Whatever it does not recognise, empty text included, becomes "*", PGN's
// mark for an unknown result.
std::string ResultOf(const std::string& text) {
  if (text == "1-0" || text == "0-1") return text;
  if (text == "1/2" || text == "1/2-1/2" || text == "=" || text == "\xBD") return "1/2-1/2";
  return "*";
}

// A comment's text: a closing brace would end it early.
std::string Comment(std::string text) {
  for (char& c : text)
    if (c == '}') c = ')';
  return "{" + text + "}";
}

// Empty text stays empty, so a question without an explanation does not gain a lone full stop.
std::string Sentence(std::string text) {
  text = Host::Trimmed(text);
  if (!text.empty() && std::string(".!?").find(text.back()) == std::string::npos) text += '.';
  return text;
}

std::string Fixed(double x) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", x);
  return text;
}

std::string Shown(const std::string& choice) {
  const std::string text = Host::Trimmed(choice);
  return text.empty() ? "-" : text;
}

// Choices count from 1 to 4, as slots do. A slot outside that range means no answer, and the
// return for it comes before q.slot is used as an index.
std::string QuestionComment(const Question& q, int number, const std::string& gameMove) {
  std::string text = "Question " + std::to_string(number) + ", " + std::to_string(q.points) +
                     (q.points == 1 ? " point" : " points") + ". Offered";
  for (int k = 1; k <= 4; ++k) text += " (" + std::to_string(k) + ") " + Shown(q.choices[k]);
  if (q.slot < 1 || q.slot > 4) return Comment(text + "; not answered.");
  text += "; chosen (" + std::to_string(q.slot) + ") " + Shown(q.choices[q.slot]) + ": " +
          (q.right ? "right" : "wrong") + ", " + std::to_string(q.won) + " of " +
          std::to_string(q.points) + ".";
  if (!q.right) text += " The game's move was " + gameMove + ".";
  return Comment(text + " " + Sentence(q.explanation));
}

// Splits a stamp such as 2026-11-30T23:59:58 around the T at index 10. The stamp must hold at
// least 11 characters, because substr throws when it starts past the end.
std::string SummaryComment(const Finished& f) {
  return Comment("Played in the quiz on " + f.when.substr(0, 10) + " at " + f.when.substr(11) +
                 ": " + std::to_string(f.score) + " of " + std::to_string(f.possible) +
                 " points, " + f.band + ".");
}

// A line as a variation of the question's move: the candidate and the engine's line after it,
// numbered from the question's position, the score in a comment; "" when it cannot be played.
std::string Variation(const Question& q, int slot, const std::string& who) {
  const Line& line = q.lines[slot];
  Chess::Position pos;
  std::vector<Chess::Move> moves;
  // An empty result is harmless to the caller: Filler finds no words in it and adds nothing.
  if (!LineMoves(q, slot, pos, moves) || moves.empty()) return "";
  // Read before the loop, because Make changes the side to move and the score is told for the side
  // that was asked.
  const bool white = pos.side == Chess::White;
  std::string text;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    // White's moves carry a number, and so does the first move whoever plays it: a line begun by
    // Black at move 12 reads "12... Nf6 13. Nf3 Be7".
    if (pos.side == Chess::White || i == 0)
      text += std::to_string(pos.fullmoves) + (pos.side == Chess::White ? ". " : "... ");
    // Standard notation depends on the position before the move, so the text is made before Make
    // plays it.
    text += Chess::ToSan(pos, moves[i]) + " ";
    Chess::Undo undo;
    pos.Make(moves[i], undo);
  }
  return "(" + text +
         Comment(who + ": " + line.score + " for " + (white ? "White" : "Black") +
                 ", an expected score of " + Fixed(line.win) + " %.") +
         ")";
}

// Movetext filled word by word into lines of at most 79 characters.
class Filler {
 public:
  void Add(const std::string& text) {
    for (const std::string& word : Host::Words(text)) {
      // The 1 is the blank between words: 74 characters held and a word of 4 make 79 and fit, a
      // word of 5 starts a new line. A word longer than the limit gets a line to itself, uncut.
      if (!line_.empty() && line_.size() + 1 + word.size() > LineWidth) Break();
      line_ += (line_.empty() ? "" : " ") + word;
    }
  }
  // The last line is still held in line_ until this flushes it, so it is called once everything
  // has been added.
  std::string Text() {
    Break();
    return text_;
  }

 private:
  void Break() {
    if (!line_.empty()) text_ += line_ + "\n";
    line_.clear();
  }
  std::string text_, line_;
};

}  // namespace

ReviewTags TagsOf(const GameInfo& info) {
  ReviewTags tags;
  const std::string& d = info.description;
  // The result stands in the last four characters. A shorter description gives empty text and so
  // "*", without substr starting before the beginning.
  tags.result = ResultOf(d.size() >= 4 ? Host::Trimmed(d.substr(d.size() - 4)) : "");
  std::vector<std::string> words = Host::Words(TitleText(d));
  // Cuts a word at its first dash; without one, npos makes substr return the whole word.
  auto player = [](const std::string& word, std::string* team) {
    const auto dash = word.find('-');
    if (team && dash != std::string::npos) *team = word.substr(dash + 1);
    return word.substr(0, dash);
  };
  // Here the first two words are one player each, and what follows a dash in them is dropped. In
  // the other descriptions the first word holds both players, joined by the dash.
  if (info.olympiad) {
    tags.event = "Olympiad 1956";
    tags.date = "1956.??.??";
    if (words.size() > 0) tags.white = player(words[0], nullptr);
    if (words.size() > 1) tags.black = player(words[1], nullptr);
    return tags;
  }
  if (!words.empty()) {
    const std::string players = words.front();
    const auto dash = players.find('-');
    tags.white = players.substr(0, dash);
    if (dash != std::string::npos) tags.black = players.substr(dash + 1);
    // The players' word goes before the year is looked for, so a description of one word cannot
    // have it taken for the year.
    words.erase(words.begin());
  }
  const bool year = !words.empty() && words.back().size() == 4 &&
                    words.back().find_first_not_of("0123456789") == std::string::npos;
  tags.date = (year ? words.back() : "????") + ".??.??";
  if (year) words.pop_back();
  for (const std::string& word : words) tags.site += (tags.site.empty() ? "" : " ") + word;
  return tags;
}

// The source game's tags where the lines file keeps them, in the order of the seven that every
// game has, then the others; else what the catalogue tells.
std::string Tags(const Game& game, const std::string& result) {
  static const char* const Roster[] = {"Event", "Site", "Date", "Round", "White", "Black"};
  if (game.tags.empty()) {
    const ReviewTags tags = TagsOf(game.info);
    return TagLine("Event", tags.event) + TagLine("Site", tags.site) + TagLine("Date", tags.date) +
           TagLine("Round", "") + TagLine("White", tags.white) + TagLine("Black", tags.black) +
           TagLine("Result", result);
  }
  // The first tag of that name wins, and a missing one gives empty text, written as "?", so the
  // roster tags are always present.
  auto value = [&](const std::string& name) {
    for (const auto& [tag, text] : game.tags)
      if (tag == name) return text;
    return std::string();
  };
  std::string text;
  for (const char* name : Roster) text += Utf8TagLine(name, value(name));
  text += TagLine("Result", result);
  // Result is left out because it was written just above, and Annotator because ReviewText writes
  // its own; either would otherwise appear twice.
  for (const auto& [tag, value] : game.tags)
    if (std::find(std::begin(Roster), std::end(Roster), tag) == std::end(Roster) &&
        tag != "Result" && tag != "Annotator")
      text += Utf8TagLine(tag, value);
  return text;
}

std::string ReviewText(const Game& game, const Finished& finished) {
  // The same value fills the Result tag and ends the movetext, where PGN expects the two to agree.
  // A Result among the source game's tags is not used.
  const std::string result = game.lost ? "*" : TagsOf(game.info).result;
  std::string text = Tags(game, result) + TagLine("Annotator", "Quorvellan") + "\n";
  Filler movetext;
  movetext.Add(ToUtf8(SummaryComment(finished)));
  bool numberBlack = true;  // Black's move is numbered after a comment: "2... Nc6"
  for (std::size_t i = 0; i < game.moves.size(); ++i) {
    const PlayedMove& move = game.moves[i];
    // Later moves have no position to stand on, so the walk ends here, but the result is still
    // added after the loop.
    if (!move.legal) {
      movetext.Add(ToUtf8(
          Comment("The record goes on with " + move.san + ", which the rules do not allow.")));
      break;
    }
    if (move.white || numberBlack)
      movetext.Add(std::to_string(move.number) + (move.white ? "." : "..."));
    movetext.Add(move.san);
    numberBlack = !move.white;
    for (std::size_t q = 0; q < game.questions.size(); ++q)
      if (const Question& question = game.questions[q]; question.move == i) {
        movetext.Add(ToUtf8(QuestionComment(question, int(q) + 1, move.san)));
        if (question.answer) movetext.Add(Variation(question, question.answer, "The engine"));
        // The player's variation is added only for a wrong answer, since a right one would repeat
        // the engine's. An unanswered question has no slot to look up.
        if (question.slot >= 1 && question.slot <= 4 && !question.right && question.answer)
          movetext.Add(Variation(question, question.slot, "Your move"));
        numberBlack = true;
      }
  }
  movetext.Add(result);
  return text + movetext.Text();
}

// Colons are not allowed in Windows file names, so they become dashes. SaveReview cuts the last
// four characters to put "-2" before the extension, so the name must go on ending in ".pgn".
std::string ReviewName(const Finished& f) {
  std::string stamp = f.when;
  for (char& c : stamp)
    if (c == ':') c = '-';
  if (stamp.size() > 10) stamp[10] = '_';
  char number[8];
  std::snprintf(number, sizeof number, "%02d", f.number);
  return std::string(ReviewFolder) + "/" + stamp + "_game" + number + ".pgn";
}

}  // namespace Journal
