/*
 * Runs the whole program once, from a full state reset to an exit status. The host is connected
 * and each module reset before the journal is opened and the panel's state loaded, then start-up
 * takes over. Control comes back here as an ExitRequest.
 */
#include "app/program.h"

#include "app/startup.h"
#include "board/board.h"
#include "host/i_video.h"
#include "host/play_files.h"
#include "journal/journal.h"
#include "journal/records.h"
#include "mouse/mouse.h"
#include "panel/panel.h"
#include "quiz/assessment.h"
#include "quiz/fame.h"
#include "quiz/quiz.h"
#include "quiz/records.h"
#include "quiz/selection.h"
#include "shell/display.h"
#include "shell/files.h"
#include "shell/input.h"
#include "shell/random.h"
#include "shell/unwind.h"

namespace App {

std::vector<std::string> ProgramFiles() {
  std::vector<std::string> files = {
      Host::DocumentFiles[1], Host::DocumentFiles[2], Host::DocumentFiles[3], Host::CatalogueFile,
      Host::FameFile,         Journal::HistoryFile,   Panel::StateFile};
  // The record names follow the fixed files, so the list changes with what the catalogue names.
  for (const std::string& record : Quiz::RecordNames()) files.push_back(record);
  return files;
}

void ConnectHost() {
  Host::AttachSide({Panel::Shown, Panel::Show, Panel::Current, Panel::TakeKey, Panel::Press,
                    Panel::FitsBeside, Panel::Narration});
}

int RunProgram() {
  ConnectHost();
  ResetProgramState();
  Journal::OpenJournal();
  Panel::LoadPanelState();
  try {
    // StartUp ends in a loop that has no exit of its own, so the status comes from the ExitRequest
    // caught below; a MainRequest is not caught here.
    StartUp();
  } catch (const Shell::ExitRequest& request) {
    Journal::GameLeft();
    Shell::CloseAllFiles();
    return request.status;
  }
}

void ResetProgramState() {
  Shell::CloseAllFiles();
  Shell::ResetDisplay();
  Shell::ResetInput();
  Shell::ResetRandom();
  ResetStartUp();
  Mouse::ResetMouse();
  Chessboard::ResetBoard();
  Quiz::ClearGameLines();
  Quiz::ResetSelection();
  Quiz::ResetQuizState();
  Quiz::ResetAssessment();
  Quiz::ResetFame();
  Journal::ResetJournal();
  Panel::ResetPanel();
}

}  // namespace App
