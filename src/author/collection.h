// A quiz folder as the program plays it: the catalogue on pages of 20 games, one record per
// game, the three documents and an empty hall of fame.
#pragma once
#include <string>
#include <vector>

#include "author/pgn.h"
#include "chess/chess.h"

namespace Author::Collection {

constexpr int MaxGames = 40, PageGames = 20;

// The program heads every game whose record name begins with "o" as an Olympiad match and
// keeps its best score as game 21 to 40 of the hall of fame: the record names of the second
// page begin with "o", and only theirs. Page one's descriptions have the columns players,
// place, year and result; the second page's, the players (with their teams where the PGN
// names them) and the result.
bool LaterPage(int number);
// The record file name of the game at its place in the catalogue (1 to 40): the place and
// the first letters of the players' surnames, "07kastop.txt", "o27kasto.txt".
std::string RecordName(const PgnGame& game, int number);
// The game's catalogue description at that place, fitted to its columns and to the game
// heading's six words; "" when no description fits (page one needs the year).
std::string Describe(const PgnGame& game, int number);
// The player of the tag ("White", "Black") as the catalogue names them: the surname ("Kasparov"
// of "Kasparov, Garry" or "Garry Kasparov"), a program's whole name ("Deep Blue" of "Deep Blue
// (Computer)", "Stockfish 15.1"), "NN" when the tag names nobody.
std::string Player(const PgnGame& game, const std::string& tag);
// A name or place in the letters the program's font shows: accents dropped ("Ljubojevic").
std::string Plain(const std::string& utf8);

// A game ready for the catalogue, with its record lines and the text of its lines file.
struct Entry {
  PgnGame game;
  std::vector<std::string> lines;
  std::string linesText;
};

// Why the folder cannot take a new quiz, or "" when it can: it is new, empty, or holds only
// what quiz wrote there before with no score in its hall of fame (a quiz written over it
// would lose what the player did).
std::string Unwritable(const std::string& folder);
// Writes the quiz: the catalogue with the descriptions given, the records with their lines
// files, the documents and an empty hall of fame; the records of a quiz written there before
// go. False, with the reason, when a file cannot be written.
bool WriteFolder(const std::string& folder, const std::vector<Entry>& entries,
                 const std::vector<std::string>& descriptions, int fewestQuestions,
                 int mostQuestions, std::string& reason);

// The documents of a quiz of `games` games with `fewest` to `most` questions each.
std::string Instructions(int games, int fewest, int most);
std::string Notation();
std::string Hints();

// How a game can be asked: for each side (Chess::White, Chess::Black) whether a quiz was made
// for it and whether its first question comes early enough for a later page.
struct Sides {
  bool made[2] = {}, laterPage[2] = {};
  Chess::Colour preferred = Chess::White;
};
struct Place {
  int game;
  Chess::Colour side;
};
// Which game goes to each place of the catalogue, asked for which side, so that the board
// faces the side asked: the program shows the games of even rows from Black's side. At most
// `limit` places; a game asked for its preferred side where the rows allow, else for its
// other side when a quiz was made for it, else facing the other way; the games in their own
// order wherever that holds. Games that find no place are left out.
std::vector<Place> Order(const std::vector<Sides>& games, int limit);

}  // namespace Author::Collection
