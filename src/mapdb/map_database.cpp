/*
 * Ties the sections of a map to one stored header, which records where each of them lies. Create
 * has to build the sections before it can write their addresses, and Open follows these addresses
 * back. Layers numbered below STANDARD_LAYER_COUNT have fixed kinds; the side layers come after
 * them, each with an entry in base_layers_ that names its standard layer.
 */
#include "mapdb/map_database.h"

#include <algorithm>

#include "mapdb/places/admin_area_section.h"
#include "mapdb/places/tile_directory.h"
#include "mapdb/roads/road_network.h"

namespace tarnwick {

// The section objects are made once and reused by each Create or Open, so the getters have
// something to refer to even while the map is closed.
CMapDatabase::CMapDatabase()
    : admin_section_(MakeRef<CAdminAreaSection>()),
      layers_(MakeRef<CLayerDirectory>()),
      tiles_(MakeRef<CTileDirectory>()),
      roads_(MakeRef<CRoadNetwork>()) {}

void CMapDatabase::Create(const ObjectRef<CStore>& store, const ProjectionParams& projection,
                          bool compact) {
  header_.Create(store);
  admin_section_->Create(store);
  layers_->Create(store);
  tiles_->Create(store);
  roads_->Create(store);
  base_layers_.Create(store, STORED_SIZE_OF<int32_t>);
  *header_ = {.admin_section = admin_section_->Address(),
              .layer_directory = layers_->Address(),
              .tile_directory = tiles_->Address(),
              .road_network = roads_->Address(),
              .base_layers = base_layers_.Address(),
              .projection = projection,
              .compact = compact};
  // The default centre and zoom keep their initial values, so a new map starts at zoom 0.
  header_.Save();
  for (int layer = 0; layer < STANDARD_LAYER_COUNT; ++layer) {
    // Added in ascending order, so that number and kind agree as Open checks.
    layers_->AddLayer(StandardLayerKind(layer), compact, projection);
  }
}

void CMapDatabase::Open(const ObjectRef<CStore>& store, StoreAddress address) {
  header_.Open(store, address);
  admin_section_->Open(store, header_->admin_section);
  layers_->Open(store, header_->layer_directory);
  tiles_->Open(store, header_->tile_directory);
  roads_->Open(store, header_->road_network);
  base_layers_.Open(store, header_->base_layers, STORED_SIZE_OF<int32_t>);

  // Everything above opens a standard layer by its number and takes its kind for granted.
  for (int layer = 0; layer < STANDARD_LAYER_COUNT; ++layer) {
    CheckData(layers_->KindOf(layer) == StandardLayerKind(layer));
  }
}

void CMapDatabase::Close() {
  layers_->Close();
  admin_section_->Close();
  tiles_->Close();
  roads_->Close();
  base_layers_.Close();
  header_.Close();
}

void CMapDatabase::SetDefaultCentre(Point centre) {
  header_->default_centre = centre;
  header_.Save();
}

void CMapDatabase::SetDefaultZoom(int zoom) {
  // The header is valid only with a zoom from 0 to MAX_ZOOM, so 30 is stored as 22 and -1 as 0.
  header_->default_zoom = std::clamp(zoom, 0, MAX_ZOOM);
  header_.Save();
}

int CMapDatabase::AddRecordLayer(const Rect& bounds, int shift, int base_layer) {
  const int layer = layers_->AddRecordLayer(bounds, shift);
  // The entry's place stands for the layer's number, so each side layer needs one append, in the
  // order of the numbers.
  base_layers_.Append<int32_t>(base_layer);
  return layer;
}

int CMapDatabase::AddBitMatrixLayer(const Rect& bounds, int shift, int base_layer) {
  const int layer = layers_->AddBitMatrixLayer(bounds, shift);
  base_layers_.Append<int32_t>(base_layer);
  return layer;
}

int CMapDatabase::BaseLayerOf(int layer) const {
  if (layer < STANDARD_LAYER_COUNT) return layer;
  // The first side layer, number STANDARD_LAYER_COUNT, has entry 0.
  const auto base = base_layers_.Get<int32_t>(layer - STANDARD_LAYER_COUNT);
  CheckData(base >= -1 && base < STANDARD_LAYER_COUNT);
  return base;
}

}  // namespace tarnwick
