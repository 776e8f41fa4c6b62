// Starting the runner: the script is opened where the runner was started, then the program plays
// in its folder.
#include <fstream>
#include <iostream>

#include "host/headless/runner.h"

namespace Headless {

// Holds the runner's command-line texts and turns the operand into a loaded script and an exit
// status. A script that cannot be opened gives 2 and a play folder that cannot be entered gives 1;
// otherwise the status is RunScript's.
const Host::ProgramInfo Program{
    "quorvellan-headless",
    "[--folder DIR] SCRIPT",
    "Runs the quiz without a window, driven by SCRIPT (a file, or - for standard input, read a\n"
    "line at a time as the program needs it), and writes the snapshots the script asks for.\n"
    "\n"
    "Options:\n"
    "  --folder DIR    play in DIR (the script is still read from where the runner starts)\n"
    "  --help          show this text\n"
    "  --version       show the version\n"
    "\n"
    "Exit status: 0 when the program ends or the script runs out at an input wait; 1 on a\n"
    "file error; 2 for a bad script line or command line; 3 after an hour of virtual time\n"
    "without an input wait.\n",
    false,
    1,
    false};

int RunFromCommandLine(const Host::Launch& launch) {
  const std::string& path = launch.operands[0];
  std::ifstream file;
  if (path != "-") {
    file.open(path);
    if (!file) {
      std::cerr << Program.name << ": cannot open script \"" << path << "\"\n";
      return 2;
    }
  }
  // This must come after the open above, or a relative script path would be looked up in the play
  // folder.
  if (!Host::EnterPlayFolder(launch, Program)) return 1;
  // Live reading lets whoever feeds standard input write later lines while the program is already
  // running.
  if (path == "-")
    LoadScript(std::cin, true);
  else
    LoadScript(file, false);
  return RunScript();
}

}  // namespace Headless
