/*
 * Turns PGN games into a folder the quiz can play: it orders the games, names their records, lays
 * out their catalogue descriptions and writes everything with the three documents and an empty
 * hall of fame. A game's number, its place in the list counted from 1, decides its page and with
 * it the form of its name and description, so the order must be settled before the others are
 * asked. Each description is tried against CheckDescription, so what is made here meets the same
 * rules the folder check applies. The old catalogue tells which files belong to an earlier quiz
 * and may be replaced or removed.
 */
#include "author/collection.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "author/check.h"
#include "author/record.h"
#include "author/system.h"
#include "host/common/text.h"
#include "host/play_files.h"
#include "journal/lines.h"

namespace Author::Collection {

namespace {

namespace fs = std::filesystem;

const char* const Catalogue = Host::CatalogueFile;
const char* const Fame = Host::FameFile;
constexpr int FameLines = 80;
// The widths follow the columns CheckDescription tests. On page one the players take columns 6 to
// 28 and the place 30 to 42; on page two White takes 6 to 18 and Black 20 to 42. In each case one
// blank column stays before the next field.
constexpr std::size_t PlayersWidth = 23, PlaceWidth = 13, WhiteWidth = 13, BlackWidth = 23;

// The documents as the program shows them, twenty lines a page; @NAMES@ are filled in.
const char* const InstructionsText = R"(INSTRUCTIONS

Quorvellan is a chess quiz that measures how well you find the best moves.
It replays the @GAMES@ games of this collection, one move at a time.
At the critical moments the replay stops and asks you a question:
which of four candidate moves was played in the game?

HOW A GAME GOES

Choose PLAY on the main menu, then a game from the list.
Step through the opening: each key press or click plays one move,
and the moves are listed beside the board.
At a question, four moves appear on the left. Pick one.
You see whether you were right, your score so far,
the right answer with its points, and a one-line explanation.
Then the game's move is played, and the game runs on by itself
to the next question, one move every half second.
After the last move you get your total out of 50,
your rating, and the hall of fame.

KEYS AND CLICKS
MAIN MENU
Click an item, or type its digit from 1 to 5:
1 INSTRUCTIONS, 2 NOTATION, 3 HINTS, 4 PLAY, 5 QUIT.

GAME LIST
Twenty games a page: White and Black, the place, the year, the result.
@PAGES1@
@PAGES2@
The arrow keys (or H and P) move the highlight and Enter chooses,
@NEXT1@
@NEXT2@
Games on even rows are shown from Black's side of the board.

OPENING
Any key or click plays the next move; X and M act as commands.

QUESTION
Click a candidate, or type its digit from 1 to 4.
Nothing else counts as an answer, so take your time.
THE COMMAND BAR

Most screens have a command bar at the foot with two or three buttons.
Click a button, or type its capital letter:

eXit (X) ends the program at once.
Main (M) leaves the screen and goes back to the main menu;
a game left this way is abandoned and not scored.
Next (N or R) goes on to the next page or the next screen.

The quiz screen has only eXit and Main:
the game goes on by your answers, not by Next.

In the documents (INSTRUCTIONS, NOTATION and HINTS)
Next turns the page; after the last page it returns to the menu.

The program reads its games and texts from the folder it runs in,
and writes there the hall of fame, fame.txt, and your record of play.


POINTS, RATING AND THE HALL OF FAME

@QUESTIONS@
A question is worth from 1 point, for a move a quick look finds,
to 9, for a well hidden one. A wrong answer scores nothing,
but its points still count towards the total possible.

When the game is over, "YOU HAVE FINISHED!" appears. Press Next
to see your total out of a possible 50, placed in one of nine bands
that approximate the ratings of the Australian chess federation:
from category 5 player (10 points or less) to international master
(46 points or more). Your band is highlighted.

Next once more opens the hall of fame: the best total and its date
for each game by its number. A new best is entered and shown at the foot;
an equal score does not replace the old one. Main or eXit on the
rating screen leaves the hall of fame as it was.
Leave the hall of fame with Main for another game, or with eXit.

Play a game again: the right answer goes to a random place each time.
)";

// Page breaks come from counting alone: every twentieth line ends a page, which is why some
// headings follow the text above them without a blank line and some pages end in blank ones. A
// line added or removed here shifts all later pages. CheckDocument allows at most 78 characters a
// line.
const char* const NotationText = R"(NOTATION

Every square of the board has a name: a file letter and a rank number.
The files are the columns, a to h, from White's left to White's right.
The ranks are the rows, 1 to 8, counted from White's side of the board.
So White's pieces start on ranks 1 and 2, Black's on ranks 7 and 8;
the white king starts on e1, the black queen on d8.

The letters A to H and the digits 1 to 8 stand beside the board.
When a game is shown from Black's side they run the other way:
h to a from left to right, and 8 at the foot.

The game files store each move in coordinates: the square it leaves
and the square it reaches, four characters in all.
e2e4 moves the pawn on e2 to e4; g1f3 moves the knight on g1 to f3.
Castling is written 0-0 on the king's side and 000 on the queen's side.

On the screen you read the moves in short algebraic notation,
described on the next pages.

SHORT ALGEBRAIC NOTATION

A move names the piece and the square it moves to.
The pieces are K king, Q queen, R rook, B bishop and N knight.
A pawn has no letter: only its square is written.
So e4 is a pawn move to e4, Nf3 a knight move to f3,
and Bc4 a bishop move to c4.

A capture puts an x between the piece and the square:
Bxb5 is a bishop that takes on b5.
A pawn that captures is named by the file it leaves:
exf4 is the e-pawn taking on f4.

Castling is 0-0 on the king's side (short castling)
and 0-0-0 on the queen's side (long castling).
A check is not marked: the program shows Qh4, not Qh4+.

In the move list beside the board each row holds a move number,
White's move and then Black's move.

TWO PIECES OF A KIND, AND AN EXAMPLE

When two knights or two rooks could go to the same square,
the file letter of the one that moves follows the piece letter.
Nbd2: the knight on the b-file goes to d2, not the one on f3.
Rad1: the rook on a1 goes to d1, not the one on e1.
In the move list a capture shows the x in place of the letter: Nxd2.
At a question the four candidates are written the same way,
in at most four characters each and without a check sign.

The Immortal Game, Anderssen - Kieseritzky, London 1851, begins:
1 e4 e5  2 f4 exf4  3 Bc4 Qh4  4 Kf1 b5  5 Bxb5 Nf6  6 Nf3 Qh6

1 e4 e5: White and Black each move the king's pawn two squares.
2 f4 exf4: White offers a pawn and Black's e-pawn takes it.
3 Bc4 Qh4: the queen gives check from h4, shown without a + sign.
4 Kf1 b5: the king steps aside, and Black offers a pawn in turn.
5 Bxb5 Nf6: the bishop takes on b5; a knight comes out.
6 Nf3 Qh6: the knight attacks the queen, which goes back to h6.
Later moves read the same way: 7 0-0, 14 Nbd2, 19 Rad1, 20 exd5.
)";

