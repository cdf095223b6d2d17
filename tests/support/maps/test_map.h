// A map of a test's or a benchmark's own, in a temporary folder beside a "map.pro". Link
// `maps_support`.
//
//   TestMap map(sketch);
//   document.Open(map.Path());
//   RoadAccessor(map.Database()).GetSegmentPoints(map.Segment(-high));  // ends at map.At(0, 0)
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "mapbuilder/build_options.h"
#include "mapbuilder/road_numbering.h"
#include "mapdb/layers/layer_numbers.h"
#include "mapdb/map_database.h"
#include "mapdb/projection/map_projection.h"
#include "mapdb/roads/segment_record.h"
#include "support/maps/map_sketch.h"
#include "support/temp_folder.h"

namespace tarnwick {

// Whether an export of trunk roads only keeps this road of a source.
inline bool IsTrunkRoad(const SourceRoad& road) {
  return FIRST_ROAD_LAYER + RoadClassImportance(road.road_class) >= FIRST_TRUNK_ROAD_LAYER;
}

// For benchmarks that compare a large map with one a hundredth of its size.
inline constexpr int LARGE_MAP_ROADS = 1'000'000;
inline constexpr int SMALL_MAP_ROADS = 10'000;

// Something that the build has made: "map.pro", "Valdoree.fdb", "speech". Open only copies, as open
// files are locked.
std::filesystem::path BuiltDataPath(const std::string& name);

class TestMap {
 public:
  // A file name that ends in ".dtb" gives a map that can be written to.
  explicit TestMap(const MapSketch& sketch, BuildOptions options = {},
                   const std::string& file_name = "Test.fdb");
  explicit TestMap(MapSource source, const BuildOptions& options = {},
                   const std::string& file_name = "Test.fdb");
  // A copy of the sample country, "Valdoree.fdb".
  static TestMap Sample();
  // A map of the test data by its name ("monaco", say), built afresh. Put SKIP_WITHOUT_TEST_DATA()
  // first, unless the name came from TestDataNames.
  static TestMap Real(const std::string& name);
  // A copy of the generated country of about this size. It is built once and kept in the folder
  // that TARNWICK_BENCH_CACHE names, or else in the build folder.
  static TestMap Generated(int roads);
  // Builds that country into the folder unless it is kept there already.
  static void KeepGenerated(int roads);
  ~TestMap();

  // The map file, which the fixture itself never opens, and the folder that it shares with
  // "map.pro". That may serve as the program folder.
  String Path() const { return folder_.Path(file_name_); }
  std::filesystem::path NativePath() const { return folder_.Native(file_name_); }
  const TempFolder& Folder() const { return folder_; }

  // The map, opened at the first call from a second copy of the file.
  const ObjectRef<CMapDatabase>& Database() const;
  const CMapProjection& Projection() const;

  // In map units: a point of the sketch, or a position in degrees.
  Point At(double x_metres, double y_metres) const;
  Point At(LonLat position) const;

  // For a copied map these generate the source again at the first call.
  const MapSource& Source() const;
  const RoadNumbering& Numbering() const;
  // The signed segment with which a drive along the signed road begins. Unless house numbers make
  // the builder divide a road, that is all of it, and in a sketch the two ids are the same.
  int32_t Segment(int road) const { return Numbering().First(road); }
  // A signed segment that starts at the source's node.
  int32_t SegmentFromNode(int node) const;

 private:
  TestMap(const std::filesystem::path& built, int roads);

  TempFolder folder_;
  TempFolder open_folder_;
  std::string file_name_;
  std::optional<MapSketch> sketch_;
  int generated_roads_ = 0;
  mutable std::optional<MapSource> source_;
  mutable std::optional<RoadNumbering> numbering_;
  mutable ObjectRef<CMapDatabase> database_;
  mutable CMapProjection projection_;
};

}  // namespace tarnwick
