// Placeholder until the piece images land.
#include "board/pieces.h"
namespace Chessboard {
Shell::Image PieceSprites[2][7][2];
Shell::Image LabelImages[17];
void BuildPieceSprites() {}
void CaptureLabelImages() {}
const Shell::Image* PieceImage(PieceCode, int) { return nullptr; }
const Shell::Image& LabelImage(int i) { return LabelImages[i]; }
}  // namespace Chessboard
