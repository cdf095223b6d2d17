// What widgets are told by the desktop, and what they tell their parents.
#pragma once

#include <cstdint>
#include <variant>

#include "foundation/core/fatal.h"
#include "foundation/core/geometry.h"

namespace tarnwick {

class CWidget;

// Each comment names the accessor of Event that gives the event's data. A widget may use further
// codes between itself and its parent, who then tests the sender too.
enum EventType : int {
  EVENT_VISIBILITY_CHANGED = 0,
  EVENT_ENABLED_CHANGED = 1,
  EVENT_GEOMETRY_CHANGED = 2,  // Value(): GeometryChange bits

  // Mouse(), in the client coordinates of the widget under the pointer or holding the capture.
  EVENT_LEFT_DOWN = 3,
  EVENT_MIDDLE_DOWN = 4,
  EVENT_RIGHT_DOWN = 5,
  EVENT_MOUSE_MOVE = 6,
  EVENT_LEFT_UP = 7,
  EVENT_MIDDLE_UP = 8,
  EVENT_RIGHT_UP = 9,

  // To the focus holder.
  EVENT_KEY_UP = 10,    // Value(): the virtual-key code
  EVENT_KEY_DOWN = 11,  // Value(): the virtual-key code
  EVENT_CHAR = 12,      // Value(): the character, 0 to 255
  EVENT_WHEEL = 13,     // Value(): 120 a notch, negative towards the user
  EVENT_BLINK = 14,     // twice a second, for the caret

  EVENT_FOCUS_LOST = 15,    // Widget(): who gains it, or null
  EVENT_FOCUS_GAINED = 16,  // Widget(): who lost it, or null
  EVENT_CAPTURE_LOST = 17,  // answer with ReclaimCapture() to get it back afterwards
  EVENT_DEACTIVATED = 18,   // no longer the front-most visible top-level widget
  EVENT_ACTIVATED = 19,
  EVENT_TIMER = 20,
  EVENT_REPAINT_ALL = 21,  // the screen changed size; to every top-level widget
  EVENT_CLOSING = 22,
  EVENT_CLOSED = 23,

  // Notifications of controls, menus and popups.
  EVENT_PRESSED = 24,
  EVENT_PRESS_QUERY = 25,  // Query()
  EVENT_CLICKED = 26,
  EVENT_VALUE_CHANGED = 27,
  EVENT_ROW_CLICKED = 28,      // Value(): the row
  EVENT_ROW_CLICK_QUERY = 29,  // Query(), with row and position
  EVENT_SELECT_QUERY = 30,     // Query(), with row
  EVENT_SELECTION_CHANGED = 31,
  EVENT_DOUBLE_CLICKED = 32,
  EVENT_SPLIT_AT_MIN = 33,
  EVENT_SPLIT_AT_MAX = 34,
  EVENT_MENU_CLOSED = 35,   // Widget(): the menu
  EVENT_POPUP_CLOSED = 36,  // Widget(): the popup; null in the popup's own copy
  EVENT_MENU_COMMAND = 37,  // Value(): the command id
  EVENT_FOLDER_MISSING = 39,
  EVENT_LIST_WIDTH_CHANGED = 40,
  EVENT_LIST_RESET = 41,
  EVENT_ZOOMBAR_ACTION = 42,  // Widget(): the zoom bar
};

// Codes from here up are passed on unread by menu bars and their windows.
inline constexpr int FIRST_PRIVATE_EVENT = 40;

// What CDesktop::SetNodeGeometry is to change, and what EVENT_GEOMETRY_CHANGED says did change.
enum GeometryChange : int {
  GEOMETRY_BEHIND = 1,
  GEOMETRY_IN_FRONT = 2,
  GEOMETRY_PARENT = 3,
  GEOMETRY_STACKING_MASK = 3,
  GEOMETRY_MOVED = 4,
  GEOMETRY_RESIZED = 8,
};

enum MouseModifier : uint32_t {
  MOUSE_CONTROL = 0x01,
  MOUSE_LEFT_BUTTON = 0x02,
  MOUSE_MIDDLE_BUTTON = 0x04,
  MOUSE_RIGHT_BUTTON = 0x08,
  MOUSE_SHIFT = 0x10,
};

struct MouseEvent {
  Point Position() const { return {x, y}; }
  MouseEvent At(Point position) const { return {position.x, position.y, modifiers}; }

  int32_t x = 0;
  int32_t y = 0;
  uint32_t modifiers = 0;  // MouseModifier bits
};

// A control's question whether it may act. Any handler refuses by clearing `allow`.
struct EventQuery {
  int row = -1;
  Point position;
  bool allow = true;
};

// A type with its data: SendEvent(EVENT_CLICKED), SendEvent({EVENT_ROW_CLICKED, row}).
// Asking for data that the event does not carry is a fault of the caller.
class Event {
 public:
  Event(EventType event_type) : type(event_type) {}
  Event(EventType event_type, int value) : type(event_type), data_(value) {}
  Event(EventType event_type, const MouseEvent& mouse) : type(event_type), data_(mouse) {}
  Event(EventType event_type, CWidget* widget) : type(event_type), data_(widget) {}
  // The query stays the sender's, who reads the answer from it.
  Event(EventType event_type, EventQuery* query) : type(event_type), data_(query) {}
  Event(EventType event_type, bool* reclaim) : type(event_type), data_(reclaim) {}

  bool IsMouse() const { return type >= EVENT_LEFT_DOWN && type <= EVENT_RIGHT_UP; }
  bool IsButtonDown() const { return type >= EVENT_LEFT_DOWN && type <= EVENT_RIGHT_DOWN; }
  bool IsButtonUp() const { return type >= EVENT_LEFT_UP && type <= EVENT_RIGHT_UP; }
  bool IsKeyDown(int key) const { return type == EVENT_KEY_DOWN && Value() == key; }

  int Value() const { return Data<int>(); }
  MouseEvent Mouse() const { return Data<MouseEvent>(); }
  Point Position() const { return Mouse().Position(); }
  CWidget* Widget() const { return Data<CWidget*>(); }
  EventQuery& Query() const { return *Data<EventQuery*>(); }
  void ReclaimCapture() const { *Data<bool*>() = true; }

  EventType type;
  bool propagate = true;  // cleared by OnEvent to keep the event from the parent

 private:
  // An event without data answers 0 or null.
  template <typename T>
  T Data() const {
    if (const T* data = std::get_if<T>(&data_)) return *data;
    TW_ASSERT(std::holds_alternative<std::monostate>(data_));
    return T();
  }

  std::variant<std::monostate, int, MouseEvent, CWidget*, EventQuery*, bool*> data_;
};

}  // namespace tarnwick
