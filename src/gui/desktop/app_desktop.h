#pragma once

namespace tarnwick {

class CDesktop;

// The program's one desktop, set by its host before any dialog exists.
inline CDesktop* AppDesktop = nullptr;

// Selects full-screen dialogs, on-screen keyboards and the wait panel. Tarnwick leaves it off.
inline bool HandheldLayout = false;

}  // namespace tarnwick
