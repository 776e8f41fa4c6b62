#include "snapshot.h"

#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> ReadRows(const fs::path& path) {
  std::vector<std::string> rows(1);
  std::istringstream in(ReadText(path));
  for (std::string line; std::getline(in, line);) rows.push_back(line);
  rows.resize(26);
  return rows;
}

// An 8-bit indexed PNG: the pixel values are colour indices, the palette the shown colours.
bool ReadPng(const fs::path& path, Snapshot& snap) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  const bool shaped = png_get_image_width(png, info) == 640 &&
                      png_get_image_height(png, info) == 350 && png_get_bit_depth(png, info) == 8 &&
                      png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
  if (shaped) {
    png_bytepp rows = png_get_rows(png, info);
    snap.pixels.resize(640 * 350);
    for (int y = 0; y < 350; ++y)
      for (int x = 0; x < 640; ++x) snap.pixels[y * 640 + x] = rows[y][x];
    png_colorp colours;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    for (int i = 0; i < count && i < 16; ++i) {
      snap.palette[i][0] = colours[i].red;
      snap.palette[i][1] = colours[i].green;
      snap.palette[i][2] = colours[i].blue;
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return shaped;
}

}  // namespace

RunResult RunScript(const std::map<std::string, std::string>& files, const std::string& script) {
  char pattern[] = "/tmp/shell_screen_XXXXXX";
  const fs::path folder = mkdtemp(pattern);
  for (const auto& [name, contents] : files)
    std::ofstream(folder / name, std::ios::binary) << contents;
  std::ofstream(folder / "script.txt") << script;
  const std::string command = "cd '" + folder.string() +
                              "' && '" QUORVELLAN_HEADLESS "' script.txt >runner.out 2>runner.err";
  RunResult result;
  const int raw = std::system(command.c_str());
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.errors = ReadText(folder / "runner.err");
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".png") continue;
    Snapshot snap;
    const fs::path text = fs::path(entry.path()).replace_extension(".txt");
    if (!ReadPng(entry.path(), snap)) continue;
    snap.rows = ReadRows(text);
    result.snaps[entry.path().stem().string()] = snap;
  }
  if (!std::getenv("KEEP_SCREENS")) fs::remove_all(folder);
  return result;
}
