#pragma once

#include <array>
#include <cstdint>

#include "foundation/store/store_array.h"

namespace tarnwick {

// Each group of layers numbers its features from 0 without gaps: layer after layer, and within a
// layer tile after tile, depth first. The number of a road polyline is its shape piece.
enum TileGroup { POINT_TILES, ROAD_TILES, AREA_TILES };
inline constexpr int TILE_GROUP_COUNT = 3;

inline constexpr int32_t NO_PIECE = -1;

// The features of one tile in the numbering of its group.
struct TileRange {
  static constexpr int NODE_SHIFT = 3;

  auto Fields() { return std::tie(node_and_layer, count, first, table); }
  bool IsValid() const { return count >= 0 && first >= 0 && count <= INT32_MAX - first; }

  bool Holds(int32_t feature) const { return feature >= first && feature - first < count; }
  // The position of the tile's layer in its group.
  int LayerInGroup() const { return static_cast<int>(node_and_layer & ((1u << NODE_SHIFT) - 1)); }

  uint32_t node_and_layer = 0;  // the quadtree node, shifted, and LayerInGroup()
  int32_t count = 0;
  int32_t first = 0;
  StoreAddress table;
};

// A road segment is cut into one polyline for each stretch that lies in one tile.
struct ShapePiece {
  auto Fields() { return std::tie(tile, next); }
  bool IsValid() const { return tile >= 0 && next >= NO_PIECE; }

  int32_t tile = 0;  // index of a road range
  int32_t next = NO_PIECE;
};

// Where a numbered feature is stored.
struct FeatureAddress {
  StoreAddress table;
  int32_t index = 0;
};

// Leads from map-wide feature numbers to tiles, and from road segments to their shapes. An index,
// piece or segment that does not exist raises FATAL_DATA_CORRUPT.
class CTileDirectory : public CObject {
 public:
  void Create(const ObjectRef<CStore>& store);
  void Open(const ObjectRef<CStore>& store, StoreAddress address);
  void Close();
  StoreAddress Address() const { return header_.Address(); }

  int32_t RangeCount(TileGroup group) const { return ranges_[group].Count(); }
  TileRange ReadRange(TileGroup group, int32_t index) const {
    return ranges_[group].Get<TileRange>(index);
  }
  // The index of the range that holds the feature, or -1.
  int32_t FindTile(TileGroup group, int32_t feature) const;
  // The same for a feature that must exist.
  FeatureAddress Locate(TileGroup group, int32_t feature) const;
  // One past the highest number.
  int32_t GetLimit(TileGroup group) const;

  // The "line" numbers are those of the area layers.
  int32_t FindPointTile(int32_t point) const { return FindTile(POINT_TILES, point); }
  int32_t FindLineTile(int32_t area) const { return FindTile(AREA_TILES, area); }
  int32_t GetPointLimit() const { return GetLimit(POINT_TILES); }
  int32_t GetLineLimit() const { return GetLimit(AREA_TILES); }

  int32_t PieceCount() const { return pieces_.Count(); }
  ShapePiece ReadPiece(int32_t piece) const { return pieces_.Get<ShapePiece>(piece); }
  int32_t GetPieceTile(int32_t piece) const { return ReadPiece(piece).tile; }
  int32_t GetNextPiece(int32_t piece) const { return ReadPiece(piece).next; }
  // NO_PIECE for a segment without a shape. The sign of the id does not matter.
  int32_t GetFirstPiece(int32_t segment) const;
  // All pieces of the segment along its stored shape; a chain that never ends is corrupt.
  CIntArray GetPieces(int32_t segment) const;

  // Numbers the features of the group's next tile. Returns the range's index, the tile's tag.
  int32_t AppendRange(TileGroup group, int32_t node, int layer_in_group, int32_t count,
                      StoreAddress table);
  // One for each road polyline, in the order of their numbers.
  void AppendPiece(const ShapePiece& piece) { pieces_.Append(piece); }
  // One for each segment, in the order of their ids.
  void AppendFirstPiece(int32_t piece) { first_pieces_.Append(piece); }

 private:
  struct Header {
    auto Fields() { return std::tie(ranges, first_pieces, pieces); }

    std::array<StoreAddress, TILE_GROUP_COUNT> ranges;
    StoreAddress first_pieces;
    StoreAddress pieces;
  };

  StoredHeader<Header> header_;
  std::array<CStoreArray, TILE_GROUP_COUNT> ranges_;
  CStoreArray first_pieces_;
  CStoreArray pieces_;
};

}  // namespace tarnwick
