/*
 * Converts a ".snd" phrase to a 16-bit mono wave file. ReadPromptFile checks the header and the
 * exact file size, MakeWave builds the whole wave in memory, and VoicePromptToWav writes it out.
 * MakeWave does no checks of its own: it relies on the reader for a known kind, a bounded sample
 * count and data of matching size.
 */
#include "engine/guidance/voice_prompt_file.h"

#include <optional>
#include <string_view>

#include "engine/guidance/ima_adpcm.h"
#include "foundation/containers/array.h"
#include "foundation/core/byte_order.h"
#include "foundation/io/file_stream.h"

namespace tarnwick {
namespace {

enum PromptKind : uint32_t { PROMPT_PCM16 = 0, PROMPT_ADPCM4 = 1 };

constexpr int PROMPT_HEADER_SIZE = 12;
// The sum of what WriteWaveHeader writes: 12 bytes up to "WAVE", 24 for the format, 12 for "fact"
// and 8 for the head of "data". MakeWave sizes its buffer by it, so both must change together.
constexpr int WAVE_HEADER_SIZE = 56;
constexpr int SAMPLE_SIZE = 2;
// Many minutes of speech. It keeps a file that is no phrase from exhausting the memory.
constexpr uint32_t MAX_SAMPLES = 1 << 25;

struct VoicePromptFile {
  uint32_t kind = 0;
  uint32_t sample_rate = 0;
  uint32_t sample_count = 0;
  CByteArray data;
};

std::optional<VoicePromptFile> ReadPromptFile(const String& path) {
  CFileStream file(false);
  uint8_t header[PROMPT_HEADER_SIZE];
  if (!file.Open(path, true, true) || file.Read(header, sizeof header) != sizeof header) {
    return std::nullopt;
  }
  ByteReader fields(header);
  // A braced list is evaluated from left to right, so the three reads follow the order of the
  // fields in the file.
  VoicePromptFile prompt = {fields.U32(), fields.U32(), fields.U32(), {}};
  // The limit must be tested before the sizes are computed: 2^25 samples make 2^26 bytes, which
  // still fits an int32_t.
  if (prompt.kind > PROMPT_ADPCM4 || prompt.sample_count > MAX_SAMPLES) return std::nullopt;

  const auto count = static_cast<int32_t>(prompt.sample_count);
  // ADPCM packs two samples into a byte, and an odd count rounds up: 5 samples take 3 bytes.
  const int32_t size = prompt.kind == PROMPT_PCM16 ? count * SAMPLE_SIZE : (count + 1) / 2;
  if (file.Size() != PROMPT_HEADER_SIZE + size) return std::nullopt;
  prompt.data.Resize(size);
  if (size > 0 && file.Read(prompt.data.Data(), size) != size) return std::nullopt;
  return prompt;
}

void WriteWaveHeader(ByteWriter& out, uint32_t sample_rate, uint32_t sample_count) {
  const auto tag = [&](std::string_view text) {
    for (const char character : text) out.U8(character);
  };
  tag("RIFF");
  out.U32(sample_count * SAMPLE_SIZE + WAVE_HEADER_SIZE - 8);  // all that follows this field
  tag("WAVEfmt ");
  out.U32(16);  // the size of the format
  out.U16(1);   // PCM
  out.U16(1);   // channels
  out.U32(sample_rate);
  out.U32(sample_rate * SAMPLE_SIZE);
  out.U16(SAMPLE_SIZE);
  out.U16(SAMPLE_SIZE * 8);
  tag("fact");
  out.U32(sizeof sample_count);
  out.U32(sample_count);
  tag("data");
  out.U32(sample_count * SAMPLE_SIZE);
}

CByteArray MakeWave(const VoicePromptFile& prompt) {
  const auto count = static_cast<int>(prompt.sample_count);
  CByteArray wave(WAVE_HEADER_SIZE + count * SAMPLE_SIZE);
  ByteWriter out(wave.Span());
  WriteWaveHeader(out, prompt.sample_rate, prompt.sample_count);
  if (prompt.kind == PROMPT_PCM16) {
    out.Bytes(prompt.data.Span());
    return wave;
  }
  ImaAdpcmDecoder decoder;
  for (int i = 0; i < count; ++i) {
    // The high half of each byte comes first. The decoder carries its state from one sample to the
    // next, so the codes must be decoded in order and by one decoder.
    const uint8_t codes = prompt.data[i / 2];
    out.I16(decoder.Decode(i % 2 == 0 ? codes >> 4 : codes & 15));
  }
  return wave;
}

}  // namespace

bool VoicePromptToWav(const String& prompt_path, const String& wave_path) {
  const std::optional<VoicePromptFile> prompt = ReadPromptFile(prompt_path);
  CFileStream file(false);
  // The prompt is tested first, so that an unusable one creates no wave file.
  if (!prompt || !file.Create(wave_path, true)) return false;
  const CByteArray wave = MakeWave(*prompt);
  file.Write(wave.Data(), wave.Count());
  return !file.HasError();
}

}  // namespace tarnwick
