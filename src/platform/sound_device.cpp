#include "platform/sound_device.h"

#include <SDL.h>

#include <mutex>

#include "platform/sdl_subsystem.h"

namespace tarnwick {
namespace {

constexpr int BUFFER_SAMPLES = 512;
constexpr int POLL_MILLISECONDS = 5;
// How much longer than the clip a stalled device is waited for.
constexpr int GRACE_MILLISECONDS = 2000;

// SDL's table of open devices is not thread-safe.
std::mutex device_mutex;
int open_devices = 0;

SDL_AudioDeviceID TryOpenDevice(int sample_rate) {
  // Trying to open a device that is not there makes the driver fill stderr with complaints.
  if (SDL_GetNumAudioDevices(false) == 0) return 0;
  SDL_AudioSpec format{};
  format.freq = sample_rate;
  format.format = AUDIO_S16SYS;
  format.channels = 1;
  format.samples = BUFFER_SAMPLES;
  return SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
}

// Some drivers play one sound at a time. There a clip waits its turn, or a click would swallow a
// voice prompt.
SDL_AudioDeviceID OpenDevice(int sample_rate, const std::atomic<bool>& stop) {
  for (; !stop; SDL_Delay(POLL_MILLISECONDS)) {
    const std::lock_guard lock(device_mutex);
    if (const SDL_AudioDeviceID device = TryOpenDevice(sample_rate)) {
      ++open_devices;
      return device;
    }
    if (open_devices == 0) break;
  }
  return 0;
}

void CloseDevice(SDL_AudioDeviceID device) {
  const std::lock_guard lock(device_mutex);
  SDL_CloseAudioDevice(device);
  --open_devices;
}

}  // namespace

void CSoundDevice::Prepare() { has_driver_ = OsStartSdl(SdlSubsystem::AUDIO); }

void CSoundDevice::Play(const SoundClip& clip, const std::atomic<bool>& stop) {
  const SDL_AudioDeviceID device = has_driver_ ? OpenDevice(clip.sample_rate, stop) : 0;
  if (device == 0) return;
  // The silence pushes the end of the clip through the buffers behind the queue.
  constexpr int16_t SILENCE[3 * BUFFER_SAMPLES] = {};
  SDL_QueueAudio(device, clip.samples.data(), static_cast<Uint32>(clip.samples.size_bytes()));
  SDL_QueueAudio(device, SILENCE, sizeof SILENCE);
  SDL_PauseAudioDevice(device, false);

  const Uint64 deadline =
      SDL_GetTicks64() + clip.samples.size() * 1000 / clip.sample_rate + GRACE_MILLISECONDS;
  while (!stop && SDL_GetQueuedAudioSize(device) > 0 && SDL_GetTicks64() < deadline) {
    SDL_Delay(POLL_MILLISECONDS);
  }
  CloseDevice(device);
}

}  // namespace tarnwick
