// The road network against the shapes in the road layers.
#include <algorithm>
#include <cmath>
#include <optional>

#include "mapcheck/inspection.h"
#include "mapdb/roads/road_network.h"

namespace tarnwick {
namespace {

// The route search notes a step in 7 bits, as a position among the other members.
constexpr int MOST_OTHER_MEMBERS = 128;

// The pieces of one segment have to agree in all of this; house numbers are left out of the
// comparison.
bool SameRoad(const PolylineAttributes& a, const PolylineAttributes& b) {
  return a.name == b.name && a.second_name == b.second_name && a.left.area_id == b.left.area_id &&
         a.right.area_id == b.right.area_id;
}

bool HasHouseNumbers(const PolylineAttributes& road) {
  return !road.left.first_number.IsEmpty() || !road.right.first_number.IsEmpty();
}

// Segments are numbered from 1. A negative id is the same segment travelled from its end to its
// start. CheckShape has to run for all segments before the rings are checked, since it fills
// ends_, from which StartOf reads.
class RoadChecker {
 public:
  explicit RoadChecker(Inspection& inspection)
      : inspection_(inspection),
        network_(inspection.map.GetRoadNetwork()),
        directory_(inspection.map.GetTileDirectory()),
        pieces_(inspection.features[ROAD_TILES]),
        ends_(network_.SegmentArrayCount() + 1) {}

  void Run() {
    // Ends the road checks on a mismatch, because piece numbers from the directory are used below
    // to index the polylines.
    if (!inspection_.Expect(directory_.PieceCount() == std::ssize(pieces_), "piece",
                            directory_.PieceCount(), "pieces and polylines differ in number")) {
      return;
    }
    const int32_t count = network_.SegmentArrayCount();
    for (int32_t id = 1; id <= count; ++id) CheckShape(id);
    // The chains together must hold as many pieces as there are. A piece that stands in the chain
    // of a segment it does not name is reported by CheckShape.
    inspection_.Expect(chained_ == directory_.PieceCount(), "piece", chained_,
                       "not every polyline belongs to one segment");
    for (int32_t id = -count; id <= count; ++id) {
      if (id != 0) CheckRing(id);
    }
    CheckTurns();
    CheckAnnotations();
  }

 private:
  bool Expect(bool sound, int32_t id, const char* fault) {
    return inspection_.Expect(sound, "segment", id, fault);
  }

  // Joins the pieces of a segment into one shape and notes its two ends. If it gives up early, the
  // ends stay unset and StartOf has no point for the segment.
  void CheckShape(int32_t id) {
    const CIntArray chain = directory_.GetPieces(id);
    if (!Expect(!chain.IsEmpty(), id, "it has no shape")) return;
    chained_ += chain.Count();
    const SegmentAttributes attributes = network_.ReadSegment(id);
    const SeenFeature& first = pieces_[chain[0]];
    Expect(chain.Count() == 1 || !HasHouseNumbers(first.attributes), id,
           "it has house numbers and several pieces");

    CPairArray shape;
    for (const int32_t number : chain) {
      const SeenFeature& piece = pieces_[number];
      if (!Expect(piece.points.Count() >= 2, id, "a piece has fewer than two points")) return;
      Expect(directory_.GetPieceTile(number) == piece.tile, id, "a piece names another tile");
      Expect(piece.attributes.segment == id, id, "a piece names another segment");
      Expect(SameRoad(piece.attributes, first.attributes), id, "its pieces' names or cells differ");
      Expect(piece.layer == FIRST_ROAD_LAYER + RoadClassImportance(attributes.RoadClass()), id,
             "it is not in the layer of its class");
      // Takes the last point away while comparing it, as the next piece brings it again. A B C and
      // C D become A B C D; with C kept twice, CheckLength would report a repeated point.
      Expect(shape.IsEmpty() || shape.TakeLast() == piece.points[0], id, "its pieces do not join");
      shape.AppendAll(piece.points.Span());
    }
    CheckLength(id, shape);
    ends_[id] = SegmentEnds{shape[0], shape.Last()};
  }

