#include "quiz/fame.h"

#include <algorithm>

#include "host/i_clock.h"
#include "host/i_files.h"
#include "host/play_files.h"
#include "quiz/quiz.h"
#include "quiz/records.h"
#include "quiz/selection.h"
#include "shell/display.h"
#include "shell/files.h"
#include "shell/input.h"
#include "shell/toolkit.h"

namespace Quiz {

std::string FameScore[41], FameDate[41];
const char* const HallName = "QUORVELLAN PLAYERS";
const char* const FameFile = Host::FameFile;

namespace {

constexpr int FameGames = 40;
// Texts of a damaged file are shown no wider than their columns, so the table stays whole.
constexpr std::size_t ScoreWidth = 5, DateWidth = 15;

// The number without the trailing blank of printing: " 12".
std::string SignedText(int value) {
  std::string text = Shell::NumberText(value);
  return text.substr(0, text.size() - 1);
}

// A hall of fame not yet begun is no error: it reads like a file that has already ended.
bool FameFileMissing() {
  std::string contents, reason;
  return Host::ReadFileIfThere(FameFile, contents, reason) == Host::ReadResult::Missing;
}

// Once the file has ended, every later text is a single blank.
std::string NextFameText(bool& ended) {
  if (!ended && Shell::AtEndOfFile()) ended = true;
  return ended ? " " : ReadItem();
}

void ReadFame() {
  bool ended = FameFileMissing();
  if (!ended) Shell::OpenForReading(FameFile);
  for (int g = 1; g <= FameGames; ++g) {
    FameScore[g] = NextFameText(ended);
    FameDate[g] = NextFameText(ended);
  }
}

void EnterNewBest() {
  if (GameNumber < 1 || GameNumber > FameGames) return;
  if (ScoreValue(FameScore[GameNumber]) >= TotalScore) return;
  FameScore[GameNumber] = SignedText(TotalScore);
  Shell::MoveTextCursor(23, 1);
  Shell::PrintCentred(SignedText(TotalScore) + " was the highest score for game" +
                      SignedText(GameNumber));
  FameDate[GameNumber] = Host::DateText();
}

void PrintAt(int row, int column, int colour, const std::string& text) {
  Shell::MoveTextCursor(row, column);
  Shell::SetTextColour(colour);
  Shell::PrintText(text, false);
}

void ShowFameTable() {
  Shell::MoveTextCursor(2, 1);
  Shell::SetTextColour(Shell::Magenta, Shell::White);
  Shell::PrintCentred(std::string("HALL OF FAME of ") + HallName);
  for (int i = 1; i <= 20; ++i) {
    const int row = i + 2;
    PrintAt(row, 12, Shell::Grey, "game" + Shell::NumberText(i));
    PrintAt(row, 22, Shell::Blue, FameScore[i].substr(0, ScoreWidth));
    PrintAt(row, 27, Shell::Blue, FameDate[i].substr(0, DateWidth));
    PrintAt(row, 42, Shell::Grey, "game" + Shell::NumberText(i + 20));
    PrintAt(row, 52, Shell::Blue, FameScore[i + 20].substr(0, ScoreWidth));
    PrintAt(row, 57, Shell::Blue, FameDate[i + 20].substr(0, DateWidth));
  }
}

// No text is written longer than this, so that the file written, 80 texts each with its line
// end, is never too large to be read back.
constexpr std::size_t LongestText = Host::MaxFileBytes / (2 * FameGames) - 2;

// A text read from a damaged file may hold what would split it into more items when read back
// (a quoted text keeps its line ends and commas): written as blanks, the file stays 80 items.
std::string FameLine(std::string text) {
  if (text.size() > LongestText) text.resize(LongestText);
  for (char& c : text)
    if (c == '\r' || c == '\n' || c == ',' || c == '"') c = ' ';
  return text;
}

// The new file is written beside the old one and renamed over it, so a failure keeps the old.
// Without the lock nothing is written: another copy may be saving its own best at this moment.
void WriteFame(bool locked, std::string reason) {
  Shell::CloseAllFiles();
  Shell::SetTextColour(Shell::Grey);
  std::string lines[2 * FameGames + 1];
  for (int g = 1; g <= FameGames; ++g) {
    lines[2 * g - 1] = FameLine(FameScore[g]);
    lines[2 * g] = FameLine(FameDate[g]);
  }
  if (locked && Shell::WriteLines(FameFile, lines + 1, 2 * FameGames, reason)) return;
  Shell::MoveTextCursor(24, 1);
  Shell::SetTextColour(Shell::Red);
  Shell::PrintCentred("fame.txt NOT SAVED (" + reason + "): the old file is kept");
  Shell::SetTextColour(Shell::Grey);
}

}  // namespace

// The sign is read as key values are read: "+7" is 7, "-5" is -5.
int ScoreValue(const std::string& text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  const int sign = text[i] == '-' ? -1 : 1;
  if (text[i] == '-' || text[i] == '+') ++i;
  int value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = std::min(value * 10 + (text[i] - '0'), 99999);
  return sign * value;
}

void ShowHallOfFame() {
  Shell::CloseAllFiles();
  Shell::DrawPanel(Shell::Green);
  Shell::PrintText("", true);
  Shell::DrawRaisedBox({40, 8, 600, 330, 1});
  Shell::DrawCommandBar(2);
  // Another copy of the program may be finishing a game in the same folder: the file is read,
  // the new best entered into what it holds now and the file written back, all under its lock,
  // so that both bests are kept and the table shown is the table saved.
  Host::FileLock lock;
  std::string reason;
  const bool locked = lock.Take(FameFile, reason);
  ReadFame();
  EnterNewBest();
  ShowFameTable();
  WriteFame(locked, reason);
  lock.Release();
  for (;;) {
    Shell::WaitForEvent();
    Shell::HandleCommandBar(Shell::Event);
  }
}

void ResetFame() {
  for (int g = 1; g <= FameGames; ++g) FameScore[g].clear(), FameDate[g].clear();
}

}  // namespace Quiz
