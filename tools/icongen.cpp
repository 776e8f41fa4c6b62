// icongen SNAPSHOT X Y W H SIZE OUT: the program's icon, cut from a snapshot of the board screen.
// The W x H pixels at (X, Y) (a square with its piece) are shown at 4:3, as on the monitor, so
// they fill a SIZE x SIZE image; the square's own colour, that of its top left pixel, becomes
// transparent. Each icon pixel averages the page pixels it covers, by the share it covers, so a
// piece stays crisp at any size.
#include <png.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Image {
  int w = 0, h = 0;
  std::vector<png_byte> pixels;  // RGBA
};

bool Read(const char* path, Image& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path)) return false;
  png.format = PNG_FORMAT_RGBA;
  image.w = png.width, image.h = png.height;
  image.pixels.resize(PNG_IMAGE_SIZE(png));
  return png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr);
}

// The share of the source span [from, to) that lies in pixel k.
double Cover(double from, double to, int k) {
  const double overlap = std::min(to, k + 1.0) - std::max(from, double(k));
  return overlap > 0 ? overlap : 0;
}

Image Icon(const Image& page, int x0, int y0, int w, int h, int size) {
  const png_byte* key = &page.pixels[(std::size_t(y0) * page.w + x0) * 4];
  auto opaque = [&](const png_byte* p) {
    return p[0] != key[0] || p[1] != key[1] || p[2] != key[2];
  };
  Image icon{size, size, std::vector<png_byte>(std::size_t(size) * size * 4)};
  for (int j = 0; j < size; ++j)
    for (int i = 0; i < size; ++i) {
      const double left = double(i) * w / size, right = double(i + 1) * w / size;
      const double top = double(j) * h / size, bottom = double(j + 1) * h / size;
      double sum[3] = {0, 0, 0}, alpha = 0, area = 0;
      for (int y = int(top); y < bottom && y < h; ++y)
        for (int x = int(left); x < right && x < w; ++x) {
          const double share = Cover(left, right, x) * Cover(top, bottom, y);
          const png_byte* p = &page.pixels[(std::size_t(y0 + y) * page.w + x0 + x) * 4];
          area += share;
          if (!opaque(p)) continue;
          alpha += share;
          for (int c = 0; c < 3; ++c) sum[c] += share * p[c];
        }
      png_byte* out = &icon.pixels[(std::size_t(j) * size + i) * 4];
      for (int c = 0; c < 3; ++c) out[c] = png_byte(alpha > 0 ? sum[c] / alpha + 0.5 : 0);
      out[3] = png_byte(255 * alpha / area + 0.5);
    }
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 8) {
    std::cerr << "usage: icongen SNAPSHOT X Y W H SIZE OUT\n";
    return 2;
  }
  Image page;
  if (!Read(argv[1], page)) {
    std::cerr << "icongen: cannot read " << argv[1] << "\n";
    return 1;
  }
  const int x = std::atoi(argv[2]), y = std::atoi(argv[3]), w = std::atoi(argv[4]),
            h = std::atoi(argv[5]), size = std::atoi(argv[6]);
  if (x < 0 || y < 0 || w < 1 || h < 1 || x + w > page.w || y + h > page.h || size < 1) {
    std::cerr << "icongen: the square lies outside the snapshot\n";
    return 2;
  }
  const Image icon = Icon(page, x, y, w, h, size);
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = icon.w, png.height = icon.h;
  png.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&png, argv[7], 0, icon.pixels.data(), 0, nullptr)) {
    std::cerr << "icongen: cannot write " << argv[7] << ": " << png.message << "\n";
    return 1;
  }
  return 0;
}
