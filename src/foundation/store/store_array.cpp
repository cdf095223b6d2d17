#include "foundation/store/store_array.h"

#include <algorithm>

#include "foundation/store/packed_image.h"

namespace tarnwick {

void CStoreArray::Create(const ObjectRef<CStore>& store, int32_t element_size) {
  TW_ASSERT(element_size >= 0);
  header_.Create(store);
  *header_ = {header_.Device().CreateStream(), element_size};
  header_.Save();
  BindToDevice();
}

void CStoreArray::Open(const ObjectRef<CStore>& store, StoreAddress address, int32_t element_size) {
  header_.Open(store, address);
  CheckData(element_size == ANY_ELEMENT_SIZE ? ElementSize() > 0 : ElementSize() == element_size);
  BindToDevice();
}

void CStoreArray::BindToDevice() {
  const int32_t count = StreamCount();
  packed_ = {};
  paged_ = nullptr;
  if (header_.Device().Kind() == DEVICE_PAGED_FILE) {
    paged_ = static_cast<CPagedFile*>(&header_.Device());
    return;
  }

  const auto& image = static_cast<const CPackedImage&>(header_.Device());
  packed_.bytes = &image.Bytes();
  packed_.start = image.StreamStart(DataStream());
  packed_.count = count;
  packed_.cache = image.Bytes().Resident();
  if (packed_.cache.blocks != nullptr) packed_.cached_limit = static_cast<uint32_t>(count) + 1;
}

void CStoreArray::Close() {
  header_.Close();
  packed_ = {};
  paged_ = nullptr;
}

void CStoreArray::Destroy() {
  header_.Device().DeleteStream(DataStream());
  header_.Destroy();
  Close();
}

int32_t CStoreArray::StreamCount() const {
  if (ElementSize() == 0) return 0;
  const int32_t size = header_.Device().StreamSize(DataStream());
  CheckData(size >= 0);
  return size / ElementSize();
}

void CStoreArray::Resize(int32_t count) {
  CheckData(count >= 0);
  const int64_t size = int64_t{count} * ElementSize();
  if (size > INT32_MAX) RaiseFatalError(FATAL_FILE_ERROR);
  header_.Device().SetStreamSize(DataStream(), static_cast<int32_t>(size));
}

int32_t CStoreArray::Grow(int32_t count) {
  const int32_t first = Count();
  CheckData(count >= 0);
  if (count > INT32_MAX - first) RaiseFatalError(FATAL_FILE_ERROR);
  Resize(first + count);
  return first;
}

int32_t CStoreArray::ElementsInBytes(size_t length) const {
  if (length == 0) return 0;
  CheckData(length <= INT32_MAX && ElementSize() > 0 && length % ElementSize() == 0);
  return static_cast<int32_t>(length) / ElementSize();
}

void CStoreArray::CheckRange(int32_t first, int32_t count) const {
  CheckData(first >= 0 && count >= 0 && int64_t{first} + count <= Count());
}

void CStoreArray::ReadBytes(int32_t first, int32_t count, std::span<uint8_t> buffer) const {
  const int32_t length = BytesIn(count);
  CheckData(static_cast<size_t>(length) <= buffer.size());
  if (const uint8_t* bytes = Resident(first, count, ElementSize())) {
    std::copy_n(bytes, length, buffer.data());
  } else if (paged_) {
    // The device checks the range against the stream's size.
    paged_->Read(DataStream(), BytesIn(first), length, buffer.data());
  } else {
    CheckRange(first, count);
    ByteDeviceRead(*packed_.bytes, packed_.start + BytesIn(first), length, buffer.data());
  }
}

void CStoreArray::WriteBytes(int32_t first, std::span<const uint8_t> bytes) {
  StoreDeviceWrite(header_.Device(), DataStream(), BytesIn(first),
                   static_cast<int32_t>(bytes.size()), bytes.data());
}

void CStoreArray::CopyTo(CStoreArray& destination) const {
  CheckData(destination.ElementSize() == ElementSize());
  destination.Resize(Count());
  constexpr int32_t PIECE_SIZE = 4096;
  uint8_t piece[PIECE_SIZE];
  const int32_t size = BytesIn(Count());
  for (int32_t offset = 0; offset < size;) {
    const int32_t length = std::min(PIECE_SIZE, size - offset);
    ReadHeldDevice(*Store(), DataStream(), offset, length, piece);
    StoreWrite(*destination.Store(), destination.DataStream(), offset, length, piece);
    offset += length;
  }
}

void CStoreArray::SwapByteOrder(const ObjectRef<CStore>& store, StoreAddress address,
                                FieldSizes fields) {
  StoredHeader<Header> header;
  header.Open(store, address);
  SwapStream(header.Device(), header->data_stream, fields);
  header.SaveSwapped();
}

}  // namespace tarnwick
