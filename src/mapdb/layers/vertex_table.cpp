/*
 * Stores a tile's points in an array and answers where a given point stands in it. A keyed table
 * adds an index whose keys are array positions, and the comparator turns a key back into its point
 * by reading the array. So a point must be in the array before its key is inserted, and the index
 * is closed before the array it reads.
 */
#include "mapdb/layers/vertex_table.h"

#include "foundation/containers/bisect.h"
#include "foundation/containers/comparator.h"

namespace tarnwick {
namespace {

// Keys are vertex numbers and probes are points.
class CRecordPositionComparator : public CProbeComparator {
 public:
  explicit CRecordPositionComparator(const CStoreArray& points) : points_(points) {}

  int Compare(StoreKey a, StoreKey b) override { return DefaultCompare(PointOf(a), PointOf(b)); }
  int CompareProbe(StoreKey key, const void* probe) override {
    return DefaultCompare(PointOf(key), *static_cast<const Point*>(probe));
  }

 private:
  Point PointOf(StoreKey key) const { return points_.Get<Point>(static_cast<int32_t>(key)); }

  // A reference, so that the index follows the table's array, which Create makes only after the
  // comparator.
  const CStoreArray& points_;
};

}  // namespace

void CVertexTable::Create(const ObjectRef<CStore>& store, VertexIndexKind kind) {
  Close();
  header_.Create(store);
  header_->kind = kind;
  if (kind == VERTEX_INDEX_KEYED) {
    index_.Create(store, /*allow_duplicates=*/false, MakeRef<CRecordPositionComparator>(points_));
    header_->index = index_.Address();
  }
  points_.Create(store, STORED_SIZE_OF<Point>);
  header_->points = points_.Address();
  header_.Save();
}

void CVertexTable::Open(const ObjectRef<CStore>& store, StoreAddress address) {
  // KeyedIndex opens only a closed index, so one left from the former tile would answer for this
  // one.
  if (index_.IsOpen()) index_.Close();
  header_.Open(store, address);
  points_.Open(store, header_->points, STORED_SIZE_OF<Point>);
}

void CVertexTable::Close() {
  if (index_.IsOpen()) index_.Close();
  points_.Close();
  header_.Close();
}

void CVertexTable::Destroy() {
  // This may have to open the index first, which needs the header and the points still in place.
  if (IndexKind() == VERTEX_INDEX_KEYED) KeyedIndex().Destroy();
  points_.Destroy();
  header_.Destroy();
}

CStoreIndex& CVertexTable::KeyedIndex() const {
  if (!index_.IsOpen()) {
    index_.Open(header_.Store(), header_->index, MakeRef<CRecordPositionComparator>(points_));
  }
  return index_;
}

int32_t CVertexTable::Find(Point point) const {
  if (IndexKind() == VERTEX_INDEX_KEYED) {
    return static_cast<int32_t>(KeyedIndex().FindKey(&point).value_or(-1));
  }
  TW_ASSERT(IndexKind() == VERTEX_INDEX_SORTED);
  const int32_t index =
      FirstIndexNotBefore(Count(), [&](int32_t i) { return DefaultCompare(Read(i), point) < 0; });
  return index < Count() && Read(index) == point ? index : -1;
}

int32_t CVertexTable::Append(Point point) {
  // Insert compares through the array, so the point is stored first and taken back if it is a
  // repeat. With 5 vertices, a repeat becomes number 5, is refused, and Resize(5) cuts it off.
  const int32_t index = points_.Append(point);
  if (IndexKind() == VERTEX_INDEX_KEYED && KeyedIndex().Insert(index) < 0) {
    points_.Resize(index);
    return -1;
  }
  return index;
}

void CVertexTable::CopyTo(CVertexTable& destination) const {
  CPairArray points = points_.GetRange<Point>(0, Count());
  if (IndexKind() == VERTEX_INDEX_KEYED) {
    // In this order the points can also fill a VERTEX_INDEX_SORTED destination, whose Find relies
    // on it.
    std::sort(points.begin(), points.end(),
              [](Point a, Point b) { return DefaultCompare(a, b) < 0; });
  }
  for (const Point point : points) destination.Append(point);
}

void CVertexTable::SwapByteOrder(const ObjectRef<CStore>& store, StoreAddress address) {
  StoredHeader<Header> header;
  header.Open(store, address);
  // The header gives the address of the points, so it is swapped last.
  CStoreArray::SwapByteOrder(store, header->points, {sizeof(int32_t), sizeof(int32_t)});
  header.SaveSwapped();
}

}  // namespace tarnwick