const char* const HintsText = R"(HINTS

HOW TO THINK AT A QUESTION

The question comes at a turning point of the game. Before you choose,
look at the position the way the master did.

First, every check, every capture and every threat, for both sides.
Many of the best moves are forcing moves, and many tempting moves
lose to a forcing reply.

Second, what did the opponent's last move change?
Which piece moved, what does it attack now, what did it stop guarding?

Third, which of your pieces are not playing?
A rook still in its corner or a bishop blocked by its own pawns
often shows where the next move should come from.

Then look at each of the four candidates in turn,
and ask what the opponent answers to it.
THE FOUR CANDIDATES

Only one candidate is the move played in the game. The other three
are moves that look playable at a first glance:
a natural developing move, a tempting capture, the obvious check.
Each of them is clearly worse, and many fail to one strong reply.

So do not choose the move that looks most natural at first sight.
Find the reply to each candidate: a check, a capture, a pin, a fork.
The right answer is often the one move that leaves no such reply,
or the one that makes the first threat.

Every answer is the engine's first choice as well. When a candidate
gives up material, ask what it gains: an open king, a lost tempo,
a piece that can no longer move.

After each answer read the explanation. It says why the move works,
and often why the most tempting other move fails.


WHAT THE POINTS TELL YOU

Each question is worth from 1 to 9 points, and the points of a game
add up to 50. The points are shown only after you answer.

