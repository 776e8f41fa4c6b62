// quorvellan-headless [--folder DIR] SCRIPT: runs the program driven by a script file, or `-`
// for standard input.
#include "app/program.h"
#include "host/headless/runner.h"

int main(int argc, char** argv) {
  Host::Launch launch;
  if (const int status = Host::ReadCommandLine(argc, argv, Headless::Program, launch); status >= 0)
    return status;
  App::ConnectHost();
  Headless::Hosted = {App::RunProgram, App::ProgramFiles};
  return Headless::RunFromCommandLine(launch);
}
