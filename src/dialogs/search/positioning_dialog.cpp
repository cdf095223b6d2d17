/*
 * Shows three buttons and returns the position that belongs to the clicked one. The choice starts
 * as POSITION_AT_CENTRE and a click on any button closes the dialog, so the centre button needs no
 * branch of its own.
 */
#include "dialogs/search/positioning_dialog.h"

#include "foundation/locale/messages.h"
#include "gui/controls/button.h"
#include "gui/services/dialog.h"
#include "gui/services/dialog_layout.h"

namespace tarnwick {
namespace {

class CPositioningDialog : public CDialog {
 public:
  CPositioningDialog() {
    SetCaption(Message(MSG_TITLE_POSITIONING));
    house_number_.Place(11, 16, 139, BUTTON_HEIGHT);
    crossing_.Place(11, 48, 139, BUTTON_HEIGHT);
    centre_.Place(11, 80, 139, BUTTON_HEIGHT);
    CentreInWorkArea(171, 148);
  }

  Positioning Run() {
    // How the dialog was closed doesn't matter here, since choice_ already holds the answer for a
    // close without a click.
    RunUntilClosed();
    return choice_;
  }

  void OnChildEvent(CWidget* child, const Event& event) override {
    if (event.type != EVENT_CLICKED) return;
    if (child == &house_number_) choice_ = POSITION_BY_HOUSE_NUMBER;
    if (child == &crossing_) choice_ = POSITION_BY_CROSSING;
    Close();
  }

 private:
  CTextButton house_number_{this, Message(MSG_CHOOSE_HOUSE_NUMBER)};
  CTextButton crossing_{this, Message(MSG_CHOOSE_CROSSING)};
  CTextButton centre_{this, Message(MSG_CENTER)};
  Positioning choice_ = POSITION_AT_CENTRE;
};

}  // namespace

Positioning RunPositioningDialog() { return MakeRef<CPositioningDialog>()->Run(); }

}  // namespace tarnwick
