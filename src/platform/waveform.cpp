/*
 * Produces mono 16-bit samples from a wave file or from a tone's description. A file is read whole
 * into memory, decoded by SDL and converted in format and channels while its sample rate stays; a
 * failure at any of these steps gives no waveform. A tone is calculated and needs no file or
 * device.
 */
#include "platform/waveform.h"

#include <SDL.h>
#include <fcntl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/descriptor.h"
#include "platform/file.h"
#include "platform/system_path.h"

namespace tarnwick {
namespace {

// Minutes of sound. Anything larger is not a prompt, and must not exhaust the heap.
constexpr int64_t MAX_FILE_BYTES = 32 << 20;
constexpr int MIN_SAMPLE_RATE = 1000;
constexpr int MAX_SAMPLE_RATE = 384000;

// Takes no lock: a list and an effect may play the same file.
std::optional<CByteArray> ReadSoundFile(const String& path) {
  // O_NONBLOCK keeps the open from waiting for a writer when the path names a FIFO.
  const Descriptor file(open(ToSystemPath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  const int64_t size = OsGetFileSize(file.Get()).value_or(0);
  if (size == 0 || size > MAX_FILE_BYTES) return std::nullopt;
  CByteArray bytes(static_cast<int>(size));
  if (OsReadFile(file.Get(), bytes.Data(), bytes.Count()) != size) return std::nullopt;
  return bytes;
}

std::optional<Waveform> ToMono16(const SDL_AudioSpec& format, const Uint8* data, Uint32 length) {
  if (format.freq < MIN_SAMPLE_RATE || format.freq > MAX_SAMPLE_RATE) return std::nullopt;
  SDL_AudioStream* converter =
      SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, 1, format.freq);
  if (!converter) return std::nullopt;
  std::optional<Waveform> waveform;
  // A file without samples skips the put and yields an empty waveform, which counts as loaded.
  if (length == 0 || SDL_AudioStreamPut(converter, data, static_cast<int>(length)) == 0) {
    SDL_AudioStreamFlush(converter);
    const int bytes = SDL_AudioStreamAvailable(converter);
    waveform = Waveform{CVector<int16_t>(bytes / 2), format.freq};
    SDL_AudioStreamGet(converter, waveform->samples.Data(), bytes);
  }
  SDL_FreeAudioStream(converter);
  return waveform;
}

}  // namespace

std::optional<Waveform> LoadWaveFile(const String& path) {
  const std::optional<CByteArray> bytes = ReadSoundFile(path);
  if (!bytes) return std::nullopt;
  SDL_AudioSpec format;
  Uint8* data = nullptr;
  Uint32 length = 0;
  SDL_RWops* source = SDL_RWFromConstMem(bytes->Data(), bytes->Count());
  // The true makes SDL close the source, on failure too. The source reads straight from `bytes`,
  // which must outlive it.
  if (!SDL_LoadWAV_RW(source, true, &format, &data, &length)) return std::nullopt;
  std::optional<Waveform> waveform = ToMono16(format, data, length);
  SDL_FreeWAV(data);
  return waveform;
}

Waveform SynthesiseTone(const Tone& tone) {
  constexpr int SAMPLE_RATE = 22050;
  constexpr int MAX_MILLISECONDS = 60000;
  constexpr double AMPLITUDE = 12000;
  constexpr double RAMP_SAMPLES = 44;  // 2 ms at each end, against crackle
  constexpr double DECAY = 5;

  // The limit keeps the product within int: 60000 * 22050 is 1323000000. A click of 30 ms gets 661
  // samples, and a negative time gets none.
  const int count = std::clamp(tone.milliseconds, 0, MAX_MILLISECONDS) * SAMPLE_RATE / 1000;
  const double step = 2 * std::numbers::pi * tone.frequency_hz / SAMPLE_RATE;
  Waveform waveform{CVector<int16_t>(count), SAMPLE_RATE};
  for (int i = 0; i < count; ++i) {
    // The distance to the nearer end sets the ramp: sample 0 has level 0, sample 11 has 3000 and
    // sample 44 the full 12000.
    double level = AMPLITUDE * std::min(std::min(i, count - 1 - i) / RAMP_SAMPLES, 1.0);
    // The decay is spread over the whole tone, so any length ends near e^-5, under 1% of full
    // level.
    if (tone.struck) level *= std::exp(-DECAY * i / count);
    waveform.samples[i] = static_cast<int16_t>(std::lround(level * std::sin(step * i)));
  }
  return waveform;
}

}  // namespace tarnwick
