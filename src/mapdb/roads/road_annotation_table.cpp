/*
 * Keeps each annotation as one entry in each of three parallel lists, for kinds, segments and
 * texts, tied together by a common index. The header holds the addresses of the lists, so it is
 * filled after they are created and read before they are opened. Lookup bisects on kind and first
 * segment, which works only while records are appended in that order.
 */
#include "mapdb/roads/road_annotation_table.h"

#include "foundation/containers/bisect.h"

namespace tarnwick {

void CRoadAnnotationTable::Create(const ObjectRef<CStore>& store) {
  header_.Create(store);
  kinds_.Create(store, sizeof(uint16_t));
  segments_.Create(store, sizeof(int32_t), /*short_offsets=*/false);
  texts_.Create(store, sizeof(uint8_t), /*short_offsets=*/false);
  header_->kinds = kinds_.Address();
  header_->segments = segments_.Address();
  header_->texts = texts_.Address();
  header_.Save();
}

void CRoadAnnotationTable::Open(const ObjectRef<CStore>& store, StoreAddress address) {
  header_.Open(store, address);
  kinds_.Open(store, header_->kinds, sizeof(uint16_t));
  segments_.Open(store, header_->segments, sizeof(int32_t));
  texts_.Open(store, header_->texts, sizeof(uint8_t));
}

void CRoadAnnotationTable::Close() {
  kinds_.Close();
  segments_.Close();
  texts_.Close();
  header_.Close();
}

void CRoadAnnotationTable::Append(const RoadAnnotation& annotation) {
  // KeyAt reads the first segment of each record, so an empty list would have no key.
  TW_ASSERT(!annotation.segments.IsEmpty());
  kinds_.Append(annotation.kind);
  segments_.AppendItem(annotation.segments.Span());
  texts_.AppendItem(annotation.text.Span());
}

CIntArray CRoadAnnotationTable::GetSegments(int32_t index) const {
  CIntArray segments = segments_.GetItem<int32_t>(index);
  CheckData(!segments.IsEmpty());
  return segments;
}

RoadAnnotation CRoadAnnotationTable::ReadRecord(int32_t index) const {
  return {GetKind(index), GetSegments(index), GetText(index)};
}

std::pair<uint16_t, int32_t> CRoadAnnotationTable::KeyAt(int32_t index) const {
  // Reads one number at the item's start instead of loading the whole list, as bisecting calls
  // this repeatedly.
  return {GetKind(index), segments_.Data().Get<int32_t>(segments_.ItemStart(index))};
}

std::optional<int32_t> CRoadAnnotationTable::Find(uint16_t kind, int32_t segment) const {
  const std::pair key(kind, segment);
  const int32_t index = FirstIndexNotBefore(Count(), [&](int32_t i) { return KeyAt(i) < key; });
  // The count is tested first, since KeyAt needs an existing record. With keys (2, 5), (3, -4),
  // (3, 9), a search for (3, 0) stops at index 2 and finds nothing.
  if (index == Count() || KeyAt(index) != key) return std::nullopt;
  return index;
}

}  // namespace tarnwick
