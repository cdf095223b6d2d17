// A small harness for speed targets. Each target is a ratio of two things measured in one run, so
// it means the same on a fast and on a slow computer.
//
//   BENCH(lz77) { Report("LZ77 decoding / zlib", BestSeconds(decode) / BestSeconds(inflate), 1.0);
//   }
#pragma once

#include <functional>
#include <string>

namespace tarnwick::bench {

// The wall-clock time of one call.
double Seconds(const std::function<void()>& work);

// The shortest of several calls: the one least disturbed by other processes.
double BestSeconds(const std::function<void()>& work, int repeats = 7);

// Prints one line: name, measured, target and "ok" or "MISS". Smaller is better.
void Report(const std::string& name, double measured, double at_most);
// Prints a line that has no target, for information.
void Inform(const std::string& name, double measured);

// Keeps the compiler from dropping the computation of a value that nothing reads.
template <typename T>
void Consume(const T& value) {
  asm volatile("" : : "r,m"(value) : "memory");
}

bool Register(const char* name, void (*run)());

#define BENCH(name)                                                                     \
  static void Bench_##name();                                                           \
  static const bool registered_##name = tarnwick::bench::Register(#name, Bench_##name); \
  static void Bench_##name()

}  // namespace tarnwick::bench
