// Making a game record and its catalogue description from an annotated PGN game.
#pragma once
#include <string>
#include <vector>

#include "author/pgn.h"
#include "author/rules.h"

namespace Author {

// Builds the record lines of the game, as the item reader will return them, replaying them
// through the checker; false when the game cannot be written as a record at all. Every
// problem goes to the checker's report, at the line of the PGN file.
bool MakeRecord(const PgnGame& game, RecordChecker& checker, std::vector<std::string>& lines);
// The record file's text: a line with a comma in double quotes, every line ended by CR LF.
std::string RecordText(const std::vector<std::string>& lines);
// The catalogue description: number, players (with countries for Olympiad games), place,
// year and the result in its last four characters.
std::string Description(const PgnGame& game, const std::string& number);

}  // namespace Author
