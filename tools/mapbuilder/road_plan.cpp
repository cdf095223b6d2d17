/*
 * Projects roads into map units, cuts them into tiles layer by layer and numbers the results.
 * PlanRoads puts each road in the layer of its class; once all layers are cut, NumberPieces walks
 * them and returns the parts grouped by road. Each group goes through AddRoad and AddSegment,
 * which create the segments and link their pieces. The groups point into the plan's layers, so
 * those must not change after numbering has begun.
 */
#include "mapbuilder/road_plan.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

#include "mapbuilder/house_numbers.h"
#include "mapbuilder/map_frame.h"
#include "mapbuilder/source_check.h"
#include "mapdb/roads/segment_record.h"

namespace tarnwick {
namespace {

struct NumberedPart {
  const TilePart<CPairArray>* part;
  int32_t piece;
};

CPairArray ShapeOf(const SourceRoad& road, const CMapProjection& projection) {
  CPairArray shape;
  for (const LonLat position : road.points) {
    const Point point = ToMapUnits(projection, position);
    // Neighbouring positions may project to the same map point. Dropping the repeats leaves no
    // edge of zero length, and a road that shrinks to a single point is rejected below.
    if (shape.IsEmpty() || shape.Last() != point) shape.Append(point);
  }
  if (shape.Count() < 2) Reject(road, "it has no length");
  return shape;
}

double MetresAlong(const CPairArray& shape) {
  double units = 0;
  for (int i = 1; i < shape.Count(); ++i) {
    const Point edge = shape[i] - shape[i - 1];
    units += std::sqrt(static_cast<double>(Dot64(edge, edge)));
  }
  return units / MAP_UNITS_PER_METRE;
}

// Gives every part its piece. The result is grouped by road and follows each road's direction.
std::vector<NumberedPart> NumberPieces(RoadPlan& plan) {
  std::vector<NumberedPart> parts;
  int32_t tile_index = 0;
  for (const auto& layer : plan.layers) {
    for (const PlannedTile<CPairArray>& tile : layer) {
      for (const TilePart<CPairArray>& part : tile.parts) {
        parts.push_back({&part, static_cast<int32_t>(plan.pieces.size())});
        plan.pieces.push_back({.stored = {.tile = tile_index}});
      }
      // Runs on across the layers, so a tile's index is unique in the whole plan.
      ++tile_index;
    }
  }
  // Orders compare element by element: parts {1, 1}, {0} and {1, 0} of one road sort to {0}, {1,
  // 0}, {1, 1}.
  std::ranges::sort(parts, {}, [](const NumberedPart& numbered) {
    return std::tie(numbered.part->feature, numbered.part->order);
  });
  return parts;
}

void AddSegment(PlannedSegment segment, std::span<const NumberedPart> parts, double metres,
                RoadPlan& plan) {
  // Checked before the cast to 16 bits. The cast then lifts 0 to 1, so a stretch of 0.3 metres is
  // stored as 1.
  if (std::round(metres) > MAX_SEGMENT_METRES) {
    Reject(*segment.road, "it is longer than " + std::to_string(MAX_SEGMENT_METRES) + " metres");
  }
  segment.length_metres = static_cast<uint16_t>(std::max(std::round(metres), 1.0));
  segment.first_piece = parts.front().piece;
  plan.segments.push_back(std::move(segment));
  for (size_t i = 0; i < parts.size(); ++i) {
    PlannedPiece& piece = plan.pieces[parts[i].piece];
    // The segment is already in the list, so the size is its number, counted from 1.
    piece.segment = static_cast<int32_t>(plan.segments.size());
    // Pieces 4, 9 and 2 in driving order are linked 4 to 9 to 2, and 2 gets NO_PIECE.
    piece.stored.next = i + 1 < parts.size() ? parts[i + 1].piece : NO_PIECE;
  }
}

// House numbers are read from one piece and spread over its whole segment, so a road that has them
// becomes a segment for each piece.
void AddRoad(const SourceRoad& road, std::span<const NumberedPart> parts, RoadPlan& plan) {
  std::vector<double> metres;
  for (const NumberedPart& numbered : parts) metres.push_back(MetresAlong(numbered.part->shape));
  if (!HasNumbers(road.left_numbers) && !HasNumbers(road.right_numbers)) {
    AddSegment({.road = &road}, parts, std::accumulate(metres.begin(), metres.end(), 0.0), plan);
    plan.numbering.Append(road.id, 1);
    return;
  }
  const std::vector<HouseNumbers> left = ShareHouseNumbers(road.left_numbers, metres);
  const std::vector<HouseNumbers> right = ShareHouseNumbers(road.right_numbers, metres);
  for (size_t i = 0; i < parts.size(); ++i) {
    AddSegment({.road = &road, .left_numbers = left[i], .right_numbers = right[i]},
               parts.subspan(i, 1), metres[i], plan);
  }
  // The numbering keeps its own count, so it must be told exactly as many segments as were added,
  // road by road in the same order.
  plan.numbering.Append(road.id, static_cast<int>(parts.size()));
}

}  // namespace

RoadPlan PlanRoads(const MapSource& source, const CMapProjection& projection,
                   const BuildOptions& options) {
  std::array<TilePlan<CPairArray>, RoadPlan::LAYER_COUNT> layers;
  for (int index = 0; index < std::ssize(source.roads); ++index) {
    const SourceRoad& road = source.roads[index];
    layers[RoadClassImportance(road.road_class)].Add(index, ShapeOf(road, projection));
  }
  RoadPlan plan;
  for (int i = 0; i < RoadPlan::LAYER_COUNT; ++i) {
    plan.layers[i] = layers[i].TakeTiles(projection.GetSize(), options);
  }

  const std::vector<NumberedPart> parts = NumberPieces(plan);
  for (auto first = parts.begin(); first != parts.end();) {
    const int index = first->part->feature;
    // The search starts at a part of this very road, so a group holds at least one part.
    const auto end = std::find_if(first, parts.end(),
                                  [&](const NumberedPart& p) { return p.part->feature != index; });
    AddRoad(source.roads[index], {first, end}, plan);
    first = end;
  }
  return plan;
}

}  // namespace tarnwick
