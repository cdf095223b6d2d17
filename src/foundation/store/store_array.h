#pragma once

#include <cstdint>
#include <cstring>
#include <ranges>
#include <span>

#include "foundation/containers/array.h"
#include "foundation/store/byte_swap.h"
#include "foundation/store/paged_file.h"
#include "foundation/store/resident_blocks.h"
#include "foundation/store/stored_header.h"

namespace tarnwick {

class CByteDevice;

// A persistent array of fixed-size elements in a stream of its own.
//
// The typed operations take any storable T (see stored_value.h) whose stored size is the element
// size. Runs of elements travel in any contiguous buffer (std::array, std::span, CVector): of T, or
// of uint8_t for the raw bytes. An index out of range, a type of another size or a buffer that is
// too small raises FATAL_DATA_CORRUPT, so numbers read from a file can be passed straight in.
class CStoreArray : public CObject {
 public:
  static constexpr int32_t ANY_ELEMENT_SIZE = -1;

  void Create(const ObjectRef<CStore>& store, int32_t element_size);
  // Corrupt unless the stored element size is the expected one.
  void Open(const ObjectRef<CStore>& store, StoreAddress address,
            int32_t element_size = ANY_ELEMENT_SIZE);
  void Close();
  // Frees the elements and the header, and closes.
  void Destroy();

  bool IsOpen() const { return header_.IsOpen(); }
  StoreAddress Address() const { return header_.Address(); }
  const ObjectRef<CStore>& Store() const { return header_.Store(); }
  int32_t DataStream() const { return header_->data_stream; }
  int32_t ElementSize() const { return header_->element_size; }

  // 0 while closed.
  int32_t Count() const { return packed_.bytes != nullptr ? packed_.count : StreamCount(); }
  // Elements gained are zero.
  void Resize(int32_t count);

  template <typename T>
  T Get(int32_t index) const;
  template <typename T>
  void Set(int32_t index, const T& value) {
    CheckData(STORED_SIZE_OF<T> == ElementSize());
    WriteBytes(index, EncodeStored(value));
  }
  // Returns the new element's index.
  template <typename T>
  int32_t Append(const T& value) {
    const int32_t index = Grow(1);
    Set(index, value);
    return index;
  }

  // Reads `count` elements into the start of the buffer.
  template <std::ranges::contiguous_range Buffer>
  void Read(int32_t first, int32_t count, Buffer&& buffer) const;
  // The same into a vector of its own.
  template <typename T>
  CVector<T> GetRange(int32_t first, int32_t count) const;
  // Overwrites as many elements as the buffer holds.
  template <std::ranges::contiguous_range Buffer>
  void Write(int32_t first, const Buffer& buffer);
  // Appends all of the buffer and returns the index of its first element.
  template <std::ranges::contiguous_range Buffer>
  int32_t AppendRange(const Buffer& buffer) {
    const int32_t first = Grow(ElementsIn(buffer));
    Write(first, buffer);
    return first;
  }
  // Appends `count` zero elements and returns the index of the first.
  int32_t Grow(int32_t count);

  // How many elements fill the buffer.
  template <std::ranges::contiguous_range Buffer>
  int32_t ElementsIn(const Buffer& buffer) const {
    return ElementsInBytes(std::ranges::size(buffer) * STORED_SIZE_OF<ValueOf<Buffer>>);
  }

  // Makes `destination`, which has the same element size and may lie in another store, a copy.
  void CopyTo(CStoreArray& destination) const;
  // Converts the stored array to the other byte order; see byte_swap.h.
  static void SwapByteOrder(const ObjectRef<CStore>& store, StoreAddress address,
                            FieldSizes fields);

 private:
  template <typename Buffer>
  using ValueOf = std::ranges::range_value_t<Buffer>;

  struct Header {
    auto Fields() { return std::tie(data_stream, element_size); }

    int32_t data_stream = -1;
    int32_t element_size = 0;
  };

  // A packed store never changes, so its arrays are read straight from the image, which lives as
  // long as the store is open. On a paged store this stays empty.
  struct PackedView {
    CByteDevice* bytes = nullptr;
    uint64_t start = 0;
    int32_t count = 0;
    uint32_t cached_limit = 0;  // The count + 1 when `cache` can be used, else 0.
    ResidentBlocks cache;
  };

  // Raw bytes suit every array; any other type must be as large as an element.
  template <typename T>
  void CheckBufferType() const {
    CheckData(std::is_same_v<T, uint8_t> || STORED_SIZE_OF<T> == ElementSize());
  }

