/*
 * Holds an array behind a hidden header that counts its holders. data_ points just past the
 * header, and GetHeader steps back to it, which works only while data_ is not null. The count is a
 * plain integer, so holders on different threads must not copy or drop a buffer at the same time.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "foundation/core/fatal.h"
#include "foundation/core/memory.h"

namespace tarnwick {

// A fixed number of elements in one counted heap block. Copies share the elements; the last holder
// destroys them. New elements are zero or default-constructed.
template <typename T>
class SharedBuffer {
 public:
  SharedBuffer() = default;
  explicit SharedBuffer(int count) : count_(count) {
    static_assert(alignof(T) <= alignof(Header));
    if (count < 0) RaiseFatalError(FATAL_OUT_OF_MEMORY);  // a size that overflowed
    // An empty buffer has no block, so data_ stays null.
    if (count == 0) return;
    auto* header = static_cast<Header*>(MemAlloc(sizeof(Header) + count * sizeof(T)));
    header->references = 1;
    data_ = reinterpret_cast<T*>(header + 1);
    std::uninitialized_value_construct_n(data_, count);
  }
  SharedBuffer(const SharedBuffer& other) : data_(other.data_), count_(other.count_) {
    if (data_) ++GetHeader()->references;
  }
  SharedBuffer(SharedBuffer&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)), count_(std::exchange(other.count_, 0)) {}
  ~SharedBuffer() {
    if (!data_ || --GetHeader()->references > 0) return;
    std::destroy_n(data_, count_);
    MemFree(GetHeader());
  }
  // The argument is already a copy or a moved value; after the swap it takes the old elements with
  // it, so assigning a buffer to itself is harmless.
  SharedBuffer& operator=(SharedBuffer other) noexcept {
    std::swap(data_, other.data_);
    std::swap(count_, other.count_);
    return *this;
  }

  int Count() const { return count_; }
  T* Data() const { return data_; }
  T& operator[](int index) const {
    TW_ASSERT(index >= 0 && index < count_);
    return data_[index];
  }
  T* begin() const { return data_; }
  T* end() const { return data_ + count_; }
  std::span<T> Span() const { return {data_, static_cast<size_t>(count_)}; }

 private:
  struct Header {
    int64_t references;
  };
  Header* GetHeader() const { return reinterpret_cast<Header*>(data_) - 1; }

  T* data_ = nullptr;
  int count_ = 0;
};

}  // namespace tarnwick
