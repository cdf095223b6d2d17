#pragma once

#include "engine/guidance/guidance_model.h"

namespace tarnwick {

// The base of what shows or speaks a guidance model. It leaves the model when it is destroyed.
class CGuidanceListener : public CListener {
 public:
  CGuidanceListener(const CGuidanceListener&) = delete;
  CGuidanceListener& operator=(const CGuidanceListener&) = delete;

  // Leaves the previous model. Null joins none.
  void SetModel(const ObjectRef<CGuidanceModel>& model) {
    if (model_ && model_ != model) model_->Remove(this);
    model_ = model;
    if (model_) model_->Add(this);
  }

 protected:
  CGuidanceListener() = default;
  ~CGuidanceListener() { SetModel(nullptr); }

  const CGuidanceModel* Model() const { return model_.Get(); }
  virtual void OnGuidance(GuidanceCode code) = 0;

 private:
  void OnNotify(int code, intptr_t /*data*/) final {
    if (code >= GUIDANCE_PROMPT_DUE) OnGuidance(static_cast<GuidanceCode>(code));
  }

  ObjectRef<CGuidanceModel> model_;
};

}  // namespace tarnwick
