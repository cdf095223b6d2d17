/*
 * Dresses the program's window and runs the main frame inside it. OnCreate makes the frame, so the
 * window has to be created before RunMainFrame, which opens the map and then stays in the frame's
 * modal loop.
 */
#include "shell/application_window.h"

#include "foundation/locale/built_in_images.h"
#include "gui/graphics/image.h"
#include "gui/native/screen.h"

namespace tarnwick {
namespace {

constexpr int WINDOW_WIDTH = 840;
constexpr int WINDOW_HEIGHT = 640;

}  // namespace

void CApplicationWindow::OnCreate() {
  CCanvas icon(WindowIcon()->Width(), WindowIcon()->Height());
  DrawResourceImage(WindowIcon(), 0, 0, icon);
  SetIcon(icon, BITMAP_KEY_COLOUR);
  SetText(APPLICATION_TITLE);
  SetBounds(CentreRect(GetScreenRect(), WINDOW_WIDTH, WINDOW_HEIGHT, true));
  CDesktopWindow::OnCreate();
  main_frame_ = MakeRef<CMainFrame>(GetDesktop());
  ShowAndNotify(true);
}

void CApplicationWindow::RunMainFrame(const String& map_path) {
  SetFocus();
  main_frame_->OpenMapInFrame(map_path);
  main_frame_->RunModal();
}

void CApplicationWindow::SaveMapForAbruptEnd() {
  // Before OnCreate has made the frame there is no map to save.
  if (main_frame_) main_frame_->GetMapView().GetDocument()->SaveStateForAbruptEnd();
}

}  // namespace tarnwick
