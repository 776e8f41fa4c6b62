// Shared by the browser host's services: presenting the page.
#pragma once

namespace Host {

// Draws the visible page on the canvas when it changed since the last call.
void PresentIfChanged();

}  // namespace Host