1 to 3 points: a move that a quick look already finds.
4 to 6 points: a move that needs a few moves of calculation,
or one beside which the tempting choice loses a lot.
7 to 9 points: a move that a quick look misses,
or one beside which the tempting choice loses most.

A game with few questions has larger points on each of them,
so a single mistake there costs more.

HOW TO READ THE RATING

Your total out of 50 is placed in one of nine bands, from
category 5 player to international master. One game is a small sample:
play several and take the band you reach most often.
A score in the hall of fame tells you which games suit your style.
)";

std::string Replace(std::string text, const std::string& name, const std::string& value) {
  // The search goes on behind the inserted value, which is not searched again. That lets a value
  // contain the name: a "\n" at 1 becomes "\r\n" at 1 and 2, and the search resumes at 3 instead
  // of finding the same line end for ever. It also means that a mark inside a value needs a later
  // call of its own.
  for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
    text.replace(at, name.size(), value);
  return text;
}

// Expects bare line feeds; text that already has CR LF would get a second CR.
std::string WithCrLf(const std::string& text) { return Replace(text, "\n", "\r\n"); }

// Latin letters with accents, as UTF-8 code points, and the plain letters they are written
// with.
struct Letter {
  unsigned code;
  const char* plain;
};
// A code that is neither here nor printable ASCII is dropped by Plain, so a letter missing from
// the table vanishes from names. One code may give two letters, which makes the plain text longer.
const Letter Letters[] = {
    {0xC0, "A"},  {0xC1, "A"},  {0xC2, "A"},  {0xC3, "A"},  {0xC4, "A"},   {0xC5, "A"},
    {0xC6, "AE"}, {0xC7, "C"},  {0xC8, "E"},  {0xC9, "E"},  {0xCA, "E"},   {0xCB, "E"},
    {0xCC, "I"},  {0xCD, "I"},  {0xCE, "I"},  {0xCF, "I"},  {0xD0, "D"},   {0xD1, "N"},
    {0xD2, "O"},  {0xD3, "O"},  {0xD4, "O"},  {0xD5, "O"},  {0xD6, "O"},   {0xD8, "O"},
    {0xD9, "U"},  {0xDA, "U"},  {0xDB, "U"},  {0xDC, "U"},  {0xDD, "Y"},   {0xDF, "ss"},
    {0xE0, "a"},  {0xE1, "a"},  {0xE2, "a"},  {0xE3, "a"},  {0xE4, "a"},   {0xE5, "a"},
    {0xE6, "ae"}, {0xE7, "c"},  {0xE8, "e"},  {0xE9, "e"},  {0xEA, "e"},   {0xEB, "e"},
    {0xEC, "i"},  {0xED, "i"},  {0xEE, "i"},  {0xEF, "i"},  {0xF0, "d"},   {0xF1, "n"},
    {0xF2, "o"},  {0xF3, "o"},  {0xF4, "o"},  {0xF5, "o"},  {0xF6, "o"},   {0xF8, "o"},
    {0xF9, "u"},  {0xFA, "u"},  {0xFB, "u"},  {0xFC, "u"},  {0xFD, "y"},   {0xFF, "y"},
    {0x102, "A"}, {0x103, "a"}, {0x104, "A"}, {0x105, "a"}, {0x106, "C"},  {0x107, "c"},
    {0x10C, "C"}, {0x10D, "c"}, {0x10E, "D"}, {0x10F, "d"}, {0x110, "D"},  {0x111, "d"},
    {0x118, "E"}, {0x119, "e"}, {0x11A, "E"}, {0x11B, "e"}, {0x11E, "G"},  {0x11F, "g"},
    {0x130, "I"}, {0x131, "i"}, {0x141, "L"}, {0x142, "l"}, {0x143, "N"},  {0x144, "n"},
    {0x147, "N"}, {0x148, "n"}, {0x150, "O"}, {0x151, "o"}, {0x152, "OE"}, {0x153, "oe"},
    {0x158, "R"}, {0x159, "r"}, {0x15A, "S"}, {0x15B, "s"}, {0x15E, "S"},  {0x15F, "s"},
    {0x160, "S"}, {0x161, "s"}, {0x162, "T"}, {0x163, "t"}, {0x164, "T"},  {0x165, "t"},
    {0x16E, "U"}, {0x16F, "u"}, {0x170, "U"}, {0x171, "u"}, {0x178, "Y"},  {0x179, "Z"},
    {0x17A, "z"}, {0x17B, "Z"}, {0x17C, "z"}, {0x17D, "Z"}, {0x17E, "z"},  {0x218, "S"},
    {0x219, "s"}, {0x21A, "T"}, {0x21B, "t"},
};

