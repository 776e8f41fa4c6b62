// The text document viewer: twenty centred lines a page on a white panel.
#include "shell/document.h"

#include "shell/display.h"
#include "shell/files.h"
#include "shell/input.h"
#include "shell/toolkit.h"

namespace Shell {

namespace {

constexpr int LinesPerPage = 20;
// A line longer than the whole screen would only scroll its own start away: it is cut to a
// screenful, so that a damaged document costs no more than a full page.
constexpr std::size_t ScreenCharacters = TextRows * TextColumns;

// A white page with its bar; the first line goes on row 2 in grey.
void StartPage() {
  DrawPanel(White);
  DrawCommandBar(3);
  PrintText("", true);
}

}  // namespace

// The first line is read before the end is tested, so an empty file shows one empty line.
void ShowDocument(const std::string& name) {
  StartPage();
  OpenForReading(name);
  int lineCount = 0;
  do {
    PrintCentred(ReadLine().substr(0, ScreenCharacters));
    if (++lineCount % LinesPerPage == 0 && !AtEndOfFile()) {
      AwaitCommand();
      StartPage();
    }
  } while (!AtEndOfFile());
  CloseAllFiles();
  AwaitCommand();
}

}  // namespace Shell
