// The sink that plays on the system's default sound device. For the platform layer only.
#pragma once

#include "platform/sound_sink.h"

namespace tarnwick {

// Holds the device only while a clip plays, so one that is plugged in later is found. Without a
// device it returns at once.
class CSoundDevice : public CSoundSink {
 public:
  void Prepare() override;
  void Play(const SoundClip& clip, const std::atomic<bool>& stop) override;

 private:
  std::atomic<bool> has_driver_ = false;
};

}  // namespace tarnwick
