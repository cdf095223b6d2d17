/*
 * Drives the modal progress dialog on a simulated desktop whose clock and input the tests control,
 * and checks it by pixels, visible text and window state. A test installs a callback with
 * WhileBusy, which stands for what the user does while the work runs, then calls SetProgress and
 * reads its result: false tells the worker to stop. The shared frame is the window that must be
 * disabled while a dialog is up.
 */
#include "gui/services/progress_dialog.h"

#include <gtest/gtest.h>

#include "gui/services/message_box.h"
#include "resources/message_ids.h"
#include "support/graphics/image_file.h"
#include "support/gui/test_desktop.h"
#include "support/printers.h"

namespace tarnwick {
namespace {

class ProgressDialog : public testing::Test {
 protected:
  ProgressDialog() { frame.Place(0, 0, 400, 200); }

  // The bar is 14 rows high, so blue pixels divided by 14 give its filled columns.
  int BarLength() const { return CountPixels(ui.Screen(), PackRgb565(0, 0, 255)) / 14; }

  TestDesktop ui{400, 200};
  CModalForm frame{ui.Desktop()};
};

TEST_F(ProgressDialog, MovesTheBarAtMostTenTimesASecondButAlwaysDispatches) {
  int dispatches = 0;
  ui.WhileBusy([&] { ++dispatches; });
  const auto dialog = CreateProgressDialog(100);
  EXPECT_TRUE(ui.Shows("In progress..."));
  const int presents = ui.PresentCount();
  dialog->SetProgress(10);
  ui.Advance(99);
  dialog->SetProgress(20);
  ui.Advance(1);
  // At 0, 99 and 100 ms nothing is presented, though each call dispatches. At this same clock
  // reading the new value 50 below does move the bar.
  dialog->SetProgress(20);
  EXPECT_EQ(ui.PresentCount(), presents);
  EXPECT_EQ(dispatches, 3);

  // The bar fills the 298 columns inside its frame and never touches the frame.
  const Rect client = dialog->ClientRectToDesktop(dialog->GetClientRect());
  const auto frame_intact = [&] {
    for (int y = client.y0 + 10; y <= client.y0 + 30; ++y) {
      for (const int x : {client.x0 + 12, client.x1 - 12}) {
        if (ui.PixelAt({x, y}) == PackRgb565(0, 0, 255)) return false;
      }
    }
    return true;
  };
  EXPECT_TRUE(dialog->SetProgress(50));
  EXPECT_EQ(BarLength(), 298 / 2);
  ui.Advance(100);
  dialog->SetProgress(INT32_MAX);
  EXPECT_EQ(BarLength(), 298);
  EXPECT_TRUE(frame_intact());

  dialog->Restart(100);
  EXPECT_EQ(BarLength(), 0);
  for (const int value : {-10, -20}) dialog->SetProgress(value);
  // The clock stands still here, so the repaint forces the negative position to be drawn.
  dialog->Repaint();
  EXPECT_EQ(BarLength(), 0);
  // A total of zero counts as finished and shows a full bar.
  dialog->Restart(0);
  EXPECT_EQ(BarLength(), 298);
  EXPECT_TRUE(frame_intact());
}

TEST_F(ProgressDialog, ShowsTheTimeLeftFromTheTenthEstimate) {
  // The ten steps of 3000 ms carry the clock past its 32-bit wrap in the fourth step.
  ui.SetTime(UINT32_MAX - 10'000);
  const auto dialog = CreateProgressDialog(100, "Searching");
  dialog->SetProgress(15);
  for (int position = 16; position <= 25; ++position) {
    EXPECT_FALSE(ui.Shows(*dialog, "0:"));
    ui.Advance(3000);
    dialog->SetProgress(position);
  }
  // At 25 of 100 after 30 s, the remaining 75 take 30 / 25 * 75 = 90 s.
  EXPECT_TRUE(ui.Shows("0:1:30"));
  EXPECT_TRUE(ui.Shows("Searching"));
  ui.SaveScreenshot("progress_dialog");
}

TEST_F(ProgressDialog, CancelAndTheCloseBoxStopTheWorkAndLeaveTheRestToIt) {
  const std::function<void()> ways_to_stop[] = {[&] { ui.Click("Cancel"); },
                                                [&] { ui.CloseWindow(); }, [&] { ui.Quit(); }};
  for (const auto& stop : ways_to_stop) {
    const auto dialog = CreateProgressDialog(10);
    ui.WhileBusy(nullptr);
    EXPECT_TRUE(dialog->SetProgress(1));
    ui.WhileBusy(stop);
    EXPECT_FALSE(dialog->SetProgress(2));
    ui.WhileBusy(nullptr);
    // A restart does not take back the cancellation, and the dialog stays modal until Close.
    dialog->Restart(10);
    EXPECT_FALSE(dialog->SetProgress(3));
    EXPECT_EQ(ui.Active(), dialog.Get());
    EXPECT_FALSE(frame.IsEnabled());
    dialog->Close();
    EXPECT_TRUE(frame.IsEnabled());
  }
}

TEST_F(ProgressDialog, ModalityHoldsAfterItWasClosedTwiceOrNeverClosed) {
  // The returned reference is dropped at once, which must enable the frame without a Close.
  CreateProgressDialog(10);
  EXPECT_TRUE(frame.IsEnabled());
  const auto dialog = CreateProgressDialog(10);
  dialog->Close();
  dialog->Close();

  ui.Start([] { ShowMessage(MSG_ARRIVED); });
  EXPECT_FALSE(frame.IsEnabled());
  ui.Click("OK");
  EXPECT_TRUE(frame.IsEnabled());
}

TEST_F(ProgressDialog, ServesCodeThatKnowsNoWidgets) {
  const ProgressFactory previous = SetProgressFactory(ShowProgressInDialog);
  ObjectRef<CProgress> progress = BeginProgress(10);
  // Put the global factory back at once, so that later tests do not inherit it.
  SetProgressFactory(previous);
  EXPECT_TRUE(progress->SetProgress(1));
  ui.Click("Cancel");
  EXPECT_FALSE(progress->SetProgress(2));

  progress = nullptr;
  EXPECT_TRUE(frame.IsEnabled());
  EXPECT_FALSE(ui.Shows("Cancel"));
}

}  // namespace
}  // namespace tarnwick