// The next code point of UTF-8 text; a byte that starts no sequence is taken as Latin-1.
unsigned NextCode(const std::string& s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned c = byte(i);
  // The first byte tells how many bytes must follow it. If the text ends too soon or one of them
  // is not a continuation byte, the first byte is returned alone as its own code, so `i` moves on
  // by at least one in every case.
  const int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  bool sequence = more > 0 && i + more < s.size() + 0;
  for (int k = 1; sequence && k <= more; ++k) sequence = (byte(i + k) & 0xC0) == 0x80;
  if (!sequence) return ++i, c;
  // The mask keeps the payload bits of the first byte: 0x1F, 0x0F or 0x07 for one, two or three
  // following bytes. For C3 A9 that gives 3, then 3 << 6 | 0x29 = 0xE9. A lone Latin-1 byte E9
  // before a plain letter gives the same code by the branch above.
  unsigned code = c & (0x3F >> more);
  for (int k = 1; k <= more; ++k) code = code << 6 | (byte(i + k) & 0x3F);
  i += std::size_t(more) + 1;
  return code;
}

// A tag's text in plain letters, with its blanks run together; "" for an unknown "?".
std::string PlainTag(const PgnGame& game, const std::string& tag) {
  std::string text = Host::Trimmed(Plain(Tag(game, tag)));
  return text.find_first_not_of("?-. ") == std::string::npos ? "" : text;
}

}  // namespace

// Gives the name used in both the record's file name and its description, in plain letters and
// free of commas and quotes. It is not empty: an unknown player becomes "NN".
std::string Player(const PgnGame& game, const std::string& tag) {
  std::string name = Tag(game, tag);
  // A remark in brackets, as in "Deep Blue (Computer)", is no part of the name; nor is a name
  // of a program with its version ("Stockfish 15.1") a first name and a surname.
  const bool remark = name.find('(') != std::string::npos;
  // `remark` had to be taken before this loop, which erases the very brackets it looks for. A
  // bracket that is not closed takes the rest of the name with it.
  for (auto open = name.find('('); open != std::string::npos; open = name.find('(')) {
    const auto close = name.find(')', open);
    name.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
  }
  std::string surname = Plain(Surname(name));
  const bool version = surname.find_first_of("0123456789") != std::string::npos;
  // If several words are left of a name written without a comma, the last is taken as the surname,
  // so "John Smith" ends as "Smith". With a comma the surname is marked already, and its words
  // stay together.
  if (name.find(',') == std::string::npos && surname.find(' ') != std::string::npos && !remark &&
      !version)
    surname = surname.substr(surname.rfind(' ') + 1);
  return surname.empty() || surname == "?" ? "NN" : surname;
}

