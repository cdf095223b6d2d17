/*
 * Turns SDL's queue into the program's own events, one per call. OsNextEvent first hands out what
 * the translator still holds, and only when that is used up fetches another SDL event and
 * translates it, until something comes out or the queue is dry. One translator lasts as long as
 * the program, because held keys, held buttons and the pointer's place carry over from event to
 * event. Nothing is locked, so one thread must do all of this.
 */
#include "platform/window/events.h"

#include <SDL.h>

#include <array>
#include <string_view>

#include "foundation/core/code_page.h"
#include "platform/thread.h"
#include "platform/window/key_translation.h"
#include "platform/window/keys.h"

namespace tarnwick {
namespace {

// Buttons without a row, such as the side buttons, match nothing in the loops below and give no
// event.
const struct {
  Uint8 button;
  int modifier;
  OsEventKind down;
  OsEventKind up;
} BUTTONS[] = {
    {SDL_BUTTON_LEFT, MODIFIER_LEFT_BUTTON, OsEventKind::LEFT_DOWN, OsEventKind::LEFT_UP},
    {SDL_BUTTON_MIDDLE, MODIFIER_MIDDLE_BUTTON, OsEventKind::MIDDLE_DOWN, OsEventKind::MIDDLE_UP},
    {SDL_BUTTON_RIGHT, MODIFIER_RIGHT_BUTTON, OsEventKind::RIGHT_DOWN, OsEventKind::RIGHT_UP},
};

// Looks at the oldest waiting event of whatever type and leaves it there. A click between two
// moves therefore keeps the first move from being skipped.
bool NextIsMotion() {
  SDL_Event next;
  return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_LASTEVENT) == 1 &&
         next.type == SDL_MOUSEMOTION;
}

// Turns each of SDL's events into none, one or several of ours. It follows the keys and buttons
// itself, because SDL's own state is that of the newest event, not of the one at hand.
class Translator {
 public:
  std::optional<OsEvent> Take() {
    if (taken_ == count_) return std::nullopt;
    return ready_[taken_++];
  }

  // All earlier results must have been taken.
  void Translate(const SDL_Event& event) {
    // Both indexes start over, so a result not yet taken would be lost.
    taken_ = count_ = 0;
    switch (event.type) {
      case SDL_WINDOWEVENT: return OnWindow(event.window);
      case SDL_KEYDOWN:
      case SDL_KEYUP: return OnKey(event.key);
      case SDL_TEXTINPUT: return OnText(event.text);
      case SDL_MOUSEMOTION: return OnMotion(event.motion);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: return OnButton(event.button);
      case SDL_MOUSEWHEEL: return OnWheel(event.wheel);
    }
  }

 private:
  // Stamps the event with the pointer and modifiers of this moment, so a handler must update those
  // before it calls this.
  void Emit(OsEventKind kind, Uint32 window, int value = 0) {
    ready_[count_++] = {kind, window, value, pointer_, keys_ | buttons_};
  }

