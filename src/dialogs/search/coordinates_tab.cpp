/*
 * Turns degrees, typed or pasted, into a point of the map. SetMap() fills the entry from the start
 * point, and OK checks the entry against the projection's bounds before the owner is told.
 * GetPoint() converts whatever the entry holds at the time it is called, so the owner has to read
 * it before the entry changes.
 */
#include "dialogs/search/coordinates_tab.h"

#include "foundation/locale/coordinate_text.h"
#include "gui/services/dialog_layout.h"
#include "gui/services/host_services.h"
#include "gui/services/message_box.h"

namespace tarnwick {

CCoordinatesTab::CCoordinatesTab(CWidget* parent, CSearchOwner& owner)
    : CFillPanel(parent), owner_(owner) {
  entry_.Place(7, 0, 241, 73);
}

void CCoordinatesTab::SetMap(const CMapProjection& projection, Point point) {
  projection_ = projection;
  const GeoPoint degrees = projection.MapToDegrees(point);
  entry_.SetLongitude(degrees.longitude);
  entry_.SetLatitude(degrees.latitude);
}

void CCoordinatesTab::Activate() {
  // The button reflects the clipboard at this moment. The text may change before the click, so
  // Paste() parses it again and leaves the entry alone if that fails.
  paste_.SetEnabled(ParseCoordinatePair(ClipboardGetText()).has_value());
  SetFocusTo(nullptr);
}

void CCoordinatesTab::OnLayout() {
  PlaceOkAndCancelInCorner(GetClientRect(), ok_, cancel_);
  paste_.Place(ok_.GetRect().x0 - 14 - BUTTON_WIDTH, ok_.GetRect().y0, BUTTON_WIDTH, BUTTON_HEIGHT);
}

void CCoordinatesTab::OnChildEvent(CWidget* child, const Event& event) {
  if (event.type != EVENT_CLICKED) return;
  if (child == &paste_) {
    Paste();
  } else if (child == &cancel_) {
    owner_.OnSearchEvent(SEARCH_EVENT_CANCELLED);
  } else if (child == &ok_) {
    if (projection_.GetBounds().Contains(entry_.GetLongitude(), entry_.GetLatitude())) {
      owner_.OnSearchEvent(SEARCH_EVENT_COORDINATES_CHOSEN);
    } else {
      ShowMessage(MSG_COORDINATES_TOO_FAR);
    }
  }
}

void CCoordinatesTab::Paste() {
  const std::optional<CoordinatePair> pasted = ParseCoordinatePair(ClipboardGetText());
  if (!pasted) return;
  entry_.SetLongitude(pasted->longitude);
  entry_.SetLatitude(pasted->latitude);
}

}  // namespace tarnwick
