/*
 * Shows three stacked buttons in a modal dialog and turns the one pressed into an optional device
 * kind. A press only stores the kind and closes the form; ChooseHandheld reads it once the modal
 * loop has ended, while the form object still exists.
 */
#include "setup/choice_form.h"

#include "gui/native/form.h"
#include "gui/native/screen.h"
#include "setup/setup_messages.h"

namespace tarnwick {
namespace {

constexpr int WIDTH = 250;
constexpr int HEIGHT = 200;
constexpr Rect FIRST_BUTTON = Rect::FromSize(52, 22, 140, 30);
// Counted from top to top: buttons 30 high leave gaps of 20, and the third spans 122 to 152.
constexpr int BUTTON_PITCH = 50;

class CPDAChoiceForm : public CForm {
 public:
  std::optional<Handheld> Choice() const { return choice_; }

  WindowClassParams GetClassParams() const override { return {"CPDAChoiceForm", WINDOW_DIALOG}; }

  bool HandleMessage(const WindowMessage& message) override {
    const bool handled = CForm::HandleMessage(message);
    if (message.id != MSG_COMMAND) return handled;
    if (message.sender == &palm_) choice_ = Handheld::PALM;
    if (message.sender == &pocket_pc_) choice_ = Handheld::POCKET_PC;
    // Cancel matches neither sender above, so choice_ stays empty.
    Close();
    return true;
  }

 protected:
  void OnCreate() override {
    AddButton(palm_, "PALM OS", FIRST_BUTTON);
    AddButton(pocket_pc_, "Pocket PC", FIRST_BUTTON.Moved(0, BUTTON_PITCH));
    AddButton(cancel_, Message(SETUP_MSG_CANCEL), FIRST_BUTTON.Moved(0, 2 * BUTTON_PITCH));
    SetText(Message(SETUP_MSG_TITLE_CHOICE));
    SetBounds(CentreRect(GetScreenRect(), WIDTH, HEIGHT, /*clamp=*/true));
  }

 private:
  CNativePushButton palm_;
  CNativePushButton pocket_pc_;
  CNativePushButton cancel_;
  std::optional<Handheld> choice_;
};

}  // namespace

std::optional<Handheld> ChooseHandheld() {
  CPDAChoiceForm form;
  form.Create(nullptr);
  form.RunModal();
  return form.Choice();
}

}  // namespace tarnwick
