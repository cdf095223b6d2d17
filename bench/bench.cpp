#include "bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include "foundation/core/memory.h"

namespace tarnwick::bench {
namespace {

std::map<std::string, void (*)()>& Benchmarks() {
  static std::map<std::string, void (*)()> benchmarks;
  return benchmarks;
}

}  // namespace

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double BestSeconds(const std::function<void()>& work, int repeats) {
  double best = Seconds(work);
  for (int i = 1; i < repeats; ++i) best = std::min(best, Seconds(work));
  return best;
}

void Report(const std::string& name, double measured, double at_most) {
  std::printf("%-64s %10.4g  <= %-6g %s\n", name.c_str(), measured, at_most,
              measured <= at_most ? "ok" : "MISS");
  std::fflush(stdout);
}

void Inform(const std::string& name, double measured) {
  std::printf("%-64s %10.4g  (information)\n", name.c_str(), measured);
  std::fflush(stdout);
}

bool Register(const char* name, void (*run)()) { return Benchmarks().emplace(name, run).second; }

}  // namespace tarnwick::bench

// Runs the benchmarks whose name starts with the argument, or all of them.
int main(int argc, char** argv) {
  tarnwick::HeapStartup();
  const std::string prefix = argc > 1 ? argv[1] : "";
  int matched = 0;
  for (const auto& [name, run] : tarnwick::bench::Benchmarks()) {
    if (!name.starts_with(prefix)) continue;
    run();
    ++matched;
  }
  if (matched == 0) std::fprintf(stderr, "No benchmark starts with \"%s\".\n", prefix.c_str());
  return matched == 0;
}
