// Randomness that depends only on its seeds, not on the standard library's distributions.
#pragma once

#include <cstdint>
#include <iterator>

#include "samplecountry/plane.h"

namespace tarnwick::sample {

class Chance {
 public:
  Chance(int64_t x, int64_t y, int purpose)
      : state_(
            static_cast<uint64_t>(x * 0x1F123BB5 + y * 0x5851F42D4C95 + purpose * 0x2545F4914FL)) {}

  double Between(double low, double high) { return low + (high - low) * (Next() >> 11) * 0x1p-53; }
  bool Happens(double probability) { return Between(0, 1) < probability; }
  int Below(size_t limit) { return static_cast<int>(Next() % limit); }
  template <typename Items>
  const auto& Pick(const Items& items) {
    return items[Below(std::size(items))];
  }

 private:
  uint64_t Next() {
    uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
  }

  uint64_t state_;
};

// Smooth hills between -1 and 1, about a wavelength apart.
inline double Noise(Vec p, double wavelength, int seed) {
  // Turned and shifted, so that the axes of the lattice do not show.
  const Vec q = Vec{0.8 * p.x + 0.6 * p.y, 0.8 * p.y - 0.6 * p.x} * (1 / wavelength) +
                Vec{0.37 * seed, 0.61 * seed};
  const auto x = static_cast<int64_t>(std::floor(q.x));
  const auto y = static_cast<int64_t>(std::floor(q.y));
  const auto height = [&](int dx, int dy) { return Chance(x + dx, y + dy, seed).Between(-1, 1); };
  const auto blend = [](double a, double b, double t) { return a + (b - a) * t * t * (3 - 2 * t); };
  return blend(blend(height(0, 0), height(1, 0), q.x - x),
               blend(height(0, 1), height(1, 1), q.x - x), q.y - y);
}

}  // namespace tarnwick::sample
