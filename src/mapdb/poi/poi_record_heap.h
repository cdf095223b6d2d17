#pragma once

#include <cstdint>

#include "foundation/core/geometry.h"
#include "foundation/core/string.h"
#include "foundation/store/record_heap.h"

namespace tarnwick {

// A point of interest of the user's.
struct Poi {
  friend bool operator==(const Poi&, const Poi&) = default;

  Point position;  // longitude and latitude in 1e-7 degree
  int32_t category = 0;
  String name;
};

// A POI as stored, without its name.
struct PoiRecord {
  auto Fields() { return std::tie(position, category, first_name_chunk); }
  bool IsValid() const { return first_name_chunk >= 0; }

  Point position;
  int32_t category = 0;
  int32_t first_name_chunk = 0;  // 0 for an empty name
};

// POIs and the chained chunks of their names, mixed in one heap. Ids start at 1, and the id of a
// freed POI is used again.
class CPoiRecordHeap {
 public:
  void Create(const ObjectRef<CStore>& store);
  void Open(const ObjectRef<CStore>& store, StoreAddress address);
  void Close() { heap_.Close(); }
  StoreAddress Address() const { return heap_.Address(); }

  int32_t Add(const Poi& poi);
  void Free(int32_t id);
  PoiRecord ReadRecord(int32_t id) const;
  Poi Read(int32_t id) const;
  void SetCategory(int32_t id, int32_t category);

  // For checking a whole heap: one flag per slot, set for each slot found in use.
  using SlotUse = CVector<bool>;
  SlotUse NoSlotInUse() const { return SlotUse(heap_.SlotCount()); }
  // Marks the POI's record and the chunks of its name in use. Raises FATAL_DATA_CORRUPT when one is
  // in use already, or a chunk does not hold its part of a name.
  void MarkInUse(int32_t id, SlotUse& use) const;
  // Raises FATAL_DATA_CORRUPT unless every slot is in use or waits for reuse, and not both.
  void CheckSlots(const SlotUse& use) const { heap_.CheckSlots(use); }

 private:
  CIntArray NameChunks(const PoiRecord& record) const;
  int32_t AddName(const String& name);

  CRecordHeap heap_;
};

}  // namespace tarnwick
