#pragma once

#include <cstdint>
#include <optional>

#include "foundation/store/store_tree.h"

namespace tarnwick {

// Persistent keys in the order of a comparator, reached by position. Keys are only added.
class CStoreIndex : public CObject {
 public:
  void Create(const ObjectRef<CStore>& store, bool allow_duplicates,
              const ObjectRef<CProbeComparator>& comparator);
  void Open(const ObjectRef<CStore>& store, StoreAddress address,
            const ObjectRef<CProbeComparator>& comparator);
  void Close();
  void Destroy();

  bool IsOpen() const { return header_.IsOpen(); }
  StoreAddress Address() const { return header_.Address(); }
  int32_t Count() const { return tree_.Count(); }

  // Adds the key after all equal ones and returns its position; -1, and nothing changes, when an
  // equal key exists and duplicates are not allowed.
  int32_t Insert(StoreKey key);
  // The position of the first key equal to the probe, or -1.
  int32_t Find(const void* probe) const;
  // That key itself, which is cheaper than Find and KeyAt.
  std::optional<StoreKey> FindKey(const void* probe) const;
  // Corrupt when the position is out of range.
  StoreKey KeyAt(int32_t position) const;

 private:
  struct Header {
    auto Fields() { return std::tie(allow_duplicates, RESERVED<3>, tree); }

    bool allow_duplicates = false;
    StoreAddress tree;
  };

  std::optional<StoreTreeNode> FindNode(const void* probe) const;

  StoredHeader<Header> header_;
  ObjectRef<CProbeComparator> comparator_;
  CStoreTree tree_;
};

}  // namespace tarnwick
