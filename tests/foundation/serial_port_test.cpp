/*
 * Checks which device a port number stands for and how an open port behaves, with a pseudo
 * terminal in place of the hardware. The tests set the TARNWICK_COM variable of a number to the
 * terminal's path before opening that port, and Collector gathers the bytes that ReadAvailable
 * hands over.
 */
#include "platform/serial_port.h"

#include <gtest/gtest.h>
#include <termios.h>

#include <chrono>
#include <optional>

#include "support/pseudo_terminal.h"
#include "support/scoped_environment.h"

namespace tarnwick {
namespace {

struct Collector : CByteSink {
  void PutByte(uint8_t byte) override { bytes += static_cast<char>(byte); }

  // The system passes bytes on to the port a moment after they were sent.
  std::string Receive(CSerialPort& port, size_t count) {
    // The deadline turns lost bytes into a failed comparison instead of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (bytes.size() < count && std::chrono::steady_clock::now() < deadline) {
      port.ReadAvailable(*this);
    }
    // Leaves the collector empty, so that the next call counts fresh bytes alone.
    return std::exchange(bytes, "");
  }

  std::string bytes;
};

TEST(SerialPort, NumbersNameTheUsualDevices) {
  // The cases are the ends of each run of numbers: 5 to 12 are the USB ports 0 to 7, for instance.
  const std::pair<int, const char*> cases[] = {{0, ""},
                                               {1, "/dev/ttyS0"},
                                               {4, "/dev/ttyS3"},
                                               {5, "/dev/ttyUSB0"},
                                               {12, "/dev/ttyUSB7"},
                                               {13, "/dev/ttyACM0"},
                                               {16, "/dev/ttyACM3"},
                                               {17, "/dev/rfcomm0"},
                                               {20, "/dev/rfcomm3"},
                                               {21, ""}};
  for (const auto& [number, device] : cases) {
    // A variable left set would take the place of the usual device.
    const ScopedEnvironment unset("TARNWICK_COM" + std::to_string(number), std::nullopt);
    EXPECT_EQ(SerialDevicePath(number), device);
  }
}

TEST(SerialPort, PassesEveryByteUnchangedAndIsSharedWithNobody) {
  PseudoTerminal line;
  const ScopedEnvironment device("TARNWICK_COM3", line.DevicePath());
  CPosixSerialPort port;
  Collector collector;
  EXPECT_FALSE(port.Open(3, 1234));
  ASSERT_TRUE(port.Open(3, 4800));
  EXPECT_FALSE(CPosixSerialPort().Open(3, 9600));
  termios settings;
  // Both ends of a pseudo terminal share their settings, so the master shows the speed set by the
  // port.
  ASSERT_EQ(tcgetattr(line.Handle(), &settings), 0);
  EXPECT_EQ(cfgetispeed(&settings), speed_t{B4800});
  EXPECT_FALSE(port.ReadAvailable(collector));

  std::string all_bytes;
  // Runs through all byte values 23 times, including control characters that a terminal in its
  // usual mode would interpret or swallow.
  for (int i = 0; i < 6000; ++i) all_bytes += static_cast<char>(i);
  line.Send(all_bytes);
  EXPECT_EQ(collector.Receive(port, all_bytes.size()), all_bytes);

  port.Close();
  EXPECT_TRUE(CPosixSerialPort().Open(3, 9600));
}

TEST(SerialPort, WorksAgainAfterUnpluggingAndReopening) {
  CPosixSerialPort port;
  Collector collector;
  for (int round = 0; round < 2; ++round) {
    {
      PseudoTerminal line;
      const ScopedEnvironment device("TARNWICK_COM1", line.DevicePath());
      ASSERT_TRUE(port.Open(1, 4800));
      line.Send("$GP");
      EXPECT_EQ(collector.Receive(port, 3), "$GP");
    }
    // The line went out of scope while the port was still open, which stands for unplugging.
    EXPECT_FALSE(port.ReadAvailable(collector));
    EXPECT_FALSE(port.ReadAvailable(collector));
    port.Close();
  }
  const ScopedEnvironment not_a_terminal("TARNWICK_COM1", "/dev/zero");
  EXPECT_FALSE(port.Open(1, 4800));
}

}  // namespace
}  // namespace tarnwick
