/*
 * A worker thread polls the serial port and feeds its bytes to the parser, while other threads
 * read fixes and change settings under the same lock. The state climbs from enabled to port open
 * to receiving. Silence or a changed port drops it back to enabled, from where the next poll tries
 * to open the port again.
 */
#include "engine/gps/gps_receiver.h"

#include <utility>

#include "foundation/core/fatal.h"
#include "platform/clock.h"

namespace tarnwick {
namespace {

constexpr uint32_t POLL_PERIOD_MS = 50;
constexpr uint32_t SILENCE_LIMIT_MS = 10'000;

ObjectRef<CGpsReceiver> program_receiver;

}  // namespace

CGpsReceiver::CGpsReceiver(ObjectRef<CSerialPort> port)
    : lock_(OsCreateLock()), port_(std::move(port)) {
  if (!lock_) RaiseFatalError(FATAL_OUT_OF_MEMORY);
}

CGpsReceiver::~CGpsReceiver() {
  Stop();
  OsDestroyLock(lock_);
}

void CGpsReceiver::Start() {
  // The exchange lets only the first of several calls start the worker.
  if (running_.exchange(true)) return;
  const auto body = [](void* self) { static_cast<CGpsReceiver*>(self)->Run(); };
  if (!worker_.Start(body, this)) RaiseFatalError(FATAL_OUT_OF_MEMORY);
}

void CGpsReceiver::Run() {
  while (running_) {
    Poll();
    OsSleep(POLL_PERIOD_MS);
  }
}

void CGpsReceiver::Stop() {
  running_ = false;
  // Join without holding the lock: the worker may be waiting for it in Poll and would never end.
  // Once it has ended, Disconnect can run here without the lock.
  worker_.Join();
  Disconnect();
}

void CGpsReceiver::Poll() {
  const ScopedLock lock(lock_);
  if (state_ == GPS_STATE_OFF) return;
  if (state_ != GPS_STATE_ENABLED) {
    port_->ReadAvailable(*this);
    // Checked after reading, so a sentence that has just arrived still counts. Bytes that the
    // parser does not accept leave `last_heard_` as it is, so mere noise also ends in a
    // disconnect.
    if (OsTickCount() - last_heard_ >= SILENCE_LIMIT_MS) Disconnect();
  } else if (port_->Open(port_number_, GPS_BAUD_RATES[baud_index_])) {
    state_ = GPS_STATE_PORT_OPEN;
    last_heard_ = OsTickCount();
  }
}

// Reached only from Poll, which holds the lock.
void CGpsReceiver::PutByte(uint8_t byte) {
  if (!parser_.PutChar(byte)) return;
  state_ = GPS_STATE_RECEIVING;
  last_heard_ = OsTickCount();
}

void CGpsReceiver::Disconnect() {
  // Relies on the order of the GpsState values: off and enabled come before port open and have
  // nothing to close.
  if (state_ < GPS_STATE_PORT_OPEN) return;
  port_->Close();
  parser_.Reset();
  state_ = GPS_STATE_ENABLED;
}

void CGpsReceiver::Enable(bool enable) {
  const ScopedLock lock(lock_);
  if (!enable) {
    Disconnect();
    // Must follow Disconnect, which leaves an open connection in the enabled state.
    state_ = GPS_STATE_OFF;
  } else if (state_ == GPS_STATE_OFF) {
    state_ = GPS_STATE_ENABLED;
  }
}

void CGpsReceiver::SetPort(int port_number, int baud_index) {
  // Poll uses the index on the table unchecked, so a bad one is turned away here.
  if (baud_index < 0 || baud_index >= std::ssize(GPS_BAUD_RATES)) return;
  const ScopedLock lock(lock_);
  if (port_number == port_number_ && baud_index == baud_index_) return;
  port_number_ = port_number;
  baud_index_ = baud_index;
  // Does not open the new port itself; the next poll does, if the receiver is enabled.
  Disconnect();
}

int CGpsReceiver::GetPort() const {
  const ScopedLock lock(lock_);
  return port_number_;
}

int CGpsReceiver::GetBaudIndex() const {
  const ScopedLock lock(lock_);
  return baud_index_;
}

void CGpsReceiver::SetSatelliteParsing(bool on) {
  const ScopedLock lock(lock_);
  parser_.SetSatelliteParsing(on);
}

bool CGpsReceiver::GetSatelliteParsing() const {
  const ScopedLock lock(lock_);
  return parser_.GetSatelliteParsing();
}

GpsState CGpsReceiver::GetState() const {
  const ScopedLock lock(lock_);
  return state_;
}

bool CGpsReceiver::GetFix(GpsState& state, GpsFix& fix) const {
  GpsSatellites unwanted;
  return GetFixAndSatellites(state, fix, unwanted);
}

bool CGpsReceiver::GetFixAndSatellites(GpsState& state, GpsFix& fix,
                                       GpsSatellites& satellites) const {
  // One lock around all three copies keeps state, fix and satellites from the same moment.
  const ScopedLock lock(lock_);
  state = state_;
  if (state_ != GPS_STATE_RECEIVING) return false;
  fix = parser_.Fix();
  satellites = parser_.Satellites();
  return true;
}

void GpsCreateReceiver() {
  GpsSetReceiver(MakeRef<CGpsReceiver>(MakeRef<CPosixSerialPort>()));
  program_receiver->Start();
}

void GpsSetReceiver(ObjectRef<CGpsReceiver> receiver) { program_receiver = std::move(receiver); }

// If this was the last reference, the destructor stops the worker and closes the port.
void GpsDestroyReceiver() { program_receiver = nullptr; }

bool GpsReceiverExists() { return static_cast<bool>(program_receiver); }

CGpsReceiver& GetGpsReceiver() {
  TW_ASSERT(GpsReceiverExists());
  return *program_receiver;
}

}  // namespace tarnwick
