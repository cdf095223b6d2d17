#pragma once

#include <cstdint>

#include "foundation/store/stored_value.h"
#include "mapdb/roads/segment_record.h"

namespace tarnwick {

// A directed segment that waits to be settled, with all that its expansion needs from its record.
struct QueueEntry {
  auto Fields() {
    return std::tie(id, ring_link, attributes.word, cost, remaining_cost, state, RESERVED<3>);
  }

  int32_t id = 0;                // a signed segment id or an alias
  int32_t ring_link = 0;         // the next member of the id's ring; 0 for an alias
  SegmentAttributes attributes;  // in the direction of travel
  // Their sum is the cost from the id's start to the arrival. The queue takes only small steps, so
  // an entry with a large one passes through it several times.
  int32_t cost = 0;
  int32_t remaining_cost = 0;
  uint8_t state = 0;  // what the id's state byte becomes
};

}  // namespace tarnwick
