#pragma once

#include <string>
#include <utility>

#include "platform/serial_port.h"

namespace tarnwick {

// For a receiver that the test polls itself.
class FakeSerialPort : public CSerialPort {
 public:
  bool plugged_in = true;
  std::string incoming;  // handed over at the next read
  int port_number = 0;   // of the last opening
  int baud_rate = 0;

 private:
  bool OpenDevice(int number, int rate) override {
    port_number = number;
    baud_rate = rate;
    return plugged_in;
  }
  void CloseDevice() override {}
  bool ReadDevice(CByteSink& sink) override {
    const std::string bytes = std::exchange(incoming, {});
    for (const char byte : bytes) sink.PutByte(byte);
    return !bytes.empty();
  }
};

}  // namespace tarnwick
