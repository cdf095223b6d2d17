/*
 * Tests the GPS receiver at three levels: polled by hand on a fake port and clock, the serial port
 * alone on a pseudo terminal, and the global receiver with its worker thread. The states go from
 * off to enabled, port open and receiving, and fall back to enabled when valid sentences stop
 * coming. Expected fixes come from a separate NmeaParser fed with the same bytes. The recordings
 * need test data and are skipped without it.
 */
#include "engine/gps/gps_receiver.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "support/fake_clock.h"
#include "support/fake_serial_port.h"
#include "support/nmea_line.h"
#include "support/pseudo_terminal.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "support/test_data.h"

namespace tarnwick {
namespace {

// Empty while the receiver has no fix to give, which is different from a fix that is present but
// not valid.
std::optional<GpsFix> FixOf(const CGpsReceiver& receiver) {
  GpsState state;
  GpsFix fix;
  return receiver.GetFix(state, fix) ? std::optional(fix) : std::nullopt;
}

class GpsReceiver : public testing::Test {
 protected:
  // Runs a single poll with these bytes waiting. Opening the port and receiving take one poll
  // each, so Connect needs two.
  GpsState Poll(const std::string& bytes = "") {
    port->incoming = bytes;
    receiver.Poll();
    return receiver.GetState();
  }
  void Connect() {
    receiver.Enable(true);
    ASSERT_EQ(Poll(), GPS_STATE_PORT_OPEN);
    ASSERT_EQ(Poll(RmcLine(3, 46, 10, 90)), GPS_STATE_RECEIVING);
  }

