/*
 * Checks the progress form by painting it and counting the bar's pixels, and by asking it to close
 * between two additions of bytes.
 */
#include "setup/progress_form.h"

#include <gtest/gtest.h>

#include "gui/native/native_look.h"

namespace tarnwick {
namespace {

constexpr int FULL_BAR = 307;

class PaintedForm : public CProgressForm {
 public:
  using CProgressForm::CProgressForm;

  int BarWidth() {
    CCanvas canvas(332, 116);
    OnPaint(canvas);
    int width = 0;
    for (int x = 0; x < canvas.Width(); ++x) width += canvas.GetPixel(x, 20) == NATIVE_ACCENT;
    return width;
  }
};

// 1025 bytes count as 2 KB, and what is done counts in whole ones: 1000 bytes show nothing, 2000
// show 1 of 2, which is 307 / 2 = 153 pixels. A total of zero shows a full bar.
TEST(ProgressForm, TheBarShowsWholeKilobytesOfTheTotalRoundedUp) {
  EXPECT_EQ(PaintedForm(0).BarWidth(), FULL_BAR);
  PaintedForm form(1025);
  form.AddBytes(1000);
  EXPECT_EQ(form.BarWidth(), 0);
  form.AddBytes(1000);
  EXPECT_EQ(form.BarWidth(), FULL_BAR / 2);
  EXPECT_EQ(form.DoneBytes(), 2000);
  form.AddBytes(50'000);  // a file that has grown
  EXPECT_EQ(form.BarWidth(), FULL_BAR);
  form.SetDoneBytes(1030);
  EXPECT_EQ(form.BarWidth(), FULL_BAR / 2);
  EXPECT_EQ(form.DoneBytes(), 1030);
}

// After the request 1024 + 1023 = 2047 bytes are still in the same kilobyte; one more makes 2048
// and is refused.
TEST(ProgressForm, CancelTakesEffectAtTheNextKilobyte) {
  CProgressForm form(10'000);
  EXPECT_TRUE(form.AddBytes(1024));
  form.HandleMessage({MSG_CLOSE_REQUEST});
  EXPECT_TRUE(form.AddBytes(1023));
  EXPECT_FALSE(form.AddBytes(1));
}

}  // namespace
}  // namespace tarnwick
