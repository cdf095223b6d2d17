// Writes the standard layers of a new map with their tile directory, and files what they hold in
// the place index.
#pragma once

#include "mapbuilder/place_index.h"
#include "mapbuilder/road_plan.h"
#include "mapdb/map_database.h"

namespace tarnwick {

// Keeps references to all that it is given. Throws SourceError for an outline that cannot be filled
// and for more features on one spot than a tile holds.
class LayerWriter {
 public:
  // Compact tiles are put together in `scratch`, which keeps nothing.
  LayerWriter(CMapDatabase& map, const CMapProjection& projection, ObjectRef<CStore> scratch,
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
  bool AddPiece(CPolylineTable& table, const TilePart<CPairArray>& part, int32_t piece,
                const RoadPlan& plan);

  // Calls add(table, part, the part's map-wide number), which says whether the table took it.
  template <typename Table, typename Shape, typename Add>
  void WriteTiles(int layer, const std::vector<PlannedTile<Shape>>& tiles, Add add);
  void FinishTile(int layer, const QuadCell& cell, CFeatureTable& draft);

  CMapDatabase& map_;
  const CMapProjection& projection_;
  ObjectRef<CStore> scratch_;
  PlaceIndex& places_;
  const BuildOptions& options_;
};

}  // namespace tarnwick
