// A small harness for speed targets. Each target is a ratio of two things measured in one run, so
// it means the same on a fast and on a slow computer.
//
//   BENCH(lz77) {
//     const auto [decoding, inflating] = BestSecondsInTurn({.rounds = 7}, decode, inflate);
//     Report("LZ77 decoding / zlib", decoding / inflating, 1.0);
//   }
//
// Every benchmark runs in a process of its own, so that what an earlier one left in memory counts
// against none after it.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "support/maps/test_map.h"

namespace tarnwick::bench {

// The time of one call of a work that runs on the calling thread: its wall-clock time less the time
// in which the thread waited for a core that other work held. On a quiet machine that is the
// wall-clock time; under a load, however steady and however many works share each core, it is what
// the work itself was given of its core, so that a work and its reference are compared alike.
double Seconds(const std::function<void()>& work);

// The wall-clock time of one call, for what waits rather than works.
double WallSeconds(const std::function<void()>& work);

// What a work on threads of its own was given of the machine.
struct SharedSeconds {
  // The time that it would have taken with the cores to itself: each moment counts by the share of
  // the time that its threads wanted a core that they were given, up to as many cores as the
  // process may use at once. Moments when none of them wanted a core count whole.
  double seconds = 0;
  // The share of all the time that its threads wanted a core that they were given: 1 on a quiet
  // machine for threads no more than the cores, less the more a load took of the cores. Threads
  // that for moments outnumber the cores find it a little less on a quiet machine too: within a
  // look, their waits for one another count as if a load had held the cores.
  double share = 1;
};

// Times a work that may run on any number of threads, each of them watched while it runs.
SharedSeconds SecondsOnThreads(const std::function<void()>& work);

// How works take turns: `rounds` times each in turn, `calls` times in a row at each turn, so that
// all but the first call of a turn find the caches as the same work leaves them.
struct Turns {
  int rounds = 7;
  int calls = 1;
};

// The shortest of the seconds that each measure returns over the same number of calls, the measures
// taking turns: a load that comes and goes then weighs on a work and on its reference alike, and
// the shortest time is the one least disturbed by it. A measure times what it measures itself, so
// that what only prepares it does not count.
template <typename... Measures>
std::array<double, sizeof...(Measures)> ShortestInTurn(Turns turns, const Measures&... measures) {
  std::array<double, sizeof...(Measures)> best;
  best.fill(HUGE_VAL);
  const auto take_turn = [&](double& shortest, const auto& measure) {
    for (int call = 0; call < turns.calls; ++call) shortest = std::min(shortest, measure());
  };
  for (int round = 0; round < turns.rounds; ++round) {
    size_t i = 0;
    (take_turn(best[i++], measures), ...);
  }
  return best;
}

// The same for works timed whole.
template <typename... Works>
std::array<double, sizeof...(Works)> BestSecondsInTurn(Turns turns, const Works&... works) {
  return ShortestInTurn(turns, [&works] { return Seconds(works); }...);
}

// A copy of the generated country of about this size. When the country is not kept yet, it is built
// first in a process of its own, so that nothing the build leaves in memory counts against the
// benchmark, on a first run as on any later one.
TestMap GeneratedMap(int roads);

// Forgets the peak of the memory that earlier work needed, such as opening a map only for a
// moment; what is still held keeps counting.
void ResetPeakMemory();
// The most memory resident at once since the start or the last ResetPeakMemory.
double PeakMegabytes();

// Prints one line: name, measured, target and "ok" or "MISS". Smaller is better.
void Report(const std::string& name, double measured, double at_most);
// Prints a line that says why its figure could not be measured, which is not ok.
void ReportUnmeasured(const std::string& name, double at_most, const std::string& why);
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
