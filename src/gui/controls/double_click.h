#pragma once

#include <cstdint>
#include <optional>

namespace tarnwick {

// Finds double clicks among the clicks of one control.
class DoubleClickDetector {
 public:
  // Notes a click; true when it follows the previous one closely.
  bool Click();

 private:
  std::optional<uint32_t> last_click_;
};

}  // namespace tarnwick
