// A serial port that is read by polling. One thread at a time may use it.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/object.h"

namespace tarnwick {

class CByteSink {
 public:
  virtual void PutByte(uint8_t byte) = 0;

 protected:
  ~CByteSink() = default;
};

// A subclass supplies the device, and closes an open one in its destructor.
class CSerialPort : public CObject {
 public:
  // Opens COM<port_number> with 8 data bits, no parity and one stop bit. A port that is open
  // already stays as it is and counts as a success.
  bool Open(int port_number, int baud_rate);

  void Close();
  bool IsOpen() const { return open_; }

  // Hands over the bytes that have arrived, without waiting. True when there was at least one.
  bool ReadAvailable(CByteSink& sink) { return open_ && ReadDevice(sink); }

 private:
  virtual bool OpenDevice(int port_number, int baud_rate) = 0;
  virtual void CloseDevice() = 0;
  virtual bool ReadDevice(CByteSink& sink) = 0;

  bool open_ = false;
};

// A terminal device: raw, shared with nobody, never the controlling terminal. One read hands over a
// bounded number of bytes, so an endless stream cannot hold the caller. A device that is unplugged
// stays silent until the port is closed and opened again.
class CPosixSerialPort : public CSerialPort {
 public:
  ~CPosixSerialPort() override { Close(); }

 private:
  bool OpenDevice(int port_number, int baud_rate) override;
  void CloseDevice() override;
  bool ReadDevice(CByteSink& sink) override;

  int descriptor_ = -1;
};

// The device behind a port: 1 to 4 are ttyS0 to 3, 5 to 12 ttyUSB0 to 7, 13 to 16 ttyACM0 to 3 and
// 17 to 20 rfcomm0 to 3, unless TARNWICK_COM<n> names another. Empty for any other number.
std::string SerialDevicePath(int port_number);

}  // namespace tarnwick
