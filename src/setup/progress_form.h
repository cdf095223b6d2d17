#pragma once

#include <cstdint>
#include <optional>

#include "gui/native/form.h"

namespace tarnwick {

// The window of one copy run: a bar and Cancel. It has no loop of its own. The other forms stay
// disabled until the copying code closes it, and that code lends it time through AddBytes.
class CProgressForm : public CForm {
 public:
  explicit CProgressForm(int64_t total_bytes);

  // Each time a further kilobyte is complete it dispatches the pending messages, and answers false
  // if the user has cancelled or the program is quitting. The bar moves ten times a second at most.
  bool AddBytes(int count);
  int64_t DoneBytes() const { return done_kb_ * KILOBYTE + rest_bytes_; }
  void SetDoneBytes(int64_t count);

  WindowClassParams GetClassParams() const override { return {"CProgressForm", WINDOW_DIALOG}; }
  // A close request means Cancel.
  bool HandleMessage(const WindowMessage& message) override;

 protected:
  void OnCreate() override;
  void OnPaint(CCanvas& canvas) override;

 private:
  static constexpr int KILOBYTE = 1024;

  void RepaintIfDue();

  CNativePushButton cancel_;
  int64_t total_kb_;
  int64_t done_kb_ = 0;
  int64_t rest_bytes_ = 0;
  bool cancelled_ = false;
  std::optional<uint32_t> start_tick_;
  uint32_t last_tenth_ = 0;
};

// A form that is on the screen.
ObjectRef<CProgressForm> CreateProgressForm(int64_t total_bytes);

}  // namespace tarnwick
