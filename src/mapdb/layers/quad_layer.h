// The feature layers: quadtrees over the map's square whose leaves are feature tables.
#pragma once

#include <cstdint>

#include "mapdb/layers/feature_table.h"
#include "mapdb/layers/quad_node_store.h"
#include "mapdb/projection/projection_params.h"

namespace tarnwick {

class CQuadLayer : public CObject {
 public:
  // An empty layer whose square starts at the map's west and north bounds, as projected at its
  // south-west and north-east corners, and is the smallest that reaches the other two bounds there.
  // Parameters that give no such square raise FATAL_DATA_CORRUPT.
  void Create(const ObjectRef<CStore>& store, bool compact, const ProjectionParams& projection);
  void Open(const ObjectRef<CStore>& store, StoreAddress address);
  void Close();

  LayerKind Kind() const { return kind_; }
  bool IsOpen() const { return header_.IsOpen(); }
  StoreAddress Address() const { return header_.Address(); }
  const ObjectRef<CStore>& GetStore() const { return header_.Store(); }
  CQuadNodeStore& GetNodeStore() const { return *nodes_; }

  // Where map units are counted from, in tenths of a metre of the projected plane with y south.
  Point Origin() const { return header_->origin; }
  // The map is a square of Extent() = 2^Depth() map units.
  int Depth() const { return nodes_->Depth(); }
  int32_t Extent() const { return nodes_->RootCell().Side(); }

  // An empty table in the linked form with one grid cell over the square.
  StoreAddress CreateLeaf(const QuadCell& cell);
  void DeleteLeaf(StoreAddress table);
  bool IsLeafEmpty(StoreAddress table) const;
  Rect GetLeafBounds(StoreAddress table) const;
  // CFeatureTable::BuildGrid with tuning.
  bool BuildLeaf(StoreAddress table, bool coarsen);

 protected:
  explicit CQuadLayer(LayerKind kind) : kind_(kind) {}

 private:
  struct QuadLayerHeader {
    auto Fields() {
      return std::tie(compact, always_one, projection.bytes, RESERVED<2>, origin, depth, nodes);
    }

    bool compact = false;  // a copy of the map's flag
    uint8_t always_one = 1;
    ProjectionParams projection;
    Point origin;
    int32_t depth = 0;
    StoreAddress nodes;
  };

  LayerKind kind_;
  StoredHeader<QuadLayerHeader> header_;
  ObjectRef<CQuadNodeStore> nodes_ = MakeRef<CQuadNodeStore>();
};

// InsertFeature fills a layer feature by feature. A feature goes into the leaves that it lies in,
// cut at their borders; a leaf that is full is split, which moves earlier features to new tables.
// An area's triangles are rebuilt from its outline on the way. Call BuildLeaf for each leaf at the
// end.
//
// It returns false, with the layer unchanged, for a feature without a shape or outside the map's
// square. It also does when a leaf of side 1 is full; earlier features all stay then, and so may
// some pieces of this one.

class CPointLayer : public CQuadLayer {
 public:
  CPointLayer() : CQuadLayer(LAYER_POINT) {}
  bool InsertFeature(Point point, const CRow& row);
};

class CPolylineLayer : public CQuadLayer {
 public:
  CPolylineLayer() : CQuadLayer(LAYER_POLYLINE) {}
  bool InsertFeature(const CPairArray& points, const CRow& row);
};

class CAreaLayer : public CQuadLayer {
 public:
  CAreaLayer() : CQuadLayer(LAYER_AREA) {}
  bool InsertFeature(const CTriangleArray& triangles, const CRow& row);
};

}  // namespace tarnwick
