/*
 * Turns a parsed PGN game into the lines of a record and into its one-line catalogue description.
 * MakeRecord replays the game on one position. A move whose comment starts like a question becomes
 * two lines, the question line and its explanation, and other moves become one move line. Each
 * item also goes to the RecordChecker as it is made, and its Finish is called after the last move.
 * A first failure is added to the report and ends the replay, so lines built up to then are
 * incomplete and belong to no usable record.
 */
#include "author/record.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace Author {

using Chess::Move;

namespace {

// Extraction by word drops leading and trailing white space and turns line breaks inside a PGN
// comment into single blanks.
std::string Collapse(const std::string& text) {
  std::istringstream in(text);
  std::string word, out;
  while (in >> word) out += (out.empty() ? "" : " ") + word;
  return out;
}

// Text already at or over the width comes back whole, never cut.
std::string Pad(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

struct Annotation {
  int points = 0;
  std::string distractors[3];
  std::string explanation;
};

// A question comment: "Q7: Qh5 Bc4 d4 | The queen joins the attack on f7".
bool IsAnnotation(const std::string& comment) {
  const std::string text = Collapse(comment);
  return text.size() >= 2 && text[0] == 'Q' && std::isdigit(static_cast<unsigned char>(text[1]));
}

// Relies on IsAnnotation having accepted the comment: that makes the character after the Q a
// digit, so the points lie between 0 and 9.
bool ReadAnnotation(const std::string& comment, Annotation& a, std::string& reason) {
  const std::string text = Collapse(comment);
  const auto bar = text.find('|');
  if (text.size() < 3 || text[2] != ':' || bar == std::string::npos)
    return reason = "a question comment reads {Q7: Qh5 Bc4 d4 | explanation}", false;
  a.points = text[1] - '0';
  std::istringstream in(text.substr(3, bar - 3));
  int count = 0;
  // Words after the third are counted but not stored, so the array is not overrun and the count
  // still shows that there were too many.
  for (std::string san; in >> san; ++count)
    if (count < 3) a.distractors[count] = san;
  if (count != 3) return reason = "a question needs exactly three other candidates", false;
  a.explanation = Collapse(text.substr(bar + 1));
  if (a.explanation.find('"') != std::string::npos)
    return reason = "an explanation cannot hold a double quote", false;
  if (a.explanation.find('\x1a') != std::string::npos)  // the program's files end at one
    return reason = "an explanation cannot hold the end-of-file mark Ctrl-Z", false;
  return true;
}

// Castling with the king going to a higher square gives "0-0", the other way "000".
std::string CastlingText(Move m) { return m.to > m.from ? "0-0" : "000"; }

bool Candidate(Chess::Position& pos, const std::string& san, std::string& text,
               std::string& reason) {
  Move m;
  if (!Chess::FromSan(pos, san, m, reason)) return false;
  text = CandidateText(pos, m);
  if (text.size() <= CandidateWidth) return true;
  reason = "\"" + text + "\" does not fit the four characters of a candidate";
  return false;
}

bool QuestionItem(Chess::Position& pos, Move m, const PgnMove& pm, RecordChecker& checker,
                  std::vector<std::string>& lines, const std::string& file, Report& report) {
  Annotation a;
  std::string reason;
  // Slot 0 stays empty: the answer is candidate 1 and the wrong ones are 2 to 4.
  std::string candidates[CandidateWidth + 1];
  // The && chain stops at the first failure, so `reason` still describes that one when it is
  // reported.
  bool ok = ReadAnnotation(pm.comment, a, reason) && Candidate(pos, pm.san, candidates[1], reason);
  for (int k = 0; ok && k < 3; ++k)
    ok = Candidate(pos, a.distractors[k], candidates[k + 2], reason);
  if (!ok) {
    report.Add(file, pm.commentLine, reason);
    return false;
  }
  const std::string line = QuestionLineText(m, a.points, candidates);
  // The checker gets the four-character move field cut from the finished line, so castling reaches
  // it padded as "0-0 " or "000 ".
  checker.QuestionLine(pm.line, line.substr(0, 4), a.points, candidates, a.explanation,
                       pm.commentLine);
  lines.push_back(line);
  lines.push_back(a.explanation);
  return true;
}

}  // namespace

bool MakeRecord(const PgnGame& game, RecordChecker& checker, std::vector<std::string>& lines) {
  const std::string& file = checker.file;
  Report& report = checker.report;
  if (!Tag(game, "FEN").empty() || Tag(game, "SetUp") == "1") {
    report.Add(file, game.line, "a record starts from the initial position: no FEN allowed");
    return false;
  }
  Chess::Position pos;
  pos.SetStart();
  for (const PgnMove& pm : game.moves) {
    Move m;
    std::string reason;
    if (!Chess::FromSan(pos, pm.san, m, reason)) {
      report.Add(file, pm.line, reason);
      return false;
    }
    if (IsAnnotation(pm.comment)) {
      if (!QuestionItem(pos, m, pm, checker, lines, file, report)) return false;
    } else {
      lines.push_back(MoveLineText(m));
      checker.MoveLine(pm.line, lines.back());
    }
    Chess::Undo undo;
    // The move is made last, because the question's candidates and the move text belong to the
    // position before it.
    pos.Make(m, undo);
  }
  checker.Finish(game.moves.empty() ? game.line : game.moves.back().line);
  return true;
}

// Without a comma find gives npos and substr keeps the whole name.
std::string Surname(const std::string& name) { return Collapse(name.substr(0, name.find(','))); }

std::string Year(const PgnGame& game) {
  for (const std::string tag : {"Date", "Round"}) {
    const std::string year = Tag(game, tag).substr(0, 4);
    if (year.size() == 4 && std::all_of(year.begin(), year.end(), ::isdigit)) return year;
  }
  return "";
}

// ReadItem drops trailing blanks, so the result is right-aligned to fill the last four places.
std::string ResultText(const std::string& result) {
  if (result == "1/2-1/2") return "draw";
  // "1-0" has three characters and gets one blank, "*" gets three. The min keeps the unsigned
  // subtraction from wrapping on a longer result.
  return Pad("", 4 - std::min<std::size_t>(4, result.size())) + result;
}

// With text "12" and column 6 the text is padded to five characters, so the field starts at the
// sixth.
void Column(std::string& text, const std::string& field, std::size_t column) {
  if (text.size() < column - 1)
    text = Pad(text, column - 1);
  else if (text.back() != ' ')
    text += ' ';
  text += field;
}

std::string MoveLineText(Move m) {
  return m.kind == Chess::Castling ? CastlingText(m) : Chess::ToCoordinate(m);
}

std::string QuestionLineText(Move m, int points,
                             const std::string (&candidates)[CandidateWidth + 1]) {
  // A promotion such as "e7e8q" is cut to "e7e8" to keep the move field four wide. The points must
  // be 0 to 9 to stay one digit.
  std::string line =
      (m.kind == Chess::Castling ? CastlingText(m) + " " : Chess::ToCoordinate(m).substr(0, 4)) +
      char('0' + points);
  for (int k = 1; k <= CandidateWidth; ++k) line += Pad(candidates[k], CandidateWidth);
  return line;
}

// Quoting needs no escapes for explanations, since ReadAnnotation refuses one that holds a double
// quote.
std::string RecordText(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines)
    text += (line.find(',') != std::string::npos ? "\"" + line + "\"" : line) + "\r\n";
  return text;
}

