/*
 * Keeps the plan as a graph of nodes and straight edges, finds room for new edges in it, and
 * finally turns it into the source's roads. AddNode files each node under a grid square, and
 * Extend joins nodes by edges. The searches start from the squares around a point and follow the
 * neighbour lists, so they see an edge as soon as it is laid. WriteRoads needs the finished graph,
 * since the number of edges at a node decides where roads begin and end.
 */
#include "samplecountry/street_plan.h"

#include <algorithm>
#include <map>

namespace tarnwick::sample {
namespace {

constexpr double ROUNDABOUT_RADIUS = 27;
constexpr double METRES_PER_HOUSE = 17;

// Rounds down rather than toward zero, or the squares on both sides of an axis would share a key.
// The point (200, -10) lies in square (1, -1), whose key is 2^24 - 1. Keys stay distinct while the
// y square keeps within 2^23 of zero.
int64_t SquareKey(Vec p, int dx, int dy) {
  const auto square = [](double value) {
    return static_cast<int64_t>(std::floor(value / StreetPlan::REACH));
  };
  return (square(p.x) + dx) * (1 << 24) + square(p.y) + dy;
}

// Odd on the left and even on the right, going on from the houses that the street already has.
void NumberHouses(SourceRoad& road, const Line& line, int& houses) {
  double length = 0;
  for (size_t i = 1; i < line.size(); ++i) length += Length(line[i] - line[i - 1]);
  const int first = houses + 1;
  // A first stretch of 100 metres gets 5 houses a side, 1 to 9 and 2 to 10. If 20 metres follow,
  // they get the minimum of 2, so 11 to 13 and 12 to 14.
  houses += std::max(2, static_cast<int>(length / METRES_PER_HOUSE));
  const char* suffix = road.id % 23 == 0 ? "B" : "";
  road.left_numbers = {std::to_string(2 * first - 1), std::to_string(2 * houses - 1)};
  road.right_numbers = {std::to_string(2 * first), std::to_string(2 * houses) + suffix};
}

// Where a road meets a roundabout.
struct Arm {
  double heading;
  int node;
  int road_class;
  int place;
};

void WriteRoundabout(Vec centre, std::vector<Arm> arms, MapSource& source) {
  std::ranges::sort(arms, {}, &Arm::heading);
  for (size_t i = 0; i < arms.size(); ++i) {
    const Arm& from = arms[i];
    const Arm& to = arms[(i + 1) % arms.size()];
    const double sweep = std::fmod(to.heading - from.heading + FULL_TURN, FULL_TURN);
    // A sweep of 1 makes 4 steps of 0.25, so no step is longer than 0.3.
    const int steps = static_cast<int>(sweep / 0.3) + 1;
    Line arc;
    for (int k = 0; k <= steps; ++k) {
      // The last point takes the arm's own heading, so that it equals the road end set in
      // WriteRoads and the first point of the next arc exactly.
      const double heading = k == steps ? to.heading : from.heading + sweep * k / steps;
      arc.push_back(centre + Toward(heading) * ROUNDABOUT_RADIUS);
    }
    source.roads.push_back({.id = static_cast<int>(source.roads.size()) + 1,
                            .from = from.node,
                            .to = to.node,
                            .road_class = std::ranges::min(arms, {}, &Arm::road_class).road_class,
                            .travel = Travel::FORWARD,
                            .form = RoadForm::ROUNDABOUT,
                            .place = from.place,
                            .points = ToDegrees(arc)});
  }
}

}  // namespace

int StreetPlan::AddNode(Vec position) {
  const int node = static_cast<int>(nodes_.size());
  nodes_.push_back({position});
  // A node must not move after this, as the searches find it only through this square.
  squares_[SquareKey(position, 0, 0)].push_back(node);
  return node;
}

int StreetPlan::Begin(const SourceRoad& style, bool has_houses, int node) {
  streets_.push_back({style, has_houses, {node}});
  return StreetCount() - 1;
}

void StreetPlan::Extend(int street, int node) {
  std::vector<int>& path = streets_[street].nodes;
  nodes_[node].neighbours.push_back(path.back());
  nodes_[path.back()].neighbours.push_back(node);
  path.push_back(node);
}

int StreetPlan::Lay(const SourceRoad& style, int from, const Line& line, int to) {
  const int street = Begin(style, false, from);
  // Both ends of the line are nodes already, so only the points between them become new ones.
  for (size_t i = 1; i + 1 < line.size(); ++i) Extend(street, AddNode(line[i]));
  Extend(street, to);
  return street;
}

template <typename Visit>
void StreetPlan::ForNodesAround(Vec p, Visit visit) const {
  // Squares are as wide as REACH, so these nine hold every node within that distance of `p`.
  for (int i = 0; i < 9; ++i) {
    const auto square = squares_.find(SquareKey(p, i % 3 - 1, i / 3 - 1));
    if (square != squares_.end()) std::ranges::for_each(square->second, visit);
  }
}

template <typename Test>
bool StreetPlan::AnyEdgeAround(Vec p, int except_node, Test test) const {
  bool any = false;
  ForNodesAround(p, [&](int node) {
    // Edges at the excepted node are left out at either end, as a new edge from there would touch
    // them all.
    if (any || node == except_node) return;
    for (const int other : nodes_[node].neighbours) {
      any = any || (other != except_node && test(Position(node), Position(other)));
    }
  });
  return any;
}

std::vector<int> StreetPlan::NodesNear(Vec p, double radius) const {
  const auto distance = [&](int node) { return Length(Position(node) - p); };
  std::vector<int> near;
  ForNodesAround(p, [&](int node) {
    if (distance(node) <= radius) near.push_back(node);
  });
  std::ranges::stable_sort(near, {}, distance);
  return near;
}

bool StreetPlan::HasRoomToward(int node, Vec p) const {
  // About 57 degrees: a right angle has cosine 0 and passes, 45 degrees have 0.71 and do not.
  constexpr double NARROWEST_COSINE = 0.55;
  const Vec at = Position(node);
  return !nodes_[node].roundabout && Degree(node) < 4 &&
         std::ranges::none_of(nodes_[node].neighbours, [&](int other) {
           return Dot(Unit(Position(other) - at), Unit(p - at)) > NARROWEST_COSINE;
         });
}

bool StreetPlan::IsOpen(int node, Vec p) const {
  return !AnyEdgeAround(p, node, [&](Vec a, Vec b) { return EdgesCross(Position(node), p, a, b); });
}

bool StreetPlan::IsClear(int node, Vec p, double distance) const {
  return !AnyEdgeAround(p, node, [&](Vec a, Vec b) { return DistanceToEdge(p, a, b) < distance; });
}

void StreetPlan::WriteRoads(MapSource& source) {
  std::map<int, std::vector<Arm>> roundabouts;
  int next_node = static_cast<int>(nodes_.size());
  // A road stops short of a roundabout, at a node of its own.
  const auto end_node = [&](int node, const SourceRoad& road, Vec& end, Vec inner) {
    if (!nodes_[node].roundabout) return node;
    const double heading = Heading(inner - end);
    end = end + Toward(heading) * ROUNDABOUT_RADIUS;
    roundabouts[node].push_back({heading, next_node, road.road_class, road.place});
    return next_node++;
  };

  // No road is shorter than an edge, and growing the list would move every road several times.
  size_t edge_ends = 0;
  for (const Node& node : nodes_) edge_ends += node.neighbours.size();
  source.roads.reserve(source.roads.size() + edge_ends / 2);
  for (Street& street : streets_) {
    int houses = 0;
    for (size_t first = 0, last = 1; last < street.nodes.size(); ++last) {
      // Where only two edges meet, the road just bends. With nodes A, B, C, D and a side street at
      // C, the roads are A-B-C and C-D.
      if (last + 1 < street.nodes.size() && Degree(street.nodes[last]) == 2) continue;
      Line line;
      for (size_t i = first; i <= last; ++i) line.push_back(Position(street.nodes[i]));
      SourceRoad road = street.style;
      road.id = static_cast<int>(source.roads.size()) + 1;
      // These two calls may move the ends of the line, so they come before its points and its
      // length are used.
      road.from = end_node(street.nodes[first], road, line.front(), line[1]);
      road.to = end_node(street.nodes[last], road, line.back(), line[line.size() - 2]);
      road.points = ToDegrees(Rounded(line));
      if (street.has_houses) NumberHouses(road, line, houses);
      street.roads.push_back(road.id);
      source.roads.push_back(std::move(road));
      first = last;
    }
  }
  for (const auto& [node, arms] : roundabouts) WriteRoundabout(Position(node), arms, source);
}

}  // namespace tarnwick::sample
