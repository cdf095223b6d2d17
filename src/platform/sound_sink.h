// Where sounds end up: the sound device, or what a test puts in its place.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <string_view>

namespace tarnwick {

struct SoundClip {
  std::span<const int16_t> samples;  // One channel, with the volume applied.
  int sample_rate = 0;
  std::string_view file;  // The system path of the wave file; empty for a tone.
};

class CSoundSink {
 public:
  virtual ~CSoundSink() = default;

  // Called on the user-interface thread before each series of clips.
  virtual void Prepare() {}

  // Returns when the clip has been heard, or soon after `stop` is set. Several threads may be in
  // here at once.
  virtual void Play(const SoundClip& clip, const std::atomic<bool>& stop) = 0;
};

// Stops all sounds, then sends later ones to `sink`, which the caller keeps alive until it has been
// replaced. Null brings back the sound device.
void OsSetSoundSink(CSoundSink* sink);

}  // namespace tarnwick
