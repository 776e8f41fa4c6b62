// Snapshots: NAME.png, the page's colour indices with the shown palette, and NAME.txt, the
// page read back from its pixels with the program's font; the companion panel stands beside the
// page in both while it is shown.
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "host/common/beside.h"
#include "host/headless/runner.h"

namespace Headless {

namespace {

bool WriteText(const std::string& path, const Host::Screen& screen, int page) {
  std::ofstream out(path, std::ios::binary);
  for (const std::string& line : Host::ShownText(screen, page)) out << line << '\n';
  return static_cast<bool>(out.flush());
}

bool WritePng(const std::string& path, const Host::Screen& screen, int page, std::string& reason) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    reason = std::strerror(errno);
    return false;
  }
  const int width = Host::ShownWidth();
  std::vector<std::uint8_t> row(width);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    reason = "libpng failed";
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, width, Host::ScreenHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    const Host::Rgb rgb = Host::ShownColour(screen, i);
    palette[i] = {rgb.r, rgb.g, rgb.b};
  }
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  for (int y = 0; y < Host::ScreenHeight; ++y) {
    Host::ShownRow(screen, page, y, row.data());
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  if (std::fclose(file) != 0) {
    reason = std::strerror(errno);
    return false;
  }
  return true;
}

bool Rename(const std::string& from, const std::string& to, std::string& reason) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return true;
  reason = std::strerror(errno);
  std::remove(from.c_str());
  return false;
}

}  // namespace

bool WriteSnapshot(const std::string& name, const Host::Screen& screen, int page,
                   std::string& reason) {
  // Each file appears whole under its name (written aside, then renamed), so a test that waits
  // for a snapshot never reads half of one.
  const std::string png = name + ".png", text = name + ".txt";
  if (!WritePng(png + ".tmp", screen, page, reason) || !Rename(png + ".tmp", png, reason))
    return false;
  if (!WriteText(text + ".tmp", screen, page)) {
    reason = std::strerror(errno);
    return false;
  }
  return Rename(text + ".tmp", text, reason);
}

}  // namespace Headless
