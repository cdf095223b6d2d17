#pragma once

#include <cstdint>

#include "engine/preferences/route_options.h"
#include "engine/routing/route_result.h"

namespace tarnwick {

class CFileStream;
class CMapDatabase;
class CRouteSearchState;

// Calculates routes on one map. It grows a tree of best ways from the arrival and keeps it, so that
// another departure to the same arrival needs little or no search. The tree and the last request
// can be kept in the map's state file, from which the route comes back without a search.
//
// A search reports through BeginProgress, so event handlers run meanwhile; they must not use the
// calculator.
class CRouteCalculator : public CObject {
 public:
  CRouteCalculator();

  // The tree is paged to the state file, from `data_offset` on. Without one it stays in memory.
  void SetMap(const ObjectRef<CMapDatabase>& map, const ObjectRef<CFileStream>& state_file = {},
              int64_t data_offset = 0);
  // How many pages of the state file the next SetMap may keep in memory; at least 1.
  void LimitPagesInMemory(int32_t count) { pages_in_memory_ = count; }
  // Writes the tree back and lets go of map and file. False when it could not all be written.
  bool Clear();

  // Whether a route to this arrival needs a new tree.
  bool RequestChanged(const NetworkPosition& arrival, const RouteOptions& options) const;
  // Forgets the request and its tree.
  void Invalidate();

  // False when the user cancelled, which leaves `route` as it was. Otherwise `route` is the route,
  // or null when there is no path.
  bool Compute(const NetworkPosition& departure, const NetworkPosition& arrival,
               const RouteOptions& options, ObjectRef<CRouteResult>& route);
  // The same for a vehicle under way, which goes on in the direction of the location's segment.
  bool ComputeFromPoint(const RoadLocation& departure, const NetworkPosition& arrival,
                        const RouteOptions& options, ObjectRef<CRouteResult>& route);
  // Whether a search is growing the tree, which is then only half grown. Its progress lets event
  // handlers run meanwhile.
  bool IsSearching() const { return searching_; }
  // The route of the last request, read from the tree; null when there is none.
  ObjectRef<CRouteResult> Recompute() const;

  // Where the tree's pages end in the state file; -1 without one.
  int64_t GetStateRecordOffset() const;
  // The request and the search's queue, at the position of a stream that does not raise errors.
  // When loading fails or finds something that does not fit the map, no request is kept.
  bool SaveState(CFileStream& stream) const;
  bool LoadState(CFileStream& stream);

 private:
  struct Request {
    NetworkPosition departure;
    NetworkPosition arrival;
    bool raw_point = false;  // made by ComputeFromPoint
    RouteOptions options;
  };

  bool Answer(const Request& request, ObjectRef<CRouteResult>& route);
  bool GrowTree(const Request& request, bool replant);
  bool FitsMap(const Request& request) const;

  ObjectRef<CMapDatabase> map_;
  ObjectRef<CRouteSearchState> search_;
  int32_t pages_in_memory_ = 320;
  Request request_;
  bool valid_ = false;           // the tree belongs to the request
  bool tree_from_file_ = false;  // and so may be damaged
  bool searching_ = false;
};

}  // namespace tarnwick
