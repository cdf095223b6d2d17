#pragma once

#include <gtest/gtest.h>

#include <random>

#include "mapdb/map_database.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace tarnwick {

// A Lambert-93 square of about 10 km: 2^17 map units.
ProjectionValues ScratchProjection();
inline constexpr int SCRATCH_DEPTH = 17;

// A new map in a paged file of its own.
class ScratchMap {
 public:
  explicit ScratchMap(const ProjectionValues& projection = ScratchProjection());
  ~ScratchMap();

  CMapDatabase& Map() { return map_; }
  const ObjectRef<CStore>& Store() const { return store_; }
  CLayerDirectory& Layers() { return map_.GetLayerDirectory(); }
  CQuadNodeStore& Nodes(int layer) { return Layers().OpenQuadLayer(layer).GetNodeStore(); }

  // Hangs a new empty table under a cell of a layer and opens `table` on it.
  void AddTile(int layer, const QuadCell& cell, CFeatureTable& table);

  // Close the file and open it again, as it is or packed into a read-only one.
  void Reopen();
  void ReopenPacked();

  // Overwrites bytes of a stored record.
  template <typename T>
  void Damage(StoreAddress record, int32_t offset, T value) {
    store_->Device()->WriteValue(StoreAddress{record.stream, record.offset + offset}, value);
  }
  template <typename T>
  T Peek(StoreAddress record, int32_t offset) {
    return store_->Device()->ReadValue<T>(StoreAddress{record.stream, record.offset + offset});
  }

 private:
  void Close();
  void Open(const char* name);

  TempFolder folder_;
  ObjectRef<CStore> store_;
  CMapDatabase map_;
};

// The same numbers in every run.
class Dice {
 public:
  int Between(int low, int high) {
    return low + static_cast<int>(engine_() % static_cast<unsigned>(high - low + 1));
  }
  Point In(const Rect& rect) { return {Between(rect.x0, rect.x1), Between(rect.y0, rect.y1)}; }
  Point Near(Point point, int reach, const Rect& within) {
    return In(RectIntersection(RectAround(point, point).Grown(reach), within));
  }

 private:
  std::mt19937 engine_{2024};
};

}  // namespace tarnwick
