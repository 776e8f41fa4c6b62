// How the program ends or unwinds: eXit, Main and fatal file errors.
#pragma once
#include <string>

#include "host/i_system.h"

namespace Shell {

// Thrown by Main on a command bar; caught only by the main menu loop.
struct MainRequest {};
// Thrown to end the program; caught only where the program is run.
using ExitRequest = Host::ExitRequest;

// Closes all files and ends the program with the status.
[[noreturn]] void EndProgram(int status);
// Abandons the current screen for the main menu.
[[noreturn]] void ReturnToMainMenu();
// Reports that a file could not be opened, read or written, and ends the program with status 1.
[[noreturn]] void FatalFileError(const std::string& name, const std::string& reason);

}  // namespace Shell
