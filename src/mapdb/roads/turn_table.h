#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "foundation/store/item_list.h"

namespace tarnwick {

// The turn lists that differ from the default, by signed segment id or alias id. The list of an id
// names the ids from which a car may enter it.
class CTurnTable : public CObject {
 public:
  void Create(const ObjectRef<CStore>& store);
  void Open(const ObjectRef<CStore>& store, StoreAddress address);
  void Close();
  StoreAddress Address() const { return header_.Address(); }

  // Ids must be appended in ascending order.
  void Append(int32_t id, std::span<const int32_t> list);

  // The index of the id's list, or -1.
  int32_t Find(int32_t id) const;
  std::optional<CIntArray> Lookup(int32_t id) const;

  // For a search that bisects in memory: all ids, ascending, and the list at an index among them.
  CIntArray ReadKeys() const { return keys_.GetRange<int32_t>(0, keys_.Count()); }
  CIntArray ReadList(int32_t index) const { return lists_.GetItem<int32_t>(index); }
  int32_t Count() const { return keys_.Count(); }

 private:
  struct Header {
    auto Fields() { return std::tie(keys, lists); }

    StoreAddress keys;
    StoreAddress lists;
  };

  StoredHeader<Header> header_;
  CStoreArray keys_;
  CItemList lists_;
};

}  // namespace tarnwick
