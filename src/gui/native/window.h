#pragma once

#include <optional>

#include "foundation/containers/array.h"
#include "foundation/core/geometry.h"
#include "foundation/core/object.h"
#include "foundation/core/string.h"
#include "gui/graphics/canvas.h"
#include "gui/native/window_message.h"
#include "platform/window/display.h"

namespace tarnwick {

class CWindowFrame;

// Bits of WindowClassParams::style.
inline constexpr int WINDOW_RESIZABLE = 0x01;
// Stays in front of the window that was active when it was created.
inline constexpr int WINDOW_DIALOG = 0x02;
// A child window that can take the keyboard focus.
inline constexpr int WINDOW_TAB_STOP = 0x04;

struct WindowClassParams {
  const char* class_name = "CWindow";
  int style = WINDOW_RESIZABLE;
};

// The base of the programs' native windows. Without a parent it is a window of the display, hidden
// at first, placed in screen coordinates and sized by its client area. With a parent it is a
// control, visible at once, placed and drawn within the parent's client area.
//
// A window is constructed, then created with Create. Destroy ends the native window and its
// children; the object lives on with its owner, and a parent does not own its children. The
// destructor destroys a window that still exists, but a derived class no longer sees that
// MSG_DESTROY. Windows belong to the user-interface thread; message_loop.h brings them their
// messages.
class CWindow : public CObject {
 public:
  CWindow();
  CWindow(const CWindow&) = delete;
  CWindow& operator=(const CWindow&) = delete;
  ~CWindow() override;

  virtual WindowClassParams GetClassParams() const { return {}; }
  // The pointer's shape over this window.
  virtual OsCursor GetCursor() const { return OsCursor::ARROW; }

  // True when the message was handled. An override calls its base first. A key, character or wheel
  // message that a child leaves goes on to its parent.
  virtual bool HandleMessage(const WindowMessage& message);

  // Makes the native window, then calls OnCreate and OnGeometryChanged. Without a display it does
  // nothing, which IsCreated tells.
  virtual void Create(CWindow* parent);
  void CreateIn(CWindow& parent) { Create(&parent); }
  void Destroy();
  // From the end of Create to the window's destruction.
  bool IsCreated() const { return created_; }
  CWindow* Parent() const { return parent_; }

  // Handles a message now, with the default action when HandleMessage leaves it.
  bool SendMessage(const WindowMessage& message);

  // (0, 0, width - 1, height - 1), at least one pixel each way.
  virtual Rect GetClientRect() const;
  const Rect& Bounds() const { return bounds_; }
  void SetPosition(int x, int y, int width, int height);
  void SetBounds(const Rect& bounds);
  // Move the window up or down, keeping its size.
  void SetTop(int y) { SetBounds(bounds_.Moved(0, y - bounds_.y0)); }
  void SetBottom(int y) { SetBounds(bounds_.Moved(0, y - bounds_.y1)); }

  bool IsShown() const { return shown_; }
  void SetVisible(bool show);
  // Also activates a window that it shows, and sends MSG_VISIBILITY_CHANGED.
  void ShowAndNotify(bool show);
  // Raises the window of the display that this one lies in and gives it the keyboard.
  void BringToFront();

  // The title, or a control's text.
  const String& GetText() const { return text_; }
  void SetText(const String& text);
  // Pixels of the colour `transparent` are left out.
  void SetIcon(const CCanvas& image, std::optional<Colour> transparent = std::nullopt);

  // A disabled window and its children get no input.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Sends the keys typed into this window's frame here.
  void SetFocus();
  bool HasFocus() const;
  // Moves the focus on to the next or previous child that is a tab stop.
  void FocusNextChild(bool backwards);
  // Sends the frame's mouse messages here, wherever the pointer is, until ReleaseCapture.
  void SetCapture();
  void ReleaseCapture();

  // Marks the window for painting before the message loop next waits. With `erase`, the background
  // is first filled with the colour of dialogs.
  void Invalidate(bool erase);
  // Paints now if the window is marked; the pixels are on the display when it returns.
  void Update();
  void Repaint(bool erase);

 protected:
  virtual void OnCreate() {}
  // After the window was moved or sized.
  virtual void OnGeometryChanged() {}
  // Draws the whole client area. Children are drawn over it afterwards.
  virtual void OnPaint(CCanvas& /*canvas*/) {}
  // After SetText.
  virtual void OnTextChanged() {}

 private:
  friend class CWindowFrame;
  friend void DisableWindowForModal(CWindow& window);
  friend void RestoreWindowAfterModal(CWindow& window);

  // Takes note of a new place and size.
  void TakeBounds(const Rect& bounds);
  // Lets go of the native window and of the parent.
  void Detach();
  bool IsTopLevel() const { return frame_ && !parent_; }

  // The window of the display that this one is or lies in; null when there is no native window.
  ObjectRef<CWindowFrame> frame_;
  CWindow* parent_ = nullptr;
  CVector<CWindow*> children_;
  Rect bounds_ = Rect::FromSize(0, 0, 10, 10);
  String text_;
  bool enabled_ = false;
  bool created_ = false;
  bool shown_ = false;
  bool enabled_before_modal_ = false;
  int modal_disablings_ = 0;
};

// Nested disabling: the restore that matches the first disabling brings back the state it found.
void DisableWindowForModal(CWindow& window);
void RestoreWindowAfterModal(CWindow& window);

// The same for every window of the display but one.
void DisableAllNativeForms(const CWindow* except = nullptr);
void RestoreAllNativeForms(const CWindow* except = nullptr);

// The visible window of the display that was created or brought to the front last, or null.
CWindow* ActiveWindow();

}  // namespace tarnwick
