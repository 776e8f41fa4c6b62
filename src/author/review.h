// Reviewing records' questions with a UCI engine.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "author/rules.h"
#include "journal/lines.h"

namespace Author {

// The questions of one record or PGN game, named as the review prints them.
struct ReviewFile {
  std::string name;
  std::vector<Question> questions;
  Journal::LinesFile lines;  // the record's lines file; empty without one
};

struct ReviewSettings {
  std::string engine;
  int depth = 24, threads = 1, hash = 16;
  bool suggest = false;  // list the moves that would make good wrong candidates
  bool summary = false;  // end with the figures over every question reviewed
};

// Searches every question of the files with the engine and prints, in question order, the
// scores of the best move, the answer and each wrong candidate with their win-% losses, the
// shallow search that tells which are tempting, the engine's lines, and the warnings (among
// them each line of the lines file whose reply or win-% the search does not bear out); false,
// with the reason, when the engine cannot be run.
bool ReviewFiles(const std::vector<ReviewFile>& files, const ReviewSettings& settings,
                 std::ostream& out, std::string& reason);

}  // namespace Author
