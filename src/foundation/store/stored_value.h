// How values are laid out in a store: little-endian, field after field, with no hidden padding.
//
// These types can be stored as they are: integers, enums (as their underlying type), bool (one
// byte), Point, Rect, and std::array of any storable type. A struct becomes storable by listing
// its fields once, in stored order; size, decoding, encoding and byte order follow from the list:
//
//   struct Link {
//     auto Fields() { return std::tie(kind, RESERVED<3>, count, table); }
//     bool IsValid() const { return count >= 0; }  // Optional: decoding raises corrupt unless
//     true.
//
//     uint8_t kind = 0;
//     int32_t count = 0;
//     StoreAddress table;
//   };
//   static_assert(STORED_SIZE_OF<Link> == 16);
//
// A struct whose bytes are no plain list of fields brings its own code instead:
//
//   static constexpr int STORED_SIZE = 6;
//   static Packed Decode(std::span<const uint8_t, STORED_SIZE> bytes);
//   void Encode(std::span<uint8_t, STORED_SIZE> bytes) const;  // The bytes arrive zeroed.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <tuple>
#include <type_traits>

#include "foundation/core/byte_order.h"
#include "foundation/core/fatal.h"
#include "foundation/core/geometry.h"

namespace tarnwick {

// N bytes in a field list that are written as zero and never read.
template <int N>
struct Reserved {
  static constexpr int RESERVED_SIZE = N;
};
template <int N>
inline constexpr Reserved<N> RESERVED{};

namespace stored_detail {

template <typename T>
concept Number = std::is_arithmetic_v<T> || std::is_enum_v<T>;
template <typename T>
concept Gap = requires {
  T::RESERVED_SIZE;
};
template <typename T>
concept SelfCoded = requires(std::span<const uint8_t, T::STORED_SIZE> bytes) {
  T::Decode(bytes);
};

inline auto FieldsOf(Point& point) { return std::tie(point.x, point.y); }
inline auto FieldsOf(Rect& rect) { return std::tie(rect.x0, rect.y0, rect.x1, rect.y1); }
// Arrays are coded element by element in a loop: unfolded into a field list, a long array of
// characters would become one inlined reference per element.
template <typename T>
inline constexpr bool IS_ARRAY = false;
template <typename T, size_t N>
inline constexpr bool IS_ARRAY<std::array<T, N>> = true;

template <typename T>
auto FieldsOf(T& record) -> decltype(record.Fields()) {
  return record.Fields();
}

template <typename T>
constexpr int SizeOf() {
  if constexpr (Number<T>) {
    return sizeof(T);
  } else if constexpr (Gap<T>) {
    return T::RESERVED_SIZE;
  } else if constexpr (SelfCoded<T>) {
    return T::STORED_SIZE;
  } else if constexpr (IS_ARRAY<T>) {
    return static_cast<int>(std::tuple_size_v<T>) * SizeOf<typename T::value_type>();
  } else {
    using List = decltype(FieldsOf(std::declval<T&>()));
    return []<typename... F>(std::tuple<F...>*) {
      return (SizeOf<std::remove_cvref_t<F>>() + ... + 0);
    }(static_cast<List*>(nullptr));
  }
}

template <typename T>
inline constexpr int SIZE = SizeOf<std::remove_cvref_t<T>>();

template <typename T>
[[gnu::always_inline]] inline void DecodeInto(const uint8_t* bytes, T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    value = *bytes != 0;
  } else if constexpr (Number<T>) {
    std::memcpy(&value, bytes, sizeof(T));
  } else if constexpr (SelfCoded<T>) {
    value = T::Decode(std::span<const uint8_t, T::STORED_SIZE>(bytes, T::STORED_SIZE));
  } else if constexpr (IS_ARRAY<T>) {
    for (auto& element : value) {
      DecodeInto(bytes, element);
      bytes += SIZE<decltype(element)>;
    }
  } else if constexpr (!Gap<T>) {
    std::apply(
        [&](auto&... field) { ((DecodeInto(bytes, field), bytes += SIZE<decltype(field)>), ...); },
        FieldsOf(value));
    if constexpr (requires { value.IsValid(); }) CheckData(value.IsValid());
  }
}

template <std::endian ORDER, typename T>
[[gnu::always_inline]] inline void EncodeInto(uint8_t* bytes, T value) {
  if constexpr (Number<T>) {
    std::memcpy(bytes, &value, sizeof(T));
    if constexpr (ORDER == std::endian::big) std::reverse(bytes, bytes + sizeof(T));
  } else if constexpr (SelfCoded<T>) {
    static_assert(ORDER == std::endian::little, "only a field list can change its byte order");
    value.Encode(std::span<uint8_t, T::STORED_SIZE>(bytes, T::STORED_SIZE));
  } else if constexpr (IS_ARRAY<T>) {
    for (const auto& element : value) {
      EncodeInto<ORDER>(bytes, element);
      bytes += SIZE<decltype(element)>;
    }
  } else if constexpr (!Gap<T>) {
    std::apply(
        [&](auto&... field) {
          ((EncodeInto<ORDER>(bytes, field), bytes += SIZE<decltype(field)>), ...);
        },
        FieldsOf(value));
  }
}

}  // namespace stored_detail

template <typename T>
inline constexpr int STORED_SIZE_OF = stored_detail::SIZE<T>;

template <typename T>
using StoredBytes = std::array<uint8_t, STORED_SIZE_OF<T>>;

// True when a run of T in memory is already its stored form.
template <typename T>
inline constexpr bool IS_STORED_AS_IS =
    (stored_detail::Number<T> && !std::is_same_v<T, bool>) || std::is_same_v<T, Point>;

// Decodes the STORED_SIZE_OF<T> bytes at `bytes`.
template <typename T>
[[gnu::always_inline]] inline T DecodeStored(const uint8_t* bytes) {
  T value{};
  stored_detail::DecodeInto(bytes, value);
  return value;
}

template <std::endian ORDER = std::endian::little, typename T>
StoredBytes<T> EncodeStored(const T& value) {
  StoredBytes<T> bytes{};
  stored_detail::EncodeInto<ORDER>(bytes.data(), value);
  return bytes;
}

}  // namespace tarnwick
