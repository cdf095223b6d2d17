/*
 * Counts copied bytes as whole kilobytes and a rest, and draws the bar from the kilobytes. The
 * copying code drives it: AddBytes counts, repaints when due and dispatches messages, during which
 * HandleMessage may set cancelled_. The flag closes nothing itself; it reaches the copying code as
 * the answer of AddBytes.
 */
#include "setup/progress_form.h"

#include <algorithm>

#include "gui/native/message_loop.h"
#include "gui/native/native_look.h"
#include "gui/native/screen.h"
#include "platform/clock.h"
#include "setup/setup_messages.h"

namespace tarnwick {
namespace {

constexpr int WIDTH = 332;
constexpr int HEIGHT = 116;
constexpr int CANCEL_WIDTH = 75;
constexpr int CANCEL_MARGIN = 6;
constexpr Rect BAR = {10, 10, WIDTH - 10, 30};
constexpr int BAR_INSET = 3;
constexpr uint32_t TENTH_MS = 100;

}  // namespace

CProgressForm::CProgressForm(int64_t total_bytes)
    : total_kb_((total_bytes + KILOBYTE - 1) / KILOBYTE) {}

bool CProgressForm::AddBytes(int count) {
  rest_bytes_ += count;
  if (rest_bytes_ < KILOBYTE) return true;
  // With a rest of 1000, 3000 more bytes add 3 kilobytes and leave 928.
  done_kb_ = std::min(done_kb_ + rest_bytes_ / KILOBYTE, total_kb_);
  rest_bytes_ %= KILOBYTE;
  RepaintIfDue();
  // Dispatching comes first, so a press of Cancel handled in it counts at once.
  return DispatchPendingMessages() && !cancelled_;
}

void CProgressForm::SetDoneBytes(int64_t count) {
  done_kb_ = count / KILOBYTE;
  rest_bytes_ = count % KILOBYTE;
  Repaint(true);
}

void CProgressForm::RepaintIfDue() {
  if (!start_tick_) start_tick_ = OsTickCount();
  const uint32_t tenth = (OsTickCount() - *start_tick_) / TENTH_MS;
  // At 250 ms the tenth is 2, and later calls before 300 ms return here.
  if (tenth <= last_tenth_) return;
  last_tenth_ = tenth;
  Repaint(true);
}

bool CProgressForm::HandleMessage(const WindowMessage& message) {
  const bool handled = CForm::HandleMessage(message);
  if (message.id != MSG_COMMAND && message.id != MSG_CLOSE_REQUEST) return handled;
  cancelled_ = true;
  return true;
}

void CProgressForm::OnCreate() {
  SetText(Message(SETUP_MSG_TITLE));
  SetBounds(CentreRect(GetScreenRect(), WIDTH, HEIGHT, /*clamp=*/true));
  AddButton(cancel_, Message(SETUP_MSG_CANCEL_COPY),
            Rect::FromSize((WIDTH - CANCEL_WIDTH) / 2, 0, CANCEL_WIDTH, NATIVE_CONTROL_HEIGHT));
  // The top of 0 above is provisional: the button is placed from the bottom of the client area.
  cancel_.SetBottom(GetClientRect().y1 - CANCEL_MARGIN);
}

void CProgressForm::OnPaint(CCanvas& canvas) {
  DrawNativeBox(canvas, BAR, NATIVE_FIELD, NATIVE_BORDER);
  const Rect inner = BAR.Grown(-BAR_INSET);
  const auto width =
      static_cast<int>(total_kb_ == 0 ? inner.Width() : inner.Width() * done_kb_ / total_kb_);
  if (width > 0)
    canvas.FillRect(Rect::FromSize(inner.x0, inner.y0, width, inner.Height()), NATIVE_ACCENT);
}

ObjectRef<CProgressForm> CreateProgressForm(int64_t total_bytes) {
  auto form = MakeRef<CProgressForm>(total_bytes);
  form->Create(nullptr);
  form->ShowModal();
  return form;
}

}  // namespace tarnwick
