#include "mapbuilder/map_builder.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "export/cut/area_rasters.h"
#include "foundation/core/math.h"
#include "foundation/io/file_replacement.h"
#include "foundation/store/container_file.h"
#include "mapbuilder/layer_writer.h"
#include "mapbuilder/map_frame.h"
#include "mapbuilder/network_writer.h"
#include "mapbuilder/scratch_stores.h"
#include "mapbuilder/source_check.h"
#include "mapbuilder/work_sharing.h"
#include "mapdb/map_file.h"
#include "platform/process.h"
#include "platform/system_path.h"

namespace tarnwick {
namespace {

constexpr int32_t PAGE_SIZE = 8192;
constexpr int32_t BLOCK_SIZE = 8192;
// A packed map's container is written beside it while its store is still open: the work file,
// and the stream that writes it.
constexpr int64_t CONTAINER_FILES = 2;
// Without a view in the source, the map opens about this many pixels wide.
constexpr int32_t OVERVIEW_PIXELS = 512;

// How many scratch stores the limit of open files leaves room for beside the map's own files.
// Throws std::runtime_error, naming the limit, where that leaves too little for the build.
size_t ScratchRoom(const String& destination, MapFileKind kind, bool scratch_needed) {
  const std::optional<OsOpenFiles> files = OsCountOpenFiles();
  if (!files) return SIZE_MAX;
  const int64_t map_files =
      WorkStore::STORE_FILES + (kind == MapFileKind::PACKED ? CONTAINER_FILES : 0);
  const int64_t spare = files->limit - files->open - map_files;
  const int64_t least = scratch_needed ? WorkStore::STORE_FILES : 0;
  if (spare < least) {
    throw std::runtime_error("cannot write " + ToSystemPath(destination) + ": the build needs " +
                             std::to_string(files->open + map_files + least) +
                             " files open at once, and the limit of open files (ulimit -n) is " +
                             std::to_string(files->limit));
  }
  return static_cast<size_t>(spare / WorkStore::STORE_FILES);
}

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

RoadNumbering FillMap(const MapSource& source, const BuildOptions& options, ScratchStores& scratch,
                      CMapDatabase& map) {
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

  const size_t room = ScratchRoom(destination, kind, options.compact_tiles);
  WorkStore store(destination, PAGE_SIZE);
  ScratchStores scratch(destination, room);
  // Each thread that puts compact tiles together does so in a scratch store of its own.
  BuildOptions shared = options;
  shared.threads = ThreadsFor(options);
  if (options.compact_tiles) {
    shared.threads = static_cast<int>(std::min<size_t>(shared.threads, room));
  }
  CMapDatabase map;
  map.Create(store.Get(), frame, /*compact=*/false);
  store.Get()->SetRoot(map.Address());
  RoadNumbering numbering = FillMap(source, shared, scratch, map);
  const int32_t segment_stream = map.GetRoadNetwork().SegmentStream();
  map.Close();

  RequireWritten(kind == MapFileKind::PAGED
                     ? store.Commit()
                     : Pack(store.Get(), segment_stream, destination, shared.threads),
                 destination);
  return numbering;
}

}  // namespace tarnwick
