#pragma once

#include <optional>
#include <variant>

#include "engine/document/map_document.h"
#include "engine/search/locators.h"

namespace tarnwick {

// A point of the map, a node of the road network, or an administrative area.
using PlaceChoice = std::variant<Point, RoadLocation, AreaBounds>;

// Runs the dialogs that lead from a search to one place of the open map.
class PlaceChooser {
 public:
  explicit PlaceChooser(CMapDocument& document)
      : document_(document), map_(document.GetMapDatabase()) {}

  // Nothing when the user cancelled, or what was chosen has no place.
  std::optional<PlaceChoice> Choose();

 private:
  std::optional<PlaceChoice> Locate(const CIntArray& objects);
  // These give a signed segment that starts at the chosen node.
  std::optional<int32_t> PositionOnStreet(const CIntArray& street);
  std::optional<int32_t> ChooseHouseNumber(const CIntArray& street);
  std::optional<int32_t> ChooseCrossing(const CIntArray& street);

  CMapDocument& document_;
  ObjectRef<CMapDatabase> map_;
};

}  // namespace tarnwick
