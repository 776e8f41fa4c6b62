#include "shell/program.h"

#include "board/board.h"
#include "host/i_dialog.h"
#include "journal/journal.h"
#include "journal/records.h"
#include "mouse/mouse.h"
#include "panel/panel.h"
#include "quiz/fame.h"
#include "quiz/quiz.h"
#include "quiz/records.h"
#include "quiz/selection.h"
#include "shell/display.h"
#include "shell/files.h"
#include "shell/input.h"
#include "shell/startup.h"

namespace Shell {

void EndProgram(int status) {
  Journal::GameLeft();
  CloseAllFiles();
  throw ExitRequest{status};
}

void ReturnToMainMenu() { throw MainRequest{}; }

void FatalFileError(const std::string& name, const std::string& reason) {
  CloseAllFiles();
  Host::ReportFatal("Quorvellan: cannot open \"" + name + "\": " + reason);
  throw ExitRequest{1};
}

std::vector<std::string> ProgramFiles() {
  std::vector<std::string> files = {DocumentNames[1],    DocumentNames[2], DocumentNames[3],
                                    Quiz::CatalogueFile, Quiz::FameFile,   Journal::HistoryFile,
                                    Panel::StateFile};
  for (const std::string& record : Quiz::RecordNames()) files.push_back(record);
  return files;
}

int RunProgram() {
  ResetProgramState();
  Journal::OpenJournal();
  Panel::LoadPanelState();
  try {
    StartUp();
  } catch (const ExitRequest& request) {
    return request.status;
  }
}

void ResetProgramState() {
  CloseAllFiles();
  ResetDisplay();
  ResetInput();
  ResetStartUp();
  Mouse::ResetMouse();
  Chessboard::ResetBoard();
  Quiz::ClearGameLines();
  Quiz::ResetSelection();
  Quiz::ResetQuizState();
  Journal::ResetJournal();
  Panel::ResetPanel();
}

}  // namespace Shell
