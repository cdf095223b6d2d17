// Sequences addressed by a 0-based index. Indexes are trusted; the sanitized build asserts them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>

#include "foundation/core/geometry.h"
#include "foundation/core/object.h"
#include "foundation/core/shared_buffer.h"
#include "foundation/core/string.h"

namespace tarnwick {

// What CVector and CTreeArray have in common. Elements can be copied and default-constructed.
template <typename T>
class CArray : public CObject {
 public:
  // Before the element at `index`; Count() appends.
  virtual void InsertAt(int index, T element) = 0;
  virtual void RemoveAt(int index) = 0;
  virtual T& At(int index) = 0;
  virtual const T& At(int index) const = 0;
  virtual int Count() const = 0;

  bool IsEmpty() const { return Count() == 0; }
  T GetAt(int index) const { return At(index); }
};

// The contiguous array. It is a value: hold it as a member or a local, return it, copy or move it;
// put it behind an ObjectRef only to share it. Its storage doubles when full and never shrinks.
template <typename T>
class CVector : public CArray<T> {
 public:
  CVector() = default;
  // `count` zero or default elements.
  explicit CVector(int count) : storage_(count), count_(count) {}
  CVector(std::initializer_list<T> elements) { AppendAll({elements.begin(), elements.size()}); }
  explicit CVector(std::span<const T> elements) { AppendAll(elements); }
  CVector(const CVector& other) : CArray<T>(other) { AppendAll(other.Span()); }
  CVector(CVector&& other) noexcept
      : storage_(std::move(other.storage_)), count_(std::exchange(other.count_, 0)) {}
  CVector& operator=(CVector other) noexcept {
    std::swap(storage_, other.storage_);
    std::swap(count_, other.count_);
    return *this;
  }

  int Count() const final { return count_; }
  bool IsEmpty() const { return count_ == 0; }
  int Capacity() const { return storage_.Count(); }

  T& At(int index) final { return (*this)[index]; }
  const T& At(int index) const final { return (*this)[index]; }
  T& operator[](int index) {
    TW_ASSERT(index >= 0 && index < count_);
    return Data()[index];
  }
  const T& operator[](int index) const {
    TW_ASSERT(index >= 0 && index < count_);
    return Data()[index];
  }
  T& Last() { return (*this)[count_ - 1]; }
  const T& Last() const { return (*this)[count_ - 1]; }

  T* Data() { return storage_.Data(); }
  const T* Data() const { return storage_.Data(); }
  T* begin() { return Data(); }
  T* end() { return Data() + count_; }
  const T* begin() const { return Data(); }
  const T* end() const { return Data() + count_; }
  std::span<T> Span() { return {Data(), static_cast<size_t>(count_)}; }
  std::span<const T> Span() const { return {Data(), static_cast<size_t>(count_)}; }

  // The first element equal to `value`, or -1.
  template <typename Value>
  int IndexOf(const Value& value) const {
    const T* found = std::find(begin(), end(), value);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }
  template <typename Value>
  bool Contains(const Value& value) const {
    return IndexOf(value) >= 0;
  }

  void Append(T element) {
    Reserve(count_ + int64_t{1});
    Data()[count_++] = std::move(element);
  }
  // The elements must not be this array's own.
  void AppendAll(std::span<const T> elements) {
    Reserve(count_ + static_cast<int64_t>(elements.size()));
    std::copy(elements.begin(), elements.end(), end());
    count_ += static_cast<int>(elements.size());
  }
  void InsertAt(int index, T element) final {
    TW_ASSERT(index >= 0 && index <= count_);
    Reserve(count_ + int64_t{1});
    std::move_backward(begin() + index, end(), end() + 1);
    Data()[index] = std::move(element);
    ++count_;
  }

  // The slot vacated at the end keeps its element, and so its reference, until it is overwritten
  // or the array dies. TakeAt lets go at once.
  void RemoveAt(int index) final {
    TW_ASSERT(index >= 0 && index < count_);
    std::copy(begin() + index + 1, end(), begin() + index);
    --count_;
  }
  T TakeAt(int index) {
    T taken = std::move((*this)[index]);
    std::move(begin() + index + 1, end(), begin() + index);
    --count_;
    return taken;
  }
  T TakeLast() { return TakeAt(count_ - 1); }

  // Added elements are zero or default; removed ones are released at once.
  void Resize(int count) {
    Reserve(count);
    const int old_count = std::exchange(count_, count);
    if (count > old_count) {
      std::fill(begin() + old_count, end(), T());
    } else if constexpr (!std::is_trivially_destructible_v<T>) {
      std::fill(end(), begin() + old_count, T());
    }
  }
  void Clear() { Resize(0); }
  void Reserve(int64_t capacity) {
    if (static_cast<uint64_t>(capacity) > static_cast<uint64_t>(Capacity())) Grow(capacity);
  }

 private:
  static constexpr int64_t FIRST_CAPACITY = 10;

  [[gnu::noinline]] void Grow(int64_t needed) {
    if (needed < 0 || needed > INT32_MAX) RaiseFatalError(FATAL_OUT_OF_MEMORY);
    const int64_t doubled = std::clamp<int64_t>(2 * int64_t{Capacity()}, FIRST_CAPACITY, INT32_MAX);
    SharedBuffer<T> larger(static_cast<int>(std::max(needed, doubled)));
    std::move(begin(), end(), larger.begin());
    storage_ = std::move(larger);
  }

  SharedBuffer<T> storage_;
  int count_ = 0;
};

template <typename T>
bool operator==(const CVector<T>& a, const CVector<T>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

using CByteArray = CVector<uint8_t>;
using CIntArray = CVector<int32_t>;
using CInt64Array = CVector<int64_t>;
using CPairArray = CVector<Point>;
using CRectArray = CVector<Rect>;
using CStringArray = CVector<String>;
template <typename T>
using CRefArray = CVector<ObjectRef<T>>;
template <typename T>
using CBufferArray = CVector<SharedBuffer<T>>;

}  // namespace tarnwick