namespace {

// A no-break space written in UTF-8 becomes the one byte 160 the program's font draws blank:
// the game heading then keeps the two words it joins on one row.
std::string NoBreakSpaces(std::string text) {
  // Each replacement shortens the text by a byte, so the search ends.
  for (std::size_t at; (at = text.find("\xc2\xa0")) != std::string::npos;)
    text.replace(at, 2, "\xa0");
  return text;
}

}  // namespace

std::string Description(const PgnGame& game, const std::string& number) {
  const std::string white = NoBreakSpaces(Surname(Tag(game, "White")));
  const std::string black = NoBreakSpaces(Surname(Tag(game, "Black")));
  const std::string whiteTeam = Tag(game, "WhiteTeam"), blackTeam = Tag(game, "BlackTeam");
  std::string text = number;
  if (whiteTeam.empty() && blackTeam.empty()) {
    Column(text, white + "-" + black, 6);
    Column(text, NoBreakSpaces(Tag(game, "Site")), 30);
    Column(text, Year(game), 44);
  } else {
    Column(text, white + "-" + whiteTeam, 6);
    Column(text, black + "-" + blackTeam, 20);
  }
  // An empty field at column 52 pads the text to 51 characters, so the result takes places 52 to
  // 55 unless the fields before ran over.
  Column(text, "", 52);
  return text + ResultText(game.result);
}

}  // namespace Author
