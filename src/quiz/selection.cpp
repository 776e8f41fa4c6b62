#include "quiz/selection.h"

#include <algorithm>

#include "board/render.h"
#include "host/i_files.h"
#include "host/play_files.h"
#include "journal/journal.h"
#include "quiz/quiz.h"
#include "quiz/records.h"
#include "shell/display.h"
#include "shell/files.h"
#include "shell/input.h"
#include "shell/toolkit.h"

namespace Quiz {

const char* const CatalogueFile = Host::CatalogueFile;
std::string CatalogueNames[41], CatalogueDescriptions[41];
std::int16_t HighlightRow = 1, OlympiadGame = 0, GameNumber = 0;
std::string GameTitle;

namespace {

constexpr int PageRows = 20, NextPage = 21, ClearedEntries = 25;
constexpr int ListColumn = 12, PromptRow = 23, MessageRow = 24;
constexpr std::size_t ShownLength =
    Shell::TextColumns - ListColumn + 1;  // a description never wraps a row

// The heading shows the title's first six words, none wider than a row. A title is cut to ten
// rows' worth when the game starts, so that the heading redrawn at every move stays cheap
// whatever the catalogue holds.
constexpr std::size_t TitleRoom = 10 * Shell::TextColumns;

int PageNumber = 1, RowCount = 0, PreviousRow = 1;
long ItemsRead = 0;  // catalogue items taken so far, to find the place again after a refusal

std::string NextItem() {
  ++ItemsRead;
  return ReadItem();
}

void PrintAt(int row, int column, const std::string& text, bool endLine) {
  Shell::MoveTextCursor(row, column);
  Shell::PrintText(text, endLine);
}

void PrintRow(int row, int colour) {
  if (row < 1 || row > PageRows) return;
  Shell::SetTextColour(colour);
  PrintAt(row + 1, ListColumn, CatalogueDescriptions[row].substr(0, ShownLength), true);
}

void DrawFrame() {
  Shell::DrawPanel(Shell::Magenta);
  Shell::DrawRaisedBox({80, 0, 560, 300, 2});
  Shell::FillBox(82, 0, 558, 2, Shell::White);
  Shell::DrawCommandBar(PageNumber == 1 ? 3 : 2);
  Shell::SetTextColour(Shell::Magenta);
  if (PageNumber == 1) {
    PrintAt(1, 12, "NO   WHITE/BLACK", false);
    PrintAt(1, 41, "PLACE", false);
    PrintAt(1, 55, "YEAR", false);
  } else {
    PrintAt(1, 12, "NO   WHITE/COUNTRY BLACK/COUNTRY", false);
  }
  PrintAt(1, 63, "RESULT", true);
  Shell::SetTextColour(Shell::Grey, Shell::White);
}

void ClearPage() {
  for (int k = 1; k <= ClearedEntries; ++k) CatalogueNames[k] = CatalogueDescriptions[k] = "";
  RowCount = 0;
}

// Reads up to a page of games; a catalogue that ends early leaves a short page.
void ReadPage() {
  while (RowCount < PageRows && !Shell::AtEndOfFile()) {
    ++RowCount;
    CatalogueNames[RowCount] = NextItem();
    CatalogueDescriptions[RowCount] = NextItem();
    PrintRow(RowCount, Shell::Grey);
  }
}

void ShowPrompt() {
  Shell::SetTextColour(Shell::Brown);
  Shell::MoveTextCursor(PromptRow, 1);
  Shell::PrintCentred(PageNumber == 1 ? "SELECT A GAME OR SELECT NEXT FOR NEXT PAGE)"
                                      : "SELECT A GAME");
  HighlightRow = PreviousRow = 1;
}

void ShowFirstPage() {
  PageNumber = 1;
  ClearPage();
  HighlightRow = 1;
  DrawFrame();
  Shell::CloseAllFiles();
  Shell::OpenForReading(CatalogueFile);
  ItemsRead = 0;
  ReadPage();
  ShowPrompt();
}

void ShowLaterPage() {
  PageNumber = 2;
  DrawFrame();
  ClearPage();
  ReadPage();
  ShowPrompt();
}

bool NamesGame(int row) { return row >= 1 && row <= RowCount && !CatalogueNames[row].empty(); }

bool IsClick(const std::string& key) { return key.empty(); }

// One event on the list: the highlight moves, a key first prints the row it leaves plainly.
// False for a click on the headings or on a row without a game: it leaves the highlight where
// it was and chooses nothing.
bool TakeListEvent() {
  Shell::WaitForEvent();
  const int command = Shell::HandleCommandBar(Shell::Event);
  const Shell::InputEvent& event = Shell::Event;
  const int row = MoveHighlight(event.key, event.x, event.y, command, HighlightRow);
  if (IsClick(event.key) && row <= PageRows && !NamesGame(row)) return false;
  HighlightRow = std::int16_t(row);
  if (!IsClick(event.key)) {
    PrintRow(PreviousRow, Shell::Grey);
    PreviousRow = HighlightRow;
  }
  PrintRow(HighlightRow, Shell::Magenta);
  return true;
}

// Waits for a game row to be chosen (1 to 20), or for the next page (21).
int AwaitChoice() {
  for (;;) {
    if (!TakeListEvent()) continue;
    if (HighlightRow > PageRows) return NextPage;
    const std::string& key = Shell::Event.key;
    if ((IsClick(key) || key == "\r") && NamesGame(HighlightRow)) return HighlightRow;
  }
}

void ShowRefusal(const std::string& name) {
  Shell::FillBox(4, 323, 636, 336, Shell::Magenta);
  Shell::SetTextColour(Shell::Red);
  Shell::MoveTextCursor(MessageRow, 1);
  Shell::PrintCentred("CANNOT PLAY " + name.substr(0, 30) + ": " + RecordRefusal);
}

// The record is read while the catalogue is closed; afterwards the catalogue is opened again
// at the place it had, so that Next still leads to the page after this one.
void ReopenCatalogue() {
  Shell::OpenForReading(CatalogueFile);
  const long items = ItemsRead;
  for (ItemsRead = 0; ItemsRead < items;) NextItem();
}

// Starts the game on the row; comes back only when its record is refused.
void StartGame(int row) {
  GameTitle = TitleOf(CatalogueDescriptions[row]);
  Chessboard::BoardFlipped = row % 2 == 0 ? 1 : 0;
  const std::string name = CatalogueNames[row];
  OlympiadGame = name[0] == 'o' ? 1 : 0;
  GameNumber = std::int16_t(row);
  if (!LoadGameRecord(name)) {
    ShowRefusal(name);
    ReopenCatalogue();
    return;
  }
  Journal::GameChosen({GameNumber + (OlympiadGame == 1 ? 20 : 0), CatalogueDescriptions[row], name,
                       OlympiadGame == 1});
  Chessboard::SetUpInitialPosition();
  Chessboard::DrawBoardScreen();
  RunQuiz();
}

}  // namespace

int MoveHighlight(const std::string& key, int x, int y, int command, int highlight) {
  if (command == Shell::CommandNext) highlight = NextPage;
  if (key.empty()) return x > 80 && x < 560 && y >= 0 && y < 300 ? y / 14 : highlight;
  if (key.back() == 'H') --highlight;
  if (key.back() == 'P') ++highlight;
  return highlight < 1 ? 1 : highlight;
}

std::string TitleOf(const std::string& description) {
  return description.size() >= 4
             ? description.substr(0, std::min(description.size() - 4, TitleRoom))
             : "";
}

void SelectGame() {
  ShowFirstPage();
  for (;;) {
    const int row = AwaitChoice();
    if (row <= PageRows)
      StartGame(row);
    else if (Shell::AtEndOfFile())
      ShowFirstPage();
    else
      ShowLaterPage();
  }
}

// The catalogue holds two items a game, the record name first.
std::vector<std::string> RecordNames() {
  std::string text, reason;
  std::vector<std::string> names;
  if (!Host::ReadFile(CatalogueFile, text, reason)) return names;
  Shell::CutAtEndMark(text);
  for (std::size_t position = 0; position < text.size();) {
    names.push_back(ReadItemFrom(text, position));
    ReadItemFrom(text, position);
  }
  return names;
}

void ResetSelection() {
  for (int k = 0; k <= 40; ++k) CatalogueNames[k] = CatalogueDescriptions[k] = "";
  HighlightRow = 1;
  OlympiadGame = GameNumber = 0;
  GameTitle.clear();
  PageNumber = 1;
  RowCount = ItemsRead = 0;
  PreviousRow = 1;
}

}  // namespace Quiz
