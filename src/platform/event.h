// Events that a loaded library signals. An event is a file descriptor that becomes readable.
#pragma once

#include <cstdint>

namespace tarnwick {

using OsEventHandle = int32_t;
inline constexpr OsEventHandle INVALID_EVENT_HANDLE = -1;

// False when the event is not signalled in time, or is no event. It stays with its owner.
bool OsWaitForEvent(OsEventHandle event, int milliseconds);

}  // namespace tarnwick
