/*
 * Shows a small panel with a request to wait while work runs, even when the calls for it are
 * nested. A count of open calls decides when the one shared panel is made and dropped, and the
 * panel centres or raises itself again as events disturb it.
 */
#include "gui/services/wait_panel.h"

#include "foundation/locale/messages.h"
#include "gui/desktop/app_desktop.h"
#include "gui/desktop/bevel.h"
#include "gui/desktop/widget.h"
#include "gui/graphics/ui_text.h"
#include "gui/services/host_services.h"

namespace tarnwick {
namespace {

class CWaitPanel : public CWidget {
 public:
  CWaitPanel() : CWidget(AppDesktop) {}

  void Show(bool shown) {
    // Set before the visibility changes, so that an EVENT_DEACTIVATED caused by hiding does not
    // raise the panel again.
    shown_ = shown;
    if (shown) {
      Centre();
      Raise();
    }
    SetVisible(shown);
  }

  void Paint(CCanvas& canvas) override {
    const Rect client = GetClientRect();
    const Colour ink = UiColour(COLOUR_SELECTION);
    canvas.FillRect(client, UiColour(COLOUR_WHITE));
    DrawTextCentred(canvas, UI_FONT_NORMAL, Message(MSG_PLEASE_WAIT), 0,
                    (client.Height() - TextHeight(UI_FONT_NORMAL)) / 2, client.Width(), ink);
    DrawBevelRings(canvas, client, ink, ink, FRAME_WIDTH);
  }

  void OnEvent(Event& event) override {
    if (event.type == EVENT_REPAINT_ALL) Centre();
    if (event.type == EVENT_DEACTIVATED && shown_) Raise();
  }

  // Only the end of the work removes it.
  void RequestClose() override {}

 private:
  static constexpr int WIDTH = 140;
  static constexpr int HEIGHT = 40;
  static constexpr int FRAME_WIDTH = 2;

  void Centre() { SetRect(CentredInWorkArea(WIDTH, HEIGHT)); }

  bool shown_ = false;
};

ObjectRef<CWaitPanel> panel;
int nesting = 0;

}  // namespace

// Two calls with true need two with false: the count goes 1, 2, 1, 0, and the panel goes with the
// last. Without a panel, false leaves the count alone, so it cannot drop below 0.
void ShowWaitPanel(bool on) {
  if (on) {
    if (nesting++ == 0) panel = MakeRef<CWaitPanel>();
    panel->Show(true);
  } else if (panel && --nesting == 0) {
    panel->Show(false);
    panel = nullptr;
  }
}

}  // namespace tarnwick
