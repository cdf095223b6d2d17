#include "platform/sound.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

#include "platform/file_system.h"
#include "platform/sound_device.h"
#include "platform/sound_sink.h"
#include "platform/system_path.h"
#include "platform/thread.h"
#include "platform/waveform.h"

namespace tarnwick {
namespace {

constexpr Tone MENU_CLICK{1500, 30, true};
constexpr Tone DEFAULT_CHIME{880, 250, true};

// A wave file, or a tone alone. The tone is also what sounds when the file cannot be played.
struct Sound {
  String path;
  bool delete_file = false;
  Tone tone = DEFAULT_CHIME;
};

using CSoundArray = CVector<Sound>;

std::atomic<uint32_t> current_volume = OsMaxVolume();
CSoundDevice sound_device;
std::atomic<CSoundSink*> current_sink = &sound_device;

// The path is built afresh, so that a sound thread touches no reference count of the caller's.
Sound FileSound(const String& path, bool delete_file) { return {String(path.View()), delete_file}; }

void ApplyVolume(CVector<int16_t>& samples) {
  const int64_t volume = current_volume;
  for (int16_t& sample : samples) sample = static_cast<int16_t>(sample * volume / OsMaxVolume());
}

void PlayOne(const Sound& sound, const std::atomic<bool>& stop) {
  std::optional<Waveform> waveform = LoadWaveFile(sound.path);
  const std::string file = waveform ? ToSystemPath(sound.path) : "";
  if (!waveform) waveform = SynthesiseTone(sound.tone);
  ApplyVolume(waveform->samples);
  current_sink.load()->Play({waveform->samples.Span(), waveform->sample_rate, file}, stop);
}

void PlayAll(const CSoundArray& sounds, const std::atomic<bool>& stop) {
  for (const Sound& sound : sounds) {
    if (!stop) PlayOne(sound, stop);
    if (sound.delete_file) OsDeleteFile(sound.path);
  }
}

void PlayAndWait(const CSoundArray& sounds) {
  const std::atomic<bool> never = false;
  current_sink.load()->Prepare();
  PlayAll(sounds, never);
}

// Plays one series of sounds at a time on a thread of its own.
class SoundChannel {
 public:
  ~SoundChannel() { Stop(); }

  // Cuts short what is playing. False when no thread could be started.
  bool Play(CSoundArray sounds) {
    Stop();
    current_sink.load()->Prepare();
    sounds_ = std::move(sounds);
    stop_ = false;
    busy_ = true;
    if (thread_.Start(&Run, this)) return true;
    Finish();
    return false;
  }

  bool IsBusy() const { return busy_; }
  void Wait() { thread_.Join(); }

  void Stop() {
    stop_ = true;
    Wait();
  }

 private:
  static void Run(void* self) {
    auto* channel = static_cast<SoundChannel*>(self);
    PlayAll(channel->sounds_, channel->stop_);
    channel->Finish();
  }

  void Finish() {
    sounds_ = {};
    busy_ = false;
  }

  CSoundArray sounds_;  // The thread's while busy.
  std::atomic<bool> busy_ = false;
  std::atomic<bool> stop_ = false;
  OsThread thread_;
};

SoundChannel list_channel;
SoundChannel effect_channel;

// The sound is moved in: a copy left behind would share its path with the thread.
CSoundArray Only(Sound sound) {
  CSoundArray sounds;
  sounds.Append(std::move(sound));
  return sounds;
}

}  // namespace

uint32_t OsGetVolume() { return current_volume; }

void OsSetVolume(uint32_t volume) { current_volume = std::min(volume, OsMaxVolume()); }

void OsPlayMenuSound() { effect_channel.Play(Only({.tone = MENU_CLICK})); }

void OsBeep(int frequency_hz, int milliseconds) {
  effect_channel.Play(Only({.tone = {frequency_hz, milliseconds}}));
}

void OsPlaySoundFile(const String& path, bool wait) {
  CSoundArray sounds = Only(FileSound(path, false));
  if (wait) {
    PlayAndWait(sounds);
  } else {
    effect_channel.Play(std::move(sounds));
  }
}

bool OsPlaySoundList(const CStringArray& paths, const CByteArray& delete_flags, bool wait) {
  if (!wait && list_channel.IsBusy()) return false;
  CSoundArray sounds;
  for (int i = 0; i < paths.Count(); ++i) {
    sounds.Append(FileSound(paths[i], i < delete_flags.Count() && delete_flags[i] != 0));
  }
  if (!wait) return list_channel.Play(std::move(sounds));
  PlayAndWait(sounds);
  return true;
}

bool OsIsSoundListPlaying() { return list_channel.IsBusy(); }

void OsWaitForSounds() {
  list_channel.Wait();
  effect_channel.Wait();
}

void OsStopSounds() {
  list_channel.Stop();
  effect_channel.Stop();
}

void OsSetSoundSink(CSoundSink* sink) {
  OsStopSounds();
  current_sink = sink ? sink : &sound_device;
}

}  // namespace tarnwick
