#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/gps/gps_fix.h"
#include "engine/gps/satellite_view.h"

namespace tarnwick {

// Assembles bytes into NMEA 0183 sentences of the talker GP and keeps what they last said. GLL, GGA
// and RMC give the position, GSA and GSV the satellites. What is malformed is passed over, and a
// fix stays valid through sentences that report none. The motion is that which the last RMC told;
// it is forgotten (not moving, speed 0, the course kept) when the receiver reports no fix, and
// when a position comes from two seconds or more after that RMC. It allocates nothing.
class NmeaParser {
 public:
  // True when the byte completed a valid sentence, even one of which nothing could be used.
  bool PutChar(uint8_t byte);
  // Forgets all that was received.
  void Reset();

  // Off at first: only the test page of the GPS dialog needs the satellite table.
  void SetSatelliteParsing(bool on) { satellite_parsing_ = on; }
  bool GetSatelliteParsing() const { return satellite_parsing_; }

  const GpsFix& Fix() const { return fix_; }
  const GpsSatellites& Satellites() const { return satellites_.Table(); }

 private:
  static constexpr size_t LINE_LIMIT = 256;  // a line that reaches it is dropped

  void Dispatch(const NmeaSentence& sentence);
  bool TakePosition(const NmeaSentence& sentence, int first_field);
  void TakeGll(const NmeaSentence& sentence);
  void ForgetMotion();
  void ForgetStaleMotion(std::string_view time_field);
  void TakeSatelliteCount(int32_t count);
  void TakeGga(const NmeaSentence& sentence);
  void TakeRmc(const NmeaSentence& sentence);
  void TakeGsa(const NmeaSentence& sentence);

  std::array<char, LINE_LIMIT> line_ = {};
  size_t length_ = 0;
  bool satellite_parsing_ = false;
  SatelliteView satellites_;
  GpsFix fix_;
  std::optional<double> motion_time_;  // of day, in seconds, of the RMC that told the motion
};

}  // namespace tarnwick
