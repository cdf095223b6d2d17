#pragma once

#include "foundation/containers/array.h"
#include "gui/desktop/widget.h"

namespace tarnwick {

// The inside of a CTabBar: it shows one of its pages at a time, over its whole area.
class CTabPages : public CWidget {
 public:
  explicit CTabPages(CWidget* parent);

  void AddPage(CWidget* page);
  int GetShownPage() const { return shown_; }
  void ShowPage(int index);

  void OnLayout() override;
  void OnEvent(Event& event) override;

 private:
  void Present(CWidget& page);

  CVector<CWidget*> pages_;
  int shown_ = 0;
};

// Sends a notification that reached a container on to its parent, as the parent's own event.
void RelayNotification(CWidget& container, const Event& event);

}  // namespace tarnwick