namespace {

// Two names cut so that both fit `width` characters with the hyphen, the longer first.
void FitPair(std::string& a, std::string& b, std::size_t width) {
  while (a.size() + b.size() + 1 > width) (a.size() >= b.size() ? a : b).pop_back();
}

// The words of the text that fit the width, cut at a word where it can be.
std::string Cut(const std::string& text, std::size_t width) {
  if (text.size() <= width) return text;
  // The search starts at index `width`, one past the last character allowed, so a word that ends
  // exactly at the width is kept: at width 13 "San Francisco CA" is cut to "San Francisco". A
  // first word that is too long is cut inside.
  const auto blank = text.rfind(' ', width);
  return Host::Trimmed(blank == std::string::npos || blank == 0 ? text.substr(0, width)
                                                                : text.substr(0, blank));
}

// Gives "" for a single word, which Describe takes as the sign that no shorter place is left.
std::string DropLastWord(const std::string& text) {
  const auto blank = text.rfind(' ');
  return blank == std::string::npos ? "" : Host::Trimmed(text.substr(0, blank));
}

// Blanks and hyphens start a new heading word, so a name without them takes just one row of the
// heading.
std::string Squeezed(std::string name) {
  name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return c == ' ' || c == '-'; }),
             name.end());
  return name;
}

// Runs the folder check's own test on a throwaway report, so the file name and line given are of
// no account. Each call overwrites Quiz::HeadingWords.
bool Fits(const std::string& description, int number) {
  Report report;
  CheckDescription("", 0, description, number, LaterPage(number), report);
  return report.Clean();
}

// Takes up to `count` letters in lower case and skips everything else. A name with fewer letters
// gives a shorter result, which is not filled up.
std::string Letters3(const std::string& name, std::size_t count) {
  std::string letters;
  for (char c : name)
    if (std::isalpha(static_cast<unsigned char>(c)) && letters.size() < count)
      letters += char(std::tolower(static_cast<unsigned char>(c)));
  return letters;
}

// Must agree with the two digits CheckDescription expects at the start of a description: 7 gives
// "07".
std::string Number(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A name a file gives may lead anywhere: only a bare name of the folder is one of its files.
bool IsBareName(const std::string& name) {
  // WriteFolder removes files by names that come from here, so a name with a slash, backslash or
  // colon must not pass: it could reach outside the folder.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\:") == std::string::npos;
}

// The files a quiz writes, read from the catalogue of one written before.
std::set<std::string> QuizFiles(const std::string& folder) {
  std::set<std::string> files = {Catalogue, Fame, Host::DocumentFiles[1], Host::DocumentFiles[2],
                                 Host::DocumentFiles[3]};
  std::string text, reason;
  // Without a readable catalogue only the five fixed names count as the quiz's own.
  if (!ReadTextFile(folder + "/" + Catalogue, text, reason)) return files;
  std::size_t at = 0;
  for (int item = 0; at < text.size(); ++item) {
    auto end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    const std::string name = text.substr(at, end - at);
    // Names and descriptions alternate, so only even items are names. Each record also brings the
    // name of its lines file, whether or not that file exists.
    if (item % 2 == 0 && IsBareName(name)) files.insert({name, Journal::LinesName(name)});
    // After a last item without CR LF this goes past the end of the text, which ends the loop.
    at = end + 2;
  }
  return files;
}

bool FameHasScores(const std::string& path) {
  std::string text, reason;
  if (!ReadTextFile(path, text, reason)) return false;
  // A new quiz writes a file of line ends alone, so any other character but a blank means that a
  // game has been scored.
  return text.find_first_not_of(" \r\n") != std::string::npos;
}

}  // namespace

// Numbers count from 1, so game number PageGames is still on page one.
bool LaterPage(int number) { return number > PageGames; }

