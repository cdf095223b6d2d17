#include "bench.h"

#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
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

// How long a thread has run on a core, and how long it has waited in a core's queue while other
// work held the core, in nanoseconds since it started, and how many times it was given a core.
struct ThreadTimes {
  int64_t running = 0;
  int64_t waiting = 0;
  int64_t turns = 0;
};

// From the scheduler's figures in an open file of a thread under /proc, which each reading makes
// anew; none when the thread is gone.
std::optional<ThreadTimes> ReadThreadTimes(int file) {
  char text[128];
  const ssize_t length = pread(file, text, sizeof text - 1, 0);
  if (length <= 0) return std::nullopt;
  text[length] = 0;
  ThreadTimes times;
  if (std::sscanf(text, "%" SCNd64 " %" SCNd64 " %" SCNd64, &times.running, &times.waiting,
                  &times.turns) != 3) {
    return std::nullopt;
  }
  return times;
}

std::optional<ThreadTimes> ReadThreadTimes(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  const std::optional<ThreadTimes> times = ReadThreadTimes(file);
  close(file);
  return times;
}

// The figures of the calling thread, kept open: opening the file costs several times what reading
// it does, and a timed work pays for one reading at each end.
class OwnTimes {
 public:
  OwnTimes() : file_(open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC)) {}
  OwnTimes(const OwnTimes&) = delete;
  OwnTimes& operator=(const OwnTimes&) = delete;
  ~OwnTimes() {
    if (file_ >= 0) close(file_);
  }

  std::optional<ThreadTimes> Read() const {
    return file_ >= 0 ? ReadThreadTimes(file_) : std::nullopt;
  }

 private:
  const int file_;
};

// The nanoseconds that the calling thread has waited for a core. A system that keeps no such
// figures shows none, or all of them 0, as for a thread that has never run: the calling thread is
// running, so it has had a core at least once.
int64_t NanosecondsWaited() {
  thread_local const OwnTimes own;
  const std::optional<ThreadTimes> times = own.Read();
  if (!times || times->turns == 0) {
    throw std::runtime_error("the system tells no time that a thread waited for a core");
  }
  return times->waiting;
}

// A moment on the clock and the time that the calling thread had waited for a core until then.
struct Moment {
  std::chrono::steady_clock::time_point at;
  int64_t waited = 0;
};

// The system adds a wait to the thread's figure only when the thread runs again, and a wait can
// begin inside the reading of that figure, after the figure is taken. Read before the clock, such a
// wait would count as waited within the work although it began before the work's clock started (or,
// at its end, after the clock stopped): a whole turn of another work on the core, which the
// shortest of several calls then picks. The figure is read on both sides of the clock, and the
// moment taken again until both agree: then no wait began or ended between the two readings, and
// the clock's moment divides the waits exactly.
Moment Now() {
  for (;;) {
    const int64_t before = NanosecondsWaited();
    const auto at = std::chrono::steady_clock::now();
    if (NanosecondsWaited() == before) return {at, before};
  }
}

int UsableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
  return std::max(CPU_COUNT(&cores), 1);
}

// Watches the other threads of the process at short intervals, from the moment it is made until
// Stop, and adds up what they were given of the cores.
class ThreadWatch {
 public:
  ThreadWatch() : cores_(UsableCores()) {
    // Without the figures every look would find no thread that wanted a core, and count whole.
    NanosecondsWaited();
    std::unique_lock lock(mutex_);
    watcher_ = std::thread([this] { Watch(); });
    changed_.wait(lock, [&] { return started_; });
  }
  ThreadWatch(const ThreadWatch&) = delete;
  ThreadWatch& operator=(const ThreadWatch&) = delete;
  ~ThreadWatch() { Stop(); }

  SharedSeconds Stop() {
    {
      const std::scoped_lock lock(mutex_);
      stopped_ = true;
      changed_.notify_all();
    }
    if (watcher_.joinable()) watcher_.join();
    return {.seconds = seconds_,
            .share = wanted_ > 0 ? std::min(1.0, double(given_) / double(wanted_)) : 1.0};
  }

