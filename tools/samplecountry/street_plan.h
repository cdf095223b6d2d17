#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "samplecountry/plane.h"

namespace tarnwick::sample {

// A named way through the plan's nodes. It becomes one road for each stretch between junctions.
struct Street {
  SourceRoad style;  // what its roads have in common
  bool has_houses = false;
  std::vector<int> nodes;
  std::vector<int> roads;  // their ids in order, once the plan is written
};

// The road network as short straight edges, which is the easy form for finding room for more.
class StreetPlan {
 public:
  // No edge on the ground is longer, and no search looks further.
  static constexpr double REACH = 160;

  int AddNode(Vec position);
  Vec Position(int node) const { return nodes_[node].position; }
  int Degree(int node) const { return static_cast<int>(nodes_[node].neighbours.size()); }
  void MakeRoundabout(int node) { nodes_[node].roundabout = true; }

  // Starts a street at a node and returns its number.
  int Begin(const SourceRoad& style, bool has_houses, int node);
  void Extend(int street, int node);
  // A street between two nodes along a line that starts and ends on them.
  int Lay(const SourceRoad& style, int from, const Line& line, int to);
  const Street& GetStreet(int street) const { return streets_[street]; }
  int StreetCount() const { return static_cast<int>(streets_.size()); }

  // Nearest first.
  std::vector<int> NodesNear(Vec p, double radius) const;
  // Whether an edge toward `p` would leave the node at a fair angle to its others.
  bool HasRoomToward(int node, Vec p) const;
  // Whether an edge from the node to `p` crosses nothing.
  bool IsOpen(int node, Vec p) const;
  // Whether no edge but the node's own comes that close to `p`.
  bool IsClear(int node, Vec p, double distance) const;

  void WriteRoads(MapSource& source);

 private:
  struct Node {
    Vec position;
    std::vector<int> neighbours;
    bool roundabout = false;
  };

  template <typename Visit>
  void ForNodesAround(Vec p, Visit visit) const;
  template <typename Test>
  bool AnyEdgeAround(Vec p, int except_node, Test test) const;

  std::vector<Node> nodes_;
  std::deque<Street> streets_;
  std::unordered_map<int64_t, std::vector<int>> squares_;  // of side REACH
};

}  // namespace tarnwick::sample
