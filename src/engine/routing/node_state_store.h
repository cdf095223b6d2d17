#pragma once

#include <cstdint>

#include "engine/routing/state_page_cache.h"

namespace tarnwick {

class CRoadNetwork;

// A state byte below STATE_ROOT names the id that follows towards the arrival, among the other
// members of the ring at the segment's end, taken against the ring's order: by its position there
// or, from FIRST_ALIAS_STATE on, by its position among those members' aliases.
inline constexpr uint8_t FIRST_ALIAS_STATE = 128;
inline constexpr uint8_t STATE_ROOT = 253;    // the arrival lies on this segment
inline constexpr uint8_t STATE_TARGET = 254;  // not settled; settling it ends the search
inline constexpr uint8_t STATE_UNREACHED = StatePageCache::BLANK_BYTE;

// The tree of a search: one byte for each signed segment id and each alias.
class CNodeStateStore {
 public:
  // No id.
  static constexpr int32_t NO_NEXT = 0;

  // The network must stay open until Release. See StatePageCache for the file.
  void Bind(const CRoadNetwork& roads, const ObjectRef<CFileStream>& file, int64_t offset,
            int32_t max_buffers);
  // False when the pages could not be written back.
  bool Release();
  int64_t EndOffset() const { return pages_.EndOffset(); }

  // Makes every id unreached.
  void Reset() { pages_.Reset(); }

  // How many signed ids and aliases there are, and whether this is one of them.
  int32_t IdCount() const { return 2 * segment_count_ + alias_count_; }
  bool Holds(int32_t id) const {
    return id != 0 && id >= -segment_count_ && id <= segment_count_ + alias_count_;
  }

  // Ids are trusted.
  uint8_t GetByte(int32_t id) { return pages_.Get(id + segment_count_); }
  void SetByte(int32_t id, uint8_t state) { pages_.Set(id + segment_count_, state); }
  bool IsSettled(int32_t id) { return GetByte(id) < STATE_TARGET; }

  // The state that makes `next` follow `id`; STATE_UNREACHED when there is none, as for a U-turn.
  uint8_t EncodeNext(int32_t id, int32_t next) const;
  // NO_NEXT for a root, for an id that is not settled, and for a damaged byte.
  int32_t GetNext(int32_t id);

 private:
  void ListFollowers(int32_t id, bool aliases) const;

  const CRoadNetwork* roads_ = nullptr;
  int32_t segment_count_ = 0;
  int32_t alias_count_ = 0;
  StatePageCache pages_;
  mutable CIntArray followers_;  // kept, so that following a route allocates nothing
};

}  // namespace tarnwick
