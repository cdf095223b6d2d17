// Numbers in stored bytes. Files are little-endian unless a format says otherwise.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "foundation/core/fatal.h"

namespace tarnwick {

// LoadLe and StoreLe copy bytes without swapping, so they too are right only on a little-endian
// machine.
static_assert(std::endian::native == std::endian::little,
              "Stored arrays of numbers are read in place.");

// Reverses the bytes of its own copy, so 0x1234 as a uint16_t becomes 0x3412.
template <typename T>
T SwapBytes(T value) {
  auto* bytes = reinterpret_cast<uint8_t*>(&value);
  std::reverse(bytes, bytes + sizeof value);
  return value;
}

// The bytes need no alignment.
template <typename T>
T LoadLe(const uint8_t* bytes) {
  static_assert(std::is_arithmetic_v<T>);
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// The type of the value is not deduced, so a caller has to name T, and with it the stored width:
// StoreLe<uint16_t>(bytes, 5) writes two bytes, although the literal is an int.
template <typename T>
void StoreLe(uint8_t* bytes, std::type_identity_t<T> value) {
  static_assert(std::is_arithmetic_v<T>);
  std::memcpy(bytes, &value, sizeof value);
}

template <typename T>
void StoreBe(uint8_t* bytes, std::type_identity_t<T> value) {
  // Swapping first makes the low-byte-first store put the highest byte in front: 0x0102 is stored
  // as 01 02.
  StoreLe<T>(bytes, SwapBytes(value));
}

// Reads the little-endian fields of a record one after the other. Reading past the end raises
// FATAL_DATA_CORRUPT.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : rest_(bytes) {}

  size_t Remaining() const { return rest_.size(); }
  std::span<const uint8_t> Bytes(size_t count) {
    // The test comes before the cut, since first and subspan are undefined for a count beyond the
    // size. Skip and Read come through here too.
    CheckData(count <= rest_.size());
    const auto taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
  }
  template <size_t COUNT>
  std::span<const uint8_t, COUNT> Bytes() {
    return Bytes(COUNT).template first<COUNT>();
  }
  void Skip(size_t count) { Bytes(count); }

  template <typename T>
  T Read() {
    return LoadLe<T>(Bytes(sizeof(T)).data());
  }
  uint8_t U8() { return Read<uint8_t>(); }
  uint16_t U16() { return Read<uint16_t>(); }
  int16_t I16() { return Read<int16_t>(); }
  uint32_t U32() { return Read<uint32_t>(); }
  int32_t I32() { return Read<int32_t>(); }
  uint64_t U64() { return Read<uint64_t>(); }
  int64_t I64() { return Read<int64_t>(); }

 private:
  // The unread part of the caller's bytes, which must outlive the reader and the spans it hands
  // out.
  std::span<const uint8_t> rest_;
};

// Writes the little-endian fields of a record one after the other into room that the caller sized.
class ByteWriter {
 public:
  explicit ByteWriter(std::span<uint8_t> bytes) : rest_(bytes) {}

  size_t Remaining() const { return rest_.size(); }
  // The next bytes, for the caller to fill.
  std::span<uint8_t> Take(size_t count) {
    // Running out of room is a mistake of the caller, not of the data, hence an assertion where
    // ByteReader raises a fatal error.
    TW_ASSERT(count <= rest_.size());
    const auto taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
  }
  template <size_t COUNT>
  std::span<uint8_t, COUNT> Take() {
    return Take(COUNT).template first<COUNT>();
  }
  void Bytes(std::span<const uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), Take(bytes.size()).begin());
  }
  void Zeros(size_t count) { std::fill_n(Take(count).begin(), count, 0); }

  // T also sets how far the writer moves on, whatever the type of the argument.
  template <typename T>
  void Write(std::type_identity_t<T> value) {
    StoreLe<T>(Take(sizeof(T)).data(), value);
  }
  void U8(uint8_t value) { Write<uint8_t>(value); }
  void U16(uint16_t value) { Write<uint16_t>(value); }
  void I16(int16_t value) { Write<int16_t>(value); }
  void U32(uint32_t value) { Write<uint32_t>(value); }
  void I32(int32_t value) { Write<int32_t>(value); }
  void U64(uint64_t value) { Write<uint64_t>(value); }
  void I64(int64_t value) { Write<int64_t>(value); }

 private:
  std::span<uint8_t> rest_;
};

}  // namespace tarnwick
