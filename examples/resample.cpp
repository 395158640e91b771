// Draws a small pattern with the writes, resamples it with the scanline reads, and saves the
// results side by side. Rows: nearest, linear. Columns: clamp to border, clamp to edge, repeat,
// mirrored.
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/image.h"
#include "host/library.h"

using namespace sint16_rgba;

namespace {

constexpr int kTile = 200;  // a multiple of 4, since reads write whole groups of four texels
constexpr int kGap = 8;

// The library works on memory that its caller owns.
struct Picture {
  Picture(std::size_t columns, std::size_t rows)
      : width(columns),
        height(rows),
        channels(4 * width * height),
        info(host::image2d(channels.data(), width, height, width * kTexelBytes)) {}

  std::size_t width;
  std::size_t height;
  std::vector<std::int16_t> channels;
  ImageInfo info;
};

// A letter F, which shows turns and mirrors, on a chequered ramp. Channels run from 0 to 255.
void drawPattern(const host::Tables<>& tables, const Picture& pattern) {
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool letter =
          x >= 2 && y >= 1 && ((x == 2 && y < 7) || (y == 1 && x < 6) || (y == 3 && x < 5));
      const Int4 ground = {20 + 30 * x, 70 + 30 * ((x + y) % 2), 230 - 28 * y, 255};
      tables.transposed.write_2d_ii(&pattern.info, letter ? Int4{255, 255, 255, 255} : ground,
                                    Int4{x, y});
    }
  }
}

// Fills a tile with the pattern, turned a little and with room around it: a read and a write per
// row.
void resample(const host::Tables<>& tables, const Picture& from, SamplerIndex sampler,
              const Picture& to, int left, int top) {
  const Float4 right = Float4{2.5F, -0.7F} / kTile;  // normalized: 1 is the whole pattern
  const Float4 down = Float4{0.7F, 2.5F} / kTile;
  const Float4 corner = Float4{0.5F, 0.5F} - (kTile - 1) / 2.0F * (right + down);

  alignas(16) float row[4 * kTile];
  for (int y = 0; y < kTile; ++y) {
    tables.plain.read_array_2d_ff[sampler](&from.info, 0, kTile, row, corner + float(y) * down,
                                           right);
    tables.plain.write_array_2d_fi(&to.info, left, top + y, kTile, row);
  }
}

// Without alpha, so that the border colour shows as black.
void savePng(const Picture& picture, const std::string& file) {
  std::vector<png_byte> rgb;
  for (std::size_t n = 0; n < picture.channels.size(); ++n) {
    if (n % 4 != 3) rgb.push_back(png_byte(picture.channels[n]));
  }
  png_image png = {};
  png.version = PNG_IMAGE_VERSION;
  png.width = picture.width;
  png.height = picture.height;
  png.format = PNG_FORMAT_RGB;
  if (png_image_write_to_file(&png, file.c_str(), 0, rgb.data(), 0, nullptr) == 0) {
    throw std::runtime_error("cannot write " + file + ": " + png.message);
  }
}

}  // namespace

int main(int argc, char** argv) try {
  const std::string file = argc > 1 ? argv[1] : "resample.png";
  const host::Library library(SINT16_RGBA_PATH);
  const Build build = host::bestBuild();
  const host::Tables<> tables = library.tables(build);

  const Picture pattern(8, 8);
  drawPattern(tables, pattern);

  Picture sheet(4 * (kTile + kGap) - kGap, 2 * (kTile + kGap) - kGap);
  std::fill(sheet.channels.begin(), sheet.channels.end(), 255);
  int top = 0;
  for (const Filter filter : {Filter::Nearest, Filter::Linear}) {
    int left = 0;
    for (const AddressMode mode : {AddressMode::ClampToBorder, AddressMode::ClampToEdge,
                                   AddressMode::Repeat, AddressMode::MirroredRepeat}) {
      resample(tables, pattern, indexOf({mode, Coordinates::Normalized, filter}), sheet, left, top);
      left += kTile + kGap;
    }
    top += kTile + kGap;
  }

  savePng(sheet, file);
  std::cout << "Build: " << host::nameOf(build) << "\nSaved: " << file << '\n';
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
