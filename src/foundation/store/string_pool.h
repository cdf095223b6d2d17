#pragma once

#include <cstdint>
#include <optional>

#include "foundation/core/string.h"
#include "foundation/store/item_list.h"
#include "foundation/store/store_index.h"

namespace tarnwick {

// Persistent texts, numbered from 0 in the order in which they were added. It only grows.
class CStringPool : public CObject {
 public:
  static constexpr int32_t LIMITED_COUNT = 65536;

  // The comparator's keys are text numbers and its probes zero-terminated texts. Without one,
  // texts are ordered by their unsigned bytes.
  explicit CStringPool(const ObjectRef<CProbeComparator>& comparator = nullptr);

  // An indexed pool stores equal texts once; a limited one holds at most LIMITED_COUNT.
  void Create(const ObjectRef<CStore>& store, bool indexed, bool limited);
  void Open(const ObjectRef<CStore>& store, StoreAddress address);
  void Close();
  void Destroy();

  bool IsOpen() const { return header_.IsOpen(); }
  StoreAddress Address() const { return header_.Address(); }
  bool IsIndexed() const { return header_->indexed; }
  int32_t Count() const { return texts_->Count(); }

  // The text's number; -1 when a limited pool is full.
  int32_t Add(const String& text);
  // Corrupt when there is no such text.
  String Get(int32_t number) const { return texts_->GetText(number); }
  // The number of a text that is known to be in a pool whose texts ascend.
  int32_t FindSorted(const String& text) const;

  // The texts as items of bytes, without terminators.
  CItemList& Items() { return *texts_; }
  const CItemList& Items() const { return *texts_; }

  // Adds every text to `destination`, in sorted order when `by_index` (indexed pools only), else
  // in number order. Returns the number that each text got there; nothing when one was refused.
  std::optional<CIntArray> CopyTo(CStringPool& destination, bool by_index) const;
  // Converts the stored pool, but not its index, to the other byte order; see byte_swap.h.
  static void SwapByteOrder(const ObjectRef<CStore>& store, StoreAddress address);

 private:
  struct Header {
    auto Fields() { return std::tie(indexed, limited, RESERVED<2>, index, texts); }

    bool indexed = false;
    bool limited = false;
    StoreAddress index;
    StoreAddress texts;
  };

  StoredHeader<Header> header_;
  ObjectRef<CItemList> texts_;
  ObjectRef<CProbeComparator> comparator_;
  CStoreIndex index_;
};

}  // namespace tarnwick
