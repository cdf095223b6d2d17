#pragma once

#include <algorithm>
#include <cstring>

#include "foundation/containers/array.h"
#include "foundation/io/stream.h"

namespace tarnwick {

// The file behind its header, in memory. Like a file, it refuses a position beyond its end.
class CMemoryStream final : public CStream {
 public:
  explicit CMemoryStream(CByteArray bytes) : bytes_(std::move(bytes)) {}

  int64_t Position() const override { return position_; }
  int64_t Size() const override { return bytes_.Count(); }
  void Seek(int64_t offset) override {
    if (offset >= 0 && offset <= Size()) position_ = offset;
  }
  void SetSize(int64_t size) override {
    bytes_.Resize(static_cast<int32_t>(size));
    position_ = std::min(position_, size);
  }
  // An empty array has no bytes to point at, and a read of none may come with no buffer.
  int32_t Read(void* buffer, int32_t count) override {
    if (count <= 0) return 0;
    const auto got = static_cast<int32_t>(std::clamp<int64_t>(Size() - position_, 0, count));
    if (got > 0) std::memcpy(buffer, bytes_.Data() + position_, got);
    position_ += got;
    return got;
  }
  void Write(const void* buffer, int32_t count) override {
    if (count <= 0) return;
    if (position_ + count > Size()) bytes_.Resize(static_cast<int32_t>(position_ + count));
    std::memcpy(bytes_.Data() + position_, buffer, count);
    position_ += count;
  }
  void Close() override {}

  const CByteArray& Bytes() const { return bytes_; }

 private:
  CByteArray bytes_;
  int64_t position_ = 0;
};

}  // namespace tarnwick