  // The elements' bytes when they are in range and lie ready in the store's cache, else null.
  [[gnu::always_inline]] const uint8_t* Resident(uint32_t first, uint32_t count,
                                                 uint64_t element_size) const {
    const uint64_t offset = first * element_size;
    const uint64_t length = count * element_size;
    if (uint64_t{first} + count < packed_.cached_limit) {
      return packed_.cache.Find(packed_.start + offset, length);
    }
    if (!paged_ || (offset | length) > INT32_MAX) return nullptr;
    return paged_->FindResident(DataStream(), static_cast<uint32_t>(offset),
                                static_cast<uint32_t>(length));
  }

  void BindToDevice();
  int32_t StreamCount() const;
  int32_t ElementsInBytes(size_t length) const;
  int32_t BytesIn(int32_t count) const {
    const int64_t length = int64_t{count} * ElementSize();
    CheckData(count >= 0 && length <= INT32_MAX);
    return static_cast<int32_t>(length);
  }
  void CheckRange(int32_t first, int32_t count) const;
  void ReadBytes(int32_t first, int32_t count, std::span<uint8_t> buffer) const;
  void WriteBytes(int32_t first, std::span<const uint8_t> bytes);

  StoredHeader<Header> header_;
  PackedView packed_;
  ObjectRef<CPagedFile> paged_;  // The device of a paged store.
};

template <typename T>
[[gnu::always_inline]] inline T CStoreArray::Get(int32_t index) const {
  CheckData(STORED_SIZE_OF<T> == ElementSize());
  const uint8_t* bytes = Resident(static_cast<uint32_t>(index), 1, STORED_SIZE_OF<T>);
  StoredBytes<T> copy;
  if (bytes == nullptr) [[unlikely]] {
    ReadBytes(index, 1, copy);
    bytes = copy.data();
  }
  return DecodeStored<T>(bytes);
}

template <std::ranges::contiguous_range Buffer>
[[gnu::always_inline]] inline void CStoreArray::Read(int32_t first, int32_t count,
                                                     Buffer&& buffer) const {
  using T = ValueOf<Buffer>;
  T* const values = std::ranges::data(buffer);
  const size_t capacity = std::ranges::size(buffer);
  if constexpr (IS_STORED_AS_IS<T>) {
    CheckBufferType<T>();
    const size_t length = capacity * sizeof(T);
    const uint64_t element_size = static_cast<uint32_t>(ElementSize());
    const uint8_t* bytes =
        Resident(static_cast<uint32_t>(first), static_cast<uint32_t>(count), element_size);
    // Copying the buffer's length, which is often a constant, spares the call to memcpy.
    if (bytes != nullptr && length != 0 && static_cast<uint32_t>(count) * element_size == length)
        [[likely]] {
      std::memcpy(values, bytes, length);
    } else {
      ReadBytes(first, count, {reinterpret_cast<uint8_t*>(values), length});
    }
  } else {
    CheckData(first >= 0 && count >= 0 && static_cast<size_t>(count) <= capacity);
    for (int32_t i = 0; i < count; ++i) values[i] = Get<T>(first + i);
  }
}

template <typename T>
CVector<T> CStoreArray::GetRange(int32_t first, int32_t count) const {
  CheckRange(first, count);
  CVector<T> values(std::is_same_v<T, uint8_t> ? count * ElementSize() : count);
  Read(first, count, values.Span());
  return values;
}

template <std::ranges::contiguous_range Buffer>
void CStoreArray::Write(int32_t first, const Buffer& buffer) {
  using T = ValueOf<Buffer>;
  CheckBufferType<T>();
  if constexpr (IS_STORED_AS_IS<T>) {
    const auto length = static_cast<size_t>(BytesIn(ElementsIn(buffer)));
    WriteBytes(first, {reinterpret_cast<const uint8_t*>(std::ranges::data(buffer)), length});
  } else {
    for (const T& value : buffer) Set(first++, value);
  }
}

template <std::ranges::contiguous_range Buffer>
[[gnu::always_inline]] inline void ReadRecords(const CStoreArray& array, int32_t first,
                                               int32_t count, Buffer&& buffer) {
  array.Read(first, count, buffer);
}

inline int32_t ElementArrayCount(const CStoreArray& array) { return array.Count(); }

}  // namespace tarnwick
