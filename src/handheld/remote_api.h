// The entry points of the Remote API, through which a Pocket PC is reached. They are in the library
// that TARNWICK_RAPI_LIBRARY names and are looked up at each call: one that is missing, or called
// while the library is not loaded, fails. Paths are the device's.
#pragma once

#include <optional>

#include "foundation/core/string.h"
#include "handheld/remote_api_records.h"

namespace tarnwick {

// False when no library is named or it cannot be loaded.
bool RapiLoad();
void RapiUnload();

// The record must live until its event is signalled, or else until RapiUninit.
int32_t RapiInitEx(RapiInitRecord& record);
int32_t RapiUninit();

RapiHandle RapiFindFirstFile(const String& pattern, RapiFindRecord& found);
bool RapiFindNextFile(RapiHandle search, RapiFindRecord& found);
bool RapiFindClose(RapiHandle search);

std::optional<String> RapiGetSpecialFolderPath(int32_t folder);
bool RapiCreateDirectory(const String& path);

// Creates or empties a file that is shared with nobody.
RapiHandle RapiCreateFile(const String& path);
// False unless every byte was written.
bool RapiWriteFile(RapiHandle file, const void* data, uint32_t count);
bool RapiCloseHandle(RapiHandle file);
bool RapiDeleteFile(const String& path);

bool RapiSHCreateShortcut(const String& shortcut, const String& target);

}  // namespace tarnwick