  // The clock wraps 5 seconds after the start, so the timeout of 10 seconds is measured across the
  // wrap.
  FakeClock clock{UINT32_MAX - 5000};
  ObjectRef<FakeSerialPort> port = MakeRef<FakeSerialPort>();
  CGpsReceiver receiver{port};
};

TEST_F(GpsReceiver, KeepsTryingThePortAndWaitsForAValidSentence) {
  EXPECT_EQ(Poll(), GPS_STATE_OFF);
  port->plugged_in = false;
  receiver.Enable(true);
  EXPECT_EQ(Poll(), GPS_STATE_ENABLED);
  port->plugged_in = true;
  EXPECT_EQ(Poll(), GPS_STATE_PORT_OPEN);
  EXPECT_EQ(port->baud_rate, 4800);
  EXPECT_EQ(Poll("garbage\n"), GPS_STATE_PORT_OPEN);
  EXPECT_FALSE(FixOf(receiver));
  // A valid sentence without a position is enough for the receiving state, but its fix is not
  // valid.
  EXPECT_EQ(Poll(NmeaLine("GPGSV,1,1,00")), GPS_STATE_RECEIVING);
  EXPECT_FALSE(FixOf(receiver)->valid);
}

TEST_F(GpsReceiver, IsLostAfterTenSecondsWithoutAValidSentence) {
  Connect();
  clock.Advance(9999);
  // Garbage does not renew the time limit, so one more millisecond makes the full 10,000 and
  // closes the port.
  EXPECT_EQ(Poll("garbage\n"), GPS_STATE_RECEIVING);
  clock.Advance(1);
  EXPECT_EQ(Poll(), GPS_STATE_ENABLED);
  EXPECT_FALSE(port->IsOpen());

  EXPECT_EQ(Poll(), GPS_STATE_PORT_OPEN);
  EXPECT_EQ(Poll(NmeaLine("GPTXT")), GPS_STATE_RECEIVING);
  // After reconnecting, the position from before the loss must be gone.
  EXPECT_EQ(FixOf(receiver), GpsFix());
}

TEST_F(GpsReceiver, OnlyAChangeOfSettingsClosesThePort) {
  Connect();
  receiver.Enable(true);
  receiver.SetPort(1, 2);
  // Repeating the current settings, or passing 8 as the speed, leaves the connection alone. Speed
  // 7 below is accepted and means 115200 baud.
  receiver.SetPort(2, 8);
  EXPECT_EQ(receiver.GetState(), GPS_STATE_RECEIVING);

  receiver.SetPort(3, 7);
  EXPECT_EQ(receiver.GetState(), GPS_STATE_ENABLED);
  EXPECT_EQ(Poll(), GPS_STATE_PORT_OPEN);
  EXPECT_EQ(port->port_number, 3);
  EXPECT_EQ(port->baud_rate, 115200);

  receiver.Enable(false);
  EXPECT_EQ(Poll(), GPS_STATE_OFF);
  EXPECT_FALSE(port->IsOpen());
}

// The parser keeps its state between calls, so a recording can be fed in pieces that split a
// sentence.
GpsFix FixAfter(NmeaParser& parser, std::string_view bytes) {
  for (const char byte : bytes) parser.PutChar(byte);
  return parser.Fix();
}

TEST_F(GpsReceiver, RecordingsInRandomChunksGiveTheParsersFixes) {
  SKIP_WITHOUT_TEST_DATA();
  std::mt19937 random(1);
  for (const std::string& name : TestDataNames("nmea", ".nmea")) {
    const std::filesystem::path file = TestDataPath("nmea/" + name + ".nmea");
    // Switching off and on drops what the last recording left, and the poll below opens the port
    // again.
    receiver.Enable(false);
    receiver.Enable(true);
    Poll();
    NmeaParser parser;
    const std::string recording = ReadFileText(file);
    for (size_t at = 0; at < recording.size();) {
      // Chunks have 0 to 199 bytes. An empty one does not advance, but it must leave the fix as it
      // was.
      const std::string chunk = recording.substr(at, random() % 200);
      at += chunk.size();
      Poll(chunk);
      // Before the first valid sentence the receiver has no fix, which matches the parser's empty
      // one.
      ASSERT_EQ(FixOf(receiver).value_or(GpsFix()), FixAfter(parser, chunk)) << file;
    }
    // Positions come from the talker GP only; some receivers send them under GN alone, and the
    // decoder's table of GP fixes then has its header only.
    const std::string fixes = ReadFileText(TestDataPath("nmea/" + name + ".csv"));
    // Text after the first line break means that the table holds at least one fix.
    EXPECT_EQ(parser.Fix().valid, fixes.find('\n') + 1 < fixes.size()) << file;
  }
}

// Whoever reads holds the receiver's lock.
TEST(GpsLine, AReadReturnsThoughTheStreamNeverEnds) {
  constexpr int ENDLESS = 100'000;
  struct Refiller final : CByteSink {
    void PutByte(uint8_t /*byte*/) override {
      // Each byte read brings another, so a reader that waits for an empty line would go on. The
      // limit ends the test even then.
      if (++received < ENDLESS) line.Send("x");
    }
    PseudoTerminal line;
    int received = 0;
  } sink;
  const ScopedEnvironment device("TARNWICK_COM1", sink.line.DevicePath());
  CPosixSerialPort port;
  ASSERT_TRUE(port.Open(1, 4800));
  sink.line.Send(std::string(3000, 'x'));
  // Bytes take a moment to pass through the terminal, so try again until some arrive, for a
  // bounded number of tries.
  for (int tries = 0; tries < 20'000 && !port.ReadAvailable(sink); ++tries) OsSleep(1);
  EXPECT_GT(sink.received, 0);
  EXPECT_LT(sink.received, ENDLESS);
}

// The program's receiver with its worker, on a device whose name stays when it is plugged in again.
class GpsWorker : public testing::Test {
 protected:
  // The members are ready before this body runs, so the worker starts with the clock and the
  // device variable in place.
  GpsWorker() {
    GpsCreateReceiver();
    GetGpsReceiver().Enable(true);
  }
  // Ends the worker before the members are destroyed, as it still uses the clock and the device.
  ~GpsWorker() override { GpsDestroyReceiver(); }

  static bool Eventually(const std::function<bool()>& condition) {
    // Sleeps in real time, because the worker runs on its own thread while the fake clock stands
    // still.
    for (int tries = 0; tries < 20'000 && !condition(); ++tries) OsSleep(1);
    return condition();
  }
  static bool Reaches(GpsState state) {
    return Eventually([=] { return GetGpsReceiver().GetState() == state; });
  }
  void ExpectToReceive(const std::string& bytes) {
    line.emplace();
    // The terminal's path can differ each time, so the receiver is given the name of a link that
    // stays the same.
    std::filesystem::create_symlink(line->DevicePath(), folder.Native("gps"));
    ASSERT_TRUE(Reaches(GPS_STATE_PORT_OPEN));
    line->Send(bytes);
    NmeaParser parser;
    const GpsFix last = FixAfter(parser, bytes);
    ASSERT_TRUE(last.valid);
    EXPECT_TRUE(Eventually([&] {
      // Changing a setting on every try competes with the worker for the receiver, and the fix
      // must still arrive.
      GetGpsReceiver().SetSatelliteParsing(!GetGpsReceiver().GetSatelliteParsing());
      return FixOf(GetGpsReceiver()) == last;
    }));
  }

  FakeClock clock;
  TempFolder folder;
  ScopedEnvironment device{"TARNWICK_COM1", folder.Native("gps")};
  std::optional<PseudoTerminal> line;
};

TEST_F(GpsWorker, ReadsARecordingFromATerminal) {
  SKIP_WITHOUT_TEST_DATA();
  ExpectToReceive(ReadFileText(TestDataPath("nmea/southern.nmea")));
}

TEST_F(GpsWorker, RecoversFromUnplugging) {
  ExpectToReceive(RmcLine(3, 46, 10, 90));
  // Without the link the worker cannot open the port again, so it stays in the enabled state long
  // enough to be seen. The name is also free for the next link.
  std::filesystem::remove(folder.Native("gps"));
  line.reset();
  clock.Advance(10'000);
  ASSERT_TRUE(Reaches(GPS_STATE_ENABLED));
  // A different position proves that the fix is new and not left from the first connection.
  ExpectToReceive(RmcLine(4, 47, 10, 180));
}

}  // namespace
}  // namespace tarnwick