std::string Plain(const std::string& utf8) {
  std::string plain;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned code = NextCode(utf8, i);
    // Quotes and commas are kept out because the item reader gives them a meaning: an unquoted
    // comma would split a catalogue line in two and shift every name and description after it.
    if (code >= 32 && code < 127 && code != '"' && code != ',') {
      plain += char(code);
      continue;
    }
    if (code == '\t' || code == ',') plain += ' ';
    for (const Letter& l : Letters)
      if (l.code == code) plain += l.plain;
  }
  // Drops leading blanks and all but the first of a run, which the comma's blank makes common:
  // "Malmö, SWE" gives two blanks above and ends as "Malmo SWE".
  std::string collapsed;
  for (char c : plain)
    if (c != ' ' || (!collapsed.empty() && collapsed.back() != ' ')) collapsed += c;
  return Host::Trimmed(collapsed);
}

// Both forms have at most eight characters before ".txt": "01andkie" on page one, "o21andki" on
// page two, where the leading "o" costs Black a letter. CheckCatalogueNames insists on that "o" on
// page two and only there. The number keeps names apart when the same players meet twice.
std::string RecordName(const PgnGame& game, int number) {
  const std::string white = Player(game, "White"), black = Player(game, "Black");
  if (LaterPage(number))
    return "o" + Number(number) + Letters3(white, 3) + Letters3(black, 2) + ".txt";
  return Number(number) + Letters3(white, 3) + Letters3(black, 3) + ".txt";
}

// Tries layouts from the fullest to the barest and returns the first that Fits accepts, or "" when
// none does; the caller must expect that. The names are tried as they stand first and then without
// blanks and hyphens, which lowers the number of heading words.
std::string Describe(const PgnGame& game, int number) {
  std::string white = Player(game, "White"), black = Player(game, "Black");
  const std::string result = ResultText(game.result), year = Year(game);
  if (LaterPage(number)) {
    const std::string whiteTeam = PlainTag(game, "WhiteTeam"),
                      blackTeam = PlainTag(game, "BlackTeam");
    // The heading shows six words, and number, two names, two teams and the year already make six
    // if each is one word. A name of two words can therefore be too many, and the second round
    // squeezes it.
    for (int squeeze = 0; squeeze < 2; ++squeeze) {
      std::string w = squeeze ? Squeezed(white) : white, b = squeeze ? Squeezed(black) : black;
      std::string left = whiteTeam.empty() ? w : w + "-" + whiteTeam;
      std::string right = blackTeam.empty() ? b : b + "-" + blackTeam;
      left = left.substr(0, WhiteWidth), right = right.substr(0, BlackWidth);
      std::string text = Number(number);
      Column(text, left, 6);
      Column(text, right, 20);
      // The year is optional on this page. It is added only when Black and his team end by column
      // 41, which keeps them apart from it.
      if (!year.empty() && text.size() < 42) Column(text, year, 44);
      // The result must fill columns 52 to 55, so the text is brought up to column 52 even when no
      // year was written.
      Column(text, "", 52);
      text += result;
      if (Fits(text, number)) return text;
    }
    return "";
  }
  // On page one CheckDescription demands a year in columns 44 to 47, so without one no layout
  // could pass.
  if (year.empty()) return "";
  std::string place = Cut(PlainTag(game, "Site"), PlaceWidth);
  if (place.empty()) place = Cut(PlainTag(game, "Event"), PlaceWidth);
  if (place.empty()) place = "?";
  for (int squeeze = 0; squeeze < 2; ++squeeze) {
    std::string w = squeeze ? Squeezed(white) : white, b = squeeze ? Squeezed(black) : black;
    // Must come after squeezing, since a shorter name may need no cut. Together with the hyphen
    // the names end by column 28.
    FitPair(w, b, PlayersWidth);
    // The heading shows one word a row and the year under the place: the place's words joined
    // by no-break spaces (drawn blank) first, then fewer words of the place until they fit.
    std::string joined = place;
    std::replace(joined.begin(), joined.end(), ' ', '\xa0');
    // For "St Petersburg" the list becomes the joined form, then "St Petersburg", "St" and "?".
    // For a single word such as "London" the joined form is the word itself, which is not listed
    // twice, so only "?" follows.
    std::vector<std::string> places{joined};
    for (std::string p = place; !p.empty(); p = p == "?"                  ? ""
                                                : DropLastWord(p).empty() ? "?"
                                                                          : DropLastWord(p))
      if (p != joined) places.push_back(p);
    for (const std::string& p : places) {
      std::string text = Number(number);
      Column(text, w + "-" + b, 6);
      Column(text, p, 30);
      Column(text, year, 44);
      Column(text, "", 52);
      text += result;
      if (Fits(text, number)) return text;
    }
  }
  return "";
}