 private:
  // Short enough that each phase of a work is seen on its own, long against a thread's wait for a
  // core: the system adds a wait to the figures only when the thread runs again, so a look taken
  // while a thread waits sees neither its running nor its waiting since its last turn, and the
  // interval counts as if it had been given all that it wanted. A wait as long as the interval
  // would count that way whole, and under a load of a few works on each core a turn lasts some
  // milliseconds.
  static constexpr auto INTERVAL = std::chrono::milliseconds(100);

  void Watch() {
    const pid_t self = gettid();
    std::map<pid_t, ThreadTimes> last = ReadOthers(self);
    auto at = std::chrono::steady_clock::now();
    std::unique_lock lock(mutex_);
    started_ = true;
    changed_.notify_all();
    for (bool last_look = false; !last_look;) {
      last_look = changed_.wait_for(lock, INTERVAL, [&] { return stopped_; });
      std::map<pid_t, ThreadTimes> now = ReadOthers(self);
      const auto then = std::exchange(at, std::chrono::steady_clock::now());
      Count(std::chrono::duration<double>(at - then).count(), last, now);
      last = std::move(now);
    }
  }

  // A thread that ended since the last look takes the time of its last interval with it; one that
  // started counts from its start.
  void Count(double seconds, const std::map<pid_t, ThreadTimes>& before,
             const std::map<pid_t, ThreadTimes>& after) {
    int64_t running = 0;
    int64_t waiting = 0;
    for (const auto& [thread, times] : after) {
      const auto earlier = before.find(thread);
      const ThreadTimes start = earlier != before.end() ? earlier->second : ThreadTimes{};
      running += times.running - start.running;
      waiting += times.waiting - start.waiting;
    }
    // The threads cannot be given more than the cores, so that what they wait for one another
    // beyond them is no load's doing.
    const double wanted = std::min(double(running + waiting), cores_ * seconds * 1e9);
    seconds_ += wanted > 0 ? seconds * std::min(1.0, running / wanted) : seconds;
    given_ += running;
    wanted_ += static_cast<int64_t>(wanted);
  }

  static std::map<pid_t, ThreadTimes> ReadOthers(pid_t self) {
    std::map<pid_t, ThreadTimes> threads;
    DIR* const folder = opendir("/proc/self/task");
    if (folder == nullptr) throw std::runtime_error("the system lists no threads of the process");
    while (const dirent* entry = readdir(folder)) {
      const pid_t thread = std::atoi(entry->d_name);
      if (thread <= 0 || thread == self) continue;
      const std::string path = "/proc/self/task/" + std::string(entry->d_name) + "/schedstat";
      if (const std::optional<ThreadTimes> times = ReadThreadTimes(path)) threads[thread] = *times;
    }
    closedir(folder);
    return threads;
  }

  const int cores_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool started_ = false;
  bool stopped_ = false;
  double seconds_ = 0;
  int64_t given_ = 0;
  int64_t wanted_ = 0;
  std::thread watcher_;
};

}  // namespace

double WallSeconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Seconds(const std::function<void()>& work) {
  const Moment start = Now();
  work();
  const Moment end = Now();
  const double seconds = std::chrono::duration<double>(end.at - start.at).count() -
                         double(end.waited - start.waited) * 1e-9;
  // Only a clock and figures that disagree give more waiting than time; the shortest of the calls
  // would pick such a time, and a ratio read ok.
  if (seconds < 0) throw std::runtime_error("a thread waited for a core longer than the clock ran");
  return seconds;
}

SharedSeconds SecondsOnThreads(const std::function<void()>& work) {
  ThreadWatch watch;
  work();
  return watch.Stop();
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

void ReportUnmeasured(const std::string& name, double at_most, const std::string& why) {
  std::printf("%-64s %10s  <= %-6g could not be measured: %s\n", name.c_str(), "-", at_most,
              why.c_str());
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
