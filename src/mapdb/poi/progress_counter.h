#pragma once

#include <cstdint>

namespace tarnwick {

// Counts the steps of a long walk, and can stop it.
class CProgressCounter {
 public:
  // Called by the owner before the walk.
  virtual void Begin(int64_t total) = 0;
  // Called once for each item; false stops the walk.
  virtual bool Step() = 0;

 protected:
  ~CProgressCounter() = default;
};

}  // namespace tarnwick
