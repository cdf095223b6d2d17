/*
 * Keeps a throwaway map database in a temporary folder for tests to fill, damage and reopen. The
 * constructor stores the map's address as the root of the store, and Open finds the map again
 * through that root.
 */
#include "mapdb/scratch_map.h"

#include "foundation/store/container_file.h"
#include "foundation/store/store_file.h"
#include "mapdb/map_file.h"

namespace tarnwick {
namespace {

constexpr int32_t CACHE_BYTES = 16 << 20;
constexpr int32_t PAGE_SIZE_BYTES = 512;  // a tile takes a page for each of its dozen streams
constexpr int32_t BLOCK_SIZE_BYTES = 8192;

}  // namespace

ProjectionValues ScratchProjection() {
  return {6378137, 0.0818191910428, 700000, 6600000, 3, 46.5, 44, 49, {3, 46.5, 3.13, 46.59}};
}

ScratchMap::ScratchMap(const ProjectionValues& projection)
    : store_(StoreCreateFile(folder_.Path("scratch.dtb"), CACHE_BYTES, PAGE_SIZE_BYTES)) {
  map_.Create(store_, ProjectionParams::Encode(projection).value(), /*compact=*/false);
  store_->SetRoot(map_.Address());
}

ScratchMap::~ScratchMap() { Close(); }

// The table must exist before its address can be hung under the node.
void ScratchMap::AddTile(int layer, const QuadCell& cell, CFeatureTable& table) {
  CQuadNodeStore& nodes = Nodes(layer);
  table.Create(store_, /*compact=*/false, TileGrid::Over(cell.Bounds()));
  nodes.SetLeafAddress(nodes.MakeNodeFor(cell), table.Address());
}

void ScratchMap::Reopen() {
  Close();
  Open("scratch.dtb");
}

void ScratchMap::ReopenPacked() {
  // Packing reads the open store, so it comes before Close. If it fails, the assertion returns
  // here and the paged map stays open.
  ASSERT_TRUE(WriteContainerFile(CONTAINER_BLOCKS, store_, NO_STREAM, folder_.Path("scratch.FDB"),
                                 BLOCK_SIZE_BYTES, /*zlib_allowed=*/true, nullptr));
  Close();
  Open("scratch.FDB");
}

void ScratchMap::Close() {
  // The map lies in the store and is closed first.
  map_.Close();
  StoreClose(store_);
}

void ScratchMap::Open(const char* name) {
  store_ = OpenMapStore(folder_.Path(name));
  map_.Open(store_, store_->GetRoot());
}

}  // namespace tarnwick
