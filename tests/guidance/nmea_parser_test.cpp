#include "engine/gps/nmea_parser.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <sstream>

#include "foundation/core/math.h"
#include "support/nmea_410_recording.h"
#include "support/nmea_line.h"
#include "support/temp_folder.h"
#include "support/test_data.h"

namespace tarnwick {
namespace {

const std::string GGA = "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";

// Returns the number of valid sentences.
int Feed(NmeaParser& parser, const std::string& bytes) {
  int valid = 0;
  for (const char byte : bytes) valid += parser.PutChar(byte);
  return valid;
}

// Each satellite as "number:signal", with a star when it is used.
std::string Describe(const GpsSatellites& table) {
  std::string text;
  for (int i = 0; i < table.count; ++i) {
    const GpsSatellite& entry = table.entries[i];
    text += std::to_string(entry.number) + ":" + std::to_string(entry.signal) +
            (entry.used ? "* " : " ");
  }
  return text;
}

TEST(NmeaParser, TakesAPositionOnlyFromAValidSentenceThatHasOne) {
  const struct {
    std::string bytes;
    bool valid;
    bool position;
  } cases[] = {
      {"$" + GGA + "*47\r\n", true, true},
      {"$" + GGA + "*47\n", true, true},
      {"$" + GGA + "\r\n", true, true},
      {"noise$GPGG$" + GGA + "*47\r\n", true, true},
      {NmeaLine("gpgll,4807.038,n,01131.000,e,123519,a"), true, true},
      {NmeaLine("GPRMC,1,A,4807.038,N,01131.000,E,0.0,0.0,230394,,"), true, true},
      {"$" + GGA + "*48\r\n", false, false},
      {"$" + GGA + "*4G\r\n", false, false},
      {"$" + GGA + std::string(250, '0') + "\n", false, false},
      {NmeaLine("GN" + GGA.substr(2)), false, false},
      {"$*00\n\n$\n", false, false},
      {NmeaLine("GP"), true, false},
      {NmeaLine("GPGLL,4807.038,N,01131.000,E,123519,V"), true, false},
      {NmeaLine("GPGGA,1,4807.038,N,01131.000,E,0,00,"), true, false},
      {NmeaLine("GPGGA,1,4807.038,X,01131.000,E,1,08,"), true, false},
      {NmeaLine("GPGGA,1,48,N,01131.000,E,1,08,"), true, false},
      {NmeaLine("GPGGA,1,4807.0.38,N,01131.000,E,1,08,"), true, false},
      {NmeaLine("GPRMC,1,A,4807.038,N,01131.000,E,0.0,,230394,,"), true, false},
      {NmeaLine("GPRMC,1,A,4807.038,N,01131.000,E,99999999999,10,230394,,"), true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    NmeaParser parser;
    EXPECT_EQ(Feed(parser, c.bytes), c.valid);
    EXPECT_EQ(parser.Fix().valid, c.position);
    EXPECT_NEAR(parser.Fix().latitude, c.position ? 48 + 7.038 / 60 : 0, 1e-12);
    EXPECT_NEAR(parser.Fix().longitude, c.position ? 11 + 31.0 / 60 : 0, 1e-12);
  }
}

TEST(NmeaParser, KeepsTheCourseAtAStandstillAndTheFixThroughItsLossButNotTheMotion) {
  NmeaParser parser;
  Feed(parser, RmcLine(3, 46, 3, 630));
  EXPECT_TRUE(parser.Fix().moving);
  EXPECT_DOUBLE_EQ(parser.Fix().course, -PI / 2);

  Feed(parser, RmcLine(3, 46, 2, 10));
  EXPECT_FALSE(parser.Fix().moving);
  EXPECT_NEAR(parser.Fix().speed, 10.29, 0.01);
  EXPECT_DOUBLE_EQ(parser.Fix().course, -PI / 2);

  // A vehicle seen moving before the loss is not taken to move on through it, nor after it where
  // its first fixes come without a course, as they do at a standstill.
  Feed(parser, RmcLine(3, 46, 30, 90));
  GpsFix before = parser.Fix();
  Feed(parser, NmeaLine("GPRMC,,V,,,,,,,,,,N"));
  before.moving = false;
  before.speed = 0;
  EXPECT_EQ(parser.Fix(), before);
  Feed(parser, NmeaLine("GPRMC,1,A,4807.038,N,01131.000,E,0.0,,230394,,") + NmeaLine(GGA));
  EXPECT_FALSE(parser.Fix().moving);
  EXPECT_EQ(parser.Fix().speed, 0);
  EXPECT_DOUBLE_EQ(parser.Fix().course, PI / 2);
  EXPECT_NEAR(parser.Fix().latitude, 48 + 7.038 / 60, 1e-12);
}

TEST(NmeaParser, CountsTheSatellitesInUse) {
  const std::pair<std::string, int> steps[] = {
      {GGA, 8},
      {"GPGGA,,,,,,0,13,", 8},
      {"GPGGA,,,,,,0,4294967299,", 8},
      {"GPGSA,A,3,04,05,,09,,,,,,,,", 8},  // cut short
      {"GPGSA,A,3,04,05,,09,,,,,,,,,2.5,1.3,2.1", 3},
      {"GPGGA,,,,,,0,,", 0},
  };
  NmeaParser parser;
  for (const auto& [body, count] : steps) {
    Feed(parser, NmeaLine(body));
    EXPECT_TRUE(parser.Fix().satellites_valid);
    EXPECT_EQ(parser.Fix().satellites_used, count) << body;
  }
}

TEST(NmeaParser, ShowsSatellitesOnceTheirGroupIsWholeAndAllUsedOnesAreInView) {
  const std::string used = NmeaLine("GPGSA,A,2,12,02,,,,,,,,,,,2.5,1.3,2.1");
  const std::string first = NmeaLine("GPGSV,2,1,05,14,40,083,46,02,17,308,41,12,07,344,,01,1,1,45");
  const std::string second = NmeaLine("GPGSV,2,2,05,07,40,083,30");
  const std::string table = "1:45 2:41* 7:30 12:-1* 14:46 ";
  NmeaParser parser;
  Feed(parser, used + first + second);
  EXPECT_EQ(Describe(parser.Satellites()), "");

  parser.SetSatelliteParsing(true);
  Feed(parser, first + used);
  EXPECT_EQ(Describe(parser.Satellites()), "");
  Feed(parser, second);
  EXPECT_EQ(Describe(parser.Satellites()), table);
  EXPECT_EQ(parser.Satellites().fix_kind, FIX_2D);

  Feed(parser, NmeaLine("GPGSV,1,1,02,02,1,1,4294967297,12,1,1,1"));
  Feed(parser, NmeaLine("GPGSA,A,3,31,02,,,,,,,,,,,2.5,1.3,2.1"));
  EXPECT_EQ(Describe(parser.Satellites()), table);
  EXPECT_EQ(parser.Satellites().fix_kind, FIX_3D);
}

// A GSV sentence of a group that says which satellites are in view; each satellite's signal value
// is its number plus 10.
std::string Gsv(const std::string& group, std::initializer_list<int> satellites,
                const std::string& signal_id = "") {
  std::string body = "GPGSV," + group;
  for (const int number : satellites) {
    body += "," + std::to_string(number) + ",45,120," + std::to_string(number + 10);
  }
  return NmeaLine(signal_id.empty() ? body : body + "," + signal_id);
}

TEST(NmeaParser, TakesAGsvGroupOnlyFromItsFirstSentenceOnInOrder) {
  const struct {
    std::vector<std::string> sentences;  // "off" and "on" switch the satellite parsing
    std::string table;
  } cases[] = {
      {{Gsv("2,2,05", {5})}, "9:19 "},
      {{Gsv("3,1,09", {1, 2, 3, 4}), Gsv("3,3,09", {9})}, "9:19 "},
      {{Gsv("3,1,09", {1, 2, 3, 4}), Gsv("3,3,09", {9}), Gsv("3,2,09", {5, 6, 7, 8})}, "9:19 "},
      {{Gsv("2,1,05", {1, 2, 3, 4}), Gsv("3,2,05", {5}), Gsv("3,3,05", {6})}, "9:19 "},
      {{Gsv("2,1,05", {1, 2, 3, 4}), Gsv("2,2,05", {5}), Gsv("2,2,05", {5})},
       "1:11 2:12 3:13 4:14 5:15 "},
      {{Gsv("2,1,05", {1, 2, 3, 4}), Gsv("2,1,05", {6, 2, 3, 4}), Gsv("2,2,05", {5})},
       "2:12 3:13 4:14 5:15 6:16 "},
      {{Gsv("2,1,05", {1, 2, 3, 4}), "off", Gsv("2,1,05", {1, 2, 3, 4}), "on", Gsv("2,2,05", {5})},
       "9:19 "},
      {{Gsv("3,1,09", {1, 2, 3, 4}), Gsv("3,2,09", {5, 6, 7, 8}, "A,B"), Gsv("3,3,09", {9})},
       "9:19 "},
      {{Gsv("3,1,09", {1, 2, 3, 4}), Gsv("3,2,09", {5, 6, 7, 8}, "A,B"),
        Gsv("3,2,09", {5, 6, 7, 8}), Gsv("3,3,09", {9})},
       "9:19 "},
      // NMEA 4.10 ends each sentence with a signal id.
      {{Gsv("2,1,05", {1, 2, 3, 4}, "1"), Gsv("2,2,05", {5}, "1")}, "1:11 2:12 3:13 4:14 5:15 "},
      {{Gsv("1,1,02", {7, 3}, "8")}, "3:13 7:17 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    NmeaParser parser;
    parser.SetSatelliteParsing(true);
    Feed(parser, Gsv("1,1,01", {9}));
    for (const std::string& sentence : c.sentences) {
      if (sentence == "off" || sentence == "on") {
        parser.SetSatelliteParsing(sentence == "on");
      } else {
        Feed(parser, sentence);
      }
    }
    EXPECT_EQ(Describe(parser.Satellites()), c.table);
  }
}

TEST(NmeaParser, ShowsEachSatelliteOfANmea410ReceiverOnceFromItsLatestWholeGroup) {
  NmeaParser parser;
  parser.SetSatelliteParsing(true);
  std::vector<std::string> tables;  // before each cycle and after the last
  for (const std::string line : NMEA_410_RECORDING) {
    if (line.starts_with("$GPRMC")) tables.push_back(Describe(parser.Satellites()));
    Feed(parser, line + "\r\n");
    std::set<int32_t> numbers;
    for (int i = 0; i < parser.Satellites().count; ++i) {
      ASSERT_TRUE(numbers.insert(parser.Satellites().entries[i].number).second) << line;
    }
  }
  tables.push_back(Describe(parser.Satellites()));
  const std::string third = "7:40 13:31 15:20 24:39 30:17 39:33 46:35 ";
  EXPECT_EQ(tables, (std::vector<std::string>{
                        "",
                        "2:36 5:27 6:-1 7:40 9:-1 13:31 15:24 17:-1 19:22 24:38 ",
                        "2:37 5:28 6:18 7:41 13:30 15:-1 19:23 24:39 30:-1 ",
                        third,
                        "7:40* 13:31* 15:20 24:39* 30:17* 39:33 46:35 ",
                        "7:41* 13:30 24:40* 39:32 46:35 ",
                    }));
  EXPECT_EQ(parser.Satellites().fix_kind, FIX_3D);
}

TEST(NmeaParser, SurvivesRandomAndDamagedInput) {
  const std::string sentences[] = {GGA, "GPRMC,1,A,4807.038,N,01131.000,E,22.4,84.4,230394,,",
                                   "GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1",
                                   "GPGSV,3,2,12,04,40,083,46,05,17,308,41,09,07,344,39,12,2,2,45"};
  std::mt19937 random(1);
  NmeaParser parser;
  parser.SetSatelliteParsing(true);
  for (int round = 0; round < 5000; ++round) {
    std::string body = sentences[random() % std::size(sentences)];
    for (int edits = random() % 4; edits > 0; --edits) {
      body.replace(random() % body.size(), random() % 3, 1 + random() % 12,
                   "0139,.*-A"[random() % 9]);
    }
    Feed(parser, NmeaLine(body));
    for (int i = 0; i < 30; ++i) parser.PutChar(random());
    ASSERT_LE(parser.Satellites().count, MAX_SATELLITES);
    ASSERT_LE(parser.Fix().satellites_used, MAX_SATELLITES);
    ASSERT_LE(std::abs(parser.Fix().course), PI);
  }
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

// "15:25:05.500" and "152505.50" give the same.
long TimeKey(std::string time) {
  std::erase(time, ':');
  return std::lround(std::stod(time) * 1000);
}

TEST(NmeaParser, RecordingsGiveTheFixesOfAnIndependentDecoder) {
  SKIP_WITHOUT_TEST_DATA();
  for (const std::string name :
       {"driving", "lower-case-checksums", "mixed-talkers", "southern", "western"}) {
    SCOPED_TRACE(name);
    // The fix after each cycle's RMC sentence, and whether that had a course and so was taken.
    std::map<long, std::pair<GpsFix, bool>> fixes;
    NmeaParser parser;
    const auto lines = Split(ReadFileText(TestDataPath("nmea/" + name + ".nmea")), '\n');
    for (const std::string& line : lines) {
      Feed(parser, line + "\n");
      const auto fields = Split(line, ',');
      if (line.starts_with("$GPRMC") && fields[2] == "A") {
        fixes[TimeKey(fields[1])] = {parser.Fix(), !fields[8].empty()};
      } else if (line.starts_with("$GPGGA") && fields[6] != "0") {
        const long time = TimeKey(fields[1]);
        if (!fixes[time].second) fixes[time].first = parser.Fix();
      }
    }

    const double tolerance = name == "mixed-talkers" ? 5e-5 : 1e-8;
    const auto rows = Split(ReadFileText(TestDataPath("nmea/" + name + ".csv")), '\n');
    ASSERT_GT(rows.size(), 10u);
    for (const std::string& row : std::span(rows).subspan(1)) {
      SCOPED_TRACE(row);
      const auto columns = Split(row, ',');
      const auto& [fix, has_motion] = fixes[TimeKey(columns[0])];
      EXPECT_NEAR(fix.latitude, std::stod(columns[1]), tolerance);
      EXPECT_NEAR(fix.longitude, std::stod(columns[2]), tolerance);
      if (!has_motion || name == "mixed-talkers") continue;
      EXPECT_NEAR(fix.speed / 10, std::stod(columns[3]), 0.001);
      if (fix.moving) {
        EXPECT_NEAR(std::fmod(fix.course * 180 / PI + 360, 360), std::stod(columns[4]), 1e-6);
      }
    }
  }
}

}  // namespace
}  // namespace tarnwick
