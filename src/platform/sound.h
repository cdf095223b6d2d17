// Sounds and their volume. For the user-interface thread only.
//
// Two things can sound in the background at once: one sound list, and one effect (a single file,
// the click or a beep), which the next effect cuts short. Without a sound device everything is
// silent and nothing fails.
#pragma once

#include <cstdint>

#include "foundation/containers/array.h"
#include "foundation/core/string.h"

namespace tarnwick {

// The volume is the program's own gain, from 0 (silent) to `OsMaxVolume`, which it is at start.
constexpr uint32_t OsMaxVolume() { return 0xFFFF; }
uint32_t OsGetVolume();
void OsSetVolume(uint32_t volume);

// The click of a button or a menu. Does not wait.
void OsPlayMenuSound();

// A plain tone. Does not wait.
void OsBeep(int frequency_hz, int milliseconds);

// Plays a wave file. One that cannot be played sounds the default chime.
void OsPlaySoundFile(const String& path, bool wait);

// Plays wave files in order and deletes each one whose flag is not 0 once it has been played.
// Without `wait` the request is dropped while another list is playing: the result is then false and
// no file is deleted.
bool OsPlaySoundList(const CStringArray& paths, const CByteArray& delete_flags, bool wait);

bool OsIsSoundListPlaying();

// Returns when all background sounds have ended by themselves.
void OsWaitForSounds();

// Cuts all background sounds short and joins their threads; flagged files are still deleted. The
// programs call it before `HeapShutdown`.
void OsStopSounds();

}  // namespace tarnwick
