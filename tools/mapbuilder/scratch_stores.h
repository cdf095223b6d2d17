// The stores in which the threads put tiles together before they are copied into the map.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "mapbuilder/work_store.h"

namespace tarnwick {

// Each store is a work file beside the map, deleted with this object. They are made as the work
// asks for them, up to a number fixed at the start, so that a build keeps no more files open than
// its work needs and the limit of open files allows.
class ScratchStores {
 public:
  ScratchStores(const String& destination, size_t most) : destination_(destination), most_(most) {}

  size_t Most() const { return most_; }
  // `count` stores, or Most() when that is fewer. Those that do not exist yet are made now, on the
  // calling thread.
  std::span<const ObjectRef<CStore>> Take(size_t count);

 private:
  const String destination_;
  const size_t most_;
  std::vector<std::unique_ptr<WorkStore>> files_;
  std::vector<ObjectRef<CStore>> stores_;
};

}  // namespace tarnwick
