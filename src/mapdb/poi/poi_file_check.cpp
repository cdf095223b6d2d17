/*
 * Tries out a POI file's store on a copy of its bytes in memory, without the file's header.
 * CanReadPoiFile reads the bytes and hands them to UsePoiStore in an isolated run, where reaching
 * the end counts as success.
 */
#include "mapdb/poi/poi_file_check.h"

#include "foundation/store/paged_file.h"
#include "foundation/store/store_file.h"
#include "mapdb/poi/file_window_stream.h"
#include "mapdb/poi/memory_stream.h"
#include "mapdb/poi/poi_store.h"
#include "platform/process.h"

namespace tarnwick {
namespace {

constexpr int32_t CACHE_BYTES = 1024 * 1024;

}  // namespace

void UsePoiStore(CByteArray bytes) {
  const auto device = MakeRef<CPagedFile>();
  device->Open(MakeRef<CMemoryStream>(std::move(bytes)), CACHE_BYTES);
  const auto store = MakeRef<CStore>();
  store->Load(device);
  CPoiStore pois;
  pois.Open(store, store->GetRoot());
  pois.CheckWhole();
  for (int32_t index = 0; index < pois.CategoryCount(); ++index) {
    pois.GetCategoryIcon(~index);
    pois.GetCategoryName(~index);
    pois.IsCategoryVisible(~index);
  }
  const CPoiTree& tree = pois.GetTree();
  tree.ForEachInRect(POI_WORLD, [&](int32_t id) { tree.GetPoi(id); });
  // Where the check puts a POI of its own, unless the user has one there.
  const Point probe = POI_WORLD.TopLeft();
  // AddPoi refuses a taken position, so the delete removes only the probe and not a POI of the
  // user's.
  if (pois.AddPoi({probe, 0, "probe"})) pois.DeletePoi(probe);
  pois.Close();
  StoreClose(store);
}

std::optional<bool> CanReadPoiFile(CFileStream& file) {
  const int64_t size = file.Size() - CFileWindowStream::HEADER_SIZE;
  if (size <= 0) return false;
  // Too large for an array with an int32_t count. The answer stays open, because false would have
  // the file set aside as damaged.
  if (size > INT32_MAX) return std::nullopt;
  CByteArray bytes(static_cast<int32_t>(size));
  file.Seek(CFileWindowStream::HEADER_SIZE);
  if (file.HasError() || file.Read(bytes.Data(), bytes.Count()) != bytes.Count()) {
    return std::nullopt;
  }
  return OsRunIsolated([&] {
    UsePoiStore(std::move(bytes));
    return true;
  });
}

}  // namespace tarnwick
