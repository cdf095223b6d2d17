/*
 * Checks how coordinates are written as degrees and minutes and how typed pairs are read back.
 * Single coordinates carry a hemisphere letter in the current language, pairs carry signs, and the
 * parser takes the form with signs. One test sends a dense grid of values through both directions.
 */
#include "foundation/locale/coordinate_text.h"

#include <gtest/gtest.h>

#include "foundation/core/code_page.h"
#include "foundation/locale/messages.h"

namespace tarnwick {
namespace {

TEST(CoordinateText, RoundsMinutesAndCarriesIntoDegrees) {
  const struct {
    double degrees;
    // Minutes are rounded to four decimals and left out when they come to zero. 12.9999999 has
    // 59.999994 minutes, which round to 60 and carry, giving 13 degrees.
    const char* text;
  } cases[] = {{2.5, "2°30'E"},
               {-1.25, "1°15'W"},
               {12.0, "12°E"},
               {48.0875, "48°5,25'E"},
               {1 + 5.05 / 60, "1°5,05'E"},
               {1 + 0.00006 / 60, "1°0,0001'E"},
               {1 + 0.00004 / 60, "1°E"},
               {2.3, "2°18'E"},
               {12.9999999, "13°E"}};
  for (const auto& c : cases) EXPECT_EQ(ToUtf8(FormatLongitude(c.degrees)), c.text);
}

TEST(CoordinateText, HemisphereLettersFollowTheLanguage) {
  // The letters for north, south, east and west, in the order in which the loop below formats
  // them.
  const char* const letters[LANGUAGE_COUNT] = {"NSEO", "NSEW", "NSOW", "NSEO", "NSEO", "NZOW"};
  for (int language = 0; language < LANGUAGE_COUNT; ++language) {
    SetMessageLanguage(language);
    std::string found;
    for (const String& text :
         {FormatLatitude(1), FormatLatitude(-1), FormatLongitude(1), FormatLongitude(-1)}) {
      found += text.View().back();
    }
    EXPECT_EQ(found, letters[language]);
  }
  SetMessageLanguage(LANGUAGE_ENGLISH);
}

TEST(CoordinateText, PairsHaveTheLatitudeFirstAndSigns) {
  // The longitude is passed first but printed second. The last argument adds the parentheses.
  EXPECT_EQ(ToUtf8(FormatCoordinatePair(-2.5, 48.0875, true)), "(48°5,25'; -2°30')");
  EXPECT_EQ(ToUtf8(FormatCoordinatePair(3, -0.5, false)), "-0°30'; 3°");
}

TEST(CoordinateText, EveryHundredthOfADegreeSurvivesFormatAndParse) {
  for (int hundredths = -18000; hundredths <= 18000; ++hundredths) {
    const double longitude = hundredths / 100.0;
    // Spans -90 to 90 in steps of 0.005 degrees, or 0.3 minutes, so four decimals lose nothing.
    const double latitude = -longitude / 2;
    const String text = FormatCoordinatePair(longitude, latitude, hundredths % 2 == 0);
    const auto pair = ParseCoordinatePair(text);
    ASSERT_TRUE(pair) << ToUtf8(text);
    ASSERT_NEAR(pair->longitude, longitude, 1e-9) << ToUtf8(text);
    ASSERT_NEAR(pair->latitude, latitude, 1e-9) << ToUtf8(text);
  }
}

TEST(CoordinateText, ReadsDecimalDegreesAndMinutes) {
  // Comma and point both work, blanks and nested parentheses are skipped, and the last minute mark
  // may be missing. The sign covers the minutes too, so -12 ° 30' is -12.5. Ranges are not
  // checked: 400 degrees pass, and 75 minutes count as 1.25 degrees.
  const struct {
    const char* text;
    double latitude;
    double longitude;
  } cases[] = {{"48.85; -2.35", 48.85, -2.35},
               {"48,85;2,35", 48.85, 2.35},
               {"((\t.5 ;\r\n7. ))", 0.5, 7},
               {"12°30; -12 ° 30'", 12.5, -12.5},
               {"400°; 0°75'", 400, 1.25}};
  for (const auto& c : cases) {
    const auto pair = ParseCoordinatePair(FromUtf8(c.text));
    ASSERT_TRUE(pair) << c.text;
    EXPECT_DOUBLE_EQ(pair->latitude, c.latitude) << c.text;
    EXPECT_DOUBLE_EQ(pair->longitude, c.longitude) << c.text;
  }
}

TEST(CoordinateText, RefusesWhatIsNoPair) {
  // Among these are unbalanced parentheses, minutes after fractional degrees or without any
  // degrees, and hemisphere letters, so the text of FormatLatitude cannot be read back as part of
  // a pair.
  for (const char* text :
       {"", "()", "(", "48.85 2.35", "1;", " ;2", "-;2", "1;2;3", "(1;2", "1.2.3;4", "1,2.3;4",
        "--1;2", "12.5°30';1", "°30';1", "12°';1", "48°5,25'N; 2°30'E"}) {
    EXPECT_FALSE(ParseCoordinatePair(FromUtf8(text))) << text;
  }
  // 400 digits are beyond the range of a double.
  EXPECT_FALSE(ParseCoordinate(std::string(400, '9').c_str()));
}

}  // namespace
}  // namespace tarnwick
