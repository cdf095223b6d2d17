#include "foundation/store/nrv2e_decoder.h"

#include <cstring>

#include "foundation/store/nrv2e_format.h"

namespace tarnwick {
namespace {

// Codes that pass this are cut short, before they can overflow; they then fail the range tests.
constexpr uint32_t CODE_LIMIT = 2 * NRV2E_MAX_BLOCK_SIZE;

// Past the end of the input it delivers zeros and goes on counting, so that the inner loops need no
// way to fail: zeros spell an offset without end.
class CodeReader {
 public:
  explicit CodeReader(std::span<const uint8_t> input) : input_(input) {}

  bool IsUsedUp() const { return position_ == input_.size(); }

  uint32_t Byte() {
    const size_t at = position_++;
    return at < input_.size() ? input_[at] : 0;
  }

  // The tag's unread bits sit at the top of the word, followed by a 1 that marks their end.
  uint32_t Bit() {
    if (tag_ == EMPTY_TAG) tag_ = Byte() << 24 | EMPTY_TAG >> 8;
    const uint32_t bit = tag_ >> 31;
    tag_ <<= 1;
    return bit;
  }

  uint32_t OffsetPrefix() {
    uint32_t value = 2 + Bit();
    while (Bit() == 0 && value < CODE_LIMIT) {
      value = 2 * (value - 1) + Bit();
      value = 2 * value + Bit();
    }
    return value - 2;
  }

  uint32_t Gamma() {
    uint32_t value = 2 + Bit();
    while (Bit() == 0 && value < CODE_LIMIT) value = 2 * value + Bit();
    return value - 2;
  }

  // How many bytes longer than the shortest possible one the match is.
  uint32_t ExtraLength(bool is_short) {
    if (is_short) return Bit();
    return Bit() != 0 ? 2 + Bit() : 4 + Gamma();
  }

 private:
  static constexpr uint32_t EMPTY_TAG = 1u << 31;

  std::span<const uint8_t> input_;
  size_t position_ = 0;
  uint32_t tag_ = EMPTY_TAG;
};

// `room` bytes may be written; those beyond `length` are overwritten by later codes.
void CopyMatch(uint8_t* to, size_t offset, size_t length, size_t room) {
  constexpr size_t WORD = 8;
  const uint8_t* const from = to - offset;
  if (offset >= WORD && length + WORD <= room) {
    for (size_t i = 0; i < length; i += WORD) std::memcpy(to + i, from + i, WORD);
  } else {
    for (size_t i = 0; i < length; ++i) to[i] = from[i];
  }
}

}  // namespace

bool Nrv2eDecode(std::span<const uint8_t> input, std::span<uint8_t> output) {
  if (output.size() > NRV2E_MAX_BLOCK_SIZE) return false;
  CodeReader codes(input);
  uint32_t offset = NRV2E_FIRST_OFFSET;
  for (size_t done = 0; done < output.size();) {
    if (codes.Bit() != 0) {
      output[done++] = static_cast<uint8_t>(codes.Byte());
      continue;
    }
    bool is_short = false;
    if (const uint32_t prefix = codes.OffsetPrefix(); prefix == 0) {
      is_short = codes.Bit() != 0;
    } else {
      const uint32_t low = codes.Byte();
      offset = ((prefix - 1) << 7) + (low >> 1) + 1;
      is_short = (low & 1) != 0;
    }
    const size_t length =
        Nrv2eShortestMatch(static_cast<int32_t>(offset)) + codes.ExtraLength(is_short);
    const size_t room = output.size() - done;
    if (offset > done || length > room) return false;
    CopyMatch(&output[done], offset, length, room);
    done += length;
  }
  return codes.IsUsedUp();
}

}  // namespace tarnwick
