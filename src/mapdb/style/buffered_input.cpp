/*
 * Serves reads of any size from a fixed buffer that it refills from the source once used up.
 */
#include "mapdb/style/buffered_input.h"

#include <algorithm>

namespace tarnwick {

int32_t CBufferedInput::Read(void* buffer, int32_t count) {
  int32_t copied = 0;
  // Ends short of `count` only when a refill brings no bytes.
  while (copied < count && (position_ < valid_ || Refill())) {
    const int32_t piece = std::min(count - copied, valid_ - position_);
    std::copy_n(buffer_.Data() + position_, piece, static_cast<uint8_t*>(buffer) + copied);
    position_ += piece;
    copied += piece;
  }
  return copied;
}

bool CBufferedInput::Refill() {
  position_ = 0;
  // A negative result counts as no data.
  valid_ = source_.AtEnd() ? 0 : std::max(InputRead(source_, buffer_.Data(), BUFFER_SIZE), 0);
  return valid_ > 0;
}

}  // namespace tarnwick
