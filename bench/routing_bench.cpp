/*
 * Times the route calculator against a plain Dijkstra search over the same road network, and the
 * opening of a large map against that of a small one. The routing part fixes one arrival and
 * varies the departure, with the map just reopened, with it already open, and with the arrival
 * left unchanged between calculations. Results are reported as ratios of times, so they depend
 * less on the speed of the machine.
 */
#include <queue>
#include <random>
#include <vector>

#include "bench.h"
#include "engine/routing/position_entries.h"
#include "engine/routing/route_cost_model.h"
#include "mapdb/roads/road_accessor.h"
#include "mapdb/roads/road_network.h"
#include "support/maps/open_document.h"

namespace tarnwick::bench {
namespace {

// The textbook search with a binary heap, over the same directed segments in plain arrays.
class PlainDijkstra {
 public:
  // Turns signed segment ids into indexes from 0 by adding offset_: with an offset_ of 3, id -3 is
  // node 0 and id 2 is node 5. The ways that follow node n lie in ways_ from first_way_[n] up to
  // first_way_[n + 1], so the nodes must be added in the order of their ids.
  explicit PlainDijkstra(const CRoadNetwork& roads) : offset_(roads.SegmentArrayCount()) {
    const CRouteCostModel model({});
    for (int id = -offset_; id <= offset_ + roads.AliasCount(); ++id) {
      first_way_.push_back(static_cast<int>(ways_.size()));
      step_.push_back(id == 0 ? 0 : model.SegmentCost(roads.ReadSegment(id)));
      // Id 0 is no segment, but it keeps an entry without ways, because the indexes of the ids
      // after it count on that place.
      if (id == 0) continue;
      for (const int way : roads.GetSuccessors(id, true)) ways_.push_back(way + offset_);
    }
    // An end mark, so that Grow can read first_way_[node + 1] for the last node too.
    first_way_.push_back(static_cast<int>(ways_.size()));
  }

  // Finds the cheapest cost from the arrival's entries to each way it can reach, and notes in next
  // the node each was reached from. The step of a root itself is not counted.
  void Grow(const PositionEntryList& arrival) const {
    std::vector<int> cost(step_.size(), INT32_MAX);
    std::vector<int> next(step_.size());
    using Label = std::pair<int, int>;
    std::priority_queue<Label, std::vector<Label>, std::greater<>> open;
    for (const PositionEntry root : arrival)
      open.push({cost[root.id + offset_] = 0, root.id + offset_});
    while (!open.empty()) {
      const auto [reached, node] = open.top();
      open.pop();
      // A way that becomes cheaper is pushed again and its old label stays in the heap. If it was
      // pushed at 9 and then at 7, the 7 is popped first and the 9 is dropped here.
      if (reached > cost[node]) continue;
      for (int i = first_way_[node]; i < first_way_[node + 1]; ++i) {
        const int way = ways_[i];
        if (reached + step_[way] >= cost[way]) continue;
        open.push({cost[way] = reached + step_[way], way});
        next[way] = node;
      }
    }
    Consume(next.data());
  }

 private:
  int offset_;
  std::vector<int> first_way_, ways_, step_;
};

BENCH(routing) {
  constexpr int ROUNDS = 5;
  constexpr int DEPARTURES = 100;
  const TestMap map = GeneratedMap(LARGE_MAP_ROADS);
  const OpenDocument document(map);
  const CRoadNetwork& roads = map.Database()->GetRoadNetwork();
  // A centre with no road to snap to would make value() throw and end the benchmark here.
  const NetworkPosition arrival = {
      false, SnapPointToRoad(map.Database(), document->GetCenter(), true).value()};
  // The fixed seed gives the same sequence of segments in each run.
  std::mt19937 random(1);
  // From 1 to SegmentArrayCount(), so never the unused id 0.
  const auto anywhere = [&] { return 1 + static_cast<int>(random() % roads.SegmentArrayCount()); };
  // Placing the departure, which brings its tile into the cache, is not part of the calculation.
  const auto seconds_from = [&](int segment) {
    const NetworkPosition departure = {
        false, RoadAccessor(document->GetMapDatabase()).PositionAtDistance(segment, 0)};
    ObjectRef<CRouteResult> route;
    return Seconds([&] { document->GetRouteCalculator().Compute(departure, arrival, {}, route); });
  };
  // Each round asks for the same new departures, so that its mean is the same work each time.
  std::vector<int> departures(DEPARTURES);
  for (int& segment : departures) segment = anywhere();

  // Built before the timing starts, so the baseline does not pay for copying the network.
  const PlainDijkstra plain(roads);
  const auto [baseline, cold, warm, departing] = ShortestInTurn(
      {.rounds = ROUNDS},
      [&] { return Seconds([&] { plain.Grow(ArrivalEntries(roads, arrival, true)); }); },
      [&] {
        document->Unselect();
        document->Open(map.Path());
        return seconds_from(anywhere());
      },
      [&] {
        document->Unselect();
        return seconds_from(anywhere());
      },
      [&] {
        // Unlike the two before, this does not call Unselect: between these calculations only the
        // departure changes.
        double all = 0;
        for (const int segment : departures) all += seconds_from(segment);
        return all / DEPARTURES;
      });
  Report("Complete route tree, warm / binary-heap Dijkstra", warm / baseline, 1);
  Report("Complete route tree, cold / binary-heap Dijkstra", cold / baseline, 2);
  Report("New departure / complete route tree", departing / warm, 0.01);
}

BENCH(opening) {
  constexpr int ROUNDS = 15;
  const TestMap large_map = GeneratedMap(LARGE_MAP_ROADS);
  const TestMap small_map = GeneratedMap(SMALL_MAP_ROADS);
  const OpenDocument large(large_map);
  const OpenDocument small(small_map);
  const auto seconds_to_open = [](const OpenDocument& document, const TestMap& map) {
    // Closing stays outside the timed part.
    document->Close();
    return Seconds([&] { document->Open(map.Path()); });
  };
  const auto [large_best, small_best] = ShortestInTurn(
      {.rounds = ROUNDS}, [&] { return seconds_to_open(large, large_map); },
      [&] { return seconds_to_open(small, small_map); });
  Report("Opening a large map / one a hundredth of its size", large_best / small_best, 2);
}

}  // namespace
}  // namespace tarnwick::bench
