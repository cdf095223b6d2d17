#pragma once

#include <algorithm>
#include <cstdint>

#include "foundation/core/string.h"
#include "foundation/store/store_array.h"

namespace tarnwick {

// Where an item lies in the data array of its list, in elements.
struct ItemExtent {
  int32_t start = 0;
  int32_t length = 0;
};

// A persistent list of items of varying length: an array of offsets over an array of elements.
//
// Buffers and element types are those of CStoreArray. An item that does not exist, offsets that
// descend or a buffer that is too small raise FATAL_DATA_CORRUPT.
class CItemList : public CObject {
 public:
  // With short offsets the list holds at most 65536 items and 65535 elements.
  void Create(const ObjectRef<CStore>& store, int32_t element_size, bool short_offsets);
  // Corrupt unless the stored element size is the expected one.
  void Open(const ObjectRef<CStore>& store, StoreAddress address,
            int32_t element_size = CStoreArray::ANY_ELEMENT_SIZE);
  void Close();
  void Destroy();

  bool IsOpen() const { return header_.IsOpen(); }
  StoreAddress Address() const { return header_.Address(); }
  bool HasShortOffsets() const { return header_->short_offsets; }
  // The number of items; 0 while closed.
  int32_t Count() const { return std::max(offsets_.Count() - 1, 0); }

  // The position of the item's first element; for Count(), the end of the last item.
  int32_t ItemStart(int32_t item) const;
  ItemExtent Extent(int32_t item) const;
  int32_t ItemLength(int32_t item) const { return Extent(item).length; }
  // Raises FATAL_DATA_CORRUPT unless the list is whole, as every change leaves it: the offsets
  // start at 0, never descend, and end where the data does.
  void CheckWhole() const;
  // The item that holds the element at `position`: the first one when several start there, and
  // Count() past the end. -1 before the first element.
  int32_t FindItem(int32_t position) const;

  // Reads the item into the start of the buffer and returns its length in elements.
  template <std::ranges::contiguous_range Buffer>
  int32_t ReadItem(int32_t item, Buffer&& buffer) const {
    const ItemExtent extent = Extent(item);
    data_.Read(extent.start, extent.length, buffer);
    return extent.length;
  }
  template <typename T>
  CVector<T> GetItem(int32_t item) const {
    const ItemExtent extent = Extent(item);
    return data_.GetRange<T>(extent.start, extent.length);
  }
  // An item of a list of bytes as a text.
  String GetText(int32_t item) const;

  // Overwrites an item with a buffer of exactly its length.
  template <std::ranges::contiguous_range Buffer>
  void WriteItem(int32_t item, const Buffer& buffer) {
    const ItemExtent extent = Extent(item);
    CheckData(data_.ElementsIn(buffer) == extent.length);
    data_.Write(extent.start, buffer);
  }
  // Appends an item of `length` zero elements. False, and nothing changes, when short offsets
  // cannot hold it.
  bool AppendItem(int32_t length);
  // The same with the item's elements, which may be the characters of a String.
  template <std::ranges::contiguous_range Buffer>
  bool AppendItem(const Buffer& buffer) {
    const int32_t length = data_.ElementsIn(buffer);
    if (!AppendItem(length)) return false;
    data_.Write(data_.Count() - length, buffer);
    return true;
  }

  // Count() + 1 offsets, and the elements of all items back to back.
  CStoreArray& Offsets() { return offsets_; }
  const CStoreArray& Offsets() const { return offsets_; }
  CStoreArray& Data() { return data_; }
  const CStoreArray& Data() const { return data_; }

  // Makes `destination`, which was created with the same sizes, a copy.
  void CopyTo(CItemList& destination) const;
  // Converts the stored list to the other byte order; no fields leave the elements as they are.
  static void SwapByteOrder(const ObjectRef<CStore>& store, StoreAddress address,
                            FieldSizes element_fields);

 private:
  struct Header {
    auto Fields() { return std::tie(offsets, data, short_offsets, RESERVED<3>); }
    int32_t OffsetSize() const { return short_offsets ? 2 : 4; }

    StoreAddress offsets;
    StoreAddress data;
    bool short_offsets = false;
  };

  StoredHeader<Header> header_;
  CStoreArray offsets_;
  CStoreArray data_;
};

}  // namespace tarnwick
