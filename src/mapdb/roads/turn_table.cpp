/*
 * Maps ids to turn lists through two parallel stores, where the key at an index belongs to the
 * list at the same index. Append extends both together, and Find bisects the keys, so an id
 * appended out of order could be missed.
 */
#include "mapdb/roads/turn_table.h"

#include "foundation/containers/bisect.h"

namespace tarnwick {

void CTurnTable::Create(const ObjectRef<CStore>& store) {
  header_.Create(store);
  keys_.Create(store, sizeof(int32_t));
  lists_.Create(store, sizeof(int32_t), /*short_offsets=*/false);
  *header_ = {keys_.Address(), lists_.Address()};
  header_.Save();
}

void CTurnTable::Open(const ObjectRef<CStore>& store, StoreAddress address) {
  header_.Open(store, address);
  keys_.Open(store, header_->keys, sizeof(int32_t));
  lists_.Open(store, header_->lists, sizeof(int32_t));
}

void CTurnTable::Close() {
  keys_.Close();
  lists_.Close();
  header_.Close();
}

void CTurnTable::Append(int32_t id, std::span<const int32_t> list) {
  keys_.Append(id);
  lists_.AppendItem(list);
}

int32_t CTurnTable::Find(int32_t id) const {
  const int32_t count = Count();
  const int32_t index =
      FirstIndexNotBefore(count, [&](int32_t i) { return keys_.Get<int32_t>(i) < id; });
  // The bisection yields the first key not below the id, which may be a larger one or the end.
  return index < count && keys_.Get<int32_t>(index) == id ? index : -1;
}

std::optional<CIntArray> CTurnTable::Lookup(int32_t id) const {
  const int32_t index = Find(id);
  // Nothing means no entry, which differs from an entry with an empty list.
  if (index < 0) return std::nullopt;
  return ReadList(index);
}

}  // namespace tarnwick