// Gives "" when the folder may be written, otherwise the reason why not. WriteFolder does not make
// this test itself and overwrites or removes files, so it has to be asked beforehand.
std::string Unwritable(const std::string& folder) {
  std::error_code error;
  if (!fs::exists(folder, error)) return "";
  if (!fs::is_directory(folder, error)) return folder + " is not a folder";
  // Every entry must be a regular file with a name the earlier quiz could have written; a
  // subfolder or one foreign file is enough to refuse.
  const auto ours = QuizFiles(folder);
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!ours.count(name) || !entry.is_regular_file(error))
      return folder + " holds " + name +
             ", which quiz did not write there: choose a new or empty folder";
  }
  // A folder that cannot be opened gives a loop without entries, so the error is looked at only
  // here.
  if (error) return folder + ": " + error.message();
  if (FameHasScores(folder + "/" + Fame))
    return folder +
           "/fame.txt holds scores: a new quiz would lose them; choose a new or empty folder";
  return "";
}

std::string Instructions(int games, int fewest, int most) {
  // Each mark with its text for a collection on one page and for one on two.
  static const char* const pages[][3] = {
      {"@PAGES1@", "All @GAMES@ games of this collection stand on page one.",
       "Page one holds games 1 to 20, page two the rest. Each game of page two"},
      {"@PAGES2@", "The questions of a game all ask the moves of one side.",
       "is headed OLYMPIAD MATCH 1956: the program keeps that page for them."},
      {"@NEXT1@", "or click a row. Next (N or R) shows the list again from the top.",
       "or click a row. Next (N or R) turns to page two; there the down"},
      {"@NEXT2@", "The board faces the side asked wherever the order of the list allows:",
       "arrow past the last row brings page one back."}};
  const bool onePage = games <= PageGames;
  std::string text = InstructionsText;
  // Each mark stands for exactly one line in either version, which keeps the page breaks of the
  // document where they are.
  for (const auto& mark : pages) text = Replace(text, mark[0], onePage ? mark[1] : mark[2]);
  text = Replace(text, "@QUESTIONS@",
                 fewest == most ? "Every game has " + std::to_string(fewest) +
                                      " questions, worth 50 points in all."
                                : "Every game has between " + std::to_string(fewest) + " and " +
                                      std::to_string(most) + " questions, worth 50 points in all.");
  // The number of games is filled in last because the one-page text of @PAGES1@ brings a @GAMES@
  // mark of its own.
  return WithCrLf(Replace(text, "@GAMES@", std::to_string(games)));
}

std::string Notation() { return WithCrLf(NotationText); }
std::string Hints() { return WithCrLf(HintsText); }

