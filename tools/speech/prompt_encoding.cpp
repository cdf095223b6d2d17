/*
 * Writes a recording as a header of three numbers followed by its samples, either as they are or
 * as 4-bit codes from an encoder that runs the decoder along.
 */
#include "speech/prompt_encoding.h"

#include <cstdlib>

#include "engine/guidance/ima_adpcm.h"

namespace tarnwick::speech {
namespace {

// Follows the decoder's state, so that each code also makes up for the error of the one before.
class AdpcmEncoder {
 public:
  // At predictor 0 and step 7, a sample of 10 sets bit 4 for the 7 and bit 2 for the remaining 3,
  // which gives code 6.
  int Encode(int sample) {
    int code = sample < decoder_.Predictor() ? ImaAdpcmDecoder::SIGN_BIT : 0;
    int rest = std::abs(sample - decoder_.Predictor());
    for (int bit = 4, step = decoder_.Step(); bit > 0; bit /= 2, step /= 2) {
      if (rest < step) continue;
      code |= bit;
      rest -= step;
    }
    decoder_.Decode(code);
    return code;
  }

 private:
  ImaAdpcmDecoder decoder_;
};

void AppendNumber(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

void AppendAdpcm(std::string& bytes, const std::vector<int16_t>& samples) {
  AdpcmEncoder encoder;
  for (size_t i = 0; i < samples.size(); i += 2) {
    const int high = encoder.Encode(samples[i]);
    // An odd last sample is padded with a code of 0, which the sample count in the header tells
    // apart from a real one.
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
