#include "engine/gps/nmea_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <span>
#include <sstream>

#include "engine/gps/signal_groups.h"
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
      {NmeaLine("GPRMC,1,A,4807.038,N,01131.000,E,0.0,,230394,,"), true, true},
      {NmeaLine("GPRMC,1,A,4807.038,N,01131.000,E,2.5,,230394,,"), true, true},
      {NmeaLine("GPRMC,1,A,4807.038,N,01131.000,E,2.6,,230394,,"), true, false},
      {NmeaLine("GPRMC,1,A,4807.038,N,01131.000,E,0.0,x,230394,,"), true, false},
      {NmeaLine("GPRMC,1,A,4807.038,N,01131.000,E,,0.0,230394,,"), true, false},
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

// The motion that the fix shows after each sentence, as "moving speed course" in whole tenths of a
// metre per second and degrees.
TEST(NmeaParser, ShowsTheMotionOnlyAsLongAsAnRmcHasToldIt) {
  const std::string gga_at_noon =
      "GPGGA,120000.00,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";
  const auto gga = [](const std::string& time) {
    return "GPGGA," + time + ",4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";
  };
  const auto rmc = [](const std::string& time, const std::string& motion) {
    return "GPRMC," + time + ",A,4807.038,N,01131.000,E," + motion + ",230394,,";
  };
  const std::string moving = "moving 15 30";
  const struct {
    std::vector<std::string> sentences;
    std::string motion;
  } cases[] = {
      // A standstill, with its course empty or given: the course from before stays.
      {{rmc("120000", "30.0,30.0"), rmc("120001", "0.0,")}, "standing 0 30"},
      {{rmc("120000", "30.0,30.0"), rmc("120001", "0.00,")}, "standing 0 30"},
      {{rmc("120000", "30.0,30.0"), rmc("120001", "2.0,")}, "standing 10 30"},
      {{rmc("120000", "30.0,30.0"), rmc("120001", "0.0,270.0")}, "standing 0 30"},
      // Moving without a course says nothing.
      {{rmc("120000", "30.0,30.0"), rmc("120001", "20.0,")}, "moving 154 30"},
      // A position of the same second or the next comes in the cycle of its RMC; one from two
      // seconds on lies beyond a gap, silent or without RMC.
      {{rmc("120000", "3.0,30.0"), gga("120000.00")}, moving},
      {{rmc("120000", "3.0,30.0"), gga("120001.00")}, moving},
      {{rmc("120000", "3.0,30.0"), gga("120001.00"), gga("120002.00")}, "standing 0 30"},
      {{rmc("120000", "3.0,30.0"), gga("120008.00")}, "standing 0 30"},
      {{rmc("120000", "3.0,30.0"), gga("120001.80")}, moving},
      {{rmc("120000.4", "3.0,30.0"), gga("120002.4")}, "standing 0 30"},
      {{rmc("235959", "3.0,30.0"), gga("000000.00")}, moving},
      {{rmc("235959", "3.0,30.0"), gga("000003.00")}, "standing 0 30"},
      {{rmc("120000", "3.0,30.0"), gga("115959.00")}, moving},
      {{rmc("120000", "3.0,30.0"), "GPGLL,4807.038,N,01131.000,E,120005,A"}, "standing 0 30"},
      {{rmc("120000", "3.0,30.0"), "GPGLL,4807.038,N,01131.000,E,120001,A"}, moving},
      // A time that cannot be read tells nothing.
      {{rmc("", "3.0,30.0"), gga("120008.00")}, moving},
      {{rmc("120000", "3.0,30.0"), gga("")}, moving},
      {{rmc("120000", "3.0,30.0"), gga("126000.00")}, moving},
      {{rmc("120000", "3.0,30.0"), "GPGLL,4807.038,N,01131.000,E"}, moving},
      // A receiver that says it has no fix no longer knows how the vehicle moves.
      {{rmc("120000", "3.0,30.0"), "GPGGA,120001,,,,,0,00,99.99,,,,,,"}, "standing 0 30"},
      {{rmc("120000", "3.0,30.0"), "GPGLL,,,,,120001,V"}, "standing 0 30"},
      {{rmc("120000", "3.0,30.0"), "GPRMC,120001,V,,,,,,,,,,N"}, "standing 0 30"},
      {{rmc("120000", "3.0,30.0"), "GPGGA,120001,,,,,0,00,99.99,,,,,,", gga("120002"),
        rmc("120002", "3.0,90.0")},
       "moving 15 90"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.sentences));
    NmeaParser parser;
    for (const std::string& sentence : c.sentences) Feed(parser, NmeaLine(sentence));
    const GpsFix& fix = parser.Fix();
    char motion[40];
    std::snprintf(motion, sizeof motion, "%s %.0f %.0f", fix.moving ? "moving" : "standing",
                  fix.speed, fix.course * 180 / PI);
    EXPECT_EQ(motion, c.motion);
    EXPECT_TRUE(fix.valid);
  }
  NmeaParser parser;
  Feed(parser, NmeaLine(gga_at_noon));
  EXPECT_EQ(parser.Fix().moving, false);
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

