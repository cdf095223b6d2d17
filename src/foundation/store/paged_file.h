#pragma once

#include <cstdint>
#include <optional>

#include "foundation/core/string.h"
#include "foundation/io/stream.h"
#include "foundation/store/block_cache.h"
#include "foundation/store/page_map.h"
#include "foundation/store/store_device.h"

namespace tarnwick {

// The read-write device: a file of equal pages, each owned by one stream, followed by the table
// that says which (docs/formats/store.md).
//
// The first change to a stream's size or existence cuts the table off, and only Close writes a new
// one: a file that is not closed after such a change cannot be opened again. The destructor writes
// nothing.
class CPagedFile final : public CStoreDevice {
 public:
  // Empties the stream and starts a file without streams in it.
  void Create(const ObjectRef<CStream>& file, int32_t cache_bytes, int32_t page_size);
  // Corrupt unless the page table is consistent and fits the file.
  void Open(const ObjectRef<CStream>& file, int32_t cache_bytes);
  // The same on a file whose failures, now or later, raise FATAL_FILE_ERROR.
  void CreatePath(const String& path, int32_t cache_bytes, int32_t page_size);
  void OpenPath(const String& path, int32_t cache_bytes);

  // Writes all changes and closes the file.
  void Close();
  // Closes the file without writing anything more: for scratch files about to be deleted.
  void Discard();
  bool IsOpen() const { return cache_.has_value(); }

  int32_t CreateStream() override;
  void DeleteStream(int32_t stream) override;
  int32_t LastStreamIndex() const override { return map_.StreamCount() - 1; }
  bool IsStream(int32_t stream) const override;
  int32_t StreamSize(int32_t stream) const override;
  void SetStreamSize(int32_t stream, int32_t size) override;
  void Read(int32_t stream, int32_t offset, int32_t length, void* buffer) override;
  void Write(int32_t stream, int32_t offset, int32_t length, const void* bytes) override;
  StoreDeviceKind Kind() const override { return DEVICE_PAGED_FILE; }

  // A range of a stream without a call: null unless it lies inside the stream and inside one cached
  // page whose size is a power of two. The pointer is good until the next operation on the file.
  const uint8_t* FindResident(uint32_t stream, uint32_t offset, uint32_t length) const {
    if (stream >= static_cast<uint32_t>(map_.StreamCount())) return nullptr;
    const auto number = static_cast<int32_t>(stream);
    const uint64_t start = offset & (shifted_page_size_ - 1);
    if (length == 0 || start + length > shifted_page_size_) return nullptr;
    if (int64_t{offset} + length > map_.StreamSize(number)) return nullptr;
    const uint8_t* page =
        cache_->FindBlock(map_.PagesOf(number)[static_cast<int32_t>(offset >> page_shift_)]);
    return page != nullptr ? page + start : nullptr;
  }

 private:
  void Start(const ObjectRef<CStream>& file, int32_t cache_bytes, CPageTable table, bool modified);
  void TrimOnFirstWrite();
  void Zero(int32_t stream, int32_t offset, int32_t length);
  // Calls visit(page, start within the page, length) for each page that the range touches.
  template <typename Visit>
  void ForEachPiece(int32_t stream, int32_t offset, int32_t length, Visit visit);

  ObjectRef<CStream> file_;
  CPageMap map_;
  std::optional<CBlockCache> cache_;
  int page_shift_ = 0;
  uint32_t shifted_page_size_ = 0;  // The page size when it is 1 << page_shift_, else 0.
  bool modified_ = false;           // The file has lost its table, or never had one.
};

}  // namespace tarnwick
