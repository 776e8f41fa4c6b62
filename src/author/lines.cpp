/*
 * Turns engine searches of a record's questions into the text of its lines file, and tests such a
 * file against the record. For writing, the questions become one flat list of searches, the
 * results are put back beside their candidates by position in that list, and the text is built
 * from them. The list and its results must therefore keep the same order. Checking goes the other
 * way: it reads the file's rows and replays their moves from the position before each question.
 */
#include "author/lines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/i_files.h"
#include "journal/lines.h"

namespace Author::Lines {

namespace {

// The order here is the order of the tags in the file, whatever order the PGN has them in.
const char* const Kept[] = {"Event",     "Site",      "Date",    "Round",     "White",
                            "Black",     "Result",    "ECO",     "WhiteElo",  "BlackElo",
                            "WhiteTeam", "BlackTeam", "Opening", "Variation", "EventDate"};

// Puts a backslash before a quote or a backslash, so that a value such as a"b becomes a\"b and
// does not end its quoted tag early.
std::string Escaped(const std::string& value) {
  std::string text;
  for (char c : value) text += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
  return text;
}

// The line's moves after its first, in SAN with + and #, at most 8.
std::string Moves(Chess::Position pos, const std::vector<std::string>& pv) {
  std::string text;
  // The candidate itself is pv[0], so counting up to and including LinePlies leaves room for that
  // many moves after it.
  for (std::size_t i = 0; i < pv.size() && i <= std::size_t(Journal::LinePlies); ++i) {
    Chess::Move m;
    std::string reason;
    // A move that cannot be read ends the text; the moves before it are kept.
    if (!Chess::FromCoordinate(pos, pv[i], m, reason)) break;
    // The candidate is played but not written, since the row already names it. SAN has to be made
    // before the move is, as it depends on the position the move starts from.
    if (i > 0) text += (i > 1 ? " " : "") + Chess::ToSan(pos, m);
    Chess::Undo undo;
    pos.Make(m, undo);
  }
  return text;
}

// One row: A for the answer or W for another candidate, then the move, the score and the win-% in
// padded columns, then the line's further moves. The win-% keeps one decimal, which CheckRow
// allows for.
std::string Row(bool answer, const std::string& text, const Chess::Position& before,
                const Analysis::Line& line) {
  char row[64];
  std::snprintf(row, sizeof row, "%c %-5s %-6s %5.1f", answer ? 'A' : 'W', text.c_str(),
                line.score.Text().c_str(), Analysis::WinPercent(line.score));
  const std::string moves = Moves(before, line.pv);
  return std::string(row) + (moves.empty() ? "" : " " + moves) + "\n";
}

// Reads a written score back: "#-3" gives the mate flag with -3, and "0.29" gives 29 hundredths.
// Rounding matters, since 0.29 * 100 falls just under 29 in floating point and plain truncation
// would give 28.
Analysis::Score ScoreOf(const std::string& text) {
  if (text[0] == '#') return {true, std::atoi(text.c_str() + 1)};
  return {false, int(std::lround(std::strtod(text.c_str(), nullptr) * 100))};
}

// Stops at the row's first problem, because the later tests build on the earlier ones: the moves
// can be replayed only from the right candidate.
void CheckRow(const std::string& file, const Journal::LinesRow& row, const Question& q, int k,
              Report& report) {
  auto problem = [&](const std::string& why) { report.Add(file, row.at, why); };
  if (row.candidate != q.texts[k])
    return problem("\"" + row.candidate + "\" is not the record's candidate " + std::to_string(k) +
                   ", " + q.texts[k]);
  // A value rounded to one decimal can be off by 0.05; the extra 0.001 absorbs floating-point
  // error.
  if (std::fabs(Analysis::WinPercent(ScoreOf(row.line.score)) - row.line.win) > 0.051)
    problem("the win-% " + std::to_string(row.line.win).substr(0, 5) + " is not the score " +
            row.line.score + "'s");
  Chess::Position pos = q.before;
  Chess::Move m;
  Chess::Undo undo;
  std::string reason;
  if (!Chess::FromSan(pos, q.texts[k], m, reason)) return;  // the record's own problem
  pos.Make(m, undo);
  for (const std::string& san : row.line.moves) {
    if (!Chess::FromSan(pos, san, m, reason))
      return problem(row.candidate + " " + san + ": " + reason);
    // A legal move in another spelling is still a problem: the text must equal what ToSan gives in
    // this position.
    if (Chess::ToSan(pos, m) != san)
      return problem(san + " is written " + Chess::ToSan(pos, m) + " by the rules");
    pos.Make(m, undo);
  }
}

// A tag as the review writes it: the no-break space that holds a place together on the game
// heading is a plain space there.
std::string PlainSpaced(std::string value) {
  for (std::size_t at; (at = value.find("\xc2\xa0")) != std::string::npos;)
    value.replace(at, 2, " ");
  std::replace(value.begin(), value.end(), '\xa0', ' ');
  return value;
}

}  // namespace

// Tags that are missing or empty are left out, so the file has no empty tag lines.
Tags SourceTags(const PgnGame& game) {
  Tags tags;
  for (const char* name : Kept)
    if (const std::string value = PlainSpaced(Tag(game, name)); !value.empty())
      tags.emplace_back(name, value);
  return tags;
}

// Candidate k of question i lands at i * CandidateWidth + k - 1. FromResults relies on this, so
// the two loops must change together.
std::vector<Analysis::Search> Searches(const std::vector<Question>& questions, int depth) {
  std::vector<Analysis::Search> searches;
  for (const Question& q : questions)
    for (int k = 1; k <= CandidateWidth; ++k)
      searches.push_back({"", q.movesBefore, depth, 1, {Chess::ToCoordinate(q.moves[k])}});
  return searches;
}

std::vector<Asked> FromResults(const std::vector<Question>& questions,
                               const std::vector<Analysis::Result>& results) {
  std::vector<Asked> asked;
  for (std::size_t i = 0; i < questions.size(); ++i) {
    Asked a;
    a.before = questions[i].before;
    for (int k = 1; k <= CandidateWidth; ++k) {
      a.texts[k] = questions[i].texts[k];
      // Undoes the flattening in Searches: with four candidates, the second question (i = 1) and k
      // = 2 give 1 * 4 + 2 - 1 = 5, the sixth result.
      const auto& result = results[i * CandidateWidth + std::size_t(k) - 1];
      // A search without a result leaves the candidate's line as it was constructed.
      if (!result.empty()) a.lines[k] = result[0];
    }
    asked.push_back(a);
  }
  return asked;
}

std::string Text(const Tags& tags, const std::vector<Asked>& questions) {
  std::string text = "# Quorvellan lines 1\n";
  for (const auto& [name, value] : tags) text += "[" + name + " \"" + Escaped(value) + "\"]\n";
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const Asked& q = questions[i];
    text += "Q " + std::to_string(i + 1) + "\n";
    for (int k = 1; k <= CandidateWidth; ++k) text += Row(k == 1, q.texts[k], q.before, q.lines[k]);
  }
  return text;
}

void Check(const std::string& record, const std::vector<Question>& questions, Report& report) {
  const std::string file = Journal::LinesName(record);
  std::string text, reason;
  // A file that is not there is no problem, as a record need not have one; a file that is there
  // but fails to read is reported.
  const Host::ReadResult read = Host::ReadFileIfThere(file, text, reason);
  if (read != Host::ReadResult::Read) {
    if (read == Host::ReadResult::Failed) report.Add(file, 0, reason);
    return;
  }
  Journal::LinesFile lines;
  if (!Journal::ReadLinesFile(text, lines, reason)) {
    const auto colon = reason.find(':');
    return report.Add(file, std::atoi(reason.c_str() + 5), reason.substr(colon + 2));
  }
  if (lines.questions.size() != questions.size())
    report.Add(file, 0,
               std::to_string(lines.questions.size()) + " questions, the record has " +
                   std::to_string(questions.size()));
  // After a difference in count, the questions both sides have are still compared.
  for (std::size_t i = 0; i < questions.size() && i < lines.questions.size(); ++i)
    for (int k = 1; k <= CandidateWidth; ++k)
      CheckRow(file, lines.questions[i].rows[k], questions[i], k, report);
}

}  // namespace Author::Lines
