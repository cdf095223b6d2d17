#pragma once

#include <cstdint>

#include "foundation/store/store_array.h"
#include "foundation/store/store_index.h"

namespace tarnwick {

// How a vertex table finds a point. Both searchable kinds order points by y, then by x.
enum VertexIndexKind : uint16_t {
  VERTEX_INDEX_NONE = 0,    // never searched; equal points may repeat
  VERTEX_INDEX_KEYED = 1,   // a stored index beside the array
  VERTEX_INDEX_SORTED = 2,  // the array itself, which must be filled in order and without repeats
};

// The vertices of one tile, to which its geometry refers by position.
class CVertexTable : public CObject {
 public:
  CVertexTable() = default;
  CVertexTable(const CVertexTable&) = delete;
  CVertexTable& operator=(const CVertexTable&) = delete;

  void Create(const ObjectRef<CStore>& store, VertexIndexKind kind);
  void Open(const ObjectRef<CStore>& store, StoreAddress address);
  void Close();
  void Destroy();

  StoreAddress Address() const { return header_.Address(); }
  VertexIndexKind IndexKind() const { return header_->kind; }
  int32_t Count() const { return points_.Count(); }

  // Corrupt when there is no such vertex.
  Point Read(int32_t index) const { return points_.Get<Point>(index); }
  // The vertex at this point, or -1.
  int32_t Find(Point point) const;
  // The new vertex; -1 when a keyed table holds the point already.
  int32_t Append(Point point);

  // Appends every vertex to `destination`: those of a keyed table in sorted order, which renumbers
  // them, the others as they stand.
  void CopyTo(CVertexTable& destination) const;
  // Converts the stored table, but not a keyed index, to the other byte order.
  static void SwapByteOrder(const ObjectRef<CStore>& store, StoreAddress address);

 private:
  struct Header {
    auto Fields() { return std::tie(kind, RESERVED<2>, index, points); }
    bool IsValid() const { return kind <= VERTEX_INDEX_SORTED; }

    VertexIndexKind kind = VERTEX_INDEX_NONE;
    StoreAddress index;
    StoreAddress points;
  };

  // Opened at its first use: readers, who open tile after tile, never search.
  CStoreIndex& KeyedIndex() const;

  StoredHeader<Header> header_;
  CStoreArray points_;
  mutable CStoreIndex index_;
};

}  // namespace tarnwick
