/*
 * Answers route requests from a tree that is kept between them. Compute and ComputeFromPoint go
 * through Answer, which has GrowTree extend or replant the tree and then lets Recompute read the
 * route. valid_ ties the tree and request_ together: it is false during a search and after a
 * failed one, so that the next request starts anew. SaveState and LoadState carry the same pair
 * through a stream.
 */
#include "engine/routing/route_calculator.h"

#include "engine/routing/path_finder.h"
#include "engine/routing/search_context.h"
#include "engine/routing/stored_position.h"
#include "engine/stored_record.h"
#include "mapdb/map_database.h"

namespace tarnwick {
namespace {

struct RouteRequestRecord {
  auto Fields() { return std::tie(valid, departure, arrival, raw_point, options); }

  bool valid = false;
  StoredPosition departure;
  StoredPosition arrival;
  bool raw_point = false;
  RouteOptions options;
};
// Saved files hold this layout, so a change to the fields that alters its size stops the build.
static_assert(STORED_SIZE_OF<RouteRequestRecord> == 90);

bool GrowSameTree(const RouteOptions& a, const RouteOptions& b) {
  if (a.vehicle != b.vehicle || a.MinimisesTime() != b.MinimisesTime()) return false;
  // Speeds matter only when time is minimised, so any other tree outlives a change of them.
  return !a.MinimisesTime() || a.speeds == b.speeds;
}

}  // namespace

CRouteCalculator::CRouteCalculator() : search_(MakeRef<CRouteSearchState>()) {}

void CRouteCalculator::SetMap(const ObjectRef<CMapDatabase>& map,
                              const ObjectRef<CFileStream>& state_file, int64_t data_offset) {
  map_ = map;
  search_->tree.Bind(map->GetRoadNetwork(), state_file, data_offset, pages_in_memory_);
  request_ = {};
  // Makes RequestChanged true, so the first request on the new map replants the tree.
  valid_ = false;
}

bool CRouteCalculator::Clear() {
  // The tree lets go first, while map_ still holds the network to which it points.
  const bool written = search_->tree.Release();
  map_ = nullptr;
  valid_ = false;
  return written;
}

bool CRouteCalculator::RequestChanged(const NetworkPosition& arrival,
                                      const RouteOptions& options) const {
  return !valid_ || arrival != request_.arrival || !GrowSameTree(options, request_.options);
}

void CRouteCalculator::Invalidate() {
  valid_ = false;
  search_->Reset();
}

bool CRouteCalculator::Compute(const NetworkPosition& departure, const NetworkPosition& arrival,
                               const RouteOptions& options, ObjectRef<CRouteResult>& route) {
  return Answer({departure, arrival, /*raw_point=*/false, options}, route);
}

bool CRouteCalculator::ComputeFromPoint(const RoadLocation& departure,
                                        const NetworkPosition& arrival, const RouteOptions& options,
                                        ObjectRef<CRouteResult>& route) {
  return Answer({{.location = departure}, arrival, /*raw_point=*/true, options}, route);
}

ObjectRef<CRouteResult> CRouteCalculator::Recompute() const {
  if (!valid_) return nullptr;
  // Made anew for each call, as its cost cache holds links read from a tree that may since have
  // grown.
  CPathFinder finder(map_, request_.options, search_->tree, request_.arrival, tree_from_file_);
  return request_.raw_point ? finder.FindFromPoint(request_.departure.location)
                            : finder.FindFromPosition(request_.departure);
}

bool CRouteCalculator::Answer(const Request& request, ObjectRef<CRouteResult>& route) {
  if (!GrowTree(request, RequestChanged(request.arrival, request.options))) return false;
  ObjectRef<CRouteResult> found = Recompute();
  // Damaged pages look like a dead end, so only a tree grown here may deny that there is a path.
  if (!found && tree_from_file_) {
    if (!GrowTree(request, /*replant=*/true)) return false;
    // Replanting cleared tree_from_file_, so null now means that there is no path.
    found = Recompute();
  }
  route = found;
  return true;
}

bool CRouteCalculator::GrowTree(const Request& request, bool replant) {
  const CRoadNetwork& roads = map_->GetRoadNetwork();
  const PositionEntryList arrival = ArrivalEntries(roads, request.arrival, request.options.IsCar());
  CSearchContext context(roads, request.options, *search_);
  if (replant) {
    context.StartFromArrival(arrival);
    tree_from_file_ = false;
  }

  // Stored even when the tree is kept, because Recompute takes the new departure and options from
  // here.
  request_ = request;
  // Event handlers can run during the search, and Recompute must give them null and not a route
  // from a half grown tree.
  valid_ = false;
  searching_ = true;
  if (request.options.calculationExtent == EXTENT_COMPLETE) {
    valid_ = context.Run();
  } else if (request.raw_point) {
    valid_ = context.RunToPoint(request.departure.location, arrival);
  } else {
    valid_ = context.RunToPosition(request.departure, arrival);
  }
  searching_ = false;
  if (!valid_) Invalidate();
  return valid_;
}

int64_t CRouteCalculator::GetStateRecordOffset() const { return search_->tree.EndOffset(); }

bool CRouteCalculator::SaveState(CFileStream& stream) const {
  const RouteRequestRecord record = {
      valid_, {request_.departure}, {request_.arrival}, request_.raw_point, request_.options};
  return WriteStored(stream, record) && (!valid_ || search_->Save(stream));
}

bool CRouteCalculator::LoadState(CFileStream& stream) {
  const std::optional<RouteRequestRecord> record = ReadStored<RouteRequestRecord>(stream);
  if (!record || !record->valid) {
    Invalidate();
    // A record without a valid request still counts as loaded, and SaveState writes no search
    // after it.
    return record.has_value();
  }
  request_ = {record->departure, record->arrival, record->raw_point, record->options};
  tree_from_file_ = true;
  valid_ = FitsMap(request_) && search_->Load(stream, map_->GetRoadNetwork());
  if (!valid_) Invalidate();
  return valid_;
}

// Options that would need repair are refused and not repaired, since the saved tree belongs to
// them as they were stored.
bool CRouteCalculator::FitsMap(const Request& request) const {
  return PositionFitsMap(map_, request.departure) && PositionFitsMap(map_, request.arrival) &&
         RepairRouteOptions(request.options) == request.options;
}

}  // namespace tarnwick
