// Runs the headless program in a folder of fixture files and reads back its snapshots.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace Quizb {

// A fresh empty folder under the system's temporary folder.
std::string NewFolder();
// Removes the folder, unless the test failed and its snapshots are worth a look.
void RemoveFolderUnlessFailed(const std::string& folder);
// Writes the lines, each ended by CR LF.
void WriteLines(const std::string& folder, const std::string& name,
                const std::vector<std::string>& lines);
void WriteRaw(const std::string& folder, const std::string& name, const std::string& bytes);
// The whole file, or "" when it is missing.
std::string ReadRaw(const std::string& folder, const std::string& name);
// The file split at CR LF (a last line without one counts too).
std::vector<std::string> ReadCrLfLines(const std::string& folder, const std::string& name);
bool Exists(const std::string& folder, const std::string& name);

// One snapshot: the page as 25 rows of text and as colour indices.
struct Snap {
  std::vector<std::string> rows;     // rows[1] to rows[25]
  std::vector<std::uint8_t> pixels;  // 640 x 350, row by row
  // The characters of a row from a column (both from 1), blanks where the row is short.
  std::string Cells(int row, int column, int length) const;
  std::string Row(int row) const { return rows[row]; }
  int Pixel(int x, int y) const { return pixels[y * 640 + x]; }
  // How many pixels of the colour lie in the cells of a row, columns first to last.
  int CountInRow(int row, int first, int last, int colour) const;
};

// A run of the program fed one script line at a time.
class Session {
 public:
  explicit Session(const std::string& folder);
  ~Session();
  void Send(const std::string& line);
  // "snap NAME", then the snapshot once the program has written it.
  Snap SnapNow(const std::string& name);
  // Closes the script and returns the program's exit status.
  int Finish();
  std::string Errors() const;

 private:
  std::string folder_;
  std::FILE* pipe_ = nullptr;
  int status_ = -1;
};

// Runs a whole script; returns the exit status.
int RunScript(const std::string& folder, const std::string& script);
// Reads a snapshot written earlier.
Snap ReadSnap(const std::string& folder, const std::string& name);

// The slot 1 to 4 whose choice label reads "(k) " + text, or 0.
int SlotOf(const Snap& snap, const std::string& text);

}  // namespace Quizb

namespace Quizb {

// The fixture game: e2e4 e7e5, then a 5-point question on Nf3 (explained "Develops the knight"),
// b8c6 played by itself, a 7-point question on Bb5 ("The Spanish opening"), and g8f6.
extern const std::vector<std::string> TwoQuestionGame;
// Its questions' candidates as shown, the right one first.
extern const std::vector<std::string> FirstCandidates, SecondCandidates;

// rategame.txt: twenty ordinary games on the first page, twenty Olympiad games on the second,
// all playing the record given (ordinary "game.txt", Olympiad "ogame.txt").
void WriteCatalogue(const std::string& folder, const std::vector<std::string>& record);
// Starts the program and chooses a game: page 1 or 2, row 1 to 20, by arrow keys and Enter.
void OpenGame(Session& session, int page, int row, const std::string& date = "07-04-1998",
              const std::string& clock = "10:00:00");
// Steps through the two opening moves to the first question of the fixture game.
void StepToFirstQuestion(Session& session);
// Answers the question on screen by digit, rightly or not; returns the slot chosen.
int AnswerByDigit(Session& session, const std::string& name,
                  const std::vector<std::string>& choices, bool right);
// Plays the fixture game through to the hall of fame with the two answers given.
void PlayToHallOfFame(Session& session, bool firstRight, bool secondRight);

// A row without its trailing and leading blanks.
std::string Trimmed(const std::string& row);

}  // namespace Quizb
