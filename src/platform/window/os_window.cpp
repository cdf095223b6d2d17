/*
 * Wraps one SDL window and keeps a copy of the RGB565 pixels it last presented. Present compares
 * each row of the new image with that copy, converts the rows that differ into the window's
 * surface and sends the band around them to the display. An emptied copy makes the next Present
 * send everything.
 */
#include "platform/window/os_window.h"

#include <SDL.h>

#include <algorithm>

#include "foundation/core/code_page.h"
#include "platform/window/display.h"
#include "platform/window/quit_signals.h"

namespace tarnwick {
namespace {

constexpr int BYTES_PER_PIXEL = sizeof(uint16_t);

// Repeats the top bits of each component below it, so that white stays white.
constexpr uint32_t ToArgb(uint32_t pixel) {
  // White, 0xFFFF, gives 0xF800F8 here and 0xFC00 for green; the repeated bits add 0x070007 and
  // 0x0300, which makes 0xFFFFFFFF. The masks remove bits that the shift carries into a
  // neighbouring component.
  const uint32_t red_blue = (pixel & 0xF800) << 8 | (pixel & 0x001F) << 3;
  const uint32_t green = (pixel & 0x07E0) << 5;
  return 0xFF000000 | red_blue | (red_blue >> 5 & 0x070007) | green | (green >> 6 & 0x0300);
}

void ConvertRow(const uint16_t* source, int width, SDL_Surface& target, int y) {
  // The pitch is in bytes, so the row is found before the pointer becomes one to pixels.
  void* row = static_cast<uint8_t*>(target.pixels) + int64_t{y} * target.pitch;
  const Uint32 format = target.format->format;
  // These two formats differ only in whether the top byte means anything, and ToArgb fills it with
  // 0xFF, which suits both. SDL converts to the others.
  if (format != SDL_PIXELFORMAT_XRGB8888 && format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGB565, source, width * BYTES_PER_PIXEL, format,
                      row, target.pitch);
    return;
  }
  // In blocks of a fixed size, which the compiler turns into vector code.
  constexpr int BLOCK = 8;
  auto* wide = static_cast<uint32_t*>(row);
  for (; width >= BLOCK; width -= BLOCK, source += BLOCK, wide += BLOCK) {
    for (int x = 0; x < BLOCK; ++x) wide[x] = ToArgb(source[x]);
  }
  // The fewer than 8 pixels left over: a width of 19 is two blocks and 3 more.
  std::transform(source, source + width, wide, ToArgb);
}

}  // namespace

bool OsWindow::Open(const Rect& bounds, bool resizable) {
  if (!OsOpenDisplay()) return false;
  // After SDL has started, since SDL may install handlers of its own for SIGINT and SIGTERM.
  OsCatchQuitSignals();
  window_ = SDL_CreateWindow("", bounds.x0, bounds.y0, bounds.Width(), bounds.Height(),
                             SDL_WINDOW_HIDDEN | (resizable ? SDL_WINDOW_RESIZABLE : 0));
  return window_ != nullptr;
}

void OsWindow::Close() {
  if (window_) SDL_DestroyWindow(window_);
  // Lets the destructor call Close again after an explicit one.
  window_ = nullptr;
}

uint32_t OsWindow::Id() const { return SDL_GetWindowID(window_); }

Rect OsWindow::Bounds() const {
  SDL_Rect bounds;
  SDL_GetWindowPosition(window_, &bounds.x, &bounds.y);
  SDL_GetWindowSize(window_, &bounds.w, &bounds.h);
  return Rect::FromSize(bounds.x, bounds.y, bounds.w, bounds.h);
}

void OsWindow::SetBounds(const Rect& bounds) {
  // SDL waits for the display to confirm each change, so none is asked for in vain.
  const Rect old = Bounds();
  if (bounds.TopLeft() != old.TopLeft()) SDL_SetWindowPosition(window_, bounds.x0, bounds.y0);
  if (bounds.Width() != old.Width() || bounds.Height() != old.Height()) {
    SDL_SetWindowSize(window_, bounds.Width(), bounds.Height());
  }
}

void OsWindow::SetTitle(const String& title) {
  // A window manager would put words of its own in place of an empty title.
  SDL_SetWindowTitle(window_, title.IsEmpty() ? " " : ToNativeText(title).c_str());
}

void OsWindow::SetIcon(const OsImage& icon, std::optional<uint16_t> transparent) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, icon.width, icon.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return;
  for (int y = 0; y < icon.height; ++y) {
    auto* row = static_cast<uint32_t*>(surface->pixels) + y * surface->pitch / sizeof(uint32_t);
    // The transparent colour is compared before conversion, as RGB565. Without one the comparison
    // is false for each pixel, and the whole icon is opaque.
    std::transform(icon.Row(y), icon.Row(y) + icon.width, row,
                   [&](uint16_t pixel) { return pixel == transparent ? 0 : ToArgb(pixel); });
  }
  SDL_SetWindowIcon(window_, surface);
  // SDL keeps its own copy of the icon.
  SDL_FreeSurface(surface);
}

void OsWindow::KeepInFrontOf(const OsWindow& owner) {
  SDL_SetWindowModalFor(window_, owner.window_);
}

void OsWindow::SetVisible(bool show) {
  ForgetPresented();
  show ? SDL_ShowWindow(window_) : SDL_HideWindow(window_);
}

void OsWindow::Raise() {
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);
  SDL_SetWindowInputFocus(window_);
}

void OsWindow::Present(const OsImage& image) {
  // Asked for anew each time, because a change of size makes the old surface invalid.
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target) return;
  const int width = std::min(image.width, target->w);
  const int height = std::min(image.height, target->h);
  // Must be worked out before the copy is resized. The width is compared too, because 100 by 50
  // and 50 by 100 have the same count while their rows lie differently.
  const bool all_rows = width != presented_width_ || presented_.Count() != width * height;
  presented_.Resize(width * height);
  presented_width_ = width;

  Rect changed = EMPTY_BOUNDS;
  for (int y = 0; y < height; ++y) {
    uint16_t* shown = presented_.Data() + y * width;
    if (!all_rows && std::equal(shown, shown + width, image.Row(y))) continue;
    std::copy_n(image.Row(y), width, shown);
    ConvertRow(shown, width, *target, y);
    // The rectangle includes its last row and column. If only rows 3 and 40 differ, the band
    // starts at 3 and is 38 high, unchanged rows between them included.
    changed = RectUnion(changed, Rect{0, y, width - 1, y});
  }
  if (changed.IsEmpty()) return;
  const SDL_Rect band = {0, changed.y0, width, changed.Height()};
  SDL_UpdateWindowSurfaceRects(window_, &band, 1);
}

}  // namespace tarnwick
