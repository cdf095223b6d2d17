/*
 * Maps feature numbers to tiles by keeping, for each group, a list of ranges that follow one
 * another without gaps. Points and areas are found by binary search over the ranges, while a road
 * polyline's piece names its tile directly. Pieces are also chained, so that a road segment leads
 * to its whole shape. Ranges have to be appended in numbering order, as each starts where the last
 * one ended.
 */
#include "mapdb/places/tile_directory.h"

#include "foundation/containers/bisect.h"

namespace tarnwick {

void CTileDirectory::Create(const ObjectRef<CStore>& store) {
  header_.Create(store);
  for (int group = 0; group < TILE_GROUP_COUNT; ++group) {
    ranges_[group].Create(store, STORED_SIZE_OF<TileRange>);
    header_->ranges[group] = ranges_[group].Address();
  }
  first_pieces_.Create(store, sizeof(int32_t));
  pieces_.Create(store, STORED_SIZE_OF<ShapePiece>);
  header_->first_pieces = first_pieces_.Address();
  header_->pieces = pieces_.Address();
  header_.Save();
}

void CTileDirectory::Open(const ObjectRef<CStore>& store, StoreAddress address) {
  header_.Open(store, address);
  for (int group = 0; group < TILE_GROUP_COUNT; ++group) {
    ranges_[group].Open(store, header_->ranges[group], STORED_SIZE_OF<TileRange>);
  }
  first_pieces_.Open(store, header_->first_pieces, sizeof(int32_t));
  pieces_.Open(store, header_->pieces, STORED_SIZE_OF<ShapePiece>);
}

void CTileDirectory::Close() {
  for (CStoreArray& ranges : ranges_) ranges.Close();
  first_pieces_.Close();
  pieces_.Close();
  header_.Close();
}

int32_t CTileDirectory::FindTile(TileGroup group, int32_t feature) const {
  const auto has_begun = [&](int32_t i) { return ReadRange(group, i).first <= feature; };
  // Takes the last range that has begun. An empty tile shares its start with the next one: with
  // ranges 0-9, an empty one at 10, and 10-14, feature 12 ends at the third. Holds() then rejects
  // numbers past the end, and a negative feature gives index -1.
  const int32_t index = FirstIndexNotBefore(RangeCount(group), has_begun) - 1;
  return index >= 0 && ReadRange(group, index).Holds(feature) ? index : -1;
}

FeatureAddress CTileDirectory::Locate(TileGroup group, int32_t feature) const {
  const TileRange range =
      ReadRange(group, group == ROAD_TILES ? GetPieceTile(feature) : FindTile(group, feature));
  // For roads this also checks that the tile named by the piece really covers the piece's number.
  CheckData(range.Holds(feature));
  return {range.table, feature - range.first};
}

int32_t CTileDirectory::GetLimit(TileGroup group) const {
  if (RangeCount(group) == 0) return 0;
  const TileRange last = ReadRange(group, RangeCount(group) - 1);
  return last.first + last.count;
}

int32_t CTileDirectory::GetFirstPiece(int32_t segment) const {
  // Ids count from 1 and either sign gives the same entry: 3 becomes 3 - 1 = 2 and -3 becomes ~-3
  // = 2. Id 0 becomes -1, which no entry has.
  const auto piece = first_pieces_.Get<int32_t>(segment < 0 ? ~segment : segment - 1);
  CheckData(piece >= NO_PIECE);
  return piece;
}

CIntArray CTileDirectory::GetPieces(int32_t segment) const {
  CIntArray pieces;
  for (int32_t piece = GetFirstPiece(segment); piece != NO_PIECE; piece = GetNextPiece(piece)) {
    // A chain without a loop cannot be longer than the number of pieces, so going beyond that
    // means it runs in a circle.
    CheckData(pieces.Count() < PieceCount());
    pieces.Append(piece);
  }
  return pieces;
}

int32_t CTileDirectory::AppendRange(TileGroup group, int32_t node, int layer_in_group,
                                    int32_t count, StoreAddress table) {
  // Node 5 with layer 2 is packed as 5 * 8 + 2 = 42. The layer has to stay below 8, or it would
  // spill into the node bits.
  const uint32_t node_and_layer =
      static_cast<uint32_t>(node) << TileRange::NODE_SHIFT | static_cast<uint32_t>(layer_in_group);
  return ranges_[group].Append(TileRange{node_and_layer, count, GetLimit(group), table});
}

}  // namespace tarnwick
