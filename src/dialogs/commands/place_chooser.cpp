/*
 * Takes the user from a search to one place on the map. Choose returns a point at once or hands
 * the objects found to Locate, which picks a locator by their kind; streets and roads go on to
 * PositionOnStreet for a house number, a crossing or the centre. An empty result at any step is
 * passed up unchanged and means no place.
 */
#include "dialogs/commands/place_chooser.h"

#include "dialogs/search/house_number_dialog.h"
#include "dialogs/search/positioning_dialog.h"
#include "dialogs/search/search_dialogs.h"
#include "engine/search/search_hit.h"
#include "foundation/locale/messages.h"
#include "gui/services/message_box.h"
#include "mapdb/roads/road_accessor.h"

namespace tarnwick {

std::optional<PlaceChoice> PlaceChooser::Choose() {
  CMapProjection projection;
  projection.Attach(*map_);
  Point start = document_.GetCenter();
  // A view centre outside the map's square cannot serve as the start of the search, so the map's
  // default centre replaces it.
  if (!PointInRect(start, projection.Square())) start = map_->GetDefaultCentre();

  const std::optional<CChosenLocation> chosen =
      RunSearchEngineDialog(map_, document_.SelectedPlaceId(), projection, start);
  if (!chosen) return std::nullopt;
  if (chosen->point) return *chosen->point;
  return Locate(chosen->objects);
}

std::optional<PlaceChoice> PlaceChooser::Locate(const CIntArray& objects) {
  if (objects.IsEmpty()) return std::nullopt;
  // The kind of the first object decides for the whole list.
  switch (map_->GetAdminSection().ReadIndexRecord(objects[0]).kind) {
    case SEARCH_ADMIN_AREA: return ReadObjectBounds(*map_, objects);
    case SEARCH_GREEN_SPACE:
    case SEARCH_WATER: return LocateAreaObject(*map_, objects);
    case SEARCH_STREET:
    case SEARCH_ROAD: {
      const std::optional<int32_t> segment = PositionOnStreet(objects);
      if (!segment) return std::nullopt;
      // The segment is signed and its direction tells which end is its start, so distance 0 gives
      // the chosen node.
      return RoadAccessor(map_).PositionAtDistance(*segment, 0);
    }
    default: return LocatePointObject(*map_, objects);
  }
}

std::optional<int32_t> PlaceChooser::PositionOnStreet(const CIntArray& street) {
  switch (RunPositioningDialog()) {
    case POSITION_BY_HOUSE_NUMBER: return ChooseHouseNumber(street);
    case POSITION_BY_CROSSING: return ChooseCrossing(street);
    // Any other answer takes the centre of the street.
    default: return CStreetCentreLocator::Locate(*map_, street);
  }
}

std::optional<int32_t> PlaceChooser::ChooseHouseNumber(const CIntArray& street) {
  const std::optional<int32_t> segment = RunHouseNumberDialog(map_, street);
  // There are three outcomes: an empty optional does not equal 0 and is returned as it is, 0 asks
  // for the centre of the street, and any other value is the segment itself.
  return segment == 0 ? CStreetCentreLocator::Locate(*map_, street) : segment;
}

std::optional<int32_t> PlaceChooser::ChooseCrossing(const CIntArray& street) {
  const CIntArray other = RunCrossingSearchDialog(map_, document_.SelectedPlaceId());
  // No second street ends this silently; two streets that do not meet get a message.
  if (other.IsEmpty()) return std::nullopt;
  const std::optional<int32_t> crossing = CCrossingFinder::Find(*map_, street, other);
  if (!crossing) ShowMessage(MSG_NO_INTERSECTION);
  return crossing;
}

}  // namespace tarnwick
