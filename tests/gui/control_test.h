#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "support/gui/test_desktop.h"
#include "support/printers.h"

namespace tarnwick {

// A screen-filling parent that notes the notifications of its children.
class CControlOwner : public CWidget {
 public:
  explicit CControlOwner(CDesktop* desktop) : CWidget(desktop) { Place(GetDesktopRect()); }

  void OnEvent(Event& event) override {
    if (event.type >= EVENT_PRESSED) own_events.push_back(event.type);
  }
  void OnChildEvent(CWidget* child, const Event& event) override {
    if (event.type < EVENT_PRESSED) return;
    notifications.push_back(event.type);
    if (handler) handler(child, event);
  }

  std::vector<EventType> notifications;
  std::vector<EventType> own_events;
  std::function<void(CWidget*, const Event&)> handler;
};

class ControlTest : public testing::Test {
 protected:
  using Events = std::vector<EventType>;

  // What the children have reported since the last call.
  Events Heard() { return std::exchange(owner.notifications, {}); }
  void TearDown() override {
    // The damage left by destroyed controls waits for the next repaint.
    owner.Update();
    EXPECT_TRUE(ui.IsScreenUpToDate());
  }

  TestDesktop ui{400, 300};
  CControlOwner owner{ui.Desktop()};
};

}  // namespace tarnwick
