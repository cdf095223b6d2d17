#pragma once

#include "foundation/store/item_list.h"
#include "foundation/store/probe_comparator.h"

namespace tarnwick {

// Orders two zero-terminated texts by their unsigned bytes: -1, 0 or 1.
int CompareBytesUnsigned(const char* a, const char* b);

// Orders the texts of an item list by CompareBytesUnsigned. The low 32 bits of a key are an item
// number; a probe is a zero-terminated text.
class CItemTextComparator : public CProbeComparator {
 public:
  explicit CItemTextComparator(const ObjectRef<CItemList>& texts) : texts_(texts) {}

  int Compare(StoreKey a, StoreKey b) override;
  int CompareProbe(StoreKey key, const void* probe) override;

 private:
  const char* ReadText(StoreKey key, CVector<char>& scratch) const;

  ObjectRef<CItemList> texts_;
  CVector<char> first_;
  CVector<char> second_;
};

}  // namespace tarnwick
