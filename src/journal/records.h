// The player's records in the play folder: history.csv, one line per finished game, and
// reviews/, one PGN file per finished game with the answers as comments.
#pragma once
#include <string>
#include <vector>

#include "host/i_clock.h"
#include "journal/journal.h"

namespace Journal {

constexpr const char* HistoryFile = "history.csv";
constexpr const char* ReviewFolder = "reviews";

// ISO 8601 local date and time: 2026-11-30T23:59:58.
std::string Stamp(const Host::LocalTime& time);
// Players, place and year of a catalogue description: without its number and its result
// column, blanks run together.
std::string TitleText(const std::string& description);

// The texts are held as the program's character set (Latin-1); the files are UTF-8.
std::string ToUtf8(const std::string& latin1);
std::string FromUtf8(const std::string& utf8);

// history.csv: a header line, then date, game, title, score, possible, band; fields with a
// comma, a quote or a line end are quoted, their quotes doubled; lines end in CR LF.
std::string HistoryHeader();
std::string HistoryLine(const Finished& game);
// The games of a history.csv text; the header and lines that are not a game are passed over.
std::vector<Finished> ReadHistory(const std::string& text);

// The review's tags, from the catalogue's description: players, place, year and result.
struct ReviewTags {
  std::string event, site, date, white, black, result;
};
ReviewTags TagsOf(const GameInfo& info);
// The review of a finished game: its tags, the moves in standard notation, each question's
// candidates, the answer, whether it was right, the points and the explanation as comments.
std::string ReviewText(const Game& game, const Finished& finished);
// reviews/2026-11-30_23-59-58_game03.pgn
std::string ReviewName(const Finished& finished);

// Adds the game to history.csv and writes its review; "" when both are saved, else what failed
// and, after a line end, why.
std::string SaveGame(const Game& game, const Finished& finished);
// The games of history.csv; none when it is missing or cannot be read.
std::vector<Finished> LoadHistory();

}  // namespace Journal
