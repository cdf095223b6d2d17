/*
 * Answers what the frame and its dialogs ask about the object under the pointer: its icon, its
 * administrative areas and where to centre the map. The kind in the HoverInfo decides which of its
 * other fields count and which table is read from the map.
 */
#include "shell/hovered_object.h"

#include "engine/search/locators.h"
#include "foundation/locale/built_in_images.h"
#include "mapdb/places/admin_area_section.h"
#include "mapdb/poi/poi_category_model.h"

namespace tarnwick {
namespace {

// The table type must suit the hover's kind, because tileAddress and featureIndex are read as that
// table's.
template <typename Table>
ObjectRef<Table> OpenTile(const CMapDatabase& map, const HoverInfo& hover) {
  ObjectRef<Table> table = MakeRef<Table>();
  table->Open(map.GetStore(), hover.tileAddress);
  return table;
}

Point PointOfObject(const CMapDatabase& map, const HoverInfo& hover) {
  switch (hover.kind) {
    case HOVER_GREEN_SPACE:
    case HOVER_WATER:
      // The clicked point stands in when no position can be located for the feature.
      return LocateAreaFeature(map, hover.tileAddress, hover.featureIndex).value_or(hover.mapPoint);
    // A road is represented by the start of its first edge, not by its middle.
    case HOVER_ROAD: return hover.first_edge.from;
    case HOVER_CITY_CENTRE:
    case HOVER_POI: return OpenTile<CPointTable>(map, hover)->ReadPoint(hover.featureIndex);
    default: return hover.mapPoint;
  }
}

}  // namespace

const ResourceBitmap* HoverIcon(HoverKind kind, int32_t category) {
  switch (kind) {
    case HOVER_NONE: return nullptr;
    case HOVER_CITY_CENTRE: return GetPoiIconBitmap(SEARCH_KIND_PLACE);
    case HOVER_MAP_POINT: return SearchKindIcon(KIND_ICON_MAP_POINT);
    case HOVER_POI: return GetPoiCategoryModel()->GetIcon(category);
    // The remaining kinds serve directly as the icon's number.
    default: return GetPoiIconBitmap(kind);
  }
}

CIntArray HoverAreaIds(const CMapDatabase& map, const HoverInfo& hover) {
  CIntArray ids;
  switch (hover.kind) {
    case HOVER_PLACE_AREA:
    case HOVER_GREEN_SPACE:
    case HOVER_WATER:
      ids.Append(OpenTile<CAreaTable>(map, hover)->ReadRecord(hover.featureIndex).AreaId());
      break;
    case HOVER_ROAD:
      ids.Append(hover.road.left.area_id);
      // Left and right areas 12 and 15 give both ids; 12 on both sides gives just one.
      if (hover.road.right.area_id != ids[0]) ids.Append(hover.road.right.area_id);
      break;
    case HOVER_CITY_CENTRE:
    case HOVER_POI:
      ids.Append(OpenTile<CPointTable>(map, hover)->ReadRecord(hover.featureIndex).AreaId());
      break;
    default: break;
  }
  return ids;
}

void CentreOnHoveredObject(const ViewFitContext& view, const HoverInfo& hover,
                           int32_t chosen_area) {
  const CMapDatabase& map = *view.document.GetMapDatabase();
  // An administrative area without a chosen record also ends here, and is centred on the clicked
  // point.
  if (hover.kind != HOVER_PLACE_AREA || chosen_area == NO_AREA) {
    return view.document.SetCenter(PointOfObject(map, hover));
  }
  const AdminArea area = map.GetAdminSection().GetAreaTable().ReadArea(chosen_area);
  view.document.FitToView(area.bounds, view.width, view.height);
  view.document.SetHighlight(area.bounds, area.id);
}

}  // namespace tarnwick
