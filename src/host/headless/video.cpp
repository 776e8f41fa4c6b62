// The headless display: nothing is shown; snapshots read the attached screen.
#include "host/headless/runner.h"
#include "host/i_video.h"

namespace Host {

void AttachScreen(const Screen* screen) { Headless::AttachedScreen = screen; }

bool SetVideoMode(int) { return true; }

}  // namespace Host
