// quorvellan: the game in a desktop window.
#include <iostream>

#include "host/sdl/sdl_host.h"
#include "shell/program.h"

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cerr << "Quorvellan: cannot start SDL: " << SDL_GetError() << '\n';
    return 1;
  }
  const int status = Shell::RunProgram();
  SdlHost::Close();
  return status;
}
