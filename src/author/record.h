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
// A move line of a record: coordinates ("e2e4", "e7e8q"), castling "0-0" or "000".
std::string MoveLineText(Chess::Move m);
// A question line: the move in four characters (castling "0-0 ", "000 "), the points digit
// and the four candidates, the answer first, each padded to four characters.
std::string QuestionLineText(Chess::Move m, int points,
                             const std::string (&candidates)[CandidateWidth + 1]);
// The record file's text: a line with a comma in double quotes, every line ended by CR LF.
std::string RecordText(const std::vector<std::string>& lines);
// The surname of a PGN player name: the part before the comma ("Kasparov, Garry").
std::string Surname(const std::string& name);
// The game's year from its Date tag, else its Round tag; "" when neither starts with one.
std::string Year(const PgnGame& game);
// The result as the catalogue's last four characters: " 1-0", " 0-1", "draw".
std::string ResultText(const std::string& result);
// Adds a field to a description from its column (counted from 1), or after one blank when
// the text before has reached it.
void Column(std::string& text, const std::string& field, std::size_t column);
// The catalogue description: number, players (with countries for Olympiad games), place,
// year and the result in its last four characters.
std::string Description(const PgnGame& game, const std::string& number);

}  // namespace Author
