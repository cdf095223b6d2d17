/*
 * Finds the road nearest to a point by offering the pieces of ever larger squares to one scan. The
 * scan holds nothing until a piece qualifies, and the first square that yields one ends the
 * search, so its best piece is compared only with others from that square. The winner's piece and
 * nearest point are then placed on the shape of the whole segment.
 */
#include "engine/routing/road_snapper.h"

#include "engine/geometry/shape.h"
#include "mapdb/map_database.h"
#include "mapdb/roads/road_accessor.h"
#include "mapdb/roads/road_network.h"

namespace tarnwick {
namespace {

constexpr int32_t FIRST_HALF_SIDE = 32;
// Doubling from 32 gives 14 squares up to this one, 262144.
constexpr int32_t LAST_HALF_SIDE = 0x40000;

// Keeps the nearest of the pieces that it is shown; of equals, the first.
class CNearestSegmentScan {
 public:
  struct Candidate {
    int32_t segment = 0;
    SegmentEnds piece;
    Point nearest;
    int32_t distance = 0;
  };

  CNearestSegmentScan(const CRoadNetwork& roads, Point point, bool connected_only)
      : roads_(roads), point_(point), connected_only_(connected_only) {}

  const std::optional<Candidate>& Best() const { return best_; }

  void Consider(const RoadPiece& piece) {
    const Point nearest = ProjectOntoPiece(point_, piece.from, piece.to);
    const int32_t distance = PointDistance(point_, nearest);
    // The distance is tested first so that the network is asked only about a piece that would win.
    if (best_ && distance >= best_->distance) return;
    const int32_t segment = piece.Segment();
    // A piece refused here leaves best_ alone, so it cannot hide a farther one that qualifies.
    if (segment == 0 || (connected_only_ && !IsConnected(segment))) return;
    best_ = {segment, {piece.from, piece.to}, nearest, distance};
  }

 private:
  // One direction is enough, so a one-way road can count as connected.
  bool IsConnected(int32_t segment) const {
    return !roads_.GetSuccessors(segment, /*forward=*/true).IsEmpty() ||
           !roads_.GetSuccessors(-segment, /*forward=*/true).IsEmpty();
  }

  const CRoadNetwork& roads_;
  Point point_;
  bool connected_only_;
  std::optional<Candidate> best_;
};

}  // namespace

std::optional<RoadLocation> CRoadSnapper::Snap(const ObjectRef<CMapDatabase>& map, Point point,
                                               bool connected_only) {
  CNearestSegmentScan scan(map->GetRoadNetwork(), point, connected_only);
  for (int32_t half_side = FIRST_HALF_SIDE; half_side <= LAST_HALF_SIDE; half_side *= 2) {
    search_.ForEachPiece(*map, point, half_side,
                         [&](const RoadPiece& piece) { scan.Consider(piece); });
    if (const auto& best = scan.Best()) {
      const CPairArray shape = RoadAccessor(map).GetSegmentPoints(best->segment);
      return LocateOnShape(best->segment, shape, best->piece.from, best->piece.to, best->nearest);
    }
  }
  return std::nullopt;
}

std::optional<RoadLocation> SnapPointToRoad(const ObjectRef<CMapDatabase>& map, Point point,
                                            bool connected_only) {
  CRoadSnapper snapper;
  const std::optional<RoadLocation> location = snapper.Snap(map, point, connected_only);
  // The second search runs only if the first was limited to connected roads and found none.
  return location || !connected_only ? location : snapper.Snap(map, point, false);
}

}  // namespace tarnwick
