/*
 * Writes the road network from the planned segments and the junctions of the source. Segments go
 * in first, because the rings, bans and annotations refer to them by number. Those numbers are
 * signed: a negative one means the segment taken against its direction. RoadNumbering turns the
 * source's roads into such numbers.
 */
#include "mapbuilder/network_writer.h"

#include <algorithm>
#include <map>

#include "foundation/core/code_page.h"
#include "mapbuilder/turn_bans.h"

namespace tarnwick {
namespace {

TravelCode CodeOf(Travel travel) {
  if (travel == Travel::FORWARD) return TRAVEL_ONLY_ALONG;
  if (travel == Travel::BACKWARD) return TRAVEL_ONLY_AGAINST;
  return travel == Travel::CLOSED ? TRAVEL_CLOSED : TRAVEL_BOTH_WAYS;
}

RampKind RampOf(RoadForm form) {
  if (form == RoadForm::ACCESS) return RAMP_ACCESS;
  return form == RoadForm::EXIT ? RAMP_EXIT : RAMP_NONE;
}

SegmentDescription DescriptionOf(const PlannedSegment& segment) {
  const SourceRoad& road = *segment.road;
  return {.form = road.form == RoadForm::ROUNDABOUT ? ROAD_FORM_ROUNDABOUT : 0,
          .road_class = road.road_class,
          .ramp = RampOf(road.form),
          .travel = CodeOf(road.travel),
          .length_metres = segment.length_metres};
}

// A ring holds the segments that leave one node, each signed so that it starts there. A road cut
// into segments 4 to 6 gives the inner rings {-4, 5} and {-5, 6}, while 4 and -6 wait in `starts`
// for the nodes at its ends.
void LinkRings(const MapSource& source, const RoadNumbering& numbering, CRoadNetwork& network) {
  std::vector<std::pair<int, int32_t>> starts;  // a node, and a signed segment that starts there
  for (const SourceRoad& road : source.roads) {
    const int32_t first = numbering.First(road.id);
    const int32_t last = numbering.Last(road.id);
    starts.emplace_back(road.from, first);
    starts.emplace_back(road.to, -last);
    for (int32_t id = first; id < last; ++id) network.LinkRing(std::array{-id, id + 1});
  }
  // Sorting brings the entries of a node together and fixes their order in the ring, whatever the
  // order of the roads.
  std::ranges::sort(starts);

  std::vector<int32_t> ring;
  for (size_t i = 0; i < starts.size(); ++i) {
    ring.push_back(starts[i].second);
    // The ring is linked at the last entry of its node. A dead end gives a ring of one segment.
    if (i + 1 < starts.size() && starts[i + 1].first == starts[i].first) continue;
    network.LinkRing(ring);
    ring.clear();
  }
}

// Of the first road of a ban only the last segment counts, and of the last road the first.
std::set<SegmentChain> BannedChains(const MapSource& source, const RoadNumbering& numbering) {
  std::set<SegmentChain> chains;
  for (const DirectedRoads& roads : source.banned_turns) {
    // Roads between the first and the last count with all their segments. If roads of segments 1
    // to 3, 4 to 5 and 6 to 8 are banned in a row, the chain is 3, 4, 5, 6. A ban needs at least
    // two roads, or this range would be reversed.
    SegmentChain chain = numbering.Segments({roads.begin() + 1, roads.end() - 1});
    chain.insert(chain.begin(), numbering.Last(roads.front()));
    chain.push_back(numbering.First(roads.back()));
    chains.insert(chain);
  }
  return chains;
}

void WriteAnnotations(const MapSource& source, const RoadNumbering& numbering,
                      CRoadAnnotationTable& table) {
  // Annotations are stored by kind and then by first segment. Those with equal keys keep the order
  // in which they were added.
  std::multimap<std::pair<uint16_t, int32_t>, RoadAnnotation> sorted;
  const auto add = [&](uint16_t kind, const SegmentChain& segments, const std::string& text) {
    RoadAnnotation annotation = {kind, CIntArray(segments)};
    for (const char character : FromUtf8(text)) annotation.text.Append(character);
    sorted.emplace(std::pair(kind, segments.front()), annotation);
  };
  const auto add_junction = [&](uint16_t kind, const DirectedRoads& roads) {
    // A junction is described by the segment that runs into it, the last of the first road,
    // followed by the first segment of each road that leaves it.
    SegmentChain segments = {numbering.Last(roads.front())};
    for (size_t i = 1; i < roads.size(); ++i) segments.push_back(numbering.First(roads[i]));
    add(kind, segments, "");
  };

  for (const SourceSign& sign : source.signs) {
    add(ANNOTATION_ROAD_NUMBERS, numbering.Segments(sign.roads), sign.text);
  }
  for (const auto& roads : source.continuations) add_junction(ANNOTATION_CONTINUATION, roads);
  for (const auto& roads : source.forks) add_junction(ANNOTATION_FORK, roads);
  for (const auto& [key, annotation] : sorted) table.Append(annotation);
}

}  // namespace

void WriteNetwork(const MapSource& source, const RoadPlan& plan, CRoadNetwork& network) {
  for (const PlannedSegment& segment : plan.segments) network.AppendSegment(DescriptionOf(segment));
  LinkRings(source, plan.numbering, network);
  WriteTurnBans(BannedChains(source, plan.numbering), network);
  WriteAnnotations(source, plan.numbering, network.GetAnnotationTable());
}

}  // namespace tarnwick
