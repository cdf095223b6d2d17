/*
 * Finds out what lies at a point of the map and reads its name and attributes. An icon that was
 * hit takes precedence over the layers of the map, and where nothing is found the result is a bare
 * map point. Features of the map are read by ReadFeature from the table for their kind, while the
 * user's own places come from their store.
 */
#include "display/views/hover_info.h"

#include "engine/search/poi_geography.h"
#include "mapdb/picking/feature_picker.h"
#include "mapdb/places/tile_directory.h"

namespace tarnwick {
namespace {

HoverKind KindOfLayer(int layer) {
  // The numbers of the area layers are used directly as HoverKind values, so the two must stay in
  // step. The ranges are tested in ascending order.
  if (layer <= LAST_AREA_LAYER) return static_cast<HoverKind>(layer);
  if (layer <= LAST_ROAD_LAYER) return HOVER_ROAD;
  return layer == POI_LAYER ? HOVER_POI : HOVER_CITY_CENTRE;
}

void ReadRoad(const CMapDatabase& map, HoverInfo& hover) {
  CPolylineTable table;
  table.Open(map.GetStore(), hover.tileAddress);
  hover.road = table.ReadAttributes(hover.featureIndex);
  const CPairArray shape = table.ReadPolyline(hover.featureIndex);
  // The shape must have at least two points. With exactly two, both edges are the same.
  hover.first_edge = {shape[0], shape[1]};
  hover.last_edge = {shape[shape.Count() - 2], shape.Last()};
  // The slash appears only between two names: "Ring" and "North" give "Ring/North", while a single
  // name stands alone.
  const bool both = !hover.road.name.IsEmpty() && !hover.road.second_name.IsEmpty();
  hover.text = hover.road.name + (both ? "/" : "") + hover.road.second_name;
}

HoverInfo ReadFeature(const CMapDatabase& map, const PickedFeature& picked, Point point) {
  HoverInfo hover = {.kind = KindOfLayer(picked.layer),
                     .featureIndex = picked.feature,
                     .tileAddress = picked.table,
                     .layer = picked.layer,
                     .mapPoint = point};
  if (picked.kind == LAYER_POLYLINE) {
    ReadRoad(map, hover);
  } else if (picked.kind == LAYER_AREA) {
    CAreaTable table;
    table.Open(map.GetStore(), picked.table);
    hover.text = table.ReadAttributes(picked.feature).name;
  } else {
    CPointTable table;
    table.Open(map.GetStore(), picked.table);
    const PointAttributes attributes = table.ReadAttributes(picked.feature);
    hover.text = attributes.name;
    // City centres are read from point tables too, but their category is left unset.
    if (hover.kind == HOVER_POI) hover.category = attributes.category;
  }
  return hover;
}

HoverInfo ReadUserPoi(const ObjectRef<CMapDatabase>& map, int32_t id) {
  const Poi poi = GetUserPoiStore()->GetPoi(id);
  CPoiGeography geography;
  geography.Attach(map);
  // Here `featureIndex` is the id in the user's store and there is no tile address, so `userPoi`
  // must be checked before either is used. The map point is the place's own position, not the one
  // asked for.
  return {.kind = HOVER_POI,
          .userPoi = true,
          .category = poi.category,
          .featureIndex = id,
          .layer = POI_LAYER,
          .mapPoint = geography.Project(poi.position),
          .text = poi.name};
}

}  // namespace

const IconCandidate* HitTestIcons(const CIconCandidateArray& icons, Point pixel) {
  const auto hit = std::ranges::find_if(
      icons, [&](const IconCandidate& icon) { return PointInRect(pixel, icon.Box()); });
  // Where boxes overlap, the first icon in the array wins. The result points into the array and is
  // valid only as long as that is unchanged.
  return hit == icons.end() ? nullptr : hit;
}

HoverInfo PickObject(const CMapDocument& document, const IconCandidate* icon, Point point) {
  const ObjectRef<CMapDatabase>& map = document.GetMapDatabase();
  if (icon && icon->user_poi) return ReadUserPoi(map, icon->id);
  if (icon) {
    // The id of a map icon has to be resolved to a table and an index in it. An id from the user's
    // store has no such place, which is why those icons are dealt with first.
    const FeatureAddress poi = map->GetTileDirectory().Locate(POINT_TILES, icon->id);
    return ReadFeature(*map, {poi.table, LAYER_POINT, poi.index, POI_LAYER}, point);
  }
  const std::optional<PickedFeature> picked =
      CFeaturePicker().Pick(*map, *document.GetMapProduct(), point, document.GetZoom());
  return picked ? ReadFeature(*map, *picked, point)
                : HoverInfo{.kind = HOVER_MAP_POINT, .mapPoint = point};
}

}  // namespace tarnwick
