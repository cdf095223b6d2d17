#pragma once

#include "gui/desktop/desktop.h"
#include "gui/desktop/desktop_host.h"
#include "gui/native/ticker.h"
#include "gui/native/window.h"

namespace tarnwick {

// A native window that hosts AppDesktop: it shows the desktop's screen and turns its own input
// into desktop events. Its close box closes the front-most widget, never the window itself; when
// the window is destroyed all the same, the program quits.
//
// A subclass titles and sizes the window in its OnCreate, calls this one's, then makes its widgets
// and shows the window. It holds the widgets as members, so that they go before the desktop does.
class CDesktopWindow : public CWindow, public CDesktopHost {
 public:
  ~CDesktopWindow() override;

  // Null until OnCreate.
  CDesktop* GetDesktop() const { return desktop_.Get(); }

  bool HandleMessage(const WindowMessage& message) override;

  ScreenSize GetScreenSize() const override { return client_size_; }
  void Present(const CCanvas& screen) override;
  void BeginCapture() override { SetCapture(); }
  void EndCapture() override { ReleaseCapture(); }
  void SetTickPeriod(int milliseconds) override { ticker_.SetPeriod(milliseconds); }
  bool WaitAndDispatch() override;
  bool DispatchPending() override;

 protected:
  // Makes the desktop, starts its ticks and takes the keyboard focus.
  void OnCreate() override;
  void OnGeometryChanged() override;
  void OnPaint(CCanvas& canvas) override;

 private:
  void ReadClientSize();

  CTickerThread ticker_;
  ObjectRef<CDesktop> desktop_;
  ScreenSize client_size_ = {-1, -1};
};

}  // namespace tarnwick
