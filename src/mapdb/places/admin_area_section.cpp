/*
 * Ties four store structures together through one header that holds their addresses. An object's
 * number is a position shared by its index record and its feature list, so the two are appended in
 * step. The records stay sorted by kind and area id, which the binary search depends on.
 */
#include "mapdb/places/admin_area_section.h"

#include <utility>

#include "foundation/containers/bisect.h"

namespace tarnwick {

void CAdminAreaSection::Create(const ObjectRef<CStore>& store) {
  header_.Create(store);
  areas_.Create(store);
  names_.Create(store, /*indexed=*/false, /*limited=*/false);
  records_.Create(store, STORED_SIZE_OF<NameIndexRecord>);
  features_.Create(store, sizeof(int32_t), /*short_offsets=*/false);
  *header_ = {areas_.Address(), names_.Address(), records_.Address(), features_.Address()};
  header_.Save();
}

void CAdminAreaSection::Open(const ObjectRef<CStore>& store, StoreAddress address) {
  // The header comes first because it holds the addresses that the other parts are opened with.
  header_.Open(store, address);
  areas_.Open(store, header_->areas);
  names_.Open(store, header_->names);
  records_.Open(store, header_->records, STORED_SIZE_OF<NameIndexRecord>);
  features_.Open(store, header_->features, sizeof(int32_t));
}

void CAdminAreaSection::Close() {
  areas_.Close();
  names_.Close();
  records_.Close();
  features_.Close();
  header_.Close();
}

int32_t CAdminAreaSection::LowerBound(int32_t kind, int32_t area_id) const {
  return FirstIndexNotBefore(IndexRecordCount(), [&](int32_t object) {
    // Kind weighs more than area id: for the key (3, 7), a record (2, 900) orders before it and
    // (3, 7) itself does not.
    const NameIndexRecord record = ReadIndexRecord(object);
    return std::pair<int32_t, int32_t>(record.kind, record.area_id) < std::pair(kind, area_id);
  });
}

int32_t CAdminAreaSection::AppendIndexRecord(const NameIndexRecord& record,
                                             std::span<const int32_t> features) {
  // One item for each record, even when the span is empty; otherwise later objects would read
  // their neighbour's features.
  features_.AppendItem(features);
  return records_.Append(record);
}

}  // namespace tarnwick
