// Draws the board screen of the initial position from both sides on the headless host and
// writes each as an indexed PNG: board.png and board-flipped.png in the folder given.
#include <png.h>

#include <cstdio>
#include <string>

#include "../unit/board_setup.h"
#include "board/board.h"
#include "board/render.h"

namespace {

bool WritePng(const std::string& path, int page) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, Host::ScreenWidth, Host::ScreenHeight, 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    Host::Rgb rgb = Host::ShownColour(Shell::Screen, i);
    palette[i] = {rgb.r, rgb.g, rgb.b};
  }
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  for (auto& row : Shell::Screen.pages[page]) png_write_row(png, row);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

bool DrawAndWrite(int flipped, const std::string& path) {
  Chessboard::BoardFlipped = flipped;
  Chessboard::SetUpInitialPosition();
  Chessboard::DrawBoardScreen();
  return WritePng(path, 0);
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = argc > 1 ? std::string(argv[1]) + "/" : "";
  BoardTest::CaptureImages();
  bool written =
      DrawAndWrite(0, folder + "board.png") && DrawAndWrite(1, folder + "board-flipped.png");
  if (!written)
    std::fprintf(stderr, "board_snapshots: cannot write the snapshots in %s\n", folder.c_str());
  return written ? 0 : 1;
}
