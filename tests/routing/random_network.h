// A road network of chance, and a forward Dijkstra that knows only the generator's own data.
#pragma once

#include <map>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "engine/preferences/route_options.h"
#include "engine/routing/route_result.h"
#include "mapdb/roads/road_network.h"

namespace tarnwick {

class RandomNetwork {
 public:
  static constexpr int SEGMENT_COUNT = 60;

  explicit RandomNetwork(unsigned seed);
  void WriteTo(CRoadNetwork& roads) const;

  int Pick(int count) { return static_cast<int>(random_() % count); }
  NetworkPosition PickPositionOn(int id);
  int PickId() { return (1 + Pick(SEGMENT_COUNT)) * (Pick(2) ? 1 : -1); }
  int StartNode(int id) const { return id > 0 ? Of(id).from : Of(id).to; }

  int Length(int id) const { return Of(id).metres * 10; }
  int Cost(int id, int distance, const RouteOptions& options) const;
  // With `onward`, only in the direction of the departure's segment.
  std::optional<int> BestCost(const NetworkPosition& from, const NetworkPosition& to,
                              const RouteOptions& options, bool onward) const;
  bool IsLegal(const CRouteResult& route, bool car) const;

 private:
  struct Segment {
    int from, to, metres, road_class;
    std::set<int> closed_directions;  // signs
    std::set<int> blocked_ends;       // 1 the first point, -1 the last
  };

  const Segment& Of(int id) const { return segments_[std::abs(id) - 1]; }
  static std::vector<int> AllIds();
  std::vector<int> WaysInto(int id) const;
  bool MayDrive(int id, bool car) const;
  // From `previous`, which may be 0, over `id` into `next`.
  bool MayGoOn(int previous, int id, int next, bool car) const;
  // How far along the directed segment the position lies.
  std::optional<int> Along(const NetworkPosition& position, int id, bool arriving) const;
  void WriteTurns(CRoadNetwork& roads) const;

  std::mt19937 random_;
  std::vector<Segment> segments_;
  std::set<std::pair<int, int>> banned_turns_;
  std::map<int, std::pair<int, int>> banned_chains_;  // by the middle id: the first and the last
};

}  // namespace tarnwick
