// The lines file beside a record: writing it from the engine's searches, and checking it
// against the record's questions.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "author/analysis.h"
#include "author/pgn.h"
#include "author/rules.h"

namespace Author::Lines {

using Tags = std::vector<std::pair<std::string, std::string>>;

// A question's candidates as the record writes them, the answer first, each with the engine's
// line from the candidate on (its first move the candidate).
struct Asked {
  Chess::Position before;
  std::string texts[CandidateWidth + 1];
  Analysis::Line lines[CandidateWidth + 1];
};

// The source game's tags that the review keeps: who, where, when and the opening.
Tags SourceTags(const PgnGame& game);
// The searches that give the lines: each candidate alone at the depth, four a question in the
// record's order.
std::vector<Analysis::Search> Searches(const std::vector<Question>& questions, int depth);
// The questions with the lines of their searches' results, in the order of Searches.
std::vector<Asked> FromResults(const std::vector<Question>& questions,
                               const std::vector<Analysis::Result>& results);
// The lines file's text.
std::string Text(const Tags& tags, const std::vector<Asked>& questions);
// Checks the record's lines file in the working folder, where there is one: each question's
// four rows, the answer's first, the candidates the record's, every move legal and written as
// the rules write it, the win-% the score's.
void Check(const std::string& record, const std::vector<Question>& questions, Report& report);

}  // namespace Author::Lines