  void OnWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_CLOSE: return Emit(OsEventKind::CLOSE_REQUEST, event.windowID);
      case SDL_WINDOWEVENT_MOVED: return Emit(OsEventKind::GEOMETRY, event.windowID);
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        // SDL drops the window's pixels with every change of size.
        Emit(OsEventKind::GEOMETRY, event.windowID);
        [[fallthrough]];
      case SDL_WINDOWEVENT_EXPOSED: return Emit(OsEventKind::EXPOSURE, event.windowID);
      case SDL_WINDOWEVENT_FOCUS_GAINED: return Emit(OsEventKind::ACTIVATION, event.windowID, 1);
      case SDL_WINDOWEVENT_FOCUS_LOST: return Emit(OsEventKind::ACTIVATION, event.windowID, 0);
    }
  }

  void OnKey(const SDL_KeyboardEvent& event) {
    // Updated before the early return below, so that keys without a code count too: the release of
    // Alt itself is what clears `alt_held_`.
    keys_ = KeyModifiersOf(event.keysym);
    // Keys pressed with Alt are the window manager's.
    alt_held_ = event.keysym.mod & KMOD_LALT;
    const std::optional<int> key = VirtualKeyOf(event.keysym);
    if (!key || alt_held_) return;
    if (event.type == SDL_KEYUP) return Emit(OsEventKind::KEY_UP, event.windowID, *key);
    Emit(OsEventKind::KEY_DOWN, event.windowID, *key);
    // Ctrl+C gives KEY_DOWN with 67, then CHARACTER with 3.
    if (const std::optional<int> character = ControlCharacterOf(*key, keys_)) {
      Emit(OsEventKind::CHARACTER, event.windowID, *character);
    }
  }

  void OnText(const SDL_TextInputEvent& event) {
    // A text event carries no modifiers, so those of the last key event decide. With Ctrl held,
    // OnKey has already reported the character.
    if (alt_held_ || (keys_ & MODIFIER_CONTROL)) return;
    for (std::string_view text = event.text; !text.empty();) {
      const std::optional<char32_t> code_point = TakeUtf8Character(text);
      const std::optional<char> character = UnicodeToCodePage(code_point.value_or(0));
      // Control characters come from OnKey alone. Without the cast, characters from 128 up would
      // be negative where char is signed, and would be dropped.
      if (character && static_cast<uint8_t>(*character) >= ' ') {
        Emit(OsEventKind::CHARACTER, event.windowID, static_cast<uint8_t>(*character));
      }
    }
  }

  void OnMotion(const SDL_MouseMotionEvent& event) {
    const Point position = {event.x, event.y};
    // A skipped move leaves the state untouched, so the last of a queued row is still compared
    // with the position last reported.
    if ((position == pointer_ && event.windowID == pointer_window_) || NextIsMotion()) return;
    pointer_ = position;
    pointer_window_ = event.windowID;
    // A release may have gone to a window that was closed in the meantime.
    for (const auto& button : BUTTONS) {
      if (!(event.state & SDL_BUTTON(button.button))) buttons_ &= ~button.modifier;
    }
    Emit(OsEventKind::MOUSE_MOVE, event.windowID);
  }

  void OnButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    pointer_ = {event.x, event.y};
    for (const auto& button : BUTTONS) {
      if (button.button != event.button) continue;
      // Changed before Emit, so a press carries its own bit and a release does not: letting go of
      // the left button while the right is held gives 0x08.
      buttons_ = down ? buttons_ | button.modifier : buttons_ & ~button.modifier;
      Emit(down ? button.down : button.up, event.windowID, event.clicks);
    }
  }

  void OnWheel(const SDL_MouseWheelEvent& event) {
    if (event.y != 0) Emit(OsEventKind::WHEEL, event.windowID, event.y * WHEEL_NOTCH);
  }

  // Text gives the most results from one event. SDL's buffer has this many bytes with its closing
  // zero, and a character takes at least one byte, so the array cannot overflow.
  std::array<OsEvent, SDL_TEXTINPUTEVENT_TEXT_SIZE> ready_;
  int count_ = 0;
  int taken_ = 0;
  Point pointer_;
  Uint32 pointer_window_ = 0;
  int keys_ = 0;
  int buttons_ = 0;
  // The left Alt only; on many layouts the right one is AltGr, which types characters.
  bool alt_held_ = false;
};

Translator translator;

// SDL_PollEvent is of no use here: it may report an empty queue while events wait in it.
bool FetchEvent(SDL_Event& event, int wait_ms) {
  const auto take = [&] {
    return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
  };
  if (take()) return true;
  if (wait_ms > 0) return SDL_WaitEventTimeout(&event, wait_ms) == 1;
  // Peeping does not read from the display, so new events must be gathered before the second look.
  SDL_PumpEvents();
  return take();
}

}  // namespace

std::optional<OsEvent> OsNextEvent(int wait_ms) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    // Keeps a caller's loop from spinning while no event can come.
    OsSleep(wait_ms);
    return std::nullopt;
  }
  // Only the first pass waits. If an event that translates to nothing ends the wait, the queue is
  // just looked through once more, so ignored events cannot prolong the call.
  for (SDL_Event event;; wait_ms = 0) {
    if (const std::optional<OsEvent> ready = translator.Take()) return ready;
    if (!FetchEvent(event, wait_ms)) return std::nullopt;
    translator.Translate(event);
  }
}

}  // namespace tarnwick
