#include "engine/gps/nmea_parser.h"

#include <cmath>
#include <utility>

#include "engine/geometry/angles.h"

namespace tarnwick {
namespace {

// A position takes four fields: latitude, N or S, longitude, E or W.
enum GllField { GLL_POSITION = 1, GLL_STATUS = 6 };
enum GgaField { GGA_POSITION = 2, GGA_QUALITY = 6, GGA_SATELLITES = 7 };
enum RmcField { RMC_STATUS = 2, RMC_POSITION = 3, RMC_SPEED = 7, RMC_COURSE = 8 };

constexpr char STATUS_VALID = 'A';
constexpr char STATUS_VOID = 'V';
constexpr char QUALITY_NO_FIX = '0';

// In tenths of a metre per second. At lower speeds a receiver's course is noise.
constexpr double ONE_KNOT = 5.14444444444;
constexpr double MIN_MOVING_SPEED = 13;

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
}

void NmeaParser::Dispatch(const NmeaSentence& sentence) {
  if (sentence.IsKind("GLL")) {
    if (sentence.Initial(GLL_STATUS) == STATUS_VALID) TakePosition(sentence, GLL_POSITION);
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
  if (fields > GGA_QUALITY && sentence.Initial(GGA_QUALITY) != QUALITY_NO_FIX) {
    TakePosition(sentence, GGA_POSITION);
  }
}

void NmeaParser::TakeRmc(const NmeaSentence& sentence) {
  // A receiver without a fix no longer knows how the vehicle moves. The speed from before would
  // stay through the loss, and past it too where the first fixes after it come without a course,
  // as at a standstill: the vehicle would seem to drive on, on its course from before the loss.
  if (sentence.Initial(RMC_STATUS) == STATUS_VOID) {
    fix_.moving = false;
    fix_.speed = 0;
    return;
  }
  const auto knots = ParseNmeaDecimal(sentence.Field(RMC_SPEED));
  const auto course = ParseNmeaDecimal(sentence.Field(RMC_COURSE));
  if (sentence.Initial(RMC_STATUS) != STATUS_VALID || !knots || !course) return;
  if (!TakePosition(sentence, RMC_POSITION)) return;
  fix_.speed = *knots * ONE_KNOT;
  fix_.moving = fix_.speed >= MIN_MOVING_SPEED;
  if (fix_.moving) fix_.course = CourseInRadians(*course);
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
