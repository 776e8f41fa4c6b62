/*
 * Reads the working folder's catalogue, records, documents and fame file and adds the problems it
 * finds to a Report, with file and line. Catalogue and records are read twice: once as raw lines
 * for their line ends and commas, then through the quiz's own readers, so that they are judged by
 * what the program would hold in memory. The second reading and the heading test leave their
 * results in the shared Quiz::GameLines and Quiz::HeadingWords, so each must be used before the
 * next load or split. Game numbers, report lines and the columns in messages count from 1, while
 * string indices count from 0.
 */
#include "author/check.h"

#include <algorithm>
#include <cctype>

#include "author/lines.h"
#include "author/system.h"
#include "host/i_files.h"
#include "host/play_files.h"
#include "quiz/panels.h"
#include "quiz/records.h"
#include "shell/files.h"
#include "shell/unwind.h"

namespace Author {

namespace {

constexpr int Games = 40, GamesPerPage = 20;
constexpr int DescriptionLength = 55;  // printed from column 12, the result under "RESULT"
constexpr int MaxHeadingWord = 25;     // the left pane's width, columns 1 to 25
constexpr int ShownHeadingWords = 6;
// The game heading shows one word a row from row 15: White, Black, place and year stand on rows
// 16 to 19, and row 20 lies across the score panel's lower frame.
constexpr int HeadingRow = 15, YearWord = 5;
constexpr int MaxDocumentLine = 78;
constexpr int FameLines = 80;
const char* const Documents[] = {Host::DocumentFiles[1], Host::DocumentFiles[2],
                                 Host::DocumentFiles[3]};

// Columns `from` and `to` count from 1 and both belong to the range. Columns past the end of the
// text count as blank.
bool Blank(const std::string& s, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i <= to && i <= s.size(); ++i)
    if (s[i - 1] != ' ') return false;
  return true;
}

// Empty text is not a number, so a caller that allows an empty field must test for that itself, as
// CheckFame does.
bool Digits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), ::isdigit);
}

// The file's lines without their CR LF; every line end that is not CR LF is reported, since
// the item reader would run such lines together.
bool ReadLines(const std::string& name, std::vector<std::string>& lines, Report& report) {
  std::string text, reason;
  if (!IsFile(name)) return report.Add(name, 0, "file missing"), false;
  if (!Host::ReadFile(name, text, reason)) return report.Add(name, 0, reason), false;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      lines.push_back(line), line.clear(), ++i;
    } else if (c == '\r' || c == '\n') {
      report.Add(name, int(lines.size()) + 1, "line ends without CR LF");
      lines.push_back(line), line.clear();
    } else {
      line += c;
    }
  }
  // Text left over here had no line end at all. An empty file leaves `lines` empty and still
  // counts as read.
  if (!line.empty()) {
    lines.push_back(line);
    report.Add(name, int(lines.size()), "last line ends without CR LF");
  }
  return true;
}

// An unquoted comma ends an item, so such a line becomes two lines of the table.
bool SplitsInTwo(const std::string& line) {
  const auto start = line.find_first_not_of(" \t");
  if (start == std::string::npos) return false;
  // Inside the opening quotes a comma is harmless, so a quoted line is searched from its closing
  // quote on. A line whose quote is not closed is not reported.
  if (line[start] != '"') return line.find(',') != std::string::npos;
  const auto close = line.find('"', start + 1);
  return close != std::string::npos && line.find(',', close) != std::string::npos;
}

// Reading goes through the program's own file channel; a file it cannot read must end only
// this check, not the tool.
template <typename Read>
bool Guarded(const std::string& name, Report& report, Read read) {
  // A false return means that read() was cut short, so whatever it was filling may be incomplete.
  try {
    read();
    return true;
  } catch (const Shell::ExitRequest&) {
    report.Add(name, 0, "the program cannot read this file");
    return false;
  }
}

// The table is searched from its end, so empty lines inside a record still count and only the
// empty tail is left out. The result is 0 when the whole table is empty.
int LastItem() {
  int last = Quiz::MaxGameLines;
  while (last > 0 && Quiz::GameLines[last].empty()) --last;
  return last;
}

