#pragma once

#include "foundation/store/block_writer.h"
#include "gui/services/progress_dialog.h"

namespace tarnwick {

// Shows the writing of containers in a progress dialog while it lives. Each is a part, and fills a
// share of the bar that goes by its weight.
class CWriteProgress : public CBlockProgress {
 public:
  CWriteProgress(CIntArray weights, const String& title);
  ~CWriteProgress() override { dialog_->Close(); }

  // After the last part it starts that one again.
  bool NextPart(int32_t block_count) override;
  bool Step() override;

 private:
  CIntArray weights_;
  int32_t finished_weight_ = 0;
  int part_ = -1;
  int32_t step_ = 0;
  int32_t step_count_ = 0;
  ObjectRef<CProgressDialog> dialog_;
};

}  // namespace tarnwick
