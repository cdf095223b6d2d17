#include "mapbuilder/map_builder.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "export/cut/area_rasters.h"
#include "foundation/core/math.h"
#include "foundation/io/file_replacement.h"
#include "foundation/store/container_file.h"
#include "foundation/store/store_file.h"
#include "mapbuilder/layer_writer.h"
#include "mapbuilder/map_frame.h"
#include "mapbuilder/network_writer.h"
#include "mapbuilder/source_check.h"
#include "mapbuilder/work_sharing.h"
#include "mapdb/map_file.h"
#include "platform/system_path.h"

namespace tarnwick {
namespace {

constexpr int32_t PAGE_SIZE = 8192;
// A tile's draft has a dozen short streams, each of which begins by clearing a page.
constexpr int32_t SCRATCH_PAGE_SIZE = 2048;
// Tiles differ much in the work they take, so each thread may be several tiles ahead of the one
// that is written to the map, each in a scratch store of its own.
constexpr int SCRATCH_STORES_PER_THREAD = 4;
constexpr int32_t BLOCK_SIZE = 8192;
constexpr int32_t CACHE_BYTES = 16 * 1024 * 1024;
// Without a view in the source, the map opens about this many pixels wide.
constexpr int32_t OVERVIEW_PIXELS = 512;

void RequireWritten(bool written, const String& path) {
  if (!written) throw std::runtime_error("cannot write " + ToSystemPath(path));
}

// A new store in a file beside the destination, which is deleted unless it takes that one's place.
class WorkStore {
 public:
  WorkStore(const String& destination, int32_t page_size) : file_(destination) {
    RequireWritten(file_.IsReady(), destination);
    store_ = StoreCreateFile(file_.WorkPath(), CACHE_BYTES, page_size);
  }
  ~WorkStore() { StoreClose(store_); }

  const ObjectRef<CStore>& Get() const { return store_; }
  bool Commit() {
    StoreClose(store_);
    return file_.Commit();
  }

 private:
  FileReplacement file_;
  ObjectRef<CStore> store_;
};

void SetDefaultView(const MapSource& source, const CMapProjection& projection, const Rect& bounds,
                    CMapDatabase& map) {
  if (source.view) {
    map.SetDefaultCentre(ToMapUnits(projection, source.view->centre));
    map.SetDefaultZoom(source.view->zoom);
  } else {
    map.SetDefaultCentre(bounds.Centre());
    map.SetDefaultZoom(Log2Floor(std::max(bounds.Width(), bounds.Height()) / OVERVIEW_PIXELS));
  }
}

RoadNumbering FillMap(const MapSource& source, const BuildOptions& options,
                      std::span<const ObjectRef<CStore>> scratch, CMapDatabase& map) {
  CMapProjection projection;
  projection.Attach(map);
  PlaceIndex places(source);
  RoadPlan roads = PlanRoads(source, projection, options);

  LayerWriter layers(map, projection, scratch, places, options);
  layers.WriteAreas(source);
  layers.WriteRoads(roads);
  layers.WritePoints(source);
  WriteNetwork(source, roads, map.GetRoadNetwork());
  places.Write(map.GetAdminSection());
  SetDefaultView(source, projection, places.MapBounds(), map);
  if (CExportProgressSink unseen; options.rasters) ExportAreaRasters(map, unseen);
  return std::move(roads.numbering);
}

bool Pack(const ObjectRef<CStore>& store, int32_t segment_stream, const String& destination,
          int threads) {
  FileReplacement file(destination);
  return file.IsReady() &&
         WriteContainerFile(CONTAINER_BLOCKS, store, segment_stream, file.WorkPath(), BLOCK_SIZE,
                            /*zlib_allowed=*/true, nullptr, threads) &&
         file.Commit();
}

}  // namespace

RoadNumbering BuildMap(const MapSource& source, const std::filesystem::path& path,
                       const BuildOptions& options) {
  const String destination = FromSystemPath(std::filesystem::absolute(path).string());
  const MapFileKind kind = MapFileKindOf(destination);
  if (kind == MapFileKind::NONE) throw std::runtime_error("a map's name ends in .fdb or .dtb");
  CheckSource(source);
  const ProjectionParams frame = FrameSource(source, options.cone);

  WorkStore store(destination, PAGE_SIZE);
  const int threads = ThreadsFor(options);
  std::vector<std::unique_ptr<WorkStore>> scratch_files;
  std::vector<ObjectRef<CStore>> scratch;
  const int scratch_count = options.compact_tiles ? SCRATCH_STORES_PER_THREAD * threads : 1;
  for (int i = 0; i < scratch_count; ++i) {
    scratch_files.push_back(std::make_unique<WorkStore>(destination, SCRATCH_PAGE_SIZE));
    scratch.push_back(scratch_files.back()->Get());
  }
  CMapDatabase map;
  map.Create(store.Get(), frame, /*compact=*/false);
  store.Get()->SetRoot(map.Address());
  RoadNumbering numbering = FillMap(source, options, scratch, map);
  const int32_t segment_stream = map.GetRoadNetwork().SegmentStream();
  map.Close();

  RequireWritten(kind == MapFileKind::PAGED
                     ? store.Commit()
                     : Pack(store.Get(), segment_stream, destination, threads),
                 destination);
  return numbering;
}

}  // namespace tarnwick
