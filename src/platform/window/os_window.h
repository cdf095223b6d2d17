#pragma once

#include <cstdint>
#include <optional>

#include "foundation/containers/array.h"
#include "foundation/core/geometry.h"
#include "foundation/core/string.h"

struct SDL_Window;

namespace tarnwick {

// RGB565 pixels that somebody else owns.
struct OsImage {
  const uint16_t* Row(int y) const { return pixels + int64_t{y} * stride; }

  const uint16_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;  // in pixels
};

// A window of the display. Bounds are those of the client area, in screen coordinates. All
// operations but Open need an open window.
class OsWindow {
 public:
  OsWindow() = default;
  OsWindow(const OsWindow&) = delete;
  OsWindow& operator=(const OsWindow&) = delete;
  ~OsWindow() { Close(); }

  // Makes the window, hidden. False without a display.
  bool Open(const Rect& bounds, bool resizable);
  void Close();

  // What the window's events carry; never 0.
  uint32_t Id() const;

  Rect Bounds() const;
  void SetBounds(const Rect& bounds);
  void SetTitle(const String& title);
  void SetIcon(const OsImage& icon, std::optional<uint16_t> transparent);
  void KeepInFrontOf(const OsWindow& owner);
  void SetVisible(bool show);
  // Brings the window to the front and gives it the keyboard, with or without a window manager.
  void Raise();

  // Shows the image at the top-left corner, without waiting for the vertical blank. Only the rows
  // that differ from the previous image are sent, so a blinking caret costs little in a large
  // window.
  void Present(const OsImage& image);
  // Makes the next Present send every row, after the display has lost them.
  void ForgetPresented() { presented_.Clear(); }

 private:
  SDL_Window* window_ = nullptr;
  CVector<uint16_t> presented_;
  int presented_width_ = 0;
};

}  // namespace tarnwick
