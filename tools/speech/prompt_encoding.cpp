#include "speech/prompt_encoding.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace tarnwick::speech {
namespace {

constexpr int STEP_SIZES[] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,   253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,   876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749,  3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493,  10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr int LAST_STEP_INDEX = std::size(STEP_SIZES) - 1;
constexpr int INDEX_CHANGES[] = {-1, -1, -1, -1, 2, 4, 6, 8};
constexpr int SIGN_BIT = 8;

// Follows the decoder's state, so that each code also makes up for the error of the one before.
class AdpcmEncoder {
 public:
  int Encode(int sample) {
    const bool falls = sample < predictor_;
    int rest = std::abs(sample - predictor_);
    int step = STEP_SIZES[step_index_];
    int change = step / 8;
    int magnitude = 0;
    for (int bit = 4; bit > 0; bit /= 2, step /= 2) {
      if (rest < step) continue;
      magnitude |= bit;
      rest -= step;
      change += step;
    }
    predictor_ = std::clamp(predictor_ + (falls ? -change : change), INT16_MIN, INT16_MAX);
    step_index_ = std::clamp(step_index_ + INDEX_CHANGES[magnitude], 0, LAST_STEP_INDEX);
    return falls ? magnitude | SIGN_BIT : magnitude;
  }

 private:
  int predictor_ = 0;
  int step_index_ = 0;
};

void AppendNumber(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

void AppendAdpcm(std::string& bytes, const std::vector<int16_t>& samples) {
  AdpcmEncoder encoder;
  for (size_t i = 0; i < samples.size(); i += 2) {
    const int high = encoder.Encode(samples[i]);
    const int low = i + 1 < samples.size() ? encoder.Encode(samples[i + 1]) : 0;
    bytes += static_cast<char>(high << 4 | low);
  }
}

}  // namespace

std::string EncodePrompt(const Recording& recording, Encoding encoding) {
  std::string bytes;
  AppendNumber(bytes, static_cast<uint32_t>(encoding), 4);
  AppendNumber(bytes, recording.sample_rate, 4);
  AppendNumber(bytes, static_cast<uint32_t>(recording.samples.size()), 4);
  if (encoding == Encoding::ADPCM4) {
    AppendAdpcm(bytes, recording.samples);
  } else {
    for (const int16_t sample : recording.samples) AppendNumber(bytes, sample, 2);
  }
  return bytes;
}

}  // namespace tarnwick::speech
