#pragma once

#include <optional>

#include "foundation/core/object.h"
#include "gui/graphics/canvas.h"
#include "gui/native/window_message.h"
#include "platform/window/events.h"
#include "platform/window/os_window.h"

namespace tarnwick {

class OsInstanceLock;

// What a top-level CWindow and its children share: the window of the display, the pixels painted
// for it, and who gets the keys and the mouse. Only this folder uses it.
class CWindowFrame : public CObject {
 public:
  // Null without a display.
  static ObjectRef<CWindowFrame> Open(CWindow& root);
  // Null once the frame is closed.
  static CWindowFrame* Of(const CWindow& window);
  // The open frames, the one that was opened or brought to the front last coming first.
  static CRefArray<CWindowFrame> All();

  explicit CWindowFrame(CWindow& root) : root_(&root) {}

  // Drops every reference to a window that is going away; without its root the frame closes.
  void Forget(const CWindow& window);

  CWindow* Root() const { return root_; }
  OsWindow& Native() { return native_; }

  void Activate();
  void RaiseOnRequestOf(OsInstanceLock& lock) { instance_lock_ = &lock; }
  void RaiseIfRequested();

  CWindow* Focus() const { return focus_; }
  void SetFocus(CWindow& window);
  void SetCapture(CWindow* window) { capture_ = window; }

  void Invalidate(bool erase);
  // Paints if something was invalidated, and presents if the display lacks anything.
  void Update();

  // Takes over a place and size that the user or the window manager gave the window.
  void FollowGeometry();

  void Deliver(const OsEvent& event);

 private:
  void Link();
  void Unlink();
  void PaintTree(CWindow& window, Point origin, const Rect& clip);
  void DeliverMouse(WindowMessage message);
  void DeliverUpwards(CWindow* window, const WindowMessage& message);
  // The deepest visible window at a point of the root's client area.
  CWindow* WindowAt(Point point) const;

  CWindow* root_;
  OsWindow native_;
  std::optional<CCanvas> canvas_;
  CWindow* focus_ = nullptr;
  CWindow* capture_ = nullptr;
  // Keeps the mouse from a press until all buttons are released.
  CWindow* pressed_ = nullptr;
  OsInstanceLock* instance_lock_ = nullptr;
  bool needs_painting_ = true;
  bool needs_erasing_ = true;
  bool needs_presenting_ = false;
  bool painting_ = false;
  CWindowFrame* next_ = nullptr;
};

}  // namespace tarnwick
