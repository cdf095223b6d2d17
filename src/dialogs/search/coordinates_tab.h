#pragma once

#include "dialogs/search/coordinates_entry_panel.h"
#include "dialogs/search/search_page.h"
#include "mapdb/projection/map_projection.h"

namespace tarnwick {

// Takes a point of the map as typed or pasted coordinates.
class CCoordinatesTab : public CFillPanel {
 public:
  CCoordinatesTab(CWidget* parent, CSearchOwner& owner);

  // Starts at this point, in map units.
  void SetMap(const CMapProjection& projection, Point point);
  // Whenever the tab comes to the front.
  void Activate();
  // After SEARCH_EVENT_COORDINATES_CHOSEN.
  Point GetPoint() const {
    return projection_.DegreesToMap(entry_.GetLongitude(), entry_.GetLatitude());
  }

  void OnLayout() override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  void Paste();

  CSearchOwner& owner_;
  CMapProjection projection_;
  CTextButton ok_{this, Message(MSG_OK)};
  CTextButton cancel_{this, Message(MSG_CANCEL)};
  CTextButton paste_{this, Message(MSG_PASTE)};
  CCoordinatesEntryPanel entry_{this};
};

}  // namespace tarnwick
