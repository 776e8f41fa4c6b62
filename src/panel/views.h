// The panel's two pages, drawn on Drawn from what the journal holds.
#pragma once
#include <string>

namespace Panel {

// The game under way: its moves in numbered pairs with the last one marked, whose move it is,
// the question on screen and its points, the points won so far and the questions answered.
void DrawGamePage();
// Between games: the last 20 finished games' scores as bars, the average of the last 10 with
// its band, the games played and each game's best and latest score; the foot two rows are left
// for trouble when there is any.
void DrawHistoryPage(bool trouble);
// What could not be saved (the player's records or the panel's state) in red at the foot, and
// after it, where there is room (not during a game), why.
void DrawTrouble(const std::string& trouble, bool playing);

}  // namespace Panel
