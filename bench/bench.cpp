#include "bench.h"

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

#include "foundation/core/memory.h"

extern char** environ;

namespace tarnwick::bench {
namespace {

// What the program does in the processes that it starts of itself.
constexpr char RUN_ONE[] = "--run";
constexpr char MAKE_MAP[] = "--make-map";

std::map<std::string, void (*)()>& Benchmarks() {
  static std::map<std::string, void (*)()> benchmarks;
  return benchmarks;
}

// Runs this program again with the arguments, sharing its output, and tells whether that ended
// well.
bool RunCopy(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "tarnwick_bench");
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  std::fflush(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, pointers.data(), environ) != 0) {
    return false;
  }
  int status = 0;
  pid_t ended = 0;
  do {
    ended = waitpid(child, &status, 0);
  } while (ended < 0 && errno == EINTR);
  return ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TestMap GeneratedMap(int roads) {
  if (!RunCopy({MAKE_MAP, std::to_string(roads)})) {
    throw std::runtime_error("the generated country of " + std::to_string(roads) +
                             " roads could not be made");
  }
  return TestMap::Generated(roads);
}

void ResetPeakMemory() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("the system tells no peak memory");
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

// Runs the benchmarks whose name starts with the argument, or all of them, each in a process of its
// own.
int main(int argc, char** argv) {
  using namespace tarnwick::bench;
  tarnwick::HeapStartup();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 2 && arguments[0] == MAKE_MAP) {
    tarnwick::TestMap::KeepGenerated(std::stoi(arguments[1]));
    return 0;
  }
  if (arguments.size() == 2 && arguments[0] == RUN_ONE) {
    Benchmarks().at(arguments[1])();
    return 0;
  }

  const std::string prefix = arguments.empty() ? "" : arguments[0];
  int matched = 0;
  int failed = 0;
  for (const auto& [name, run] : Benchmarks()) {
    if (!name.starts_with(prefix)) continue;
    ++matched;
    if (RunCopy({RUN_ONE, name})) continue;
    std::fprintf(stderr, "The benchmark %s did not end well.\n", name.c_str());
    ++failed;
  }
  if (matched == 0) std::fprintf(stderr, "No benchmark starts with \"%s\".\n", prefix.c_str());
  return matched == 0 || failed > 0;
}
