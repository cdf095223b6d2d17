#pragma once

#include <cstdint>

#include "engine/document/map_document.h"
#include "engine/guidance/guidance_match.h"
#include "engine/guidance/voice_prompt.h"
#include "engine/road_sheet/road_sheet_step.h"
#include "engine/routing/speed_profile.h"
#include "mapdb/roads/road_accessor.h"

namespace tarnwick {

enum GuidanceStatus : int {
  GUIDANCE_NO_GPS_PORT,
  GUIDANCE_GPS_UNRELIABLE,
  GUIDANCE_NO_ARRIVAL,
  GUIDANCE_START_DRIVING,  // also while the vehicle is on no road
  GUIDANCE_NO_PATH,
  GUIDANCE_GUIDING,
};

// What the model broadcasts; the data word is 0.
enum GuidanceCode : int {
  GUIDANCE_PROMPT_DUE = 2,
  GUIDANCE_CHANGED = 3,
  GUIDANCE_STATUS_CHANGED = 4,
};

// What navigation shows and says about the next manoeuvre. Each manoeuvre gets at most two prompts:
// one about 14 seconds before it, and one when it is about to happen.
class CGuidanceModel : public CListenerSet {
 public:
  static constexpr int32_t NO_DISTANCE = -1;

  // The document's map must stay open until Detach, which also removes all listeners.
  void Attach(const ObjectRef<CMapDocument>& document);
  void Detach();

  // The next manoeuvre; both of its prompts are still to come.
  void SetStep(const ObjectRef<CRoadSheetStep>& step);
  // With the speed in tenths of a metre per second. Does nothing without a route and a step.
  void Update(const GuidanceMatch& match, int32_t speed);
  void SetStatus(GuidanceStatus status);

  GuidanceStatus GetStatus() const { return status_; }
  // Null before the first step.
  const ObjectRef<CRoadSheetStep>& GetStep() const { return step_; }
  const VoicePrompt& GetPrompt() const { return prompt_; }

  int32_t MetresToManoeuvre() const { return metres_to_manoeuvre_; }
  // To where the step's road signs begin to hold; NO_DISTANCE without signs, or once past them.
  int32_t MetresToSigns() const { return metres_to_signs_; }
  int32_t RemainingMetres() const { return remaining_metres_; }
  int32_t RemainingSeconds() const { return remaining_seconds_; }
  const String& CurrentRoadName() const { return current_road_name_; }
  // What the signs ahead say; empty without any.
  const String& NextRoadLabel() const { return next_road_label_; }

 private:
  enum class PromptStage { NONE_GIVEN, EARLY_GIVEN, FINAL_GIVEN };

  void Measure(const CRouteResult& route, const GuidanceMatch& match);
  void CheckPrompt(int32_t speed, const SegmentDetails& road);
  void GivePrompt(int32_t metres, PromptStage stage);

  ObjectRef<CMapDocument> document_;
  RoadAccessor roads_;
  CSpeedProfile speeds_;
  ObjectRef<CRoadSheetStep> step_;
  GuidanceStatus status_ = GUIDANCE_GPS_UNRELIABLE;
  PromptStage prompt_stage_ = PromptStage::FINAL_GIVEN;
  VoicePrompt prompt_;
  int32_t metres_to_manoeuvre_ = 0;
  int32_t metres_to_signs_ = NO_DISTANCE;
  int32_t remaining_metres_ = 0;
  int32_t remaining_seconds_ = 0;
  String current_road_name_;
  String next_road_label_;
};

}  // namespace tarnwick
