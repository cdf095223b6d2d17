#pragma once

#include "foundation/containers/array.h"
#include "foundation/core/geometry.h"
#include "foundation/core/object.h"
#include "gui/desktop/event.h"

namespace tarnwick {

class CCanvas;
class CDesktop;

// A rectangle in the desktop's tree. It starts hidden and enabled. The desktop keeps the links and
// the state but does not own the node, whose owner removes it before destroying it.
class CDesktopNode : public CObject {
 public:
  CDesktopNode() = default;
  CDesktopNode(const CDesktopNode&) = delete;
  CDesktopNode& operator=(const CDesktopNode&) = delete;

  // Paints every pixel of the node; its top-left corner is (0, 0).
  virtual void PaintNode(CCanvas& canvas) = 0;
  // May destroy the node.
  virtual void OnNodeEvent(const Event& event) = 0;
  // The widget that the node is a part of, if any.
  virtual CWidget* Owner() const { return nullptr; }

  // Null while the node is not added.
  CDesktop* GetDesktop() const { return desktop_; }

 private:
  friend class CDesktop;

  struct Children {
    CDesktopNode* front = nullptr;
    CDesktopNode* back = nullptr;
  };

  CDesktopNode* in_front_ = nullptr;
  CDesktopNode* behind_ = nullptr;
  CDesktopNode* parent_ = nullptr;
  Children children_;
  bool enabled_ = true;
  bool visible_ = false;
  CRectArray pending_clips_;  // the screen parts that its next painting supplies
  Rect rect_ = {0, 0, 0, 0};  // relative to the parent
  CDesktop* desktop_ = nullptr;
};

}  // namespace tarnwick
