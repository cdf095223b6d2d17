#include <gtest/gtest.h>

#include "export/export_progress_window.h"
#include "support/gui/test_desktop.h"

namespace tarnwick {
namespace {

TEST(ExportProgressWindow, KeepsTheTimeLeftOfAPhaseUntilTheNextHasRunForASecond) {
  TestDesktop ui;
  CExportProgressWindow progress(12);
  const auto steps = [&](int count) {
    for (int step = 0; step < count; ++step) {
      ui.Advance(100);
      ASSERT_TRUE(progress.Step());
    }
  };
  // The clock starts at the second step, and every tenth estimate after it is shown.
  progress.SetTotal(100);
  steps(11);
  EXPECT_FALSE(ui.Shows("0:0:"));
  steps(1);
  EXPECT_TRUE(ui.Shows("0:0:7"));  // 88 steps at 12 a second

  progress.SetTotal(50);
  steps(11);
  EXPECT_TRUE(ui.Shows("In progress (2/12)"));
  EXPECT_TRUE(ui.Shows("0:0:7"));
  steps(1);
  EXPECT_TRUE(ui.Shows("0:0:3"));
  EXPECT_FALSE(ui.Shows("0:0:7"));
}

}  // namespace
}  // namespace tarnwick
