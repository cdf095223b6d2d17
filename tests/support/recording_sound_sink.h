#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound.h"
#include "platform/sound_sink.h"

namespace tarnwick {

struct RecordedSound {
  std::vector<int16_t> samples;
  int sample_rate = 0;
  std::string file;  // Empty for a tone.
};

// While it lives, it takes the sound device's place. Sounds take no time unless it holds them.
class RecordingSoundSink : public CSoundSink {
 public:
  RecordingSoundSink() { OsSetSoundSink(this); }
  ~RecordingSoundSink() override { OsSetSoundSink(nullptr); }

  void Play(const SoundClip& clip, const std::atomic<bool>& stop) override {
    {
      const std::lock_guard lock(mutex_);
      sounds_.push_back(
          {{clip.samples.begin(), clip.samples.end()}, clip.sample_rate, std::string(clip.file)});
    }
    while (held_ && !stop) std::this_thread::yield();
  }

  // Makes sounds last until they are stopped or taken.
  void Hold() { held_ = true; }

  // Lets the background sounds end, then hands over all that was played since the last call.
  std::vector<RecordedSound> Take() {
    held_ = false;
    OsWaitForSounds();
    return std::exchange(sounds_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<RecordedSound> sounds_;
  std::atomic<bool> held_ = false;
};

}  // namespace tarnwick
