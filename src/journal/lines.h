// The lines file beside a record: for every question, the engine's line after each candidate
// (the format is in docs/authoring.md), and the source game's tags where the file keeps them.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "journal/journal.h"

namespace Journal {

constexpr int LinePlies = 8;

// One row of the file: a candidate as the record writes it (padding cut) and its line.
struct LinesRow {
  bool answer = false;
  std::string candidate;
  Line line;
  int at = 0;  // its line in the file
};

// One question's rows, the answer's first, then the wrong candidates in the record's order.
struct QuestionLines {
  int at = 0;        // the line of its "Q N"
  LinesRow rows[5];  // 1 to 4
};

struct LinesFile {
  std::vector<std::pair<std::string, std::string>> tags;  // name and value, as UTF-8
  std::vector<QuestionLines> questions;                   // question N at N - 1
};

// "karkas.txt" -> "karkas.lines": the record's name with ".lines" in place of its extension.
std::string LinesName(const std::string& record);
// Reads a lines file's text; false, with "line N: why", when it is not one.
bool ReadLinesFile(const std::string& text, LinesFile& file, std::string& reason);
// The score's text read as the lines file writes it: "+0.87", "-1.20", "#3", "#-2"; false for
// anything else.
bool ScoreText(const std::string& text);

}  // namespace Journal
