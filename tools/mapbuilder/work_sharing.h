// Spreading the builder's work over threads without changing its result. The work is cut into
// pieces that touch nothing in common; what they give is taken on the calling thread, in order, so
// a map comes out the same on one core as on many. An exception ends the work, and the one that is
// rethrown is the one that doing the work in order would have met first.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "mapbuilder/build_options.h"

namespace tarnwick {

// BuildOptions::threads, or when that is 0 one thread for each core that the process may use.
int ThreadsFor(const BuildOptions& options);

// Calls make(i) for each i below `count` on `threads` threads of its own, which take the indices in
// ascending order, and take(i) on the calling thread in ascending order, each once make(i) has
// returned. No more than `ahead` indices are made before they are taken. Where the system starts
// fewer threads, those share the work. With one thread, or none started, all of it happens on the
// calling thread, make(i) then take(i).
void ShareWork(int threads, size_t count, size_t ahead, const std::function<void(size_t)>& make,
               const std::function<void(size_t)>& take);

// Calls take(i, make(i)) for each i below `count`, in the order of i, with make on `threads`
// threads.
template <typename Made, typename Make, typename Take>
void MakeInOrder(int threads, size_t count, size_t ahead, Make make, Take take) {
  std::vector<std::optional<Made>> made(count);
  ShareWork(
      threads, count, ahead, [&](size_t i) { made[i].emplace(make(i)); },
      [&](size_t i) {
        take(i, std::move(*made[i]));
        made[i].reset();
      });
}

// make(i) for each i below `count`, in the order of i.
template <typename Made, typename Make>
std::vector<Made> MakeEach(int threads, size_t count, Make make) {
  std::vector<Made> results;
  results.reserve(count);
  MakeInOrder<Made>(threads, count, count, make,
                    [&](size_t, Made&& result) { results.push_back(std::move(result)); });
  return results;
}

}  // namespace tarnwick
