/*
 * Puts a map file and a copy of the style sheet into a temporary folder, by building the map from
 * a source or copying a finished one. The database, projection, source and numbering are filled in
 * when first asked for, unless a constructor has set them. Asking for the projection opens the
 * database, and planning the numbering needs both source and projection.
 */
#include "support/maps/test_map.h"

#include "foundation/store/store_file.h"
#include "mapbuilder/map_builder.h"
#include "mapbuilder/map_frame.h"
#include "mapbuilder/road_plan.h"
#include "mapdb/map_file.h"
#include "mapdb/style/style_sheet_file.h"
#include "mapsource/geojson_reader.h"
#include "samplecountry/sample_country.h"
#include "support/test_data.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

constexpr char SAMPLE_FILE_NAME[] = "Valdoree.fdb";

BuildOptions WithCone(BuildOptions options, const MapSketch& sketch) {
  options.cone = sketch.Cone();
  return options;
}

void CopyStyleSheet(const TempFolder& folder) {
  fs::copy_file(BuiltDataPath(STYLE_SHEET_FILE_NAME), folder.Native(STYLE_SHEET_FILE_NAME));
}

// The name holds a digest of the sample country, which changes whenever the generator, the builder
// or the format does, so a kept map is never stale.
fs::path CachedCountryPath(int roads) {
  const char* const named = std::getenv("TARNWICK_BENCH_CACHE");
  const fs::path folder = named ? fs::path(named) : BuiltDataPath("../bench-cache");
  fs::create_directories(folder);
  // For 10'000 roads the name is "country-10000-", the digest and ".fdb". A new digest gives a new
  // name, so KeepGenerated finds nothing there and builds afresh.
  const size_t digest = std::hash<std::string>()(ReadFileText(BuiltDataPath(SAMPLE_FILE_NAME)));
  return folder / ("country-" + std::to_string(roads) + "-" + std::to_string(digest) + ".fdb");
}

}  // namespace

fs::path BuiltDataPath(const std::string& name) {
  return (fs::path(TARNWICK_DATA_DIR) / name).lexically_normal();
}

// The sketch's cone replaces one set in the options. Only this constructor fills `sketch_`, so on
// other maps At in metres throws std::bad_optional_access.
TestMap::TestMap(const MapSketch& sketch, BuildOptions options, const std::string& file_name)
    : TestMap(sketch.Finish(), WithCone(options, sketch), file_name) {
  sketch_ = sketch;
}

TestMap::TestMap(MapSource source, const BuildOptions& options, const std::string& file_name)
    : file_name_(file_name), source_(std::move(source)) {
  // `source` has been moved from by now, so the build reads `source_`.
  numbering_ = BuildMap(*source_, NativePath(), options);
  CopyStyleSheet(folder_);
}

TestMap::TestMap(const fs::path& built, int roads)
    : file_name_(SAMPLE_FILE_NAME), generated_roads_(roads) {
  fs::copy_file(built, NativePath());
  CopyStyleSheet(folder_);
}

TestMap TestMap::Sample() { return {BuiltDataPath(SAMPLE_FILE_NAME), SAMPLE_COUNTRY_ROADS}; }

TestMap TestMap::Real(const std::string& name) {
  return TestMap(ReadMapSource(TestDataPath("maps/" + name + ".geojson")), {}, name + ".fdb");
}

TestMap TestMap::Generated(int roads) {
  KeepGenerated(roads);
  return {CachedCountryPath(roads), roads};
}

void TestMap::KeepGenerated(int roads) {
  const fs::path cached = CachedCountryPath(roads);
  if (!fs::exists(cached)) BuildMap(GenerateCountry(roads), cached);
}

// Runs before the members go, so the opened copy is closed while its folder still exists. The
// store gets a reference of its own, to be closed after the database.
TestMap::~TestMap() {
  if (!database_.Get() || !database_->IsOpen()) return;
  const ObjectRef<CStore> store = database_->GetStore();
  database_->Close();
  StoreClose(store);
}

const ObjectRef<CMapDatabase>& TestMap::Database() const {
  if (database_.Get()) return database_;
  fs::copy_file(NativePath(), open_folder_.Native(file_name_));
  const ObjectRef<CStore> store = OpenMapStore(open_folder_.Path(file_name_));
  database_ = MakeRef<CMapDatabase>();
  database_->Open(store, store->GetRoot());
  projection_.Attach(*database_);
  return database_;
}

const CMapProjection& TestMap::Projection() const {
  // Called for its effect: the first call attaches `projection_`.
  Database();
  return projection_;
}

Point TestMap::At(double x_metres, double y_metres) const {
  return At(sketch_.value().Degrees({x_metres, y_metres}));
}

Point TestMap::At(LonLat position) const { return ToMapUnits(Projection(), position); }

const MapSource& TestMap::Source() const {
  if (!source_) source_ = GenerateCountry(generated_roads_);
  return *source_;
}

const RoadNumbering& TestMap::Numbering() const {
  if (!numbering_) numbering_ = PlanRoads(Source(), Projection(), {}).numbering;
  return *numbering_;
}

// The first road in source order that touches the node wins. If that is road 3 from node 1 to node
// 2, node 1 gives Segment(3) and node 2 gives Segment(-3), as a drive backwards starts at the
// road's end.
int32_t TestMap::SegmentFromNode(int node) const {
  for (const SourceRoad& road : Source().roads) {
    if (road.from == node) return Segment(road.id);
    if (road.to == node) return Segment(-road.id);
  }
  throw std::out_of_range("no road has node " + std::to_string(node));
}

}  // namespace tarnwick
