/*
 * Grows a tree of cheapest ways backwards from the arrival. Roots are planted first; Run then pops
 * the cheapest entry, settles its id in the tree and expands it, which pushes the segments that
 * lead into it. Tree, queue and settled count live in the shared state, so a later run carries on
 * where the last one stopped. A search for a departure marks its targets in the tree, and Run ends
 * at the first one it settles.
 */
#include "engine/routing/search_context.h"

#include <algorithm>

#include "foundation/core/progress.h"
#include "mapdb/roads/road_network.h"

namespace tarnwick {
namespace {

constexpr int32_t SETTLED_PER_PROGRESS_STEP = 1024;

}  // namespace

CSearchContext::CSearchContext(const CRoadNetwork& roads, const RouteOptions& options,
                               CRouteSearchState& state)
    : roads_(roads),
      segment_count_(roads.SegmentArrayCount()),
      car_(options.IsCar()),
      costs_(options),
      state_(state) {}

void CSearchContext::StartFromArrival(const PositionEntryList& arrival) {
  state_.Reset();
  // All roots are marked before the first is expanded, so that expanding one does not queue
  // another as an ordinary segment.
  for (const PositionEntry entry : arrival) state_.tree.SetByte(entry.id, STATE_ROOT);
  for (const PositionEntry entry : arrival) {
    QueueEntry root = DescribeForQueue(roads_, entry.id);
    root.state = STATE_ROOT;
    root.cost = costs_.Cost(root.attributes, entry.distance);
    // From a dearer root the next step would overshoot the queue, so it waits there for its turn.
    if (root.cost <= MAX_QUEUE_STEP) {
      Expand(root);
    } else {
      Push(root, 0, root.cost);
    }
  }
}

[[gnu::flatten]] bool CSearchContext::Run() {
  if (state_.queue.IsEmpty()) return true;
  // Settled ids of earlier runs are taken off, so the progress covers only what this run can still
  // add.
  const int32_t unsettled = std::max(state_.tree.IdCount() - state_.settled_count, 0);
  const ObjectRef<CProgress> progress = BeginProgress(unsettled / SETTLED_PER_PROGRESS_STEP);

  int32_t settled = 0;
  bool reached_target = false;
  while (!state_.queue.IsEmpty() && !reached_target) {
    const QueueEntry entry = state_.queue.Pop();
    // Only part of the step has been paid so far. The entry goes back with the rest and settles
    // nothing yet.
    if (entry.remaining_cost > 0) {
      Push(entry, entry.cost, entry.remaining_cost);
      continue;
    }
    // An id is queued once for each way found to it, and no entry is ever withdrawn. The cheapest
    // pops first and settles it; the later ones are dropped here. The byte must be read before it
    // is overwritten, as it also tells a target.
    const uint8_t before = state_.tree.GetByte(entry.id);
    // A root was marked when it was planted, and is queued only to be expanded.
    if (before < STATE_TARGET && entry.state != STATE_ROOT) continue;
    if (++settled % SETTLED_PER_PROGRESS_STEP == 0 &&
        !progress->SetProgress(settled / SETTLED_PER_PROGRESS_STEP)) {
      return false;
    }
    state_.tree.SetByte(entry.id, entry.state);
    reached_target = before == STATE_TARGET;
    // A target is expanded too before the loop ends. Otherwise the segments leading into it would
    // be missing from the queue when a later run grows the tree further.
    Expand(entry);
  }
  state_.settled_count += settled;
  return true;
}

bool CSearchContext::RunToPosition(const NetworkPosition& departure,
                                   const PositionEntryList& arrival) {
  return RunToDeparture(DepartureEntries(roads_, departure), arrival);
}

bool CSearchContext::RunToPoint(const RoadLocation& departure, const PositionEntryList& arrival) {
  return RunToDeparture({EntryAhead(roads_, departure)}, arrival);
}

bool CSearchContext::RunToDeparture(const PositionEntryList& departure,
                                    const PositionEntryList& arrival) {
  CNodeStateStore& tree = state_.tree;
  const CIntArray targets = TargetsOf(departure, arrival);
  const auto is_settled = [&](int32_t id) { return tree.IsSettled(id); };
  // One settled target is enough, since the tree then already holds a way from the departure.
  if (targets.IsEmpty() || std::ranges::any_of(targets, is_settled)) return true;

  for (const int32_t id : targets) tree.SetByte(id, STATE_TARGET);
  const bool finished = Run();
  // Marks left on unreached targets would stop a later run at the wrong place, so they are cleared
  // even after a cancelled run.
  for (const int32_t id : targets) {
    if (!is_settled(id)) tree.SetByte(id, STATE_UNREACHED);
  }
  return finished;
}

CIntArray CSearchContext::TargetsOf(const PositionEntryList& departure,
                                    const PositionEntryList& arrival) const {
  CIntArray targets;
  for (const PositionEntry entry : departure) {
    if (car_ && !roads_.ReadSegment(entry.id).IsDrivable()) continue;
    // The arrival has already been passed on this segment, whose id is a root and would count as
    // reached at once. The route must leave the segment and come round, so the ways on from its
    // end are the targets.
    if (LiesBehind(arrival, entry)) {
      targets.AppendAll(WaysOnFrom(roads_, entry.id, car_).Span());
    } else {
      targets.Append(entry.id);
    }
    // An alias is never a root, so it leads on even past an arrival that lies behind.
    targets.AppendAll(roads_.FindAliases(entry.id).Span());
  }
  return targets;
}

void CSearchContext::Expand(const QueueEntry& settled) {
  // Turn lists replace the ring for ids above the segment count, and for cars also where the
  // segment has stored turns. Walkers ignore the latter.
  if (settled.id > segment_count_ || (car_ && settled.attributes.HasStoredTurns(settled.id))) {
    ExpandTurnList(settled);
  } else if (!car_ || settled.attributes.CanBeEntered()) {
    ExpandRing(settled);
  }
}

void CSearchContext::ExpandRing(const QueueEntry& settled) {
  int position = -1;
  roads_.WalkRing(settled.id, settled.ring_link, [&](int32_t member, const SegmentRecord& record) {
    const int32_t arriving = -member;
    const SegmentAttributes attributes = record.AttributesOf(arriving);
    // The position counts skipped members as well, because the state stores it as the place in the
    // ring: the third member gets state 2 even if the first two are settled. Places from
    // FIRST_ALIAS_STATE on would be taken for aliases.
    if (++position >= FIRST_ALIAS_STATE) return;
    if ((car_ && !attributes.CanBeLeft()) || state_.tree.IsSettled(arriving)) return;
    Push({.id = arriving,
          .ring_link = record.NextAroundNode(arriving),
          .attributes = attributes,
          .state = static_cast<uint8_t>(position)},
         settled.cost, costs_.FastSegmentCost(attributes));
  });
}

[[gnu::noinline]] void CSearchContext::ExpandTurnList(const QueueEntry& settled) {
  const CTurnTable& turns = roads_.GetTurnTable();
  if (!turn_list_owners_) turn_list_owners_ = turns.ReadKeys();
  const CIntArray& owners = *turn_list_owners_;
  // The owners are in the order of the lists, so the index found here is also the number of the
  // list to read.
  const int32_t* owner = std::lower_bound(owners.begin(), owners.end(), settled.id);
  if (owner == owners.end() || *owner != settled.id) return;

  for (const int32_t arriving : turns.ReadList(static_cast<int32_t>(owner - owners.begin()))) {
    // The id comes from the map's data and is about to index the tree, so it is checked first.
    CheckData(state_.tree.Holds(arriving));
    if (state_.tree.IsSettled(arriving)) continue;
    QueueEntry entry = DescribeForQueue(roads_, arriving);
    entry.state = state_.tree.EncodeNext(arriving, settled.id);
    if (entry.state == STATE_UNREACHED) continue;  // a U-turn, which the tree cannot record
    Push(entry, settled.cost, costs_.SegmentCost(entry.attributes));
  }
}

void CSearchContext::Push(QueueEntry entry, int32_t from_cost, int32_t step) {
  // Splits a step too long for the queue. With M for MAX_QUEUE_STEP, a step of 2M + 5 from cost c
  // waits at c + M, then at c + 2M, and settles at c + 2M + 5.
  const int32_t taken = std::min(step, MAX_QUEUE_STEP);
  // The queue compares differences only, so a cost may wrap around.
  entry.cost = static_cast<int32_t>(int64_t{from_cost} + taken);
  entry.remaining_cost = step - taken;
  state_.queue.Push(entry);
}

}  // namespace tarnwick
