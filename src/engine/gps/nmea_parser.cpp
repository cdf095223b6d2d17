#include "engine/gps/nmea_parser.h"

#include <cmath>
#include <utility>

#include "engine/geometry/angles.h"

namespace tarnwick {
namespace {

// A position takes four fields: latitude, N or S, longitude, E or W.
enum GllField { GLL_POSITION = 1, GLL_TIME = 5, GLL_STATUS = 6 };
enum GgaField { GGA_TIME = 1, GGA_POSITION = 2, GGA_QUALITY = 6, GGA_SATELLITES = 7 };
enum RmcField { RMC_TIME = 1, RMC_STATUS = 2, RMC_POSITION = 3, RMC_SPEED = 7, RMC_COURSE = 8 };

constexpr char STATUS_VALID = 'A';
constexpr char STATUS_VOID = 'V';
constexpr char QUALITY_NO_FIX = '0';

// In tenths of a metre per second. At lower speeds a receiver's course is noise.
constexpr double ONE_KNOT = 5.14444444444;
constexpr double MIN_MOVING_SPEED = 13;

// A receiver sends its RMC once a cycle, and GGA or GLL may come before it. A position that comes
// this many seconds or more after the RMC that told the motion lies beyond a gap in which nothing
// told it.
constexpr double MOTION_LIFETIME = 2;
constexpr double SECONDS_A_DAY = 24 * 60 * 60;

struct Axis {
  size_t degree_digits;
  char positive;
  char negative;
};
constexpr Axis LATITUDE = {2, 'N', 'S'};
constexpr Axis LONGITUDE = {3, 'E', 'W'};

// Degrees and minutes in one field, the hemisphere in the next.
std::optional<double> ParseDegrees(const NmeaSentence& sentence, int index, const Axis& axis) {
  const std::string_view field = sentence.Field(index);
  const char hemisphere = sentence.Initial(index + 1);
  if (field.size() <= axis.degree_digits) return std::nullopt;
  if (hemisphere != axis.positive && hemisphere != axis.negative) return std::nullopt;
  const auto degrees = ParseNmeaInteger(field.substr(0, axis.degree_digits), 0);
  const auto minutes = ParseNmeaDecimal(field.substr(axis.degree_digits));
  if (!degrees || !minutes) return std::nullopt;
  const double value = *degrees + *minutes / 60;
  return hemisphere == axis.positive ? value : -value;
}

// The time of day of a field "hhmmss" or "hhmmss.ss", in seconds.
std::optional<double> ParseUtcSeconds(std::string_view field) {
  if (field.size() < 6) return std::nullopt;
  const auto hours = ParseNmeaInteger(field.substr(0, 2), -1);
  const auto minutes = ParseNmeaInteger(field.substr(2, 2), -1);
  const auto seconds = ParseNmeaDecimal(field.substr(4));
  if (!hours || !minutes || !seconds || *hours >= 24 || *minutes >= 60 || *seconds >= 61) {
    return std::nullopt;
  }
  return (*hours * 60 + *minutes) * 60 + *seconds;
}

double CourseInRadians(double degrees) {
  degrees = std::fmod(degrees, 360);
  return ToRadians(degrees > 180 ? degrees - 360 : degrees);
}

}  // namespace

bool NmeaParser::PutChar(uint8_t byte) {
  if (byte == '\n') {
    const auto sentence = NmeaSentence::FromLine({line_.data(), std::exchange(length_, 0)});
    if (sentence) Dispatch(*sentence);
    return sentence.has_value();
  }
  if (byte == '$') length_ = 0;
  line_[length_++] = static_cast<char>(byte);
  if (length_ == LINE_LIMIT) length_ = 0;
  return false;
}

void NmeaParser::Reset() {
  length_ = 0;
  satellites_ = {};
  fix_ = {};
  motion_time_.reset();
}

void NmeaParser::Dispatch(const NmeaSentence& sentence) {
  if (sentence.IsKind("GLL")) {
    TakeGll(sentence);
  } else if (sentence.IsKind("GGA")) {
    TakeGga(sentence);
  } else if (sentence.IsKind("RMC")) {
    TakeRmc(sentence);
  } else if (sentence.IsKind("GSA")) {
    TakeGsa(sentence);
  } else if (sentence.IsKind("GSV")) {
    if (satellite_parsing_) {
      satellites_.TakeGsv(sentence);
    } else {
      satellites_.SkipGsv();
    }
  }
}

bool NmeaParser::TakePosition(const NmeaSentence& sentence, int first_field) {
  const auto latitude = ParseDegrees(sentence, first_field, LATITUDE);
  const auto longitude = ParseDegrees(sentence, first_field + 2, LONGITUDE);
  if (!latitude || !longitude) return false;
  fix_.valid = true;
  fix_.latitude = *latitude;
  fix_.longitude = *longitude;
  return true;
}

void NmeaParser::TakeGll(const NmeaSentence& sentence) {
  const char status = sentence.Initial(GLL_STATUS);
  if (status == STATUS_VOID) return ForgetMotion();
  if (status != STATUS_VALID) return;
  ForgetStaleMotion(sentence.Field(GLL_TIME));
  TakePosition(sentence, GLL_POSITION);
}

void NmeaParser::ForgetMotion() {
  fix_.moving = false;
  fix_.speed = 0;
  motion_time_.reset();
}

// The motion belongs to the time of the RMC that told it; a position from well after that, past a
// silence of the receiver or a time without RMC, may be of a vehicle that has stopped since.
void NmeaParser::ForgetStaleMotion(std::string_view time_field) {
  const std::optional<double> time = ParseUtcSeconds(time_field);
  if (!time || !motion_time_) return;
  const double age = std::fmod(*time - *motion_time_ + SECONDS_A_DAY, SECONDS_A_DAY);
  if (age >= MOTION_LIFETIME && age < SECONDS_A_DAY / 2) ForgetMotion();
}

void NmeaParser::TakeSatelliteCount(int32_t count) {
  fix_.satellites_valid = true;
  fix_.satellites_used = count;
}

void NmeaParser::TakeGga(const NmeaSentence& sentence) {
  const int fields = sentence.FieldCount();
  if (fields > GGA_SATELLITES) {
    const auto count = ParseNmeaInteger(sentence.Field(GGA_SATELLITES), 0);
    if (count && *count <= MAX_SATELLITES) TakeSatelliteCount(*count);
  }
  if (fields <= GGA_QUALITY) return;
  if (sentence.Initial(GGA_QUALITY) == QUALITY_NO_FIX) return ForgetMotion();
  ForgetStaleMotion(sentence.Field(GGA_TIME));
  TakePosition(sentence, GGA_POSITION);
}

void NmeaParser::TakeRmc(const NmeaSentence& sentence) {
  // A receiver without a fix no longer knows how the vehicle moves. The speed from before would
  // stay through the loss, and the vehicle would seem to drive on, on its course from before it.
  if (sentence.Initial(RMC_STATUS) == STATUS_VOID) return ForgetMotion();
  const auto knots = ParseNmeaDecimal(sentence.Field(RMC_SPEED));
  if (sentence.Initial(RMC_STATUS) != STATUS_VALID || !knots) return;
  const double speed = *knots * ONE_KNOT;
  const bool moving = speed >= MIN_MOVING_SPEED;
  // Most receivers leave the course empty at a standstill, where the course kept serves.
  const std::string_view course_field = sentence.Field(RMC_COURSE);
  const auto course =
      course_field.empty() && !moving ? std::optional(0.0) : ParseNmeaDecimal(course_field);
  if (!course || !TakePosition(sentence, RMC_POSITION)) return;
  fix_.speed = speed;
  fix_.moving = moving;
  if (moving) fix_.course = CourseInRadians(*course);
  motion_time_ = ParseUtcSeconds(sentence.Field(RMC_TIME));
}

void NmeaParser::TakeGsa(const NmeaSentence& sentence) {
  if (!HasWholeSatelliteList(sentence)) return;
  int32_t count = 0;
  for (int slot = 0; slot < MAX_SATELLITES; ++slot) {
    if (!sentence.Field(GSA_FIRST_SATELLITE_FIELD + slot).empty()) ++count;
  }
  TakeSatelliteCount(count);
  if (satellite_parsing_) satellites_.TakeGsa(sentence);
}

}  // namespace tarnwick
