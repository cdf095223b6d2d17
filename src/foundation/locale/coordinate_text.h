#pragma once

#include <optional>

#include "foundation/core/string.h"

// Geographic positions as text: whole degrees, then minutes with up to four decimals after a comma,
// as in 48°5,25'N. Values are degrees, west and south negative. No ranges are checked.
namespace tarnwick {

struct CoordinatePair {
  double longitude = 0;
  double latitude = 0;
};

struct CoordinateTexts {
  String degrees;
  String minutes;
};

// The two numbers of a value, without its sign: "48" and "5,25".
CoordinateTexts SplitCoordinate(double value);

// One value, ending in the initial of its hemisphere in the current language.
String FormatLongitude(double degrees);
String FormatLatitude(double degrees);

// Latitude first, with signs in place of the letters: (48°5,25'; -2°30').
String FormatCoordinatePair(double longitude, double latitude, bool parenthesised);

// Reads "latitude; longitude", in any number of parentheses.
std::optional<CoordinatePair> ParseCoordinatePair(const String& text);

// Reads signed decimal degrees, or whole degrees and minutes. Hemisphere letters are refused.
std::optional<double> ParseCoordinate(const String& text);

// Reads an unsigned decimal number, with "." or "," before its fraction.
std::optional<double> ParseCoordinateNumber(const String& text, bool fraction_allowed);

// The text without the blanks, tabs and line ends around it.
String TrimBlanks(const String& text);

}  // namespace tarnwick
