/*
 * Ends the program or abandons a screen: both ways of ending close the files before the host
 * quits, while returning to the menu throws.
 */
#include "shell/unwind.h"

#include "host/i_dialog.h"
#include "shell/files.h"

namespace Shell {

void EndProgram(int status) {
  CloseAllFiles();
  Host::Quit(status);
}

void ReturnToMainMenu() { throw MainRequest{}; }

void FatalFileError(const std::string& name, const std::string& reason) {
  CloseAllFiles();
  Host::ReportFatal("Quorvellan: cannot open \"" + name + "\": " + reason);
  Host::Quit(1);
}

}  // namespace Shell
