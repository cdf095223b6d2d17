// Writes the standard layers of a new map with their tile directory, and files what they hold in
// the place index.
#pragma once

#include "mapbuilder/place_index.h"
#include "mapbuilder/road_plan.h"
#include "mapbuilder/scratch_stores.h"
#include "mapdb/map_database.h"

namespace tarnwick {

// Keeps references to all that it is given. Throws SourceError for an outline that cannot be filled
// and for more features on one spot than a tile holds.
class LayerWriter {
 public:
  // Compact tiles are put together in the `scratch` stores, which keep nothing. As many tiles as
  // there are stores may be on their way at once. options.threads is not 0, and for compact tiles
  // no more than scratch.Most().
  LayerWriter(CMapDatabase& map, const CMapProjection& projection, ScratchStores& scratch,
              PlaceIndex& places, const BuildOptions& options)
      : map_(map), projection_(projection), scratch_(scratch), places_(places), options_(options) {}

  void WriteAreas(const MapSource& source);
  void WriteRoads(const RoadPlan& plan);
  void WritePoints(const MapSource& source);

 private:
  // An area or a point before it is cut.
  struct Named {
    const std::string* name;
    int area;
    int kind;  // in the name index
  };

  void WriteAreaLayer(int layer, TilePlan<CTriangleArray>& plan, const std::vector<Named>& named);
  void WritePointLayer(int layer, TilePlan<Point>& plan, const std::vector<Named>& named);
  void FileStreet(const TilePart<CPairArray>& part, int32_t piece, const RoadPlan& plan);

  // Calls add(table, part, the part's map-wide number), which says whether the table took it, on
  // the threads that share the work, and then file(part, number), which enters the part in the
  // place index, on the calling thread in the order of the parts.
  template <typename Table, typename Shape, typename Add, typename File>
  void WriteTiles(int layer, const std::vector<PlannedTile<Shape>>& tiles, Add add, File file);
  void FinishTile(int layer, const QuadCell& cell, CFeatureTable& draft);

  CMapDatabase& map_;
  const CMapProjection& projection_;
  ScratchStores& scratch_;
  PlaceIndex& places_;
  const BuildOptions& options_;
};

}  // namespace tarnwick
