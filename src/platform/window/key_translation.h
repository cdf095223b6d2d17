// From SDL's keys to the codes of keys.h.
#pragma once

#include <optional>

struct SDL_Keysym;

namespace tarnwick {

// Nothing for a key that the programs have no code for.
std::optional<int> VirtualKeyOf(const SDL_Keysym& key);

// The control character that pressing a key types; printable ones arrive as text instead.
std::optional<int> ControlCharacterOf(int virtual_key, int modifiers);

// MODIFIER_CONTROL and MODIFIER_SHIFT, as they stand after the key's event.
int KeyModifiersOf(const SDL_Keysym& key);

}  // namespace tarnwick