// Hands the loaded table to the checker line by line. A line with a points value is a question and
// takes the line after it as its explanation; a line whose value is 0 is a plain move.
void ReplayGameLines(RecordChecker& checker, int last) {
  for (int i = 1; i <= last; ++i) {
    const std::string& line = Quiz::GameLines[i];
    if (line.size() < 3) {
      checker.report.Add(checker.file, i, "a line shorter than 3 characters ends the game here");
      break;
    }
    const int points = Quiz::PointsValue(line);
    if (!points) {
      checker.MoveLine(i, line);
      continue;
    }
    std::string candidates[CandidateWidth + 1];
    for (int k = 1; k <= CandidateWidth; ++k) candidates[k] = Quiz::Candidate(line, k);
    // A question on the table's last line has no line after it, so its explanation is empty rather
    // than read past the end.
    const std::string explanation = i < Quiz::MaxGameLines ? Quiz::GameLines[i + 1] : "";
    checker.QuestionLine(i, Quiz::MovePart(line), points, candidates, explanation, i + 1);
    // Steps over the explanation, which would otherwise be replayed as a move.
    ++i;
  }
  checker.Finish(std::max(last, 1));
}

void CheckCatalogueNames(const std::string* names, int count, Report& report) {
  for (int g = 1; g <= count; ++g) {
    const bool olympiad = names[g].rfind('o', 0) == 0;
    if (olympiad != (g > GamesPerPage))
      report.Add(Host::CatalogueFile, 2 * g - 1,
                 "\"" + names[g] + "\": record names begin with \"o\" on page two and only there");
  }
}

void CheckDocument(const std::string& name, Report& report) {
  std::vector<std::string> lines;
  if (!ReadLines(name, lines, report)) return;
  if (lines.empty()) report.Add(name, 1, "a document needs at least one line");
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].size() > MaxDocumentLine)
      report.Add(name, int(i) + 1,
                 std::to_string(lines[i].size()) + " characters: at most 78 fit the page");
}

// The length is tested first, so the indices and the four characters of the year are known to
// exist.
bool FameDate(const std::string& s) {
  return s.size() == 10 && s[2] == '-' && s[5] == '-' && Digits(s.substr(0, 2)) &&
         Digits(s.substr(3, 2)) && Digits(s.substr(6));
}

void CheckFame(Report& report) {
  std::vector<std::string> lines;
  if (!ReadLines(Host::FameFile, lines, report)) return;
  if (lines.size() != FameLines)
    report.Add("fame.txt", int(lines.size()), std::to_string(lines.size()) + " lines, not 80");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto start = lines[i].find_first_not_of(' ');
    const std::string text = start == std::string::npos ? "" : lines[i].substr(start);
    // Each game has two lines, its score and then its date, so even indices hold scores. Leading
    // blanks are dropped before the test and an empty field is allowed.
    const bool score = i % 2 == 0;
    if (!text.empty() && !(score ? Digits(text) : FameDate(text)))
      report.Add("fame.txt", int(i) + 1,
                 score ? "a score is a number or empty" : "a date reads MM-DD-YYYY or is empty");
  }
}

// Reads the catalogue's pairs of record name and description, at most 40; their number.
int ReadCatalogue(std::string (&names)[Games + 1], std::string (&descriptions)[Games + 1],
                  Report& report) {
  const std::string catalogue = "rategame.txt";
  int count = 0;
  Guarded(catalogue, report, [&] {
    Shell::CloseAllFiles();
    Shell::OpenForReading(catalogue);
    while (!Shell::AtEndOfFile() && count < Games) {
      // The count rises before the description is read, so if reading is cut short the name
      // already read is kept with an empty description.
      names[++count] = Quiz::ReadItem();
      descriptions[count] = Shell::AtEndOfFile() ? "" : Quiz::ReadItem();
    }
    if (!Shell::AtEndOfFile()) report.Add(catalogue, 2 * Games + 1, "more than 40 games");
    Shell::CloseAllFiles();
  });
  return count;
}

}  // namespace

// A missing catalogue gives an empty list without a report. Slot 0 of the arrays is unused, hence
// the + 1.
std::vector<std::string> CatalogueRecords(Report& report) {
  std::string names[Games + 1], descriptions[Games + 1];
  const int count = IsFile(Host::CatalogueFile) ? ReadCatalogue(names, descriptions, report) : 0;
  return std::vector<std::string>(names + 1, names + 1 + count);
}

void CheckRecordFile(const std::string& name, RecordChecker& checker) {
  std::vector<std::string> lines;
  if (!ReadLines(name, lines, checker.report)) return;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (SplitsInTwo(lines[i]))
      checker.report.Add(name, int(i) + 1, "a comma outside double quotes splits this line in two");
  if (lines.size() > MaxRecordLines)
    checker.report.Add(name, MaxRecordLines + 1, "a record holds at most 200 lines");
  bool fits = true;
  // The loader fills Quiz::GameLines, which LastItem and ReplayGameLines read next. Replaying
  // after a failed or refused load would judge lines that are not this record's.
  if (!Guarded(name, checker.report, [&] { fits = Quiz::LoadGameRecord(name); })) return;
  if (!fits) return checker.report.Add(name, 1, "the program refuses this record: too long");
  ReplayGameLines(checker, LastItem());
}