  void CheckLength(int32_t id, const CPairArray& shape) {
    double length = 0;
    for (int i = 1; i < shape.Count(); ++i) {
      Expect(shape[i] != shape[i - 1], id, "a point is repeated");
      length += std::hypot(shape[i].x - shape[i - 1].x, shape[i].y - shape[i - 1].y);
    }
    const int32_t stored = network_.ReadSegment(id).Length();
    // The stored length is a whole number and the sum is not, so they may differ by less than a
    // metre. The points (0,0), (3,4) and (3,10) give 5 + 6 = 11 map units.
    Expect(stored > 0 && std::abs(stored - length) < MAP_UNITS_PER_METRE, id,
           "its length is not that of its shape");
  }

  // Nothing if the shape of the segment could not be read.
  std::optional<Point> StartOf(int32_t id) const {
    const std::optional<SegmentEnds>& ends = ends_[std::abs(id)];
    return ends ? std::optional(id > 0 ? ends->from : ends->to) : std::nullopt;
  }

  // Runs for both directions of each segment, as each end has a ring of its own. Comparing a
  // member with just the next one is enough, since every member gets its turn.
  void CheckRing(int32_t id) {
    const CIntArray others = network_.NodeRing(id);
    Expect(others.Count() <= MOST_OTHER_MEMBERS, id, "its ring has too many members");
    Expect(!inspection_.whole || std::ranges::is_sorted(others), id, "its ring does not ascend");
    Expect(StartOf(id) == StartOf(network_.NextAroundNode(id)), id,
           "it does not start where the next of its ring does");
  }

  // Travelling `before` ends where its reverse starts, so it leads to `id` if the reverse is in
  // the ring of `id`. For 5 to lead to 8, the ring of 8 must hold -5.
  bool Follows(int32_t before, int32_t id) const { return network_.NodeRing(id).Contains(-before); }

  void CheckTurns() {
    const CTurnTable& turns = network_.GetTurnTable();
    const CIntArray owners = turns.ReadKeys();
    for (int index = 0; index < owners.Count(); ++index) {
      const int32_t id = owners[index];
      // Strictly ascending, so an owner with two lists is reported too.
      Expect(index == 0 || owners[index - 1] < id, id, "its turn list is out of order");
      Expect(network_.IsAlias(id) || network_.HasStoredTurns(id), id, "its turn list has no flag");
      for (const int32_t before : turns.ReadList(index)) {
        // Both ids may be aliases, so they are resolved to the segments behind them before the
        // ring is asked.
        Expect(Follows(network_.ResolveAlias(before), network_.ResolveAlias(id)), id,
               "its turn list names a road that does not lead to it");
      }
    }
    for (int32_t i = 1; i < network_.AliasCount(); ++i) {
      const int32_t id = network_.FirstAliasId() + i;
      // Equal neighbours are allowed here, so one segment may have several aliases in a row.
      Expect(network_.ResolveAlias(id - 1) <= network_.ResolveAlias(id), id,
             "the alias is out of order");
    }
  }

  void CheckAnnotations() {
    const CRoadAnnotationTable& table = network_.GetAnnotationTable();
    // The lowest key there is, so the first record passes.
    std::pair<uint16_t, int32_t> last_key = {0, INT32_MIN};
    for (int32_t index = 0; index < table.Count(); ++index) {
      const auto [kind, ids, text] = table.ReadRecord(index);
      const std::pair key(kind, ids[0]);
      inspection_.Expect(last_key <= key, "annotation", index, "it is out of order");
      last_key = key;
      // A cut-out may have lost the links between the segments.
      for (int i = 1; inspection_.whole && i < ids.Count(); ++i) {
        // In a fork every further segment has to follow the first, otherwise each follows the one
        // before it. For 3, 7, 9 a fork is checked as 3 to 7 and 3 to 9, any other kind as 3 to 7
        // and 7 to 9.
        const int32_t before = ids[kind == ANNOTATION_FORK ? 0 : i - 1];
        // Turning back on the same segment is accepted without asking the ring.
        inspection_.Expect(before == -ids[i] || Follows(before, ids[i]), "annotation", index,
                           "its segments do not follow each other");
      }
    }
  }

  Inspection& inspection_;
  const CRoadNetwork& network_;
  const CTileDirectory& directory_;
  const std::vector<SeenFeature>& pieces_;
  std::vector<std::optional<SegmentEnds>> ends_;  // by segment
  // Pieces met in all chains so far.
  int32_t chained_ = 0;
};

}  // namespace

void CheckRoads(Inspection& inspection) { RoadChecker(inspection).Run(); }

}  // namespace tarnwick