// A satellite as a receiver reports it; a signal of -1 is sent as an empty field.
struct Sighting {
  int number;
  int signal;
};

// The satellites of one signal in a GSV group, in sentences of their own, each of which ends with
// `signal_id` unless that is empty.
struct GsvPart {
  std::vector<Sighting> sky;
  std::string signal_id;
};

// The sentences of one GSV group of four satellites each. A padded group fills the last sentence
// of each part with empty entries, as some receivers do.
std::vector<std::string> GsvGroup(const std::vector<GsvPart>& parts, bool padded,
                                  const std::string& talker = "GP") {
  size_t in_view = 0;
  int sentences = 0;
  for (const GsvPart& part : parts) {
    in_view += part.sky.size();
    sentences += (part.sky.size() + 3) / 4;
  }
  std::vector<std::string> lines;
  const auto add_sentence = [&](const std::vector<Sighting>& sky, size_t first,
                                const std::string& signal_id) {
    std::string body = talker + "GSV," + std::to_string(std::max(1, sentences)) + "," +
                       std::to_string(lines.size() + 1) + "," + std::to_string(in_view);
    int entries = 0;
    for (size_t i = first; i < sky.size() && entries < 4; ++i, ++entries) {
      char entry[40];
      std::snprintf(entry, sizeof entry, ",%02d,%02d,%03d,", sky[i].number, sky[i].number % 90,
                    sky[i].number * 7 % 360);
      body += entry;
      if (sky[i].signal >= 0) body += std::to_string(sky[i].signal);
    }
    for (; padded && entries < 4; ++entries) body += ",,,,";
    lines.push_back(NmeaLine(signal_id.empty() ? body : body + "," + signal_id));
  };
  for (const GsvPart& part : parts) {
    for (size_t first = 0; first < part.sky.size(); first += 4) {
      add_sentence(part.sky, first, part.signal_id);
    }
  }
  if (lines.empty()) add_sentence({}, 0, parts.front().signal_id);
  return lines;
}

std::vector<std::string> GsvGroup(const std::vector<Sighting>& sky, const std::string& signal_id,
                                  bool padded = false, const std::string& talker = "GP") {
  return GsvGroup({{sky, signal_id}}, padded, talker);
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line;
  return text;
}

// The table that the lines leave after a group that named satellite 9 alone.
std::string TableAfter(const std::vector<std::string>& lines) {
  NmeaParser parser;
  parser.SetSatelliteParsing(true);
  Feed(parser, Gsv("1,1,01", {9}));
  for (const std::string& line : lines) Feed(parser, line);
  return Describe(parser.Satellites());
}

