/*
 * Collects paint in full colour and packs it into RGB565 at the end. PaintShape turns distances
 * into coverage and PaintPixel lays each colour over what is there, so later paint covers earlier
 * paint.
 */
#include "rescomp/picture.h"

#include <algorithm>
#include <cmath>

namespace tarnwick::rescomp {

namespace {

// With less paint than this, a pixel is transparent.
constexpr double LEAST_COVERAGE = 0.2;

// Drops the low bits as the programs do, so that a bitmap matches the fills beside it.
uint16_t Pack(const Rgb& colour) {
  const auto level = [&](int channel) { return static_cast<int>(std::lround(colour[channel])); };
  // Keeps 5, 6 and 5 bits: 255, 128, 0 becomes 31, 32, 0, or 0xFC00.
  return static_cast<uint16_t>((level(0) >> 3) << 11 | (level(1) >> 2) << 5 | level(2) >> 3);
}

Rgb Mix(const Rgb& a, double a_weight, const Rgb& b, double b_weight) {
  Rgb mix;
  for (size_t i = 0; i < mix.size(); ++i) mix[i] = a[i] * a_weight + b[i] * b_weight;
  return mix;
}

}  // namespace

// The caller keeps x and y inside the picture. A coverage of 0 changes nothing.
void Picture::PaintPixel(int x, int y, const Rgb& colour, double coverage) {
  Pixel& pixel = pixels_[y * width_ + x];
  pixel.paint = Mix(colour, coverage, pixel.paint, 1 - coverage);
  pixel.coverage = coverage + pixel.coverage * (1 - coverage);
}

void Picture::PaintShape(const Shape& shape, const Rgb& colour, double margin) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // Measured at the pixel's centre, so an edge through it gives half coverage, fading out over
      // half a pixel either way.
      const double distance = shape.Distance({x + 0.5, y + 0.5}) - margin;
      PaintPixel(x, y, colour, std::clamp(0.5 - distance, 0.0, 1.0));
    }
  }
}

std::vector<uint16_t> Picture::ToRgb565(const Backdrop& backdrop) const {
  std::vector<uint16_t> values;
  for (const Pixel& pixel : pixels_) {
    uint16_t value = Pack(Mix(pixel.paint, 1, backdrop.ground, 1 - pixel.coverage));
    if (backdrop.key) {
      const uint16_t key = Pack(*backdrop.key);
      // Flips the lowest blue bit to step off the key. This comes before the next line, which sets
      // the key on purpose.
      if (value == key) value ^= 1;
      if (pixel.coverage < LEAST_COVERAGE) value = key;
    }
    values.push_back(value);
  }
  return values;
}

}  // namespace tarnwick::rescomp
