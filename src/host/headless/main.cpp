// quorvellan-headless [--folder DIR] SCRIPT: runs the program driven by a script file, or `-`
// for standard input.
#include "host/headless/runner.h"

int main(int argc, char** argv) {
  Host::Launch launch;
  if (const int status = Host::ReadCommandLine(argc, argv, Headless::Program, launch); status >= 0)
    return status;
  return Headless::RunFromCommandLine(launch);
}
