#include "support/pseudo_terminal.h"

#include <fcntl.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "platform/serial_port.h"
#include "support/scoped_environment.h"

namespace tarnwick {
namespace {

struct Collector : CByteSink {
  void PutByte(uint8_t byte) override { bytes += static_cast<char>(byte); }
  std::string bytes;
};

// What the system passes on to the port a moment after it was sent.
std::string Receive(CSerialPort& port, size_t count) {
  Collector collector;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (collector.bytes.size() < count && std::chrono::steady_clock::now() < deadline) {
    port.ReadAvailable(collector);
  }
  return collector.bytes;
}

// A program left running that opens a terminal by its number, which the system has given to this
// line since, and a descriptor closed and taken again behind the line's back.
TEST(PseudoTerminal, MovesToAFreshTerminalWhenAnotherClaimsItAndTellsALostDescriptor) {
  PseudoTerminal line;
  const std::filesystem::path first = std::filesystem::read_symlink(line.DevicePath());
  const ScopedEnvironment stale_device("TARNWICK_COM2", first.string());
  CPosixSerialPort stale;
  ASSERT_TRUE(stale.Open(2, 4800));
  EXPECT_EQ(line.Claimant(), getpid());
  // Another process stands for the reader that the line is meant for.
  EXPECT_FALSE(line.IsClaimedBy(getppid()));
  EXPECT_NE(std::filesystem::read_symlink(line.DevicePath()), first);
  EXPECT_EQ(line.Claimant(), std::nullopt);

  const ScopedEnvironment device("TARNWICK_COM1", line.DevicePath());
  CPosixSerialPort port;
  ASSERT_TRUE(port.Open(1, 4800));
  EXPECT_TRUE(line.IsClaimedBy(getpid()));
  line.Send("$GPRMC");
  EXPECT_EQ(Receive(port, 6), "$GPRMC");
  Collector nothing;
  EXPECT_FALSE(stale.ReadAvailable(nothing));
  // The stale reader's terminal stays, so that its number is not handed out again for it to take.
  EXPECT_TRUE(std::filesystem::exists(first));

  const int elsewhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(elsewhere, line.Handle());
  close(elsewhere);
  EXPECT_NONFATAL_FAILURE(line.Send("$GPRMC"), "is no longer the master of");
}

}  // namespace
}  // namespace tarnwick
