#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/gps/nmea_parser.h"
#include "platform/base/os_lock.h"
#include "platform/serial_port.h"
#include "platform/thread.h"

namespace tarnwick {

inline constexpr int MIN_GPS_PORT = 1;
inline constexpr int MAX_GPS_PORT = 20;
// By baud index.
inline constexpr std::array<int, 8> GPS_BAUD_RATES = {1200,  2400,  4800,  9600,
                                                      19200, 38400, 57600, 115200};

// Reads a GPS receiver on a serial port, on a worker thread of its own. While enabled it keeps
// trying to open the port, and opens it anew after ten seconds without a valid sentence, so a
// device that is plugged in or switched on later is picked up by itself.
//
// It starts off, on port 1 at 4800 baud. Each operation takes the one lock, which the worker holds
// for a whole poll.
class CGpsReceiver : public CObject, private CByteSink {
 public:
  explicit CGpsReceiver(ObjectRef<CSerialPort> port);
  CGpsReceiver(const CGpsReceiver&) = delete;
  CGpsReceiver& operator=(const CGpsReceiver&) = delete;
  // Waits for the worker and closes the port.
  ~CGpsReceiver() override;

  // Starts the worker, which polls every 50 ms.
  void Start();
  // One step of the worker: opens the port, or reads what has arrived.
  void Poll();

  void Enable(bool enable);
  // Other values close an open port, for the next poll to open. Ignores a baud index without a
  // rate.
  void SetPort(int port_number, int baud_index);
  int GetPort() const;
  int GetBaudIndex() const;
  void SetSatelliteParsing(bool on);
  bool GetSatelliteParsing() const;

  GpsState GetState() const;
  bool IsActive() const { return GetState() != GPS_STATE_OFF; }
  // The state always; the rest, and true, only while receiving. The fix may still be invalid.
  bool GetFix(GpsState& state, GpsFix& fix) const;
  bool GetFixAndSatellites(GpsState& state, GpsFix& fix, GpsSatellites& satellites) const;

 private:
  void Run();
  void Stop();
  void PutByte(uint8_t byte) override;
  void Disconnect();

  OsLockHandle lock_;
  GpsState state_ = GPS_STATE_OFF;
  uint32_t last_heard_ = 0;  // tick of the last valid sentence, or of the port's opening
  NmeaParser parser_;
  ObjectRef<CSerialPort> port_;
  int port_number_ = MIN_GPS_PORT;
  int baud_index_ = 2;
  std::atomic<bool> running_ = false;
  OsThread worker_;
};

// The program's one receiver, on the system's serial ports and with its worker running.
void GpsCreateReceiver();
// Makes another receiver the program's one, as it is.
void GpsSetReceiver(ObjectRef<CGpsReceiver> receiver);
void GpsDestroyReceiver();
bool GpsReceiverExists();
// It must exist.
CGpsReceiver& GetGpsReceiver();

}  // namespace tarnwick
