// The files of the handheld application, which lie beside the setup program. Their names match
// without regard to case.
#pragma once

#include <optional>

#include "foundation/containers/array.h"
#include "foundation/core/string.h"

namespace tarnwick {

inline constexpr char STYLE_SHEET_NAME[] = "Map.pro";
inline constexpr char SPEECH_FOLDER_NAME[] = "speech";

// The path of something in the setup program's folder.
String PayloadPath(const String& name);

// The paths of the ".wav" files of the speech folder, then of its ".snd" files, each sorted. Empty
// without that folder; nothing when it is there but cannot be read.
std::optional<CStringArray> ListSpeechFiles();

}  // namespace tarnwick
