/*
 * Keeps a stream's content in a public vector and its position in a private offset, which reading
 * and writing advance and which Seek and SetSize hold within the content.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/io/stream.h"

namespace tarnwick {

// A stream over bytes that a test can set and inspect, also after it is closed.
class MemoryStream : public CStream {
 public:
  explicit MemoryStream(std::vector<uint8_t> content = {}) : bytes(std::move(content)) {}

  int64_t Position() const override { return position_; }
  int64_t Size() const override { return std::ssize(bytes); }
  // An offset outside the content is ignored, not clamped. The end itself is allowed, so that a
  // write there appends.
  void Seek(int64_t offset) override {
    if (offset >= 0 && offset <= Size()) position_ = offset;
  }
  // Growth adds zero bytes. Cutting 10 bytes to 4 moves a position of 7 back to 4.
  void SetSize(int64_t size) override {
    bytes.resize(size);
    position_ = std::min(position_, size);
  }
  int32_t Read(void* buffer, int32_t count) override {
    // Logged before the count is cut: asking for 4 at position 8 of 10 records (8, 4) but returns
    // 2.
    reads.emplace_back(position_, count);
    count = static_cast<int32_t>(std::min<int64_t>(count, Size() - position_));
    std::copy_n(bytes.begin() + position_, count, static_cast<uint8_t*>(buffer));
    position_ += count;
    return count;
  }
  void Write(const void* buffer, int32_t count) override {
    bytes.resize(std::max(Size(), position_ + count));
    std::copy_n(static_cast<const uint8_t*>(buffer), count, bytes.begin() + position_);
    position_ += count;
  }
  void Close() override { closed = true; }

  std::vector<uint8_t> bytes;
  std::vector<std::pair<int64_t, int32_t>> reads;  // Where each read started, and what it asked.
  bool closed = false;

 private:
  int64_t position_ = 0;
};

}  // namespace tarnwick
