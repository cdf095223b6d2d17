// Speaking a manoeuvre. Each phrase is a sound file in the program's "speech" folder.
#pragma once

#include <cstdint>

#include "engine/road_sheet/instruction.h"
#include "foundation/containers/array.h"
#include "platform/sound.h"

namespace tarnwick {

struct VoicePrompt {
  CInstruction instruction;
  int32_t distance = 0;  // in metres; 0 when the manoeuvre is about to happen
};

// The wave path of a phrase such as "Arrival".
String PhrasePath(const String& name);
// The wave paths of the distance phrase and the manoeuvre's phrases, as far as there are any.
CStringArray BuildPromptNames(const VoicePrompt& prompt);

// When a usable ".snd" lies beside the wave path, converts it to a temporary file, puts that in the
// path's place and returns true: the caller then deletes it. The speech folder is never written to.
bool ResolvePromptFile(String& wave_path);

// Resolves and plays the phrases. Without `wait` they are dropped while others are playing.
void PlayPhrases(CStringArray wave_paths, bool wait);
inline void PlayInstructionPrompt(const VoicePrompt& prompt) {
  PlayPhrases(BuildPromptNames(prompt), false);
}
inline bool IsSoundPlaying() { return OsIsSoundListPlaying(); }

}  // namespace tarnwick
