#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace tarnwick {

// Turns the 4-bit codes of IMA ADPCM into 16-bit samples, from predictor 0 and step index 0. A code
// is a sign and three bits that stand for a whole, a half and a quarter of the current step.
class ImaAdpcmDecoder {
 public:
  static constexpr int SIGN_BIT = 8;

  int16_t Decode(int code) {
    const int step = Step();
    const int change =
        step / 8 + (code & 4 ? step : 0) + (code & 2 ? step / 2 : 0) + (code & 1 ? step / 4 : 0);
    predictor_ =
        std::clamp(predictor_ + (code & SIGN_BIT ? -change : change), INT16_MIN, INT16_MAX);
    step_index_ = std::clamp(step_index_ + INDEX_CHANGES[code & ~SIGN_BIT], 0, LAST_STEP_INDEX);
    return static_cast<int16_t>(predictor_);
  }

  // For an encoder, which chooses each code by the decoder's state.
  int Predictor() const { return predictor_; }
  int Step() const { return STEP_SIZES[step_index_]; }

 private:
  static constexpr int STEP_SIZES[] = {
      7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
      25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
      88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
      307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
      1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
      3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
      12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
  static constexpr int LAST_STEP_INDEX = std::size(STEP_SIZES) - 1;
  static constexpr int INDEX_CHANGES[] = {-1, -1, -1, -1, 2, 4, 6, 8};

  int predictor_ = 0;
  int step_index_ = 0;
};

}  // namespace tarnwick
