// Shared by the browser host's services: presenting the page and yielding to the browser.
#pragma once

namespace Host {

// Draws the visible page on the canvas when it changed since the last call.
void PresentIfChanged();
// Presents, then gives the browser a few milliseconds for its events and drawing.
void YieldToBrowser();

}  // namespace Host
