// Sounds as samples in memory, read from a wave file or synthesised. For the platform layer only.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/containers/array.h"
#include "foundation/core/string.h"

namespace tarnwick {

struct Waveform {
  CVector<int16_t> samples;  // One channel.
  int sample_rate = 0;
};

struct Tone {
  int frequency_hz = 0;
  int milliseconds = 0;
  bool struck = false;  // Dies away like a bell.
};

// Nothing for a file that is missing, damaged or not a wave file.
std::optional<Waveform> LoadWaveFile(const String& path);

Waveform SynthesiseTone(const Tone& tone);

}  // namespace tarnwick
