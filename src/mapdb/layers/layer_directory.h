#pragma once

#include "mapdb/layers/layer_numbers.h"
#include "mapdb/layers/quad_layer.h"
#include "mapdb/layers/raster_layers.h"

namespace tarnwick {

// The numbered layers of a map, of which one is open at a time. The directory has one object of
// each kind and reopens it for whichever layer is asked for, so a reference to one stays good but
// shows the layer opened last. To keep a layer while others are opened, open an object of your own
// at AddressOf(layer). A layer that the map lacks raises FATAL_DATA_CORRUPT.
class CLayerDirectory : public CObject {
 public:
  void Create(const ObjectRef<CStore>& store);
  void Open(const ObjectRef<CStore>& store, StoreAddress address);
  void Close();

  StoreAddress Address() const { return header_.Address(); }
  const ObjectRef<CStore>& GetStore() const { return header_.Store(); }
  int LayerCount() const { return addresses_.Count(); }
  LayerKind KindOf(int layer) const;
  StoreAddress AddressOf(int layer) const { return addresses_.Get<StoreAddress>(layer); }

  // Closes the layer that is open and opens this one in the object of its kind.
  LayerKind OpenLayer(int layer);
  // The same for a layer that must be a quadtree.
  CQuadLayer& OpenQuadLayer(int layer);

  // Null after a side layer was opened.
  CQuadLayer* CurrentLayer() const { return current_layer_; }

  CPointLayer& GetPointLayer() const { return *points_; }
  CPolylineLayer& GetPolylineLayer() const { return *polylines_; }
  CAreaLayer& GetAreaLayer() const { return *areas_; }
  CRecordLayer& GetRecordLayer() const { return *records_; }
  CBitMatrixLayer& GetBitMatrixLayer() const { return *bit_matrix_; }

  // Each appends a layer, leaves it open in the object of its kind and returns its number. A map's
  // side layers are added through CMapDatabase, which notes their base layers.
  int AddLayer(LayerKind kind, bool compact, const ProjectionParams& projection);
  int AddRecordLayer(const Rect& bounds, int shift);
  int AddBitMatrixLayer(const Rect& bounds, int shift);

 private:
  struct Header {
    auto Fields() { return std::tie(RESERVED<4>, addresses, kinds); }

    StoreAddress addresses;
    StoreAddress kinds;
  };

  // Null for the raster kinds.
  CQuadLayer* QuadLayerOf(LayerKind kind) const;
  void CloseLayers();
  int Append(LayerKind kind, StoreAddress address);

  StoredHeader<Header> header_;
  CStoreArray addresses_;
  CStoreArray kinds_;
  ObjectRef<CPointLayer> points_ = MakeRef<CPointLayer>();
  ObjectRef<CPolylineLayer> polylines_ = MakeRef<CPolylineLayer>();
  ObjectRef<CAreaLayer> areas_ = MakeRef<CAreaLayer>();
  ObjectRef<CRecordLayer> records_ = MakeRef<CRecordLayer>();
  ObjectRef<CBitMatrixLayer> bit_matrix_ = MakeRef<CBitMatrixLayer>();
  CQuadLayer* current_layer_ = nullptr;
  int current_number_ = -1;  // -1 before a layer is opened or added
  LayerKind current_kind_ = LAYER_POINT;
};

}  // namespace tarnwick
