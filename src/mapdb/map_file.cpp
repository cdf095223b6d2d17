/*
 * Chooses by extension how a map file is opened: a paged file directly as a store, a packed one
 * through a container that is read from a file stream.
 */
#include "mapdb/map_file.h"

#include "foundation/core/path.h"
#include "foundation/core/text.h"
#include "foundation/io/file_stream.h"
#include "foundation/store/container_file.h"
#include "foundation/store/store_file.h"

namespace tarnwick {
namespace {

constexpr int32_t PAGED_CACHE_BYTES = 20'480'000;

}  // namespace

MapFileKind MapFileKindOf(const String& path) {
  const String extension = StrUpper(PathExtension(path));
  if (extension == "DTB") return MapFileKind::PAGED;
  return extension == "FDB" || extension == "FDP" ? MapFileKind::PACKED : MapFileKind::NONE;
}

ObjectRef<CStore> OpenMapStore(const String& path) {
  const MapFileKind kind = MapFileKindOf(path);
  // Decided before the file is touched, so a path of another kind gives null even if nothing
  // exists there.
  if (kind == MapFileKind::NONE) return nullptr;
  if (kind == MapFileKind::PAGED) return StoreOpenFile(path, PAGED_CACHE_BYTES);

  const auto file = MakeRef<CFileStream>(/*raise_on_error=*/true);
  // The stream was made to raise its errors, so no result is tested here.
  file->Open(path, /*sequential=*/false, /*read_only=*/true);
  return StoreOpenPacked(OpenContainerFile(file), PACKED_CACHE_BYTES, PACKED_CACHE_BLOCK_SIZE);
}

}  // namespace tarnwick
