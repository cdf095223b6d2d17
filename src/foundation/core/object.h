// Ownership by reference counts. Counts are plain integers: an object belongs to one thread at a
// time.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "foundation/core/memory.h"

namespace tarnwick {

inline void* ObjectNew(size_t bytes) { return MemAlloc(bytes); }
inline void ObjectFree(void* object) { MemFree(object); }

// The root of the classes with virtual operations. An object is born with count 0 and is destroyed
// when its last ObjectRef goes. It may instead live on the stack or inside another object, as long
// as no ObjectRef ever points at it.
class CObject {
 public:
  static void* operator new(size_t bytes) { return ObjectNew(bytes); }
  static void operator delete(void* object) { ObjectFree(object); }

  CObject() = default;
  // The count belongs to the object's identity, not to its value.
  CObject(const CObject&) {}
  CObject& operator=(const CObject&) { return *this; }
  virtual ~CObject() = default;

  int RefCount() const { return ref_count_; }

 private:
  template <typename T>
  friend class ObjectRef;

  void AddRef() const { ++ref_count_; }
  void Release() const {
    if (--ref_count_ == 0) DestroyUnreferenced();
  }
  void DestroyUnreferenced() const;

  mutable int32_t ref_count_ = 0;
};

// A counted reference to a CObject, or null. T need only be complete where the reference is made
// from a pointer or followed, so headers can hold references to classes that they merely declare.
template <typename T>
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(T* object) : ObjectRef(object, object) {}
  ObjectRef(const ObjectRef& other) : ObjectRef(other.object_, other.counted_) {}
  ObjectRef(ObjectRef&& other) noexcept
      : object_(std::exchange(other.object_, nullptr)),
        counted_(std::exchange(other.counted_, nullptr)) {}
  template <typename Derived>
  requires std::convertible_to<Derived*, T*> ObjectRef(const ObjectRef<Derived>& other)
      : ObjectRef(other.Get()) {}
  ~ObjectRef() {
    if (counted_) counted_->Release();
  }

  // The old object is released last, so its destructor finds this reference already changed.
  ObjectRef& operator=(ObjectRef other) noexcept {
    std::swap(object_, other.object_);
    std::swap(counted_, other.counted_);
    return *this;
  }

  T* Get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

  template <typename U>
  bool operator==(const ObjectRef<U>& other) const {
    return object_ == other.Get();
  }
  bool operator==(const T* other) const { return object_ == other; }

 private:
  ObjectRef(T* object, const CObject* counted) : object_(object), counted_(counted) {
    if (counted_) counted_->AddRef();
  }

  T* object_ = nullptr;
  const CObject* counted_ = nullptr;  // the same object, as the base that holds the count
};

template <typename T, typename... Args>
ObjectRef<T> MakeRef(Args&&... args) {
  return ObjectRef<T>(new T(std::forward<Args>(args)...));
}

// Keeps an object alive to the end of the scope while calling code that may release it. Unlike an
// ObjectRef it is harmless on an object that nobody counts: one on the stack or under construction.
class KeepAlive {
 public:
  explicit KeepAlive(const CObject* object)
      : held_(object && object->RefCount() > 0 ? object : nullptr) {}

 private:
  ObjectRef<const CObject> held_;
};

}  // namespace tarnwick
