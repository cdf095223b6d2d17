// A bitmap in the making: full colour, and transparent where nothing has been painted.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "rescomp/shape.h"

namespace tarnwick::rescomp {

// Red, green and blue, 0 to 255.
using Rgb = std::array<double, 3>;

// What becomes of the pixels that are not painted, or only in part.
struct Backdrop {
  // What the bitmap will be seen on: smooth edges fade into it.
  Rgb ground = {255, 255, 255};
  // The colour that the programs skip. Without one the bitmap is opaque.
  std::optional<Rgb> key;
};

class Picture {
 public:
  Picture(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }

  void PaintPixel(int x, int y, const Rgb& colour, double coverage = 1);
  // Paints the shape, grown by `margin` on every side.
  void PaintShape(const Shape& shape, const Rgb& colour, double margin = 0);

  // No painted pixel takes the value of the key.
  std::vector<uint16_t> ToRgb565(const Backdrop& backdrop) const;

 private:
  struct Pixel {
    Rgb paint = {};  // already weighted by the coverage
    double coverage = 0;
  };

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace tarnwick::rescomp
