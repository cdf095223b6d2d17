// The compact ".snd" form of a phrase; docs/formats/voice-prompt.md gives the layout.
#pragma once

#include "foundation/core/string.h"

namespace tarnwick {

// Writes the phrase as a wave file. False, and no fatal error, when the ".snd" is missing or
// unusable or the wave file cannot be written.
[[nodiscard]] bool VoicePromptToWav(const String& prompt_path, const String& wave_path);

}  // namespace tarnwick
