#include "foundation/store/store_index.h"

namespace tarnwick {

void CStoreIndex::Create(const ObjectRef<CStore>& store, bool allow_duplicates,
                         const ObjectRef<CProbeComparator>& comparator) {
  comparator_ = comparator;
  header_.Create(store);
  tree_.Create(store, comparator);
  *header_ = {allow_duplicates, tree_.Address()};
  header_.Save();
}

void CStoreIndex::Open(const ObjectRef<CStore>& store, StoreAddress address,
                       const ObjectRef<CProbeComparator>& comparator) {
  comparator_ = comparator;
  header_.Open(store, address);
  tree_.Open(store, header_->tree, comparator);
}

void CStoreIndex::Close() {
  tree_.Close();
  header_.Close();
  comparator_ = nullptr;
}

void CStoreIndex::Destroy() {
  tree_.Destroy();
  header_.Destroy();
  Close();
}

int32_t CStoreIndex::Insert(StoreKey key) {
  const StoreAddress node = tree_.NewNode(key);
  const int32_t position = tree_.Insert(node, header_->allow_duplicates);
  if (position < 0) tree_.FreeNode(node);
  return position;
}

std::optional<StoreTreeNode> CStoreIndex::FindNode(const void* probe) const {
  const StoreAddress found = tree_.FindByProbe(probe);
  if (found.IsNone()) return std::nullopt;
  const StoreTreeNode node = tree_.ReadNode(found);
  if (comparator_->CompareProbe(node.key, probe) != 0) return std::nullopt;
  return node;
}

int32_t CStoreIndex::Find(const void* probe) const {
  const auto node = FindNode(probe);
  return node ? tree_.Rank(node->header.address) : -1;
}

std::optional<StoreKey> CStoreIndex::FindKey(const void* probe) const {
  const auto node = FindNode(probe);
  return node ? std::optional(node->key) : std::nullopt;
}

StoreKey CStoreIndex::KeyAt(int32_t position) const {
  return tree_.ReadNode(tree_.NodeAt(position)).key;
}

}  // namespace tarnwick