// `descriptions` runs parallel to `entries` and needs one for each of them, made for the same
// number, since entry i becomes game i + 1. On failure `reason` names the file, and the files
// already written stay.
bool WriteFolder(const std::string& folder, const std::vector<Entry>& entries,
                 const std::vector<std::string>& descriptions, int fewestQuestions,
                 int mostQuestions, std::string& reason) {
  if (!MakeFolders(folder, reason)) return reason = folder + ": " + reason, false;
  // Read before anything is written, because the new catalogue replaces the only list of the old
  // records.
  const auto old = QuizFiles(folder);
  std::string catalogue;
  std::set<std::string> written;
  auto write = [&](const std::string& name, const std::string& text) {
    written.insert(name);
    if (WriteFileWhole(folder + "/" + name, text, reason)) return true;
    reason = folder + "/" + name + ": " + reason;
    return false;
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string name = RecordName(entries[i].game, int(i) + 1);
    if (!write(name, RecordText(entries[i].lines))) return false;
    // A game without lines text gets no lines file. If an earlier quiz left one under the same
    // name, it is not among the written files and is removed at the end.
    if (!entries[i].linesText.empty() && !write(Journal::LinesName(name), entries[i].linesText))
      return false;
    catalogue += name + "\r\n" + descriptions[i] + "\r\n";
  }
  std::string fame;
  // Eighty empty lines, two for each of forty games: the count CheckFame expects, and a file in
  // which FameHasScores finds no score.
  for (int i = 0; i < FameLines; ++i) fame += "\r\n";
  // The tests stop at the first failure, and the catalogue comes last, so it is written only once
  // every record it names is in place.
  if (!write(Host::DocumentFiles[1],
             Instructions(int(entries.size()), fewestQuestions, mostQuestions)) ||
      !write(Host::DocumentFiles[2], Notation()) || !write(Host::DocumentFiles[3], Hints()) ||
      !write(Fame, fame) || !write(Catalogue, catalogue))
    return false;
  // Reached only when every write succeeded. Clears what the earlier quiz had and this one does
  // not, such as records 11 and 12 when twelve games become ten. A file that cannot be removed
  // does not make the call fail.
  for (const auto& name : old)
    if (!written.count(name)) {
      std::error_code error;
      fs::remove(folder + "/" + name, error);
    }
  return true;
}

// Fills the places from number 1 up, each with the best game still free, and does not go back on a
// choice. Odd places want a game asked from White's side and even ones from Black's, as the
// program turns the board on even rows. The result may be shorter than the limit.
std::vector<Place> Order(const std::vector<Sides>& games, int limit) {
  std::vector<Place> places;
  std::vector<bool> used(games.size());
  const int total = std::min<int>(limit, MaxGames);
  // The game that takes the place: the first that suits it best, by these tests in turn.
  auto pick = [&](int number, Chess::Colour want) -> Place {
    const bool later = LaterPage(number);
    auto fits = [&](std::size_t g, Chess::Colour side) {
      // A game can be asked only from a side it was made for, and on the later page it must also
      // be able to stand there from that same side.
      return !used[g] && games[g].made[side] && (!later || games[g].laterPage[side]);
    };
    // When there is a later page, a game that could not stand there goes to page one first,
    // keeping the others for it.
    for (int pass = 0; pass < 5; ++pass)
      for (std::size_t g = 0; g < games.size(); ++g) {
        // The colours serve as indices 0 and 1, so ^ 1 gives the other side.
        const Chess::Colour preferred = games[g].preferred, other = Chess::Colour(preferred ^ 1);
        const bool pageOneOnly = !games[g].laterPage[want];
        if (pass == 0 && total > PageGames && preferred == want && fits(g, want) && !later &&
            pageOneOnly)
          return {int(g), want};
        if (pass == 1 && preferred == want && fits(g, want)) return {int(g), want};
        if (pass == 2 && other == want && fits(g, want)) return {int(g), want};
        if (pass == 3 && fits(g, preferred)) return {int(g), preferred};
        if (pass == 4 && fits(g, other)) return {int(g), other};
      }
    return {-1, want};
  };
  for (int number = 1; number <= total; ++number) {
    const Place place = pick(number, number % 2 ? Chess::White : Chess::Black);
    // Stopping here loses nothing: the last two passes accept either side, so if no game fits this
    // place none would fit a later one, where the tests are the same or stricter.
    if (place.game < 0) break;
    used[std::size_t(place.game)] = true;
    places.push_back(place);
  }
  return places;
}

}  // namespace Author::Collection
