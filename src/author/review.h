// Reviewing a record's questions with a UCI engine.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "author/rules.h"

namespace Author {

// Searches each question of the file with the engine at the depth and prints the table of
// scores and warnings; false, with the reason, when the engine cannot be run.
bool ReviewQuestions(const std::string& file, const std::vector<Question>& questions,
                     const std::string& engine, int depth, std::ostream& out, std::string& reason);

}  // namespace Author
