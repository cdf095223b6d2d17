#pragma once

#include "engine/guidance/guidance_listener.h"
#include "engine/preferences/preferences.h"

namespace tarnwick {

// Speaks a model's prompts while the sound is on. One that falls due while another is being spoken
// is dropped: by the time of its turn it would be wrong.
class CVoicePromptTrigger : public CObject, private CGuidanceListener {
 public:
  void Attach(const ObjectRef<CGuidanceModel>& model) { SetModel(model); }

 private:
  void OnGuidance(GuidanceCode code) override {
    if (code == GUIDANCE_PROMPT_DUE && CurrentRouteSettings()->soundOn && !IsSoundPlaying()) {
      PlayInstructionPrompt(Model()->GetPrompt());
    }
  }
};

}  // namespace tarnwick
