// Host system service: ending the program, from wherever the host or the program decides it.
#pragma once

namespace Host {

// Thrown to end the program with an exit status; caught only where the program is run.
struct ExitRequest {
  int status;
};

// Ends the program with the status: the window was closed, the script failed, the player quit.
[[noreturn]] void Quit(int status);

}  // namespace Host
