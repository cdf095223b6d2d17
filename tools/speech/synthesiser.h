#pragma once

#include <filesystem>
#include <string>

#include "speech/prompt_encoding.h"

namespace tarnwick::speech {

// Has the espeak-ng program speak a text into a wave file, and returns that file's samples. Throws
// std::runtime_error when it fails or says nothing.
Recording Speak(const std::string& espeak, const std::string& text,
                const std::filesystem::path& wave_file);

}  // namespace tarnwick::speech
