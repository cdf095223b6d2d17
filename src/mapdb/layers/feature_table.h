// The features of one tile, that is of one leaf of a layer's quadtree.
//
// A reader keeps one table object and opens it for tile after tile. A feature is named by its index
// in the tile; the grid names its points, segments or triangles by their record (see
// feature_grid.h). An index or a record that the tile lacks raises FATAL_DATA_CORRUPT.
//
// To make a tile, create it in the linked form with one cell over its whole square, add the
// features and call BuildGrid. CopyFrom then gives the compact form.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "mapdb/geometry/triangle.h"
#include "mapdb/layers/attributes.h"
#include "mapdb/layers/feature_grid.h"
#include "mapdb/layers/vertex_table.h"

namespace tarnwick {

// What the three kinds have in common. It serves by itself where the kind is a variable.
class CFeatureTable : public CObject {
 public:
  // Everything in a tile is numbered with 16 bits.
  static constexpr int32_t MAX_COUNT = 0xFFFF;

  // LAYER_POINT, LAYER_POLYLINE or LAYER_AREA.
  explicit CFeatureTable(LayerKind kind) : kind_(kind) {}

  // An empty table with the columns of its kind, left open. Of polylines and areas the compact form
  // has sorted vertices and the linked form keyed ones; points never share a vertex.
  void Create(const ObjectRef<CStore>& store, bool compact, const TileGrid& layout);
  // The table may be open at another tile.
  void Open(const ObjectRef<CStore>& store, StoreAddress address);
  void Close();
  // Frees everything that the table owns in the store, and closes.
  void Destroy();

  LayerKind Kind() const { return kind_; }
  bool IsOpen() const { return header_.IsOpen(); }
  bool IsCompact() const { return grid_.IsCompact(); }
  StoreAddress Address() const { return header_.Address(); }
  // The index of the tile's range in the tile directory; -1 until it is set.
  int32_t Tag() const { return header_->tag; }
  void SetTag(int32_t tag);

  CFeatureGrid& GetGrid() { return grid_; }
  const CFeatureGrid& GetGrid() const { return grid_; }
  CVertexTable& GetVertices() { return vertices_; }
  const CVertexTable& GetVertices() const { return vertices_; }
  CItemList& GetGeometry() { return grid_.GetGeometry(); }
  const CItemList& GetGeometry() const { return grid_.GetGeometry(); }
  CRecordTable& GetAttributeTable() { return grid_.GetAttributeTable(); }
  const CRecordTable& GetAttributeTable() const { return grid_.GetAttributeTable(); }

  int32_t FeatureCount() const { return GetGeometry().Count(); }
  // The feature that a record of the grid belongs to.
  int32_t FeatureOf(int32_t record) const;
  // The points that the feature's vertex indices name, in order.
  CPairArray ReadVertices(int32_t feature) const;
  // A text that an attribute record of this tile names.
  String Text(uint16_t number) const { return GetAttributeTable().Pool().Get(number); }
  ObjectRef<CRow> ReadRow(int32_t feature) const { return GetAttributeTable().ReadRow(feature); }

  // The grid that suits the features: their bounds, in cells about as large as the average record.
  // For a table without features, its present grid.
  TileGrid GetBounds() const;
  // Lays out the grid anew. False, with the grid unchanged, when its links would not fit 16 bits,
  // or when `tune` is set and the tile is so sparse that it had better be split. `coarsen` takes
  // fewer cells until the links fit, and overrides `tune`.
  bool BuildGrid(bool tune, bool coarsen);

  // Copies vertices, features, cells and tag of `source` into this empty table of the same kind and
  // layout. Keyed vertices arrive sorted, and only CopyFrom makes the geometry follow them; it is
  // right for every table.
  void CopyTablesFrom(const CFeatureTable& source);
  void CopyFrom(const CFeatureTable& source);
  // Converts the stored table to the other byte order; it cannot be opened afterwards.
  static void SwapByteOrder(const ObjectRef<CStore>& store, StoreAddress address);

 protected:
  template <size_t COUNT>
  std::array<Point, COUNT> ReadRun(int32_t position) const {
    std::array<uint16_t, COUNT> indices;
    GetGeometry().Data().Read(position, COUNT, indices);
    std::array<Point, COUNT> points;
    for (size_t i = 0; i < COUNT; ++i) points[i] = vertices_.Read(indices[i]);
    return points;
  }
  template <typename Record>
  Record ReadStoredRow(int32_t feature) const {
    return GetAttributeTable().Records().Get<Record>(feature);
  }

  // False, with the features unchanged, when the table is compact, a point lies outside its grid or
  // a count would pass 16 bits.
  bool AddFeature(std::span<const Point> points, const CRow& row);

 private:
  struct Header {
    auto Fields() { return std::tie(vertices, grid, tag); }

    StoreAddress vertices;
    StoreAddress grid;
    int32_t tag = -1;
  };

  LayerKind kind_;
  StoredHeader<Header> header_;
  CVertexTable vertices_;
  CFeatureGrid grid_;
};

// The bounds of the vertices that the features use; empty when there is none.
Rect FeatureTableBounds(const CFeatureTable& table);

// A point's record is its feature index.
class CPointTable : public CFeatureTable {
 public:
  CPointTable() : CFeatureTable(LAYER_POINT) {}

  Point ReadPoint(int32_t feature) const { return ReadRun<1>(feature)[0]; }
  PointRecord ReadRecord(int32_t feature) const { return ReadStoredRow<PointRecord>(feature); }
  PointAttributes ReadAttributes(int32_t feature) const {
    return PointAttributes::FromRow(*ReadRow(feature));
  }

  // False when the table refuses it; see AddFeature.
  bool AddPoint(Point point, const CRow& row) { return AddFeature({&point, 1}, row); }
};

struct SegmentEnds {
  Point from;
  Point to;
};

class CPolylineTable : public CFeatureTable {
 public:
  CPolylineTable() : CFeatureTable(LAYER_POLYLINE) {}

  SegmentEnds ReadSegment(int32_t record) const {
    const auto [from, to] = ReadRun<2>(record);
    return {from, to};
  }
  // At least two points.
  CPairArray ReadPolyline(int32_t feature) const;
  SegmentEnds ReadEnds(int32_t feature) const;
  PolylineRecord ReadRecord(int32_t feature) const {
    return ReadStoredRow<PolylineRecord>(feature);
  }
  PolylineAttributes ReadAttributes(int32_t feature) const {
    return PolylineAttributes::FromRow(*ReadRow(feature));
  }

  // False for fewer than two points and when the table refuses it; see AddFeature.
  bool AddPolyline(const CPairArray& points, const CRow& row) {
    return points.Count() >= 2 && AddFeature(points.Span(), row);
  }
};

class CAreaTable : public CFeatureTable {
 public:
  CAreaTable() : CFeatureTable(LAYER_AREA) {}

  Triangle ReadTriangle(int32_t record) const {
    const auto [p0, p1, p2] = ReadRun<3>(record);
    return {p0, p1, p2};
  }
  CTriangleArray ReadTriangles(int32_t feature) const;
  AreaRecord ReadRecord(int32_t feature) const { return ReadStoredRow<AreaRecord>(feature); }
  AreaAttributes ReadAttributes(int32_t feature) const {
    return AreaAttributes::FromRow(*ReadRow(feature));
  }

  // False for no triangle and when the table refuses them; see AddFeature.
  bool AddTriangles(const CTriangleArray& triangles, const CRow& row);
};

}  // namespace tarnwick
