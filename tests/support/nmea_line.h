#pragma once

#include <cstdio>
#include <string>

namespace tarnwick {

// The sentence as a receiver sends it: between '$' and its checksum, with a line end.
inline std::string NmeaLine(const std::string& body) {
  unsigned sum = 0;
  for (const unsigned char character : body) sum ^= character;
  char tail[8];
  std::snprintf(tail, sizeof tail, "*%02X\r\n", sum);
  return "$" + body + tail;
}

// A valid RMC sentence for a place north of the equator and east of Greenwich.
inline std::string RmcLine(double longitude, double latitude, double knots, double course_degrees) {
  const auto minutes = [](double degrees) { return (degrees - static_cast<int>(degrees)) * 60; };
  char body[100];
  std::snprintf(body, sizeof body, "GPRMC,120000,A,%02d%09.6f,N,%03d%09.6f,E,%.1f,%.1f,010120,,",
                static_cast<int>(latitude), minutes(latitude), static_cast<int>(longitude),
                minutes(longitude), knots, course_degrees);
  return NmeaLine(body);
}

}  // namespace tarnwick
