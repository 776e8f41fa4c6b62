// The program's run: start-up to its end, the state of every module, and its files.
#pragma once
#include <string>
#include <vector>

namespace App {

// The files of the current folder that the program reads or writes: the documents, the
// catalogue and the records it names, the hall of fame, the journal's history and the panel's
// state.
std::vector<std::string> ProgramFiles();

// Hands the host what it shows beside the screen: the companion panel.
void ConnectHost();
// Runs the program from start-up to its end; returns the exit status.
int RunProgram();
// Resets every module's state, as at the start of a run.
void ResetProgramState();

}  // namespace App
