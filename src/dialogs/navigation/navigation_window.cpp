/*
 * Runs guidance over the whole screen. A timer drives Tick, which takes a fix from the receiver or
 * the simulation and hands a usable one to Guide; Guide asks the engine, TakeResult carries the
 * answer to the model, the zoom and the route highlight, and ShowVehicle moves the map. The flag
 * active_ gates ticks, keys and the menu: Run sets it for the modal loop, and it is cleared around
 * the menu and the engine's update, where events may still arrive.
 */
#include "dialogs/navigation/navigation_window.h"

#include <algorithm>
#include <cstdlib>

#include "dialogs/commands/map_commands.h"
#include "dialogs/navigation/navigation.h"
#include "dialogs/navigation/navigation_menu.h"
#include "dialogs/parameters/gps_parameters_dialog.h"
#include "dialogs/parameters/parameters_dialog.h"
#include "engine/geometry/angles.h"
#include "engine/gps/gps_receiver.h"
#include "gui/services/host_services.h"
#include "platform/process.h"
#include "platform/window/keys.h"

namespace tarnwick {
namespace {

constexpr int TICK_MS = 500;
constexpr Colour OUTLINE_COLOUR = PackRgb565(90, 138, 198);
// In degrees. A map that followed every wobble of the course could not be read.
constexpr int MIN_HEADING_TURN = 16;
constexpr int KEY_TURN = 5;

}  // namespace

void RunNavigation(const ObjectRef<CMapDocument>& document, bool simulate) {
  MakeRef<CNavigationWindow>()->Run(document, simulate);
}

CNavigationWindow::CNavigationWindow() : CDialog(WIDGET_BORDER_NONE) {
  SetCaption("Navigation");
  SetRect(GetDesktopRect());
  StartTimer(TICK_MS);
}

void CNavigationWindow::Run(const ObjectRef<CMapDocument>& document, bool simulate) {
  document_ = document;
  simulate_ = simulate;
  // Asked before Enable, so that only a receiver that was off beforehand is switched off at the
  // end.
  const bool borrows_receiver = !simulate && !GetGpsReceiver().IsActive();
  if (simulate) {
    simulation_.Start(document->GetMapDatabase(), document->GetRoute());
  } else {
    locator_.SetMap(document->GetMapDatabase());
    GetGpsReceiver().Enable(true);
  }
  // Must happen before AttachParts, which adds listeners of its own to the document. Those are
  // detached again before the old ones are put back.
  const CListenerArray listeners = document->Snapshot();
  document->RemoveAll();
  AttachParts();

  const bool task_bar_shown = HostIsTaskBarShown();
  HostShowTaskBar(false);
  active_ = true;
  RunModal();
  active_ = false;
  HostShowTaskBar(task_bar_shown);

  DetachParts();
  document->AddAll(listeners);
  document->NotifyOpened();
  document->NotifyViewChanged();
  if (borrows_receiver) GetGpsReceiver().Enable(false);
}

void CNavigationWindow::AttachParts() {
  RouteSettings& settings = *CurrentRouteSettings();
  settings.routeOptions.vehicle = VEHICLE_CAR;
  settings.routeOptions.calculationKind = ROUTE_QUICKEST;
  document_->SetPedestrian(false);
  // Only a real vehicle needs a route of its own; the demonstration drives the user's.
  engine_.SetDocument(document_, simulate_);
  off_road_hold_.End();

  map_view_.AttachMap(document_);
  auto_zoom_.Bind(document_);
  model_->Attach(document_);
  voice_.Attach(model_);
  panel_.SetModel(model_);
  title_bar_.SetModel(model_);
  title_bar_.SetSoundOn(settings.soundOn);
  SetFocus();
  document_->NotifyViewChanged();
}

void CNavigationWindow::DetachParts() {
  auto_zoom_.Unbind();
  model_->Detach();
  map_view_.DetachMap();
  if (document_->GetRoute()) document_->SetRouteHighlight({});
}

// The checks go from the port to the fix to the arrival, and the first that fails sets the status.
// Without an arrival the map still follows the vehicle; without a usable fix it stays where it
// was.
void CNavigationWindow::Tick() {
  if (!active_ || !IsEnabled()) return;
  GpsState state = GPS_STATE_OFF;
  NavFix fix;
  const bool received = simulate_ ? simulation_.GetFix(state, fix) : locator_.GetFix(state, fix);
  // Back at the departure, the demonstration follows the route from its start again instead of
  // calculating a new one from there. A route driven within one tick starts over at every tick; it
  // stays bound, so that its arrival is not told again each time.
  if (simulate_ && simulation_.GetLap() != lap_) {
    lap_ = simulation_.GetLap();
    if (ticks_in_lap_ > 1) engine_.SetDocument(document_, true);
    // The tick that begins a lap is counted too, so a lap change at the very next tick finds 1 and
    // leaves the engine bound.
    ticks_in_lap_ = 0;
  }
  ++ticks_in_lap_;
  panel_.SetFix(received, fix);
  if (state < GPS_STATE_PORT_OPEN) {
    model_->SetStatus(GUIDANCE_NO_GPS_PORT);
  } else if (!received || !fix.IsUsable()) {
    model_->SetStatus(GUIDANCE_GPS_UNRELIABLE);
  } else if (!document_->HasArrival()) {
    const RepaintLock lock(this);
    model_->SetStatus(GUIDANCE_NO_ARRIVAL);
    ShowVehicle(fix.position, fix.course);
  } else {
    Guide(fix);
  }
}

void CNavigationWindow::Guide(const NavFix& fix) {
  std::optional<GuideFlags> flags;
  if (!off_road_hold_.IsRunning()) {
    // A calculation may show its progress dialog, and timer, key and click events can arrive
    // meanwhile. With the flag off they are ignored, so the engine is not entered a second time
    // from within its own update.
    active_ = false;
    flags = engine_.Update(fix.position, fix.course, fix.moving);
    active_ = true;
  }

  // Only now: a calculation may have had its progress dialog to paint.
  const RepaintLock lock(this);
  const GuidanceMatch& match = engine_.GetMatch();
  if (flags) {
    TakeResult(*flags, fix);
  } else if (match.state == MATCH_NOT_ON_ROAD) {
    // The engine is not asked during the hold, but a lost fix may have replaced this message in
    // the meantime, so it is set again.
    model_->SetStatus(GUIDANCE_START_DRIVING);
  }
  const Point vehicle = match.HasElement() ? match.location.point : fix.position;
  auto_zoom_.Update(vehicle);
  ShowVehicle(vehicle, fix.course);
}

void CNavigationWindow::TakeResult(GuideFlags flags, const NavFix& fix) {
  if (flags == GUIDE_OFF_ROAD) {
    model_->SetStatus(GUIDANCE_START_DRIVING);
    off_road_hold_.Begin();
  }
  if (flags == GUIDE_NO_PATH) model_->SetStatus(GUIDANCE_NO_PATH);
  // The two results above are compared as whole values; these are bits that may come together. The
  // new step goes in first, so that the model has it when Update runs.
  if (flags & GUIDE_STEP_CHANGED) {
    const ObjectRef<CRoadSheetStep>& step = engine_.GetNextStep();
    model_->SetStep(step);
    auto_zoom_.SetStep(step);
    document_->HighlightRouteSteps({step->first_element, step->roundabout_element_count},
                                   step->road_number_stretch);
  }
  if (flags & GUIDE_ON_ROUTE) model_->Update(engine_.GetMatch(), TruncateToInt(fix.speed));
}

void CNavigationWindow::ShowVehicle(Point position, double course) {
  map_view_.SetVehiclePosition(position, course);
  const int heading_up = TruncateToInt(-ToDegrees(course));
  // A course of 30 degrees asks for a rotation of -30. A map at -20 is only moved; one at -10 is
  // 20 off and is turned as well.
  if (std::abs(heading_up - document_->GetRotationDegrees()) < MIN_HEADING_TURN) {
    document_->SetCenter(position);
  } else {
    document_->SetCenterAndRotationDegrees(position, heading_up);
  }
}

void CNavigationWindow::OnLayout() {
  const Rect inside = GetClientRect().Grown(-1);
  const int map_top = inside.y0 + CGuidancePanel::HEIGHT;
  // With the inside running from y 1 to 318, the map takes rows 76 to 298 and the title bar 299 to
  // 318. The maximum keeps the map's bottom from rising above its top in a very low window.
  const int map_bottom = std::max(map_top, inside.y1 - CNavigationTitleBar::HEIGHT);
  panel_.Place(inside.x0, inside.y0, inside.Width(), CGuidancePanel::HEIGHT);
  map_view_.Place({inside.x0, map_top, inside.x1, map_bottom});
  title_bar_.Place(inside.x0, map_bottom + 1, inside.Width(), CNavigationTitleBar::HEIGHT);
  auto_zoom_.SetView(map_view_.GetClientRect(), map_view_.GetVehicleAnchor());
}

void CNavigationWindow::Paint(CCanvas& canvas) { canvas.DrawRect(GetClientRect(), OUTLINE_COLOUR); }

void CNavigationWindow::OnEvent(Event& event) {
  CDialog::OnEvent(event);
  switch (event.type) {
    case EVENT_KEY_DOWN: return OnKeyDown(event.Value());
    case EVENT_WHEEL: return OnKeyDown(event.Value() < 0 ? KEY_DOWN : KEY_UP);
    case EVENT_ACTIVATED: return SetFocus();
    case EVENT_REPAINT_ALL: return SetRect(GetDesktopRect());
    case EVENT_TIMER: OsKeepAlive(); return Tick();
    default: return;
  }
}

void CNavigationWindow::OnKeyDown(int key) {
  if (!active_) return;
  const int rotation = document_->GetRotationDegrees();
  switch (key) {
    // A turn by hand lasts while it stays within 16 degrees of the course. Starting from the exact
    // heading, three presses hold, and after a fourth the next tick that shows the vehicle turns
    // the map back.
    case KEY_LEFT: return document_->SetRotationDegrees(rotation - KEY_TURN);
    case KEY_RIGHT: return document_->SetRotationDegrees(rotation + KEY_TURN);
    case KEY_UP: return document_->SetZoom(document_->GetZoom() - 1);
    case KEY_DOWN: return document_->SetZoom(document_->GetZoom() + 1);
    default: return;
  }
}

void CNavigationWindow::OnChildEvent(CWidget* child, const Event& event) {
  // The panel reports its close button as EVENT_PRESSED; a click from either strip opens the menu.
  if (child == &panel_ && event.type == EVENT_PRESSED) Close();
  if (event.type == EVENT_CLICKED && active_) OpenMenu();
}

void CNavigationWindow::OpenMenu() {
  active_ = false;
  simulation_.ResetClock();
  // A reference, so the toggle below writes straight into the settings; the title bar is told
  // afterwards.
  bool& sound_on = CurrentRouteSettings()->soundOn;
  switch (RunNavigationMenu(sound_on)) {
    case NavigationChoice::SELECT_ARRIVAL:
      if (SelectRoutePoint(*document_, false, CurrentRouteOptions().IsCar())) RestartGuidance();
      break;
    case NavigationChoice::TOGGLE_SOUND: sound_on = !sound_on; break;
    case NavigationChoice::PARAMETERS:
      if (!EditParameters(*document_, true)) break;
      if (!document_->HasArrival() || RouteNeedsUpdate(*document_)) RestartGuidance();
      break;
    case NavigationChoice::GPS_PARAMETERS: RunGpsParametersDialog(false); break;
    case NavigationChoice::CLOSE: break;
  }
  title_bar_.SetSoundOn(sound_on);
  active_ = true;
}

void CNavigationWindow::RestartGuidance() {
  // With the hold ended as well, the next fix goes to the engine at once.
  engine_.Reset();
  off_road_hold_.End();
}

}  // namespace tarnwick
