#pragma once

#include <cstdint>

#include "mapdb/layers/layer_directory.h"
#include "mapdb/projection/projection_params.h"

namespace tarnwick {

class CAdminAreaSection;
class CRoadNetwork;
class CTileDirectory;

// At zoom level z a pixel is 2^z map units.
inline constexpr int MAX_ZOOM = 22;

// The record at the root of a map's store.
struct MapDatabaseHeader {
  auto Fields() {
    return std::tie(admin_section, layer_directory, tile_directory, road_network, base_layers,
                    projection.bytes, compact, RESERVED<51>, default_centre, default_zoom);
  }
  bool IsValid() const { return default_zoom >= 0 && default_zoom <= MAX_ZOOM; }

  StoreAddress admin_section;
  StoreAddress layer_directory;
  StoreAddress tile_directory;
  StoreAddress road_network;
  StoreAddress base_layers;
  ProjectionParams projection;
  bool compact = false;  // cut for a handheld
  Point default_centre;
  int32_t default_zoom = 0;
};

// One map; docs/formats/map.md describes what it holds. Coordinates are map units: tenths of a
// metre, x east and y south. The sections live as long as the database and follow its Create, Open
// and Close. Damaged data raises FATAL_DATA_CORRUPT when it is read.
//
//   const ObjectRef<CStore> store = OpenMapStore(path);  // map_file.h
//   map->Open(store, store->GetRoot());
//   ...
//   map->Close();
//   StoreClose(store);
class CMapDatabase : public CObject {
 public:
  CMapDatabase();

  // A map with empty sections and the standard layers. Point the store's root at Address() next.
  void Create(const ObjectRef<CStore>& store, const ProjectionParams& projection, bool compact);
  void Open(const ObjectRef<CStore>& store, StoreAddress address);
  // Lets go of the store without closing it.
  void Close();

  bool IsOpen() const { return header_.IsOpen(); }
  StoreAddress Address() const { return header_.Address(); }
  const ObjectRef<CStore>& GetStore() const { return header_.Store(); }
  const MapDatabaseHeader& GetHeader() const { return *header_; }
  const ProjectionParams& GetProjectionParams() const { return header_->projection; }

  CAdminAreaSection& GetAdminSection() const { return *admin_section_; }
  CLayerDirectory& GetLayerDirectory() const { return *layers_; }
  CTileDirectory& GetTileDirectory() const { return *tiles_; }
  CRoadNetwork& GetRoadNetwork() const { return *roads_; }

  // The view in which the map opens the first time.
  Point GetDefaultCentre() const { return header_->default_centre; }
  int GetDefaultZoom() const { return header_->default_zoom; }
  void SetDefaultCentre(Point centre);
  void SetDefaultZoom(int zoom);

  // Append a raster of a standard layer and return its number; see CLayerDirectory.
  int AddRecordLayer(const Rect& bounds, int shift, int base_layer);
  int AddBitMatrixLayer(const Rect& bounds, int shift, int base_layer);
  // The standard layer whose features a layer shows, or -1 for a side layer that has none.
  int BaseLayerOf(int layer) const;

 private:
  StoredHeader<MapDatabaseHeader> header_;
  ObjectRef<CAdminAreaSection> admin_section_;
  ObjectRef<CLayerDirectory> layers_;
  ObjectRef<CTileDirectory> tiles_;
  ObjectRef<CRoadNetwork> roads_;
  CStoreArray base_layers_;  // of the side layers, in their order
};

}  // namespace tarnwick
