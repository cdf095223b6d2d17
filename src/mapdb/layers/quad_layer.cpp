/*
 * Derives a map's square from its projection, stores it beside the layer's node store, and handles
 * the feature tables at the leaves. The leaf methods know a table by its address alone and work on
 * it through a temporary CFeatureTable of the layer's kind. They do not touch the tree: attaching
 * an address to a node, or taking it off, is left to CQuadNodeStore.
 */
#include "mapdb/layers/quad_layer.h"

#include <algorithm>
#include <bit>

#include "mapdb/projection/lambert_projection.h"

namespace tarnwick {
namespace {

constexpr double UNITS_PER_METRE = 10;

struct MapSquare {
  Point origin;
  int depth = 0;
};

MapSquare SquareOf(const ProjectionValues& values) {
  CLambertProjection lambert;
  lambert.SetParameters(values);
  const auto project = [&](double longitude, double latitude) {
    const PlanePoint metres = lambert.Project(longitude, latitude);
    return PlanePoint{metres.easting * UNITS_PER_METRE, metres.northing * UNITS_PER_METRE};
  };
  const PlanePoint south_west = project(values.bounds.west, values.bounds.south);
  const PlanePoint north_east = project(values.bounds.east, values.bounds.north);
  // The 1 makes the units at both bounds count: bounds 999 units apart need a side of 1000.
  const double width = Truncate(north_east.easting - south_west.easting + 1);
  const double height = Truncate(north_east.northing - south_west.northing + 1);

  // Written so that a result that is not a number fails too.
  constexpr double LARGEST_SIDE = 1 << MAX_QUAD_DEPTH;
  CheckData(width <= LARGEST_SIDE && height <= LARGEST_SIDE);
  // Both values are cast to 32-bit coordinates below, the northing after a change of sign, so
  // their size is checked without regard to sign.
  CheckData(std::abs(south_west.easting) < INT32_MAX && std::abs(north_east.northing) < INT32_MAX);
  // A side of 0 would wrap around in side - 1, hence the minimum of 1, which gives depth 0. A side
  // of 1000 gives bit_width(999) = 10, a square of 1024 units; 1024 still gives 10, and 1025 gives
  // 11.
  const auto side = static_cast<uint32_t>(std::max({width, height, 1.0}));
  // Northings grow to the north but y grows to the south, so the negated north bound is the
  // smallest y.
  return {{TruncateToInt(south_west.easting), TruncateToInt(-north_east.northing)},
          static_cast<int>(std::bit_width(side - 1))};
}

}  // namespace

void CQuadLayer::Create(const ObjectRef<CStore>& store, bool compact,
                        const ProjectionParams& projection) {
  // Worked out before the store is touched, so that parameters which fail the checks create
  // nothing.
  const MapSquare square = SquareOf(projection.Decode());
  header_.Create(store);
  nodes_->Create(store, square.depth);
  header_->compact = compact;
  header_->projection = projection;
  header_->origin = square.origin;
  header_->depth = square.depth;
  header_->nodes = nodes_->Address();
  header_.Save();
}

void CQuadLayer::Open(const ObjectRef<CStore>& store, StoreAddress address) {
  header_.Open(store, address);
  nodes_->Open(store, header_->nodes);
}

void CQuadLayer::Close() {
  nodes_->Close();
  header_.Close();
}

// The table belongs to no node until its address is passed to CQuadNodeStore::SetLeafAddress.
StoreAddress CQuadLayer::CreateLeaf(const QuadCell& cell) {
  CFeatureTable leaf(kind_);
  leaf.Create(GetStore(), /*compact=*/false, TileGrid::Over(cell.Bounds()));
  return leaf.Address();
}

void CQuadLayer::DeleteLeaf(StoreAddress table) {
  CFeatureTable leaf(kind_);
  leaf.Open(GetStore(), table);
  leaf.Destroy();
}

bool CQuadLayer::IsLeafEmpty(StoreAddress table) const {
  CFeatureTable leaf(kind_);
  leaf.Open(GetStore(), table);
  return leaf.FeatureCount() == 0;
}

Rect CQuadLayer::GetLeafBounds(StoreAddress table) const {
  CFeatureTable leaf(kind_);
  leaf.Open(GetStore(), table);
  return FeatureTableBounds(leaf);
}

bool CQuadLayer::BuildLeaf(StoreAddress table, bool coarsen) {
  CFeatureTable leaf(kind_);
  leaf.Open(GetStore(), table);
  return leaf.BuildGrid(/*tune=*/true, coarsen);
}

}  // namespace tarnwick
