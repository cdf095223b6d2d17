/*
 * Reads the GPS position and moves the map when the position has left the middle of the view.
 * Seeing it there switches following on; a change of centre or zoom that leaves it outside
 * switches following off.
 */
#include "display/views/gps_follower.h"

#include "foundation/locale/messages.h"
#include "gui/services/message_box.h"

namespace tarnwick {

CGpsFollower::CGpsFollower(const ObjectRef<CMapDocument>& document) : document_(document) {
  document_->Add(this);
  Reset();
}

void CGpsFollower::Update() {
  // SetCenter below may lead back here through the document's listeners, and `busy_` ends such a
  // nested call. A follower that is not registered would miss the changes that decide `follow_`,
  // so it does nothing.
  if (busy_ || !document_->Contains(this)) return;
  GpsState state = GPS_STATE_OFF;
  NavFix fix;
  if (!document_->IsOpen() || !locator_.GetFix(state, fix) || !fix.IsUsable()) return Clear();

  // Stored before the map moves, because OnNotify checks this position against the new centre.
  known_ = fix;
  if (IsInInset(fix.position)) {
    follow_ = true;
  } else if (follow_) {
    busy_ = true;
    document_->SetCenter(fix.position);
    busy_ = false;
  }
}

void CGpsFollower::CentreOnGps() {
  GpsState state = GPS_STATE_OFF;
  NavFix fix;
  if (!locator_.GetFix(state, fix))
    return ShowMessage(state == GPS_STATE_OFF ? MSG_GPS_DEACTIVATED : MSG_NO_GPS);
  if (!fix.IsUsable()) return ShowMessage(MSG_NO_GPS_POSITION);
  document_->SetCenter(fix.position);
}

void CGpsFollower::OnNotify(int code, intptr_t /*data*/) {
  if (code == MAPDOC_OPENED) Reset();
  if (code == MAPDOC_CLOSED) Clear();
  if ((code == MAPDOC_CENTER_CHANGED || code == MAPDOC_ZOOM_CHANGED) && known_) {
    follow_ = IsInInset(known_->position);
  }
}

void CGpsFollower::Reset() {
  Clear();
  if (document_->IsOpen()) locator_.SetMap(document_->GetMapDatabase());
}

void CGpsFollower::Clear() {
  known_.reset();
  follow_ = false;
}

// The view less a seventh on each side.
bool CGpsFollower::IsInInset(Point point) const {
  // A view of 700 by 350 has margins of 100 and 50, which leaves the middle 500 by 250.
  const Point margin = {view_rect_.Width() / 7, view_rect_.Height() / 7};
  const Point first = view_rect_.TopLeft() + margin;
  const Point last = view_rect_.BottomRight() - margin;
  const Rect inset = {first.x, first.y, std::max(first.x, last.x), std::max(first.y, last.y)};
  return PointInRect(document_->MapToScreen(document_->RotatePoint(point), view_rect_.Centre()),
                     inset);
}

}  // namespace tarnwick
