/*
 * Turns the areas, roads and points of a source into tile tables and hangs each finished table in
 * the quadtree of its layer and in the tile directory. Areas are first filled with triangles, and
 * names are kept aside until the cut parts need them. WriteTiles then makes the tables, on several
 * threads where tiles are compact, and hands them back in tile order to the calling thread, which
 * enters them in the map and the place index. Table, directory and index share one map-wide
 * numbering of parts, so the order of layers and tiles is part of the result.
 */
#include "mapbuilder/layer_writer.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "foundation/core/code_page.h"
#include "mapbuilder/map_frame.h"
#include "mapbuilder/source_check.h"
#include "mapbuilder/work_sharing.h"
#include "mapdb/geometry/outline_triangulator.h"
#include "mapdb/places/tile_groups.h"

namespace tarnwick {
namespace {

// Tiles differ much in the work they take, so each thread may be several tiles ahead of the one
// that is written to the map, each in a scratch store of its own.
constexpr size_t SCRATCH_STORES_PER_THREAD = 4;

// All rings of the polygon, holes too, go into one graph, and the triangulator works out what lies
// inside. Each ring needs at least one position.
template <typename Feature>
CTriangleArray Fill(const Feature& feature, const SourcePolygon& polygon,
                    const CMapProjection& projection) {
  COutlineGraph outline;
  for (const SourceRing& ring : polygon) {
    // Starting from the last position closes the ring whether or not the source repeats its first
    // point. A, B, C gives the edges CA, AB, BC; with A, B, C, A the step from A to A is skipped
    // and AB, BC, CA remain.
    Point previous = ToMapUnits(projection, ring.back());
    for (const LonLat position : ring) {
      const Point point = ToMapUnits(projection, position);
      // Neighbouring positions can fall on the same map unit, which would make an edge of no
      // length.
      if (point != previous) outline.AddEdge(previous, point);
      previous = point;
    }
  }
  CTriangleArray triangles = WithoutSlivers(RetriangulateOutline(outline));
  // Slivers are gone by now, so an outline that leaves nothing but slivers is rejected as well.
  if (triangles.IsEmpty()) Reject(feature, "its outline encloses nothing or crosses itself");
  return triangles;
}

RoadSide SideOf(const HouseNumbers& numbers, int area) {
  return {FromUtf8(numbers[0]), FromUtf8(numbers[1]), area};
}

}  // namespace

template <typename Table, typename Shape, typename Add, typename File>
void LayerWriter::WriteTiles(int layer, const std::vector<PlannedTile<Shape>>& tiles, Add add,
                             File file) {
  // The parts are numbered map-wide in the order of the tiles.
  std::vector<int32_t> first_numbers;
  // Numbering goes on where the group's earlier layers ended. With a limit of 101 and tiles of 3,
  // 2 and 4 parts the first numbers are 101, 104 and 106. They are fixed before work begins,
  // because a thread may make a tile while earlier ones have yet to reach the directory.
  int32_t next = map_.GetTileDirectory().GetLimit(GroupOfLayer(layer));
  for (const PlannedTile<Shape>& tile : tiles) {
    first_numbers.push_back(next);
    next += static_cast<int32_t>(tile.parts.size());
  }
  // Linked tiles are made in the map's store itself, which one thread alone may use. Of the others,
  // the tiles that are on their way each have a scratch store, which only one thread uses at a
  // time. One thread finishes a tile before it begins the next.
  const int threads = options_.compact_tiles ? ThreadsFor(options_) : 1;
  const size_t on_their_way =
      threads > 1 ? SCRATCH_STORES_PER_THREAD * static_cast<size_t>(threads) : 1;
  // Tile i uses store i % scratch.size(). With two threads and many tiles there are eight stores,
  // and tile 8 takes over the store of tile 0. MakeInOrder is given the same count as its limit,
  // so that tile 0 has been taken by then.
  const std::span<const ObjectRef<CStore>> scratch =
      options_.compact_tiles ? scratch_.Take(std::min(tiles.size(), on_their_way))
                             : std::span<const ObjectRef<CStore>>();
  const auto make = [&](size_t i) {
    const PlannedTile<Shape>& tile = tiles[i];
    auto draft = std::make_unique<Table>();
    draft->Create(options_.compact_tiles ? scratch[i % scratch.size()] : map_.GetStore(),
                  /*compact=*/false, TileGrid::Over(tile.cell.Bounds()));
    int32_t number = first_numbers[i];
    bool fits = true;
    // After the first refusal no further part is added. The half-filled table does not matter, as
    // the build ends with the error below.
    for (const TilePart<Shape>& part : tile.parts) fits = fits && add(*draft, part, number++);
    if (!fits || !draft->BuildGrid(/*tune=*/false, /*coarsen=*/true)) {
      // The message names the centre of the tile, not the position of a feature.
      const GeoPoint at = projection_.MapToDegrees(tile.cell.Centre());
      throw SourceError("too many features lie at " + std::to_string(at.longitude) + ", " +
                        std::to_string(at.latitude));
    }
    if (!options_.compact_tiles) return draft;
    // Sorting the vertices and renumbering the features for them is done here, on the threads;
    // copying the compact table into the map then comes to the same bytes.
    auto compact = std::make_unique<Table>();
    compact->Create(scratch[i % scratch.size()], /*compact=*/true, draft->GetGrid().GetTileGrid());
    compact->CopyFrom(*draft);
    // Draft and compact table lie in the same scratch store, so the draft can go only after the
    // copy. The compact table stays there until FinishTile has copied it into the map.
    draft->Destroy();
    return compact;
  };
  // Counts from the same first number as make does, so the index refers to a part by the number
  // that add was given.
  const auto take = [&](size_t i, std::unique_ptr<Table> draft) {
    int32_t number = first_numbers[i];
    for (const TilePart<Shape>& part : tiles[i].parts) file(part, number++);
    FinishTile(layer, tiles[i].cell, *draft);
  };
  MakeInOrder<std::unique_ptr<Table>>(threads, tiles.size(), scratch.size(), make, take);
}

// A compact tile is copied from its scratch store into the map's, and the scratch table is
// destroyed to clear the store for a later tile. A linked tile already lies in the map's store, so
// the draft itself becomes the map's table and must not be destroyed.
void LayerWriter::FinishTile(int layer, const QuadCell& cell, CFeatureTable& draft) {
  CFeatureTable compact(draft.Kind());
  if (options_.compact_tiles) {
    compact.Create(map_.GetStore(), /*compact=*/true, draft.GetGrid().GetTileGrid());
    compact.CopyFrom(draft);
    draft.Destroy();
  }
  CFeatureTable& table = options_.compact_tiles ? compact : draft;

  CQuadNodeStore& nodes = map_.GetLayerDirectory().OpenQuadLayer(layer).GetNodeStore();
  const int32_t node = nodes.MakeNodeFor(cell);
  nodes.SetLeafAddress(node, table.Address());
  const TileGroup group = GroupOfLayer(layer);
  // The directory counts layers from the first of their group: the group's third layer is entered
  // as 2. The tag leads from the table back to its range in the directory.
  table.SetTag(map_.GetTileDirectory().AppendRange(group, node, layer - FirstLayerOfGroup(group),
                                                   table.FeatureCount(), table.Address()));
}

// Filling is put off into closures so that the threads can share it. The closures and the name
// pointers refer into the source, which must outlive them.
void LayerWriter::WriteAreas(const MapSource& source) {
  struct Outline {
    int layer;
    Named named;
    std::function<CTriangleArray()> fill;
  };
  std::vector<Outline> outlines;
  for (const SourcePlace& place : source.places) {
    for (const SourcePolygon& polygon : place.outline) {
      // Each polygon of a place is an outline of its own, under the same name and area.
      outlines.push_back({ADMIN_CELL_LAYER,
                          {&place.name, places_.AreaOf(place.id), SEARCH_KIND_AREA},
                          [&] { return Fill(place, polygon, projection_); }});
    }
  }
  for (const SourceArea& area : source.areas) {
    const bool green = area.cover == Cover::GREEN;
    outlines.push_back({green ? GREEN_SPACE_LAYER : WATER_LAYER,
                        {&area.name, places_.AreaOf(area.place),
                         green ? SEARCH_KIND_GREEN_SPACE : SEARCH_KIND_WATER},
                        [&] { return Fill(area, area.polygon, projection_); }});
  }
  std::vector<CTriangleArray> filled = MakeEach<CTriangleArray>(
      ThreadsFor(options_), outlines.size(), [&](size_t i) { return outlines[i].fill(); });

  // Indexed by the layer number itself.
  std::array<TilePlan<CTriangleArray>, LAST_AREA_LAYER + 1> plans;
  std::vector<Named> named;
  for (size_t i = 0; i < outlines.size(); ++i) {
    // The index in `named` is taken before the entry is pushed. It travels with every part cut
    // from the outline as part.feature and leads back to the name, area and kind.
    plans[outlines[i].layer].Add(static_cast<int>(named.size()), std::move(filled[i]));
    named.push_back(outlines[i].named);
  }
  for (int layer = FIRST_AREA_LAYER; layer <= LAST_AREA_LAYER; ++layer) {
    WriteAreaLayer(layer, plans[layer], named);
  }
}

void LayerWriter::WriteAreaLayer(int layer, TilePlan<CTriangleArray>& plan,
                                 const std::vector<Named>& named) {
  const auto add = [&](CAreaTable& table, const TilePart<CTriangleArray>& part, int32_t) {
    const auto& [name, area, kind] = named[part.feature];
    return table.AddTriangles(part.shape, AreaAttributes{FromUtf8(*name), area}.ToRow());
  };
  const auto file = [&](const TilePart<CTriangleArray>& part, int32_t number) {
    const auto& [name, area, kind] = named[part.feature];
    places_.Include(area, part.bounds);
    // The size lets PlaceIndex::Write list the largest parts of an area first.
    places_.File(kind, area, *name, number, DoubledMeshArea(part.shape));
  };
  WriteTiles<CAreaTable>(layer, plan.TakeTiles(projection_.GetSize(), options_), add, file);
}

void LayerWriter::WriteRoads(const RoadPlan& plan) {
  // A part's map-wide number is also its index in plan.pieces. That holds only if the road group
  // is empty beforehand and the plan numbers its pieces in the order of layers and tiles. Segment
  // ids count from 1, so id 7 is plan.segments[6].
  const auto add = [&](CPolylineTable& table, const TilePart<CPairArray>& part, int32_t piece) {
    const int32_t id = plan.pieces[piece].segment;
    const PlannedSegment& segment = plan.segments[id - 1];
    const SourceRoad& road = *segment.road;
    const int left = places_.AreaOf(road.place);
    // A road without a right-hand place has the same place on both sides.
    const int right = places_.AreaOf(road.right_place.value_or(road.place));
    const PolylineAttributes attributes = {FromUtf8(road.name), FromUtf8(road.number),
                                           SideOf(segment.left_numbers, left),
                                           SideOf(segment.right_numbers, right), id};
    return table.AddPolyline(part.shape, attributes.ToRow());
  };
  const auto file = [&](const TilePart<CPairArray>& part, int32_t piece) {
    FileStreet(part, piece, plan);
  };
  for (int i = 0; i < RoadPlan::LAYER_COUNT; ++i) {
    WriteTiles<CPolylineTable>(FIRST_ROAD_LAYER + i, plan.layers[i], add, file);
  }
  CTileDirectory& directory = map_.GetTileDirectory();
  // Pieces go in by their numbers and segments by their ids, once all road layers are written.
  for (const PlannedPiece& piece : plan.pieces) directory.AppendPiece(piece.stored);
  for (const PlannedSegment& segment : plan.segments)
    directory.AppendFirstPiece(segment.first_piece);
}

void LayerWriter::FileStreet(const TilePart<CPairArray>& part, int32_t piece,
                             const RoadPlan& plan) {
  const SourceRoad& road = *plan.segments[plan.pieces[piece].segment - 1].road;
  const auto file_under = [&](int area) {
    places_.Include(area, part.bounds);
    places_.File(SEARCH_KIND_STREET, area, road.name, piece);
    places_.File(SEARCH_KIND_ROAD_NUMBER, area, road.number, piece);
  };
  const int left = places_.AreaOf(road.place);
  const int right = places_.AreaOf(road.right_place.value_or(road.place));
  file_under(left);
  // A road along a border is filed under both areas, one inside a single area only once, which
  // keeps its pieces from being listed twice there.
  if (right != left) file_under(right);
}

void LayerWriter::WritePoints(const MapSource& source) {
  // The map is ordered, so layers are written, and their parts numbered, from the lowest layer up.
  // A layer without points gets no plan and is not written.
  std::map<int, TilePlan<Point>> plans;  // by layer
  std::vector<Named> named;
  const auto add = [&](int layer, int kind, const auto& feature) {
    plans[layer].Add(static_cast<int>(named.size()), ToMapUnits(projection_, feature.position));
    named.push_back({&feature.name, places_.AreaOf(feature.place), kind});
  };
  // The category is packed into the kind, and WritePointLayer subtracts it out again: category 3
  // is filed as SEARCH_KIND_FIRST_POI + 3 and stored as 3. Towns are stored with category 0.
  for (const SourcePoi& poi : source.pois)
    add(POI_LAYER, SEARCH_KIND_FIRST_POI + poi.category, poi);
  for (const SourceTown& town : source.towns) {
    add(FIRST_PLACE_LAYER + town.rank, SEARCH_KIND_PLACE, town);
  }
  for (auto& [layer, plan] : plans) WritePointLayer(layer, plan, named);
}

void LayerWriter::WritePointLayer(int layer, TilePlan<Point>& plan,
                                  const std::vector<Named>& named) {
  const auto add = [&](CPointTable& table, const TilePart<Point>& part, int32_t) {
    const auto& [name, area, kind] = named[part.feature];
    const int category = layer == POI_LAYER ? kind - SEARCH_KIND_FIRST_POI : 0;
    return table.AddPoint(part.shape, PointAttributes{FromUtf8(*name), area, category}.ToRow());
  };
  const auto file = [&](const TilePart<Point>& part, int32_t number) {
    const auto& [name, area, kind] = named[part.feature];
    places_.Include(area, part.bounds);
    places_.File(kind, area, *name, number);
  };
  WriteTiles<CPointTable>(layer, plan.TakeTiles(projection_.GetSize(), options_), add, file);
}

}  // namespace tarnwick
