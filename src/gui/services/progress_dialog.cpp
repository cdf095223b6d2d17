/*
 * Shows how far a piece of work has come and lets the user cancel it. The working code calls
 * SetProgress, which stores the position, repaints when a new estimate was made and dispatches
 * pending messages. Cancel and a close request only set cancelled_, which SetProgress then reports
 * as false. CDialogProgress offers the same dialog as a CProgress and closes it when it is
 * destroyed.
 */
#include "gui/services/progress_dialog.h"

#include <algorithm>

#include "foundation/locale/messages.h"
#include "gui/desktop/bevel.h"
#include "gui/desktop/desktop.h"
#include "gui/graphics/ui_text.h"

namespace tarnwick {
namespace {

// estimates_per_second also limits how often SetProgress repaints, so a handheld screen gets 4
// such repaints a second at most.
struct Layout {
  int width;
  int button_width;
  int estimates_per_second;
};

constexpr Layout DESKTOP_LAYOUT = {332, 75, 10};
constexpr Layout HANDHELD_LAYOUT = {200, 65, 4};
constexpr int HEIGHT = 116;
constexpr int BUTTON_HEIGHT = 25;
constexpr int BUTTON_MARGIN = 6;
constexpr int BAR_MARGIN = 10;
constexpr int BAR_BOTTOM = 30;
constexpr int BAR_INSET = 3;
constexpr int TIME_LEFT_INDENT = 7;
constexpr Colour BAR_COLOUR = PackRgb565(0, 0, 255);

const Layout& CurrentLayout() { return HandheldLayout ? HANDHELD_LAYOUT : DESKTOP_LAYOUT; }

class CDialogProgress : public CProgress {
 public:
  CDialogProgress(int maximum, const char* title) : dialog_(CreateProgressDialog(maximum, title)) {}
  ~CDialogProgress() override { dialog_->Close(); }

  bool SetProgress(int value) override { return dialog_->SetProgress(value); }

 private:
  ObjectRef<CProgressDialog> dialog_;
};

}  // namespace

CProgressDialog::CProgressDialog(int maximum)
    : CDialog(DialogFrame::KEEP),
      cancel_button_(this, Message(MSG_CANCEL)),
      maximum_(maximum),
      time_left_(CurrentLayout().estimates_per_second) {
  CWidget::SetCaption(Message(MSG_TITLE_IN_PROGRESS) + "...");
  CentreInWorkArea(CurrentLayout().width, HEIGHT);
}

void CProgressDialog::Open() {
  DisableOtherForms();
  Show();
}

void CProgressDialog::Restart(int maximum) {
  position_ = 0;
  maximum_ = maximum;
  time_left_.Restart();
  Repaint();
}

bool CProgressDialog::SetProgress(int value) {
  // A value above the maximum counts as complete, so the bar cannot run past its frame.
  value = std::min(value, maximum_);
  if (value != position_) {
    position_ = value;
    if (time_left_.Update(position_, maximum_)) Repaint();
  }
  // Messages are dispatched even if the position has not changed, and before cancelled_ is read,
  // so a click on Cancel handled here is reported by this same call.
  return GetDesktop()->DispatchPending() && !cancelled_;
}

void CProgressDialog::OnLayout() {
  const Rect client = GetClientRect();
  const int width = CurrentLayout().button_width;
  cancel_button_.Place((client.Width() - width) / 2,
                       client.Height() - BUTTON_MARGIN - BUTTON_HEIGHT, width, BUTTON_HEIGHT);
}

void CProgressDialog::OnChildEvent(CWidget* child, const Event& event) {
  if (child == &cancel_button_ && event.type == EVENT_CLICKED) cancelled_ = true;
}

void CProgressDialog::Paint(CCanvas& canvas) {
  CWidget::Paint(canvas);
  Rect frame = {BAR_MARGIN, BAR_MARGIN, GetClientRect().x1 - BAR_MARGIN, BAR_BOTTOM};
  if (frame.IsEmpty()) frame.x1 = frame.x0 + BAR_MARGIN;
  DrawBevel(canvas, frame, {.inner = BEVEL_SUNKEN, .outer = BEVEL_SUNKEN});

  // The frame runs from 10 to 30, so the inset bar runs from 13 to 27; less one, y1 is the last
  // row to fill, 26.
  Rect bar = frame.Grown(-BAR_INSET);
  --bar.y1;
  // In 64 bits, so that the product below cannot overflow. In a bar of 300 pixels position 50 of
  // 200 fills 75 columns; a maximum of 0 counts as complete.
  const int64_t width = bar.Width();
  // Columns: at 0 nothing is blue, and when complete the bar ends at the frame.
  const int64_t filled = maximum_ > 0 ? width * std::max(position_, 0) / maximum_ : width;
  if (filled > 0) {
    canvas.FillRectLTRB(bar.x0, bar.y0, bar.x0 + static_cast<int>(filled) - 1, bar.y1, BAR_COLOUR);
  }
  PaintTimeLeft(canvas, bar);
}

void CProgressDialog::PaintTimeLeft(CCanvas& canvas, const Rect& bar) const {
  const Colour ink = UiColour(COLOUR_BLACK);
  const String label = Message(MSG_TIME_LEFT) + " ";
  // The time ends 7 pixels before the end of the bar and the label is put to its left, so both
  // move left as the time grows longer.
  const int x = bar.x1 - TIME_LEFT_INDENT - TextWidth(UI_FONT_NORMAL, time_left_.Text());
  const int y = bar.y1 + BAR_MARGIN;
  DrawUiText(canvas, UI_FONT_BOLD, label, x - TextWidth(UI_FONT_BOLD, label), y, ink);
  DrawUiText(canvas, UI_FONT_NORMAL, time_left_.Text(), x, y, ink);
}

ObjectRef<CProgressDialog> CreateProgressDialog(int maximum, const char* title) {
  auto dialog = MakeRef<CProgressDialog>(maximum);
  if (title) dialog->SetCaption(title);
  dialog->Open();
  return dialog;
}

ObjectRef<CProgress> ShowProgressInDialog(int maximum, const char* title) {
  return MakeRef<CDialogProgress>(maximum, title);
}

}  // namespace tarnwick
