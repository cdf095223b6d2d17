#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "gui/desktop/widget.h"
#include "gui/graphics/canvas.h"

namespace tarnwick {

// A widget of any class that notes the events it gets, and lets a test react to them.
template <typename Base = CWidget>
class Recording : public Base {
 public:
  using Base::Base;

  void OnEvent(Event& event) override {
    events.push_back(event);
    Base::OnEvent(event);
    if (on_event) on_event(event);
  }

  void OnChildEvent(CWidget* child, const Event& event) override {
    child_events.push_back(event);
    Base::OnChildEvent(child, event);
    if (on_child_event) on_child_event(event);
  }

  void Paint(CCanvas& canvas) override {
    ++paint_count;
    Base::Paint(canvas);
  }

  // The types since the last call, without the mouse moves.
  std::vector<EventType> TakeTypes() {
    std::vector<EventType> types;
    for (const Event& event : std::exchange(events, {})) {
      if (event.type != EVENT_MOUSE_MOVE) types.push_back(event.type);
    }
    return types;
  }

  int Count(EventType type) const { return std::ranges::count(events, type, &Event::type); }
  int CountFromChildren(EventType type) const {
    return std::ranges::count(child_events, type, &Event::type);
  }

  std::vector<Event> events;
  std::vector<Event> child_events;
  int paint_count = 0;
  std::function<void(Event&)> on_event;
  std::function<void(const Event&)> on_child_event;
};

}  // namespace tarnwick
