#include "speech/synthesiser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace tarnwick::speech {
namespace {

// The one header that espeak-ng writes. Like the programs, this expects a little-endian machine.
struct WaveHeader {
  char riff[4];
  uint32_t riff_size;
  char wave_and_format[8];
  uint32_t format_size;
  uint16_t format;
  uint16_t channels;
  uint32_t sample_rate;
  uint32_t bytes_per_second;
  uint16_t bytes_per_frame;
  uint16_t bits_per_sample;
  char data[4];
  uint32_t data_size;
};
static_assert(sizeof(WaveHeader) == 44);

void Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(command.front() + " failed on \"" + command.back() + "\"");
  }
}

Recording ReadWave(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  WaveHeader header{};
  file.read(reinterpret_cast<char*>(&header), sizeof header);
  if (!file || header.channels != 1 || header.bits_per_sample != 16 ||
      std::string_view(header.data, sizeof header.data) != "data" || header.data_size == 0 ||
      header.data_size != std::filesystem::file_size(path) - sizeof header) {
    throw std::runtime_error(path.string() + " holds no 16-bit mono speech");
  }
  Recording recording{header.sample_rate, std::vector<int16_t>(header.data_size / 2)};
  file.read(reinterpret_cast<char*>(recording.samples.data()), 2 * std::ssize(recording.samples));
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return recording;
}

}  // namespace

Recording Speak(const std::string& espeak, const std::string& text,
                const std::filesystem::path& wave_file) {
  // A little slower than usual, to be understood in a car; -z leaves out the pause at the end,
  // since phrases are joined into sentences.
  Run({espeak, "-v", "en-gb", "-s", "155", "-z", "-w", wave_file, text});
  return ReadWave(wave_file);
}

}  // namespace tarnwick::speech
