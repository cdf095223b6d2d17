#include "platform/serial_port.h"

#include <fcntl.h>
#include <termios.h>

#include <optional>

#include "platform/descriptor.h"
#include "platform/process.h"

namespace tarnwick {
namespace {

// All that a terminal buffers, and a third of a second at the highest rate.
constexpr int MAX_BYTES_PER_READ = 4096;

struct DeviceFamily {
  int first_port;
  int count;
  const char* stem;
};

constexpr DeviceFamily DEVICE_FAMILIES[] = {
    {1, 4, "/dev/ttyS"}, {5, 8, "/dev/ttyUSB"}, {13, 4, "/dev/ttyACM"}, {17, 4, "/dev/rfcomm"}};

std::optional<speed_t> SpeedOf(int baud_rate) {
  constexpr struct {
    int baud_rate;
    speed_t speed;
  } SPEEDS[] = {{1200, B1200},   {2400, B2400},   {4800, B4800},   {9600, B9600},
                {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}};
  for (const auto& entry : SPEEDS) {
    if (entry.baud_rate == baud_rate) return entry.speed;
  }
  return std::nullopt;
}

bool Configure(int device, speed_t speed) {
  termios settings;
  if (tcgetattr(device, &settings) != 0) return false;
  // Raw includes 8 data bits and no parity. It also asks for one byte at least, so that a read
  // tells "nothing yet" (EAGAIN) from "gone" (0).
  cfmakeraw(&settings);
  settings.c_cflag = (settings.c_cflag & ~CSTOPB) | CLOCAL | CREAD;
  return cfsetspeed(&settings, speed) == 0 && tcsetattr(device, TCSANOW, &settings) == 0;
}

}  // namespace

bool CSerialPort::Open(int port_number, int baud_rate) {
  if (!open_) open_ = OpenDevice(port_number, baud_rate);
  return open_;
}

void CSerialPort::Close() {
  if (std::exchange(open_, false)) CloseDevice();
}

bool CPosixSerialPort::OpenDevice(int port_number, int baud_rate) {
  const std::optional<speed_t> speed = SpeedOf(baud_rate);
  if (!speed) return false;
  Descriptor device(
      open(SerialDevicePath(port_number).c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!device.IsOpen() || !device.Claim() || !Configure(device.Get(), *speed)) return false;
  descriptor_ = device.Release();
  return true;
}

void CPosixSerialPort::CloseDevice() {
  if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
}

bool CPosixSerialPort::ReadDevice(CByteSink& sink) {
  if (descriptor_ < 0) return false;
  uint8_t bytes[MAX_BYTES_PER_READ];
  const ssize_t count = RetryInterrupted([&] { return read(descriptor_, bytes, sizeof bytes); });
  // While an unplugged USB device is held open, it comes back under another name.
  if (count == 0 || (count < 0 && errno != EAGAIN)) CloseDevice();
  for (ssize_t i = 0; i < count; ++i) sink.PutByte(bytes[i]);
  return count > 0;
}

std::string SerialDevicePath(int port_number) {
  for (const DeviceFamily& family : DEVICE_FAMILIES) {
    if (port_number < family.first_port || port_number >= family.first_port + family.count)
      continue;
    const char* chosen =
        OsGetRawEnvironment(("TARNWICK_COM" + std::to_string(port_number)).c_str());
    return chosen ? chosen : family.stem + std::to_string(port_number - family.first_port);
  }
  return {};
}

}  // namespace tarnwick
