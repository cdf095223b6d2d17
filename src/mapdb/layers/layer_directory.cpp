/*
 * Keeps a layer's address and kind at the same index of two stored arrays, and that index is the
 * layer's number. OpenLayer looks both up and opens the one object that serves the kind; the Add
 * methods create a layer in such an object and Append records it. Create or Open must come before
 * these, as the header supplies the store.
 */
#include "mapdb/layers/layer_directory.h"

namespace tarnwick {

void CLayerDirectory::Create(const ObjectRef<CStore>& store) {
  Close();
  header_.Create(store);
  addresses_.Create(store, STORED_SIZE_OF<StoreAddress>);
  kinds_.Create(store, STORED_SIZE_OF<LayerKind>);
  *header_ = {addresses_.Address(), kinds_.Address()};
  // The header is filled in last because it holds the addresses of both arrays, which must exist
  // by then.
  header_.Save();
}

void CLayerDirectory::Open(const ObjectRef<CStore>& store, StoreAddress address) {
  Close();
  header_.Open(store, address);
  addresses_.Open(store, header_->addresses, STORED_SIZE_OF<StoreAddress>);
  kinds_.Open(store, header_->kinds, STORED_SIZE_OF<LayerKind>);
}

void CLayerDirectory::Close() {
  CloseLayers();
  addresses_.Close();
  kinds_.Close();
  header_.Close();
}

// The Add methods close nothing, so objects of several kinds can be open here, not just the
// current one.
void CLayerDirectory::CloseLayers() {
  for (const LayerKind kind : {LAYER_POINT, LAYER_POLYLINE, LAYER_AREA}) {
    if (CQuadLayer* layer = QuadLayerOf(kind); layer->IsOpen()) layer->Close();
  }
  if (records_->IsOpen()) records_->Close();
  if (bit_matrix_->IsOpen()) bit_matrix_->Close();
  current_layer_ = nullptr;
  current_number_ = -1;
}

LayerKind CLayerDirectory::KindOf(int layer) const {
  const auto kind = kinds_.Get<LayerKind>(layer);
  // OpenLayer takes whatever is neither a quadtree nor LAYER_RECORDS for a bit matrix, so an
  // unknown kind has to stop here.
  CheckData(kind <= LAYER_BITMATRIX);
  return kind;
}

CQuadLayer* CLayerDirectory::QuadLayerOf(LayerKind kind) const {
  if (kind == LAYER_POINT) return points_.Get();
  if (kind == LAYER_POLYLINE) return polylines_.Get();
  return kind == LAYER_AREA ? areas_.Get() : nullptr;
}

LayerKind CLayerDirectory::OpenLayer(int layer) {
  CloseLayers();
  const StoreAddress address = AddressOf(layer);
  current_number_ = layer;
  current_kind_ = KindOf(layer);
  current_layer_ = QuadLayerOf(current_kind_);
  if (current_layer_) {
    current_layer_->Open(GetStore(), address);
  } else if (current_kind_ == LAYER_RECORDS) {
    records_->Open(GetStore(), address);
  } else {
    bit_matrix_->Open(GetStore(), address);
  }
  return current_kind_;
}

CQuadLayer& CLayerDirectory::OpenQuadLayer(int layer) {
  OpenLayer(layer);
  CheckData(current_layer_ != nullptr);
  return *current_layer_;
}

int CLayerDirectory::AddLayer(LayerKind kind, bool compact, const ProjectionParams& projection) {
  CQuadLayer* layer = QuadLayerOf(kind);
  // Raster kinds need bounds and a shift instead of a projection, so they have their own methods,
  // and nothing is stored for them here.
  if (!layer) {
    DebugTrap();
    return -1;
  }
  layer->Create(GetStore(), compact, projection);
  current_layer_ = layer;
  return Append(kind, layer->Address());
}

int CLayerDirectory::AddRecordLayer(const Rect& bounds, int shift) {
  records_->Create(GetStore(), bounds, shift);
  return Append(LAYER_RECORDS, records_->Address());
}

int CLayerDirectory::AddBitMatrixLayer(const Rect& bounds, int shift) {
  bit_matrix_->Create(GetStore(), bounds, shift);
  return Append(LAYER_BITMATRIX, bit_matrix_->Address());
}

int CLayerDirectory::Append(LayerKind kind, StoreAddress address) {
  // Both arrays must grow in step, or KindOf and AddressOf would answer for different layers.
  // After the standard layers 0 to 13 the next number is 14.
  current_number_ = addresses_.Append(address);
  current_kind_ = kind;
  kinds_.Append(kind);
  return current_number_;
}

}  // namespace tarnwick
