/*
 * Produces a store's packed image on demand, holding no more of it than a cursor. The constructor
 * fixes the total size; Read then moves the cursor through the streams' data, the directory and
 * the trailer, and may stop anywhere inside an item and resume there. PackedStreamRange uses the
 * same padding sum, so its offsets agree with what Read delivers.
 */
#include "foundation/store/multi_part_stream.h"

#include <algorithm>

namespace tarnwick {
namespace {

constexpr int64_t ENTRY_SIZE = STORED_SIZE_OF<PackedDirectoryEntry>;
constexpr int64_t TRAILER_SIZE = STORED_SIZE_OF<uint32_t>;

// Streams start at multiples of four. A deleted stream takes no room.
int64_t PaddedSize(const CStoreDevice& device, int32_t stream) {
  // Rounds up to four: 5 gives 8, and the -1 of a deleted stream gives 2 & ~3 = 0.
  return (int64_t{device.StreamSize(stream)} + 3) & ~int64_t{3};
}

int64_t DataBefore(const CStoreDevice& device, int32_t end_stream) {
  int64_t size = 0;
  for (int32_t stream = 0; stream < end_stream; ++stream) size += PaddedSize(device, stream);
  return size;
}

}  // namespace

// An empty stream gives a last byte just before the first.
ByteRange PackedStreamRange(const CStore& store, int32_t stream) {
  const int64_t first = DataBefore(*store.Device(), stream);
  return {first, first + store.Device()->StreamSize(stream) - 1};
}

CMultiPartStream::CMultiPartStream(const ObjectRef<CStore>& store) : store_(store) {
  const int32_t stream_count = store->Device()->LastStreamIndex() + 1;
  const int64_t data_size = DataBefore(*store->Device(), stream_count);
  // Directory entries hold 32-bit offsets. This test is what lets NextItem add up stream starts
  // without wrapping.
  if (data_size > UINT32_MAX) RaiseFatalError(FATAL_FILE_ERROR);
  size_ = data_size + stream_count * ENTRY_SIZE + TRAILER_SIZE;
}

void CMultiPartStream::Seek(int64_t offset) {
  if (offset != 0) return;
  position_ = 0;
  cursor_ = {};
}

int32_t CMultiPartStream::Read(void* buffer, int32_t count) {
  int32_t produced = 0;
  while (produced < count && cursor_.phase != Phase::DONE) {
    const int64_t left = ItemSize() - cursor_.item_offset;
    const auto length = static_cast<int32_t>(std::min<int64_t>(left, count - produced));
    if (length > 0)
      Produce({static_cast<uint8_t*>(buffer) + produced, static_cast<size_t>(length)});
    produced += length;
    cursor_.item_offset += length;
    // Also steps over items of size 0, such as empty streams, for which nothing is produced.
    if (length == left) NextItem();
  }
  position_ += produced;
  return produced;
}

// A store always has stream 0, so every phase has an item.
int64_t CMultiPartStream::ItemSize() const {
  if (cursor_.phase == Phase::DATA) return PaddedSize(*store_->Device(), cursor_.stream);
  return cursor_.phase == Phase::DIRECTORY ? ENTRY_SIZE : TRAILER_SIZE;
}

// Fills `out` from the current item, which has that many bytes left.
void CMultiPartStream::Produce(std::span<uint8_t> out) const {
  const int32_t stream_size = store_->Device()->StreamSize(cursor_.stream);
  if (cursor_.phase == Phase::DATA) {
    const int64_t data = std::clamp<int64_t>(stream_size - cursor_.item_offset, 0, std::ssize(out));
    ReadHeldDevice(*store_, cursor_.stream, static_cast<int32_t>(cursor_.item_offset),
                   static_cast<int32_t>(data), out.data());
    // The padding: a stream of 5 bytes read in one go gives 5 bytes of data and 3 zeros.
    std::ranges::fill(out.subspan(data), 0);
    return;
  }
  // After the last entry the running start is the directory's offset, so the trailer is the first
  // half of one more entry.
  const auto entry =
      EncodeStored(PackedDirectoryEntry{cursor_.stream_start, cursor_.stream_start + stream_size});
  // Starts at item_offset because an earlier Read may have ended inside this entry.
  std::copy_n(entry.begin() + cursor_.item_offset, out.size(), out.begin());
}

void CMultiPartStream::NextItem() {
  const CStoreDevice& device = *store_->Device();
  cursor_.item_offset = 0;
  if (cursor_.phase == Phase::TRAILER) {
    cursor_.phase = Phase::DONE;
    return;
  }
  // The start moves on after its entry is out. Streams of 5 and 3 bytes give the entries (0, 5)
  // and (8, 11), then 12 for the trailer.
  if (cursor_.phase == Phase::DIRECTORY) {
    cursor_.stream_start += static_cast<uint32_t>(PaddedSize(device, cursor_.stream));
  }
  if (++cursor_.stream > device.LastStreamIndex()) {
    cursor_.stream = 0;
    cursor_.phase = cursor_.phase == Phase::DATA ? Phase::DIRECTORY : Phase::TRAILER;
  }
}

}  // namespace tarnwick
