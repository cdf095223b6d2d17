#include "foundation/locale/coordinate_text.h"

#include <cmath>
#include <string_view>

#include "foundation/core/math.h"
#include "foundation/core/text.h"
#include "foundation/locale/messages.h"

namespace tarnwick {

namespace {

constexpr char DEGREE_SIGN = '\xB0';
constexpr char MINUTE_SIGN = '\'';
constexpr int MINUTES_PER_DEGREE = 60;
// Minutes are written with four decimals.
constexpr int STEPS_PER_MINUTE = 10000;
constexpr size_t ABSENT = std::string_view::npos;

// The decimals of a minute, without trailing zeros.
void AppendDecimals(String& text, int steps) {
  text.AppendChar(',');
  for (int place = STEPS_PER_MINUTE / 10; steps != 0; place /= 10) {
    text.AppendChar(static_cast<char>('0' + steps / place));
    steps %= place;
  }
}

// Degrees and minutes, without sign or hemisphere.
String FormatMagnitude(double value) {
  const auto [degrees, minutes] = SplitCoordinate(value);
  const String text = degrees + StrFromChar(DEGREE_SIGN);
  return minutes == "0" ? text : text + minutes + StrFromChar(MINUTE_SIGN);
}

String FormatWithHemisphere(double degrees, MessageId positive, MessageId negative) {
  String text = FormatMagnitude(degrees);
  text.AppendChar(Message(degrees < 0 ? negative : positive)[0]);
  return text;
}

String FormatSigned(double degrees) {
  return degrees < 0 ? "-" + FormatMagnitude(degrees) : FormatMagnitude(degrees);
}

std::optional<double> ParseMagnitude(std::string_view text) {
  const size_t sign = text.find(DEGREE_SIGN);
  if (sign == ABSENT) return ParseCoordinateNumber(String(text), true);

  const auto degrees = ParseCoordinateNumber(TrimBlanks(String(text.substr(0, sign))), false);
  String minute_text = TrimBlanks(String(text.substr(sign + 1)));
  if (!degrees || minute_text.IsEmpty()) return degrees;

  if (minute_text.View().ends_with(MINUTE_SIGN)) minute_text.Resize(minute_text.Length() - 1);
  const auto minutes = ParseCoordinateNumber(minute_text, true);
  if (!minutes) return std::nullopt;
  return *degrees + *minutes * (1.0 / MINUTES_PER_DEGREE);
}

}  // namespace

CoordinateTexts SplitCoordinate(double value) {
  // What is no number is written as 0.
  const double magnitude = std::isfinite(value) ? std::fabs(value) : 0;
  double degrees = Truncate(magnitude);
  const double minutes = (magnitude - degrees) * MINUTES_PER_DEGREE;
  const double whole_minutes = Truncate(minutes);
  // Rounding half up may carry into the minutes, and from there into the degrees.
  int steps = TruncateToInt(whole_minutes) * STEPS_PER_MINUTE +
              TruncateToInt(((minutes - whole_minutes) * (STEPS_PER_MINUTE * 10) + 5) * 0.1);
  if (steps == MINUTES_PER_DEGREE * STEPS_PER_MINUTE) {
    steps = 0;
    degrees += 1;
  }

  CoordinateTexts texts = {StrFromInt(TruncateToInt(degrees)),
                           StrFromInt(steps / STEPS_PER_MINUTE)};
  if (steps % STEPS_PER_MINUTE != 0) AppendDecimals(texts.minutes, steps % STEPS_PER_MINUTE);
  return texts;
}

String FormatLongitude(double degrees) { return FormatWithHemisphere(degrees, MSG_EAST, MSG_WEST); }

String FormatLatitude(double degrees) {
  return FormatWithHemisphere(degrees, MSG_NORTH, MSG_SOUTH);
}

String FormatCoordinatePair(double longitude, double latitude, bool parenthesised) {
  const String text = FormatSigned(latitude) + "; " + FormatSigned(longitude);
  return parenthesised ? "(" + text + ")" : text;
}

std::optional<CoordinatePair> ParseCoordinatePair(const String& text) {
  std::string_view pair = text.View();
  while (pair.starts_with('(') && pair.ends_with(')')) pair = pair.substr(1, pair.size() - 2);
  const size_t separator = pair.find(';');
  if (separator == ABSENT) return std::nullopt;
  const auto latitude = ParseCoordinate(TrimBlanks(String(pair.substr(0, separator))));
  const auto longitude = ParseCoordinate(TrimBlanks(String(pair.substr(separator + 1))));
  if (!latitude || !longitude) return std::nullopt;
  return CoordinatePair{.longitude = *longitude, .latitude = *latitude};
}

std::optional<double> ParseCoordinate(const String& text) {
  const bool negative = text.View().starts_with('-');
  const auto magnitude = ParseMagnitude(text.View().substr(negative ? 1 : 0));
  if (!magnitude) return std::nullopt;
  return negative ? -*magnitude : *magnitude;
}

std::optional<double> ParseCoordinateNumber(const String& text, bool fraction_allowed) {
  if (text.IsEmpty()) return std::nullopt;
  int separator = StrFindChar(text, '.');
  if (separator < 0) separator = StrFindChar(text, ',');
  if (separator >= 0 && !fraction_allowed) return std::nullopt;
  for (int i = 0; i < text.Length(); ++i) {
    if (i != separator && !IsDecimalDigit(text[i])) return std::nullopt;
  }

  String with_point = text;
  if (separator >= 0) with_point.MutableData()[separator] = '.';
  const double value = ParseDecimal(with_point);
  return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

String TrimBlanks(const String& text) {
  constexpr std::string_view BLANKS = " \t\r\n";
  const size_t first = text.View().find_first_not_of(BLANKS);
  if (first == ABSENT) return {};
  return String(text.View().substr(first, text.View().find_last_not_of(BLANKS) + 1 - first));
}

}  // namespace tarnwick
