// quorvellan: the game in a desktop window.
#include "app/program.h"
#include "host/sdl/sdl_host.h"

int main(int argc, char** argv) {
  Host::Launch launch;
  // A status of zero or more is the exit code; a negative one means carry on.
  if (const int status = Host::ReadCommandLine(argc, argv, SdlHost::Program, launch); status >= 0)
    return status;
  if (!SdlHost::OpenDisplay()) return 1;
  SdlHost::StartFullScreen = launch.fullScreen;
  SdlHost::WindowScale = launch.scale;
  // A folder that cannot be entered skips the program but still reaches Close.
  const int status = Host::EnterPlayFolder(launch, SdlHost::Program) ? App::RunProgram() : 1;
  SdlHost::Close();
  return status;
}
