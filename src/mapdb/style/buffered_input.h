#pragma once

#include "foundation/core/shared_buffer.h"
#include "foundation/io/input.h"

namespace tarnwick {

// Turns many small reads into few large ones. The source must outlive it, and is read ahead.
class CBufferedInput : public CInput {
 public:
  explicit CBufferedInput(CInput& source) : source_(source) {}

  int32_t Read(void* buffer, int32_t count) override;
  bool AtEnd() const override { return position_ == valid_ && source_.AtEnd(); }

 private:
  static constexpr int BUFFER_SIZE = 8192;

  bool Refill();

  CInput& source_;
  SharedBuffer<uint8_t> buffer_{BUFFER_SIZE};
  int32_t position_ = 0;
  int32_t valid_ = 0;
};

}  // namespace tarnwick