void CheckDescription(const std::string& file, int line, const std::string& text, int number,
                      bool olympiad, Report& report) {
  auto problem = [&](const std::string& message) { report.Add(file, line, message); };
  // The tests below index fixed columns, so a text of any other length is reported once and goes
  // no further.
  if (int(text.size()) != DescriptionLength)
    return problem(std::to_string(text.size()) +
                   " characters: a description has 55, the result in the last four");
  // The result must end flush with the text: " 1-0" passes and "1-0 " does not, since only leading
  // blanks are dropped.
  const std::string result = text.substr(DescriptionLength - 4);
  const auto start = result.find_first_not_of(' ');
  const std::string shown = start == std::string::npos ? "" : result.substr(start);
  if (shown != "1-0" && shown != "0-1" && shown != "draw" && shown != "1/2")
    problem("the last four characters \"" + result + "\" are not a result");
  const std::string digits = (number < 10 ? "0" : "") + std::to_string(number);
  if (number && text.substr(0, 2) != digits)
    problem("the description must begin with its number " + digits);
  if (!Blank(text, 3, 5) || text[5] == ' ') problem("the players begin at character 6");
  if (!olympiad) {
    if (text[28] != ' ' || text[29] == ' ') problem("the place begins at character 30");
    if (text[42] != ' ' || !Digits(text.substr(43, 4)) || !Blank(text, 48, 51))
      problem("the year stands in characters 44 to 47");
  } else if (text[18] != ' ' || text[19] == ' ') {
    problem("black and country begin at character 20");
  }
  // Fills Quiz::HeadingWords from the description without its result, just as the heading would
  // show it.
  Quiz::SplitHeadingWords(text.substr(0, text.size() - 4));
  int yearWord = 0;
  for (int w = 1; w < int(std::size(Quiz::HeadingWords)); ++w) {
    std::string word = Quiz::HeadingWords[w];
    word.erase(
        std::remove_if(word.begin(), word.end(), [](char c) { return c == ' ' || c == '-'; }),
        word.end());
    // Only the first word equal to the year counts. Blanks and hyphens were removed from the word
    // above, so they do not spoil the comparison.
    if (!yearWord && word == text.substr(43, 4)) yearWord = w;
    if (w <= ShownHeadingWords && int(word.size()) > MaxHeadingWord)
      problem("heading word \"" + word + "\" is wider than the left pane (25 characters)");
    if (w > ShownHeadingWords && !word.empty())
      problem("heading word \"" + word + "\" is never shown: the heading shows six words");
  }
  // Word w stands on row 15 + w - 1, so the year belongs in word 5, on row 19. With a place of two
  // words it becomes word 6 and falls on row 20, across the frame; from word 7 on it is not shown.
  if (!olympiad && Digits(text.substr(43, 4)) && yearWord != YearWord)
    problem("the game heading shows the year " +
            (yearWord && yearWord <= ShownHeadingWords
                 ? "on row " + std::to_string(HeadingRow + yearWord - 1)
                 : "nowhere") +
            (yearWord == YearWord + 1 ? ", across the score panel's frame" : "") +
            ", not on row 19 under the place: a blank or hyphen in the players or the place "
            "starts a word of its own; join two words with a no-break space (character 160)");
}

void CheckFolder(Report& report) {
  std::vector<std::string> lines;
  const std::string catalogue = "rategame.txt";
  if (ReadLines(catalogue, lines, report)) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (SplitsInTwo(lines[i]))
        report.Add(catalogue, int(i) + 1, "a comma outside double quotes splits this line in two");
    std::string names[Games + 1], descriptions[Games + 1];
    const int count = ReadCatalogue(names, descriptions, report);
    // The program lists a short last page as it stands: a quiz may have fewer than 40 games.
    if (count == 0) report.Add(catalogue, 1, "the catalogue lists no game");
    CheckCatalogueNames(names, count, report);
    // A description is checked even when its record is missing. Lines::Check comes after
    // CheckRecordFile because it needs the questions which the replay gathers in the checker.
    for (int g = 1; g <= count; ++g) {
      CheckDescription(catalogue, 2 * g, descriptions[g], g, g > GamesPerPage, report);
      RecordChecker checker(names[g], report);
      if (IsFile(names[g])) {
        CheckRecordFile(names[g], checker);
        Lines::Check(names[g], checker.questions, report);
      } else
        report.Add(catalogue, 2 * g - 1, "the record \"" + names[g] + "\" is missing");
    }
  }
  // These checks run even when the catalogue could not be read.
  for (const char* document : Documents) CheckDocument(document, report);
  CheckFame(report);
}

}  // namespace Author
