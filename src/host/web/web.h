// Shared by the browser host's services: presenting the page and announcing it.
#pragma once

namespace Host {

// Draws the visible page on the canvas when it changed since the last call, and the companion
// panel beside it while it is shown; takes a request from the page to show or hide the panel.
void PresentIfChanged();
// Tells the page's live region what the screen now says that it did not say before.
void AnnounceScreen();
// Reads out what the program has to tell now, with the screen's changes, if it has anything.
void AnnounceNews();

}  // namespace Host