TEST(NmeaParser, ShowsEachSatelliteOnceWithTheStrongestSignalOfTheGroupsOfACycle) {
  const std::vector<Sighting> l1 = {{5, 19},  {10, 34}, {12, 41}, {13, 28}, {15, 30}, {17, 44},
                                    {18, -1}, {20, 37}, {24, 40}, {25, 22}, {28, 47}, {30, 35}};
  std::vector<Sighting> l5 = l1;
  for (Sighting& sighting : l5) sighting.signal = -1;
  l5[0].signal = 25;
  l5[6].signal = 12;
  const std::string both =
      "5:25 10:34 12:41 13:28 15:30 17:44 18:12 20:37 24:40 25:22 28:47 30:35 ";
  const std::string a = Joined(GsvGroup({{3, 30}, {7, -1}}, "1"));
  const std::string b = Joined(GsvGroup({{3, 12}, {7, 20}}, "6"));
  std::vector<Sighting> sixteen;
  for (int number = 1; number <= 16; ++number) sixteen.push_back({number, 20 + number % 7});
  const struct {
    std::vector<std::string> lines;
    std::string table;
  } cases[] = {
      // Padded sentences, as receivers send them.
      {{NmeaLine("GPGSV,2,1,05,13,10,100,30,15,20,200,35,17,30,300,40,24,40,040,45"),
        "$GPGSV,2,2,05,28,00,000,47,,,,,,,,,,,,*45\r\n"},
       "13:30 15:35 17:40 24:45 28:47 "},
      {{Joined(GsvGroup(l1, "")), "$GPGSV,1,1,00,,,,,,,,,,,,,,,,*79\r\n"}, ""},
      {{Joined(GsvGroup(l1, "")), "$GPGSV,1,1,00*79\r\n"}, ""},
      {{Joined(GsvGroup(l1, "1")), Joined(GsvGroup(l5, "6")), NmeaLine("GPGSV,1,1,00,1")},
       "5:25 10:-1 12:-1 13:-1 15:-1 17:-1 18:12 20:-1 24:-1 25:-1 28:-1 30:-1 "},
      {{NmeaLine("GPGSV,1,1,03"), NmeaLine("GPGSV,1,1,00,05,10,100")}, "9:19 "},
      {GsvGroup({{3, 20}, {0, 30}, {7, 40}, {3, 25}, {7, 10}}, "1", true), "3:25 7:40 "},
      // Several signals of one cycle, in either order; the next cycle's replace them.
      {{Joined(GsvGroup(l1, "1")), Joined(GsvGroup(l5, "6"))}, both},
      {{Joined(GsvGroup(l5, "6")), Joined(GsvGroup(l1, "1"))}, both},
      {{a, b}, "3:30 7:20 "},
      {{b, a}, "3:30 7:20 "},
      {{a, b, Joined(GsvGroup({{3, 31}}, "1")), Joined(GsvGroup({{9, 15}}, "6"))}, "3:31 9:15 "},
      // A signal missing for a cycle keeps its values; one missing for longer is gone.
      {{a, b, Joined(GsvGroup({{3, 31}}, "1"))}, "3:31 7:20 "},
      {{a, b, Joined(GsvGroup({{3, 31}}, "1")), Joined(GsvGroup({{3, 32}}, "1"))}, "3:32 "},
      // A group that names no signal stands alone.
      {{Joined(GsvGroup(l1, "1")), Joined(GsvGroup({{40, 30}}, ""))}, "40:30 "},
      {{Joined(GsvGroup({{40, 30}}, "")), Joined(GsvGroup({{41, 31}}, "B"))}, "41:31 "},
      // A sentence of another signal continues a group, each of its satellites with its own.
      {{GsvGroup(l1, "1")[0], GsvGroup(l5, "6")[1], GsvGroup(l1, "1")[2]},
       "5:19 10:34 12:41 13:28 15:-1 17:-1 18:12 20:-1 24:40 25:22 28:47 30:35 "},
      // More in view than the table holds: those of the strongest signals, by number.
      {GsvGroup(sixteen, ""), "1:21 2:22 3:23 4:24 5:25 6:26 9:22 10:23 11:24 12:25 13:26 16:22 "},
      {{Joined(GsvGroup(sixteen, "")), NmeaLine("GPGSA,A,3,07,15,,,,,,,,,,,2.5,1.3,2.1")},
       "2:22 3:23 4:24 5:25 6:26 9:22 10:23 11:24 12:25 13:26 15:21* 16:22 "},
      {GsvGroup(std::vector<Sighting>(36, {4, 30}), "", true), "4:30 "},
      {{NmeaLine("GPGSV,10,1,40,01,10,100,30")}, "9:19 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(TableAfter(c.lines), c.table);
  }
}

// Some receivers mark only some sentences of a group with a signal: those of a second signal of the
// same satellites, sent at the end of the group.
TEST(NmeaParser, TakesAGsvGroupWhateverSignalsItsSentencesName) {
  const std::vector<std::string> one_second = {
      "$GPGSV,3,1,10,02,25,260,39,04,15,092,27,05,,,14,06,12,215,45*4D\r\n",
      "$GPGSV,3,2,10,07,80,137,44,09,53,089,27,30,55,211,49*44\r\n",
      "$GPGSV,3,3,10,06,,,40,09,,,27,30,,,39,8*6B\r\n",
      "$GPGSA,A,3,02,04,06,07,09,30,,,,,,,1.37,0.77,1.14*0E\r\n"};
  const auto sentence = [](const std::string& group, const std::string& satellites,
                           const std::string& signal_id) {
    return NmeaLine("GPGSV," + group + "," + satellites + (signal_id.empty() ? "" : ",") +
                    signal_id);
  };
  const std::string first_four = "01,10,100,21,02,10,100,22,03,10,100,23,04,10,100,24";
  const std::string next_four = "05,10,100,25,06,10,100,26,07,10,100,27,08,10,100,28";
  const std::string stronger = "02,,,42,05,,,15,07,,,47";
  const struct {
    std::vector<std::string> lines;
    std::string table;
  } cases[] = {
      {one_second, "2:39* 4:27* 5:14 6:45* 7:44* 9:27* 30:49* "},
      // The same receiver every second: each second's group replaces the last.
      {{one_second[0], one_second[1], one_second[2], one_second[3], one_second[0], one_second[1],
        sentence("3,3,10", "06,,,50,09,,,,30,,,", "8"), one_second[3]},
       "2:39* 4:27* 5:14 6:50* 7:44* 9:27* 30:49* "},
      // Of a group of four, only the last sentence names its signal; or each names one.
      {{sentence("4,1,11", first_four, "1"), sentence("4,2,11", next_four, "1"),
        sentence("4,3,11", "09,10,100,29", "1"), sentence("4,4,11", stronger, "8")},
       "1:21 2:42 3:23 4:24 5:25 6:26 7:47 8:28 9:29 "},
      {{sentence("4,1,11", first_four, ""), sentence("4,2,11", next_four, ""),
        sentence("4,3,11", "09,10,100,29", ""), sentence("4,4,11", stronger, "8")},
       "1:21 2:42 3:23 4:24 5:25 6:26 7:47 8:28 9:29 "},
      {{sentence("3,1,11", first_four, "1"), sentence("3,2,11", next_four, "6"),
        sentence("3,3,11", stronger, "8")},
       "1:21 2:42 3:23 4:24 5:25 6:26 7:47 8:28 "},
      {{sentence("2,1,07", first_four, "8"), sentence("2,2,07", stronger, "")},
       "1:21 2:42 3:23 4:24 5:15 7:47 "},
      // A group whose first sentence names a signal joins the other signals of its second.
      {{sentence("1,1,04", first_four, "1"), sentence("2,1,07", next_four, "6"),
        sentence("2,2,07", stronger, "")},
       "1:21 2:42 3:23 4:24 5:25 6:26 7:47 8:28 "},
      // Its sentences must still come in order from the first, with the group's size.
      {{sentence("3,1,11", first_four, ""), sentence("3,3,11", stronger, "8")}, "9:19 "},
      {{sentence("3,1,11", first_four, ""), sentence("4,2,11", next_four, "8"),
        sentence("3,3,11", stronger, "8")},
       "9:19 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(TableAfter(c.lines), c.table);
  }
}

// One second of a made recording: its lines as sent, which of them arrive whole, and what the
// satellite table should show after it.
struct RecordedSecond {
  std::vector<std::string> lines;
  std::vector<bool> arrives;
  // The satellites of each GP group that arrives whole, and the used ones of its GSA.
  std::vector<std::vector<Sighting>> whole_groups;
  std::vector<int> used;
  bool used_arrives = true;
  bool every_group_arrives = true;
};

// A receiver that sends its GPS satellites in groups of one signal or of each of several, or in one
// group that ends with sentences of a second signal of some of them, marked as only those or all
// of its sentences are, with those of other systems and its fix under other talkers, over a line
// that loses and damages sentences. The sky changes a little every second.
class MadeRecording {
 public:
  explicit MadeRecording(uint32_t seed) : random_(seed) {
    static const std::vector<std::string> KINDS[] = {{""}, {"1"}, {"1", "6"}, {"6", "1", "8"},
                                                     {""}, {"1"}};
    const size_t kind = random_() % std::size(KINDS);
    signals_ = KINDS[kind];
    std::ranges::shuffle(signals_, random_);
    if (kind >= 4) last_signal_ = "8";
    gn_fix_ = signals_.size() > 1 && random_() % 2;
    padded_ = random_() % 2;
    for (int i = 0, count = random_() % 21; i < count; ++i) Rise();
  }

  RecordedSecond Next() {
    if (random_() % 3 == 0) Rise();
    if (random_() % 3 == 0 && !sky_.empty()) sky_.erase(sky_.begin() + random_() % sky_.size());
    RecordedSecond second;
    for (const Sighting& sighting : sky_) {
      if (second.used.size() < MAX_SATELLITES && sighting.signal >= 30) {
        second.used.push_back(sighting.number);
      }
    }
    const std::string fix_talker = gn_fix_ ? "GN" : "GP";
    Send(second, NmeaLine(fix_talker + "RMC,101500.00,A,4807.0384,N,01131.0005,E,0.0,,150124,,"));
    std::string gsa = fix_talker + "GSA,A,3";
    for (int i = 0; i < MAX_SATELLITES; ++i) {
      gsa += i < static_cast<int>(second.used.size()) ? "," + std::to_string(second.used[i]) : ",";
    }
    second.used_arrives = Send(second, NmeaLine(gsa + ",1.6,0.9,1.3")) || gn_fix_;
    if (gn_fix_) second.used.clear();  // not a GP sentence, so none is known to be used
    for (const std::string& signal : signals_) {
      // The first signal is measured best; the others lack some values.
      std::vector<Sighting> group;
      for (Sighting sighting : sky_) {
        if (signal != signals_.front() && random_() % 2) sighting.signal = -1;
        group.push_back(sighting);
        if (random_() % 40 == 0)
          group.push_back({sighting.number, std::max(-1, sighting.signal - 9)});
      }
      if (random_() % 30 == 0) group.insert(group.begin(), {0, 30});
      std::vector<GsvPart> parts = {{group, signal}};
      // The second signal of up to four of them, when the group has room.
      if (!last_signal_.empty() && group.size() <= 4 * SignalGroups::MAX_SENTENCES - 4) {
        std::vector<Sighting> others;
        for (const Sighting& sighting : sky_) {
          if (others.size() < 4 && random_() % 2) {
            others.push_back({sighting.number, std::max(-1, static_cast<int>(random_() % 55) - 5)});
          }
        }
        parts.push_back({others, last_signal_});
      }
      bool whole = true;
      for (const std::string& line : GsvGroup(parts, padded_)) whole &= Send(second, line);
      if (whole) {
        for (const GsvPart& part : std::span(parts).subspan(1)) {
          group.insert(group.end(), part.sky.begin(), part.sky.end());
        }
        std::erase_if(group, [](const Sighting& sighting) { return sighting.number == 0; });
        second.whole_groups.push_back(group);
      }
      second.every_group_arrives &= whole;
      Send(second, Joined(GsvGroup(sky_, signal, padded_, "GL")));
    }
    Send(second, NmeaLine(fix_talker + "GLL,4807.0384,N,01131.0005,E,101500.00,A"));
    return second;
  }

 private:
  void Rise() {
    const int number = 1 + random_() % 40;
    if (std::ranges::find(sky_, number, &Sighting::number) != sky_.end()) return;
    // Now and then without a signal value.
    sky_.push_back({number, std::max(-1, static_cast<int>(random_() % 60) - 5)});
  }

  // Whether the line arrives whole; it may also be lost or come damaged.
  bool Send(RecordedSecond& second, std::string line) {
    const uint32_t fate = random_() % 40;
    if (fate == 0) return false;
    if (fate == 1) {
      line[1 + random_() % (line.size() - 6)] ^= 1 + random_() % 15;
    } else if (fate == 2) {
      line.resize(random_() % line.size());
    }
    second.lines.push_back(line);
    return fate > 2;
  }

  std::mt19937 random_;
  std::vector<std::string> signals_;
  std::string last_signal_;  // of the last sentences of each group, if they have one of their own
  bool gn_fix_ = false;
  bool padded_ = false;
  std::vector<Sighting> sky_;
};

// What the table should show after a second whose groups all arrived: each satellite of the
// second once, with its strongest signal, the strongest twelve of them by number.
std::string ExpectedTable(const RecordedSecond& second) {
  std::map<int, int> strongest;
  for (const auto& group : second.whole_groups) {
    for (const Sighting& sighting : group) {
      const auto [entry, added] = strongest.try_emplace(sighting.number, sighting.signal);
      if (!added) entry->second = std::max(entry->second, sighting.signal);
    }
  }
  std::vector<GpsSatellite> table;
  for (const auto& [number, signal] : strongest) {
    table.push_back({number, signal, std::ranges::count(second.used, number) > 0});
  }
  std::ranges::stable_sort(table, std::ranges::greater{}, [](const GpsSatellite& satellite) {
    return std::pair(satellite.signal, satellite.used);
  });
  table.resize(std::min<size_t>(table.size(), MAX_SATELLITES));
  std::ranges::sort(table, {}, &GpsSatellite::number);
  GpsSatellites satellites;
  satellites.count = table.size();
  std::ranges::copy(table, satellites.entries.begin());
  return Describe(satellites);
}

// How many satellites have a signal value.
template <typename Satellites>
size_t WithASignal(const Satellites& satellites) {
  std::set<int> numbers;
  for (const auto& entry : satellites) {
    if (entry.signal >= 0) numbers.insert(entry.number);
  }
  return numbers.size();
}

TEST(NmeaParser, ShowsEverySecondWhatTheBestGroupsOfMadeRecordingsSaw) {
  int exact = 0;
  int lossy = 0;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    MadeRecording recording(seed);
    NmeaParser parser;
    parser.SetSatelliteParsing(true);
    for (int time = 0; time < 40; ++time) {
      SCOPED_TRACE(time);
      const RecordedSecond second = recording.Next();
      for (const std::string& line : second.lines) {
        Feed(parser, line);
        const GpsSatellites& table = parser.Satellites();
        ASSERT_LE(table.count, MAX_SATELLITES);
        for (int i = 0; i < table.count; ++i) {
          ASSERT_GT(table.entries[i].number, 0) << Describe(table);
          if (i > 0) {
            ASSERT_GT(table.entries[i].number, table.entries[i - 1].number) << Describe(table);
          }
        }
      }
      const auto shown = std::span(parser.Satellites().entries).first(parser.Satellites().count);
      if (second.every_group_arrives && second.used_arrives) {
        ++exact;
        EXPECT_EQ(Describe(parser.Satellites()), ExpectedTable(second));
        continue;
      }
      if (!second.used_arrives) continue;  // the table may wait for the used ones in view
      ++lossy;
      for (const auto& group : second.whole_groups) {
        // Each satellite of the group with at least its signal in this group, or only stronger
        // ones in a full table.
        for (const Sighting& sighting : group) {
          const auto found = std::ranges::find(shown, sighting.number, &GpsSatellite::number);
          if (found != shown.end()) {
            EXPECT_GE(found->signal, sighting.signal);
          } else {
            EXPECT_TRUE(shown.size() == MAX_SATELLITES &&
                        std::ranges::min(shown, {}, &GpsSatellite::signal).signal >=
                            sighting.signal)
                << sighting.number << " is missing from " << Describe(parser.Satellites());
          }
        }
        EXPECT_GE(WithASignal(shown), std::min<size_t>(MAX_SATELLITES, WithASignal(group)));
      }
    }
  }
  // Enough of both kinds of seconds to show something.
  EXPECT_GT(exact, 5000);
  EXPECT_GT(lossy, 1000);
}

TEST(NmeaParser, SurvivesRandomAndDamagedInput) {
  const std::string sentences[] = {GGA,
                                   "GPRMC,1,A,4807.038,N,01131.000,E,22.4,84.4,230394,,",
                                   "GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1",
                                   "GPGSV,3,2,12,04,40,083,46,05,17,308,41,09,07,344,39,12,2,2,45",
                                   "GPGSV,1,1,03,04,40,083,46,05,17,308,,10,07,344,39,,,,,1",
                                   "GPGSV,2,1,08,01,40,083,46,02,17,308,41,03,07,344,39,07,2,2,6",
                                   "GPGSV,2,2,08,04,40,083,46,05,17,308,41,06,07,344,39,08,2,2,6"};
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
    const GpsSatellites& table = parser.Satellites();
    ASSERT_LE(table.count, MAX_SATELLITES);
    for (int i = 0; i < table.count; ++i) {
      ASSERT_GT(table.entries[i].number, i > 0 ? table.entries[i - 1].number : 0) << body;
    }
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

class Recording : public testing::TestWithParam<std::string> {};

// Only the talker GP gives positions, so a receiver that sends them under GN alone gives none; the
// decoder's table, which lists the times of valid GP RMC sentences, then has its header only.
TEST_P(Recording, GivesTheFixesOfAnIndependentDecoderAndTheSatellitesItNames) {
  const std::string& name = GetParam();
  // The fix after each cycle's RMC sentence, and whether that had a course and so was taken.
  std::map<long, std::pair<GpsFix, bool>> fixes;
  // The satellites that the GP GSV sentences name.
  std::set<int> named;
  NmeaParser parser;
  parser.SetSatelliteParsing(true);
  const auto lines = Split(ReadFileText(TestDataPath("nmea/" + name + ".nmea")), '\n');
  for (const std::string& line : lines) {
    Feed(parser, line + "\n");
    // The separator added keeps an empty last field.
    const auto fields = Split(line.substr(0, line.find('*')) + ",", ',');
    if (line.starts_with("$GPRMC") && fields.size() > 8 && fields[2] == "A") {
      fixes[TimeKey(fields[1])] = {parser.Fix(), !fields[8].empty()};
    } else if (line.starts_with("$GPGGA") && fields.size() > 6 && fields[6] != "0") {
      const long time = TimeKey(fields[1]);
      if (!fixes[time].second) fixes[time].first = parser.Fix();
    } else if (line.starts_with("$GPGSV")) {
      for (size_t at = 4; at + 3 < fields.size(); at += 4) {
        if (!fields[at].empty()) named.insert(std::stoi(fields[at]));
      }
    }

    const GpsSatellites& table = parser.Satellites();
    std::set<int> shown;
    for (const GpsSatellite& satellite : std::span(table.entries).first(table.count)) {
      EXPECT_TRUE(named.contains(satellite.number)) << satellite.number << " after " << line;
      EXPECT_TRUE(shown.insert(satellite.number).second) << satellite.number << " after " << line;
    }
  }
  EXPECT_EQ(parser.Satellites().count > 0, !named.empty());

  const auto rows = Split(ReadFileText(TestDataPath("nmea/" + name + ".csv")), '\n');
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(parser.Fix().valid, rows.size() > 1);
  // The first five rows of the decoder's come from the same sentences, the others from the
  // receiver's whole cycle, within 5 cm: a distance, which takes more degrees of longitude than of
  // latitude away from the equator.
  const bool same_sentences = std::set<std::string>{"driving", "lower-case-checksums",
                                                    "mixed-talkers", "southern", "western"}
                                  .contains(name);
  const double tolerance = name == "mixed-talkers" ? 5e-5 : same_sentences ? 1e-8 : 4.5e-7;
  for (const std::string& row : std::span(rows).subspan(1)) {
    SCOPED_TRACE(row);
    const auto columns = Split(row, ',');
    ASSERT_TRUE(fixes.contains(TimeKey(columns[0])));
    const auto& [fix, has_motion] = fixes[TimeKey(columns[0])];
    const double latitude = std::stod(columns[1]);
    EXPECT_NEAR(fix.latitude, latitude, tolerance);
    EXPECT_NEAR(fix.longitude, std::stod(columns[2]),
                same_sentences ? tolerance : tolerance / std::cos(latitude * PI / 180));
    if (!has_motion || name == "mixed-talkers") continue;
    EXPECT_NEAR(fix.speed / 10, std::stod(columns[3]), 0.001);
    if (fix.moving) {
      EXPECT_NEAR(std::fmod(fix.course * 180 / PI + 360, 360), std::stod(columns[4]), 1e-6);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Receivers, Recording, testing::ValuesIn(TestDataNames("nmea", ".nmea")),
                         TestDataParamName);
// Without the test data there are no recordings to take.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Recording);

}  // namespace
}  // namespace tarnwick
