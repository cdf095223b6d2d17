/*
 * Asks for the device folder in an edit box and runs the whole installation from the Next button,
 * inside the form's modal loop. Success closes the form, while failure leaves it open with the
 * typed folder in place. RunPocketPcSetup reads failed_ after the loop, so the last attempt
 * decides the result.
 */
#include "setup/pocket_pc_form.h"

#include "gui/graphics/ui_text.h"
#include "gui/native/form.h"
#include "gui/native/native_edit.h"
#include "gui/native/native_look.h"
#include "gui/native/screen.h"
#include "setup/pocket_pc_installer.h"
#include "setup/setup_messages.h"

namespace tarnwick {
namespace {

constexpr char USUAL_DESTINATION[] = "\\Program Files\\Veltro";

constexpr int WIDTH = 400;
constexpr int HEIGHT = 300;
constexpr int LEFT = 40;
constexpr int TEXT_WIDTH = 296;
constexpr int REQUEST_TOP = 35;
// The label is painted, not a control, so this has to follow the box by hand: it starts 18 pixels
// above the box's top at 110.
constexpr int LABEL_TOP = 92;
constexpr Rect DESTINATION_BOX = Rect::FromSize(LEFT, 110, 300, 25);
constexpr Rect NEXT_BUTTON = Rect::FromSize(LEFT, 202, 75, 25);
constexpr Rect CANCEL_BUTTON = Rect::FromSize(130, 202, 75, 25);

class CPPCInstallForm : public CForm {
 public:
  bool HasFailed() const { return failed_; }

  WindowClassParams GetClassParams() const override { return {"CPPCInstallForm", WINDOW_DIALOG}; }

  bool HandleMessage(const WindowMessage& message) override {
    const bool handled = CForm::HandleMessage(message);
    if (message.id != MSG_COMMAND) return handled;
    // OnNext runs only for a press of Next, and returns when the installation is over. A command
    // from another control does nothing.
    if (message.sender == &cancel_ || (message.sender == &next_ && OnNext())) Close();
    return true;
  }

 protected:
  void OnCreate() override {
    destination_.CreateIn(*this);
    destination_.SetBounds(DESTINATION_BOX);
    destination_.SetText(USUAL_DESTINATION);
    AddButton(next_, Message(SETUP_MSG_NEXT), NEXT_BUTTON);
    AddButton(cancel_, Message(SETUP_MSG_CANCEL), CANCEL_BUTTON);
    SetDefaultButton(&next_);
    SetText(Message(SETUP_MSG_TITLE_POCKET_PC));
    SetBounds(CentreRect(GetScreenRect(), WIDTH, HEIGHT, /*clamp=*/true));
  }

  void OnPaint(CCanvas& canvas) override {
    DrawWrappedText(canvas, UI_FONT_NORMAL, Message(SETUP_MSG_CONNECT_HANDHELD), LEFT, REQUEST_TOP,
                    TEXT_WIDTH, NATIVE_TEXT, ALIGN_LEFT);
    DrawWrappedText(canvas, UI_FONT_BOLD, Message(SETUP_MSG_DESTINATION_FOLDER), LEFT, LABEL_TOP,
                    TEXT_WIDTH, NATIVE_TEXT, ALIGN_LEFT);
  }

 private:
  bool OnNext() {
    // A new installer for each try takes the folder as it now stands. The flag is overwritten each
    // time: failure then success ends as success, failure then Cancel as failure, and Cancel
    // without a try as success.
    failed_ = !CPocketPcInstaller(destination_.GetText()).Install();
    return !failed_;
  }

  CNativeEdit destination_;
  CNativePushButton next_;
  CNativePushButton cancel_;
  bool failed_ = false;
};

}  // namespace

bool RunPocketPcSetup() {
  CPPCInstallForm form;
  form.Create(nullptr);
  form.RunModal();
  return !form.HasFailed();
}

}  // namespace tarnwick
