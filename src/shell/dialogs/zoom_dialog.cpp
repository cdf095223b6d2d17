/*
 * Asks for a zoom level in a number field and returns it, or nothing. OK with an empty field is
 * treated as Cancel, so the caller sees a value only when one was really entered.
 */
#include "shell/dialogs/zoom_dialog.h"

#include "foundation/locale/messages.h"
#include "gui/controls/button.h"
#include "gui/controls/number_field.h"
#include "gui/services/dialog.h"
#include "gui/services/dialog_layout.h"
#include "mapdb/map_database.h"

namespace tarnwick {
namespace {

class CZoomDialog : public CDialog {
 public:
  explicit CZoomDialog(int zoom) : CDialog(WIDGET_DIALOG_FRAME | WIDGET_CLOSE_BUTTON) {
    SetCaption("Zoom");
    CentreInWorkArea(181, 105);
    level_.Place(16, 8, 137, 21);
    ok_.Place(9, 48, BUTTON_WIDTH, BUTTON_HEIGHT);
    cancel_.Place(89, 48, BUTTON_WIDTH, BUTTON_HEIGHT);
    level_.SetRange(0, MAX_ZOOM, zoom);
    // The old level is selected as a whole, so that typing replaces it instead of adding digits to
    // it.
    level_.SelectAll();
  }

  std::optional<int> Run() {
    // The field is read only after an accepted end; both ways of calling Close give no value.
    return RunUntilClosed() ? std::optional(level_.GetValue()) : std::nullopt;
  }

  void OnEvent(Event& event) override {
    CDialog::OnEvent(event);
    // Set after the base class has handled the activation, so the user can type at once.
    if (event.type == EVENT_ACTIVATED) level_.SetFocus();
  }

  void OnChildEvent(CWidget* child, const Event& event) override {
    if (event.type != EVENT_CLICKED) return;
    // Asked here, because an empty field fills itself when the closing takes its focus.
    if (child == &ok_) level_.GetText().IsEmpty() ? Close() : Accept();
    if (child == &cancel_) Close();
  }

 private:
  CNumberField level_{this};
  CTextButton ok_{this, Message(MSG_OK)};
  CTextButton cancel_{this, Message(MSG_CANCEL)};
};

}  // namespace

std::optional<int> RunZoomDialog(int zoom) { return MakeRef<CZoomDialog>(zoom)->Run(); }

}  // namespace tarnwick
