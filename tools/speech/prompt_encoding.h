// The ".snd" form of a voice prompt: kind, sample rate and sample count as little-endian 32-bit
// numbers, then the samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick::speech {

enum class Encoding : uint32_t {
  PCM16 = 0,   // Signed 16-bit samples.
  ADPCM4 = 1,  // IMA ADPCM from predictor 0 and step index 0, the high nibble first.
};

struct Recording {
  uint32_t sample_rate = 0;
  std::vector<int16_t> samples;  // One channel.
};

// The bytes of the file.
std::string EncodePrompt(const Recording& recording, Encoding encoding);

}  // namespace tarnwick::speech
