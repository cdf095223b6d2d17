// Rounding by stated rules, and integer roots and logarithms.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace tarnwick {

inline constexpr double PI = 3.14159265358979323846;

inline double Floor(double x) { return std::floor(x); }
inline double Ceil(double x) { return std::ceil(x); }
inline double Truncate(double x) { return std::trunc(x); }
inline double Sqrt(double x) { return std::sqrt(x); }

// Halves round up: 2.5 gives 3 and -2.5 gives -2.
inline double Round(double x) {
  const double below = Floor(x);
  return x - below >= 0.5 ? below + 1 : below;
}

// The nearest value that 32 bits hold.
constexpr int32_t ClampToInt32(int64_t value) {
  return value < INT32_MIN   ? INT32_MIN
         : value > INT32_MAX ? INT32_MAX
                             : static_cast<int32_t>(value);
}

// Toward zero, saturating; a NaN gives 0.
inline int32_t TruncateToInt(double x) {
  if (x > INT32_MIN && x < INT32_MAX) return static_cast<int32_t>(x);
  return x > 0 ? INT32_MAX : x < 0 ? INT32_MIN : 0;
}

inline int32_t RoundToInt(double x) { return TruncateToInt(Round(x)); }

// The quotient rounded toward minus infinity.
constexpr int64_t FloorDivide(int64_t dividend, int64_t divisor) {
  return dividend / divisor - (dividend % divisor != 0 && (dividend < 0) != (divisor < 0));
}

// -1, 0 or 1 as a is less than, equal to or greater than b.
template <typename T>
constexpr int CompareValues(T a, T b) {
  return (b < a) - (a < b);
}

// The square root rounded down.
uint32_t ISqrt64(uint64_t value);

// 0 for n below 2.
constexpr int Log2Floor(int32_t n) {
  return n < 2 ? 0 : static_cast<int>(std::bit_width(static_cast<uint32_t>(n))) - 1;
}

// The largest power of two that is at most n; 1 for n below 2.
constexpr int32_t PowerOfTwoFloor(int32_t n) { return 1 << Log2Floor(n); }

}  // namespace tarnwick
