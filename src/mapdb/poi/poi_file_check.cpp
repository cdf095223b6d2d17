#include "mapdb/poi/poi_file_check.h"

#include <algorithm>
#include <cstring>

#include "foundation/store/paged_file.h"
#include "foundation/store/store_file.h"
#include "mapdb/poi/file_window_stream.h"
#include "mapdb/poi/poi_store.h"
#include "platform/process.h"

namespace tarnwick {
namespace {

constexpr int32_t CACHE_BYTES = 1024 * 1024;

// The file behind its header, in memory. Like a file, it refuses a position beyond its end.
class CMemoryStream final : public CStream {
 public:
  explicit CMemoryStream(CByteArray bytes) : bytes_(std::move(bytes)) {}

  int64_t Position() const override { return position_; }
  int64_t Size() const override { return bytes_.Count(); }
  void Seek(int64_t offset) override {
    if (offset >= 0 && offset <= Size()) position_ = offset;
  }
  void SetSize(int64_t size) override {
    bytes_.Resize(static_cast<int32_t>(size));
    position_ = std::min(position_, size);
  }
  // An empty array has no bytes to point at, and a read of none may come with no buffer.
  int32_t Read(void* buffer, int32_t count) override {
    if (count <= 0) return 0;
    const auto got = static_cast<int32_t>(std::clamp<int64_t>(Size() - position_, 0, count));
    if (got > 0) std::memcpy(buffer, bytes_.Data() + position_, got);
    position_ += got;
    return got;
  }
  void Write(const void* buffer, int32_t count) override {
    if (count <= 0) return;
    if (position_ + count > Size()) bytes_.Resize(static_cast<int32_t>(position_ + count));
    std::memcpy(bytes_.Data() + position_, buffer, count);
    position_ += count;
  }
  void Close() override {}

 private:
  CByteArray bytes_;
  int64_t position_ = 0;
};

}  // namespace

void UsePoiStore(CByteArray bytes) {
  const auto device = MakeRef<CPagedFile>();
  device->Open(MakeRef<CMemoryStream>(std::move(bytes)), CACHE_BYTES);
  const auto store = MakeRef<CStore>();
  store->Load(device);
  CPoiStore pois;
  pois.Open(store, store->GetRoot());
  for (int32_t index = 0; index < pois.CategoryCount(); ++index) {
    pois.GetCategoryIcon(~index);
    pois.GetCategoryName(~index);
    pois.IsCategoryVisible(~index);
  }
  const CPoiTree& tree = pois.GetTree();
  tree.ForEachInRect(POI_WORLD, [&](int32_t id) { tree.GetPoi(id); });
  // Where the check puts a POI of its own, unless the user has one there.
  const Point probe = POI_WORLD.TopLeft();
  if (pois.AddPoi({probe, 0, "probe"})) pois.DeletePoi(probe);
  pois.Close();
  StoreClose(store);
}

std::optional<bool> CanReadPoiFile(CFileStream& file) {
  const int64_t size = file.Size() - CFileWindowStream::HEADER_SIZE;
  if (size < 0) return false;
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
