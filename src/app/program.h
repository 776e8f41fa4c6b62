// How the program ends or unwinds: eXit, Main and fatal file errors.
#pragma once
#include <string>
#include <vector>

namespace Shell {

// Thrown by Main on a command bar; caught only by the main menu loop.
struct MainRequest {};
// Thrown to end the program; caught only by RunProgram.
struct ExitRequest {
  int status;
};

// Closes all files and ends the program with the status.
[[noreturn]] void EndProgram(int status);
// Abandons the current screen for the main menu.
[[noreturn]] void ReturnToMainMenu();
// Reports that a file could not be opened, read or written, and ends the program with status 1.
[[noreturn]] void FatalFileError(const std::string& name, const std::string& reason);

// The files of the current folder that the program reads or writes: the documents, the
// catalogue and the records it names, the hall of fame and the journal's history.
std::vector<std::string> ProgramFiles();

// Runs the program from start-up to its end; returns the exit status.
int RunProgram();
// Resets every module's state, as at the start of a run.
void ResetProgramState();

}  // namespace Shell
