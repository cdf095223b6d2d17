#pragma once

#include "dialogs/navigation/guidance_panel.h"
#include "dialogs/navigation/navigation_auto_zoom.h"
#include "dialogs/navigation/navigation_title_bar.h"
#include "dialogs/navigation/pause.h"
#include "display/views/navigation_map_view.h"
#include "engine/gps/gps_locator.h"
#include "engine/guidance/guidance_engine.h"
#include "engine/guidance/route_simulation.h"
#include "engine/guidance/voice_prompt_trigger.h"
#include "gui/services/dialog.h"

namespace tarnwick {

// The full-screen guidance mode. Twice a second it takes a position, has the guidance engine place
// it, and brings panel, voice and map up to date. A click anywhere opens the navigation menu.
class CNavigationWindow : public CDialog {
 public:
  CNavigationWindow();

  // See RunNavigation.
  void Run(const ObjectRef<CMapDocument>& document, bool simulate);

  void OnLayout() override;
  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  void AttachParts();
  void DetachParts();

  void Tick();
  void Guide(const NavFix& fix);
  void TakeResult(GuideFlags flags, const NavFix& fix);
  void ShowVehicle(Point position, double course);

  void OnKeyDown(int key);
  void OpenMenu();
  void RestartGuidance();

  ObjectRef<CMapDocument> document_;
  bool simulate_ = false;
  int32_t lap_ = 0;  // of the demonstration, that guidance follows
  // Since the demonstration last started over; its first tick only starts the clock.
  int32_t ticks_in_lap_ = -1;
  bool active_ = false;        // ticks and clicks count; not during the menu or a calculation
  Pause off_road_hold_{5000};  // after a cancelled calculation, which would start again at once

  CGpsLocator locator_;
  CRouteSimulation simulation_;
  CGuidanceEngine engine_;
  ObjectRef<CGuidanceModel> model_ = MakeRef<CGuidanceModel>();
  CVoicePromptTrigger voice_;
  CNavigationAutoZoom auto_zoom_;

  CGuidancePanel panel_{this};
  CNavigationTitleBar title_bar_{this};
  CNavigationMapView map_view_{this};
};

}  // namespace tarnwick
