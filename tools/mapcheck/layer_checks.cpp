// The tiles of the standard layers and their ranges in the tile directory.
#include <map>

#include "mapcheck/inspection.h"
#include "mapdb/layers/visitors.h"
#include "mapdb/places/tile_groups.h"

namespace tarnwick {
namespace {

constexpr const char* TILE_SUBJECTS[TILE_GROUP_COUNT] = {"point tile", "road tile", "area tile"};

// The one area id of an area or a point goes on both sides, so later checks can treat every
// feature like a road with a cell to its left and right.
SeenFeature ReadFeature(const CFeatureTable& table, int32_t index) {
  SeenFeature feature = {.points = table.ReadVertices(index)};
  const ObjectRef<CRow> row = table.ReadRow(index);
  const auto name = [&](const auto& read) {
    feature.attributes = {
        .name = read.name, .left = {.area_id = read.area_id}, .right = {.area_id = read.area_id}};
  };
  if (table.Kind() == LAYER_POLYLINE) {
    feature.attributes = PolylineAttributes::FromRow(*row);
  } else if (table.Kind() == LAYER_AREA) {
    name(AreaAttributes::FromRow(*row));
  } else {
    name(PointAttributes::FromRow(*row));
    feature.category = PointAttributes::FromRow(*row).category;
  }
  return feature;
}

// Asks the grid for the records at a single point and looks for the one at which this feature's
// geometry starts, so another feature listed there does not count.
bool GridFinds(const CFeatureTable& table, int32_t index, Point first_point) {
  const int32_t first_record = table.GetGeometry().ItemStart(index);
  bool found = false;
  ForEachRecord(table.GetGrid(), RectAround(first_point, first_point),
                [&](int record) { found = found || record == first_record; });
  return found;
}

// A label runs on from one piece to the next only while their names have the same number.
bool EqualNamesShareNumbers(const CFeatureTable& table) {
  std::map<std::string, int32_t> numbers;
  for (int32_t index = 0; index < table.FeatureCount(); ++index) {
    const int32_t number = table.GetAttributeTable().ReadInt(index, POLYLINE_COLUMN_NAME);
    const std::string name(table.Text(static_cast<uint16_t>(number)).View());
    // try_emplace keeps the first number met for a name and returns that entry. If "High Street"
    // comes with 4 and later with 9, the entry still says 4 and the tile fails.
    if (numbers.try_emplace(name, number).first->second != number) return false;
  }
  return true;
}

void CheckTile(Inspection& inspection, int layer, const QuadLeaf& leaf, int32_t tile) {
  const TileGroup group = GroupOfLayer(layer);
  const auto expect = [&](bool sound, const char* fault) {
    return inspection.Expect(sound, TILE_SUBJECTS[group], tile, fault);
  };
  CFeatureTable table(StandardLayerKind(layer));
  table.Open(inspection.map.GetStore(), leaf.table);
  std::vector<SeenFeature>& features = inspection.features[group];

  const CTileDirectory& directory = inspection.map.GetTileDirectory();
  // The range is read only if the directory has one for this tile.
  if (expect(tile < directory.RangeCount(group), "it has no range")) {
    const TileRange range = directory.ReadRange(group, tile);
    expect(range.table == leaf.table, "its range names another table");
    // The list still ends with the tile before, so its size is the number this tile's first
    // feature must have. After tiles of 3 and 5 features, the next range has to start at 8.
    expect(range.first == std::ssize(features) && range.count == table.FeatureCount(),
           "its range does not number its features");
  }
  expect(table.Tag() == tile, "its tag is not the index of its range");
  expect(group != ROAD_TILES || EqualNamesShareNumbers(table), "equal names have two numbers");

  for (int32_t index = 0; index < table.FeatureCount(); ++index) {
    SeenFeature& feature = features.emplace_back(ReadFeature(table, index));
    feature.layer = layer;
    feature.tile = tile;
    // The feature stays in the list even without a shape, as dropping it would shift the numbers
    // of all that follow. The rest is skipped because it reads the first point.
    if (!expect(!feature.points.IsEmpty(), "a feature has no shape")) continue;
    for (const Point point : feature.points) {
      expect(PointInRect(point, leaf.cell.Bounds()), "a vertex lies outside its square");
      expect(PointInRect(point, table.GetGrid().GetTileGrid().Bounds()),
             "a vertex lies outside its grid");
    }
    expect(GridFinds(table, index, feature.points[0]), "its grid does not list a feature");
    if (group == POINT_TILES) {
      expect(table.GetGeometry().GetItem<uint16_t>(index)[0] == index,
             "its vertices are not in the order of its points");
    }
  }
}

}  // namespace

void CheckLayers(Inspection& inspection) {
  std::array<int32_t, TILE_GROUP_COUNT> tiles = {};
  for (int layer = 0; layer < STANDARD_LAYER_COUNT; ++layer) {
    inspection.map.GetLayerDirectory().OpenQuadLayer(layer).GetNodeStore().ForEachLeaf(
        [&](const QuadLeaf& leaf) {
          // The count runs per group and not per layer, so the tiles of a group's second layer go
          // on where its first layer stopped.
          CheckTile(inspection, layer, leaf, tiles[GroupOfLayer(layer)]++);
          return true;
        });
  }
  for (const TileGroup group : {POINT_TILES, ROAD_TILES, AREA_TILES}) {
    // CheckTile finds tiles without a range; this finds ranges without a tile. With 12 tiles,
    // numbered 0 to 11, a 13th range is reported as number 12.
    inspection.Expect(inspection.map.GetTileDirectory().RangeCount(group) <= tiles[group],
                      TILE_SUBJECTS[group], tiles[group], "it has a range but does not exist");
  }
}

}  // namespace tarnwick
