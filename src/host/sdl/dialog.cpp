// SDL's own message boxes.
#include <iostream>

#include "host/i_dialog.h"
#include "host/sdl/sdl_host.h"

namespace Host {

// Shows modal boxes over the program's window and also uses standard error, so the words are not
// lost when SDL cannot show a box.
bool AskYesNo(const std::string& title, const std::string& text) {
  const SDL_MessageBoxButtonData buttons[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
                                              {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"}};
  const SDL_MessageBoxData box{
      SDL_MESSAGEBOX_WARNING, SdlHost::Window, title.c_str(), text.c_str(), 2, buttons, nullptr};
  int chosen = 0;
  if (SDL_ShowMessageBox(&box, &chosen) != 0) {
    std::cerr << "Quorvellan: " << title << ": " << text << " (no message box: " << SDL_GetError()
              << "; answered No)\n";
    return false;
  }
  // Only the id of the Yes button counts, so a box closed without a choice means No.
  return chosen == 1;
}

// Standard error comes first, since the box may fail and its result is not looked at.
void ReportFatal(const std::string& message) {
  std::cerr << message << '\n';
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", message.c_str(), SdlHost::Window);
}

}  // namespace Host
