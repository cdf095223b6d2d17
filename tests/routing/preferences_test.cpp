/*
 * Runs the preferences through real files in a temporary folder, as bytes rather than through a
 * mock. A test changes the process-wide object behind GetPreferences(), saves it, patches or cuts
 * the bytes, loads them again and compares the outcome. Loading also reaches the message language
 * and the system volume, so the tests share state beyond the object and depend on the fixture's
 * reset.
 */
#include "engine/preferences/preferences.h"

#include <gtest/gtest.h>

#include "platform/sound.h"
#include "support/failing_file_gate.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace tarnwick {
namespace {

class PreferencesFile : public testing::Test {
 protected:
  // Without this reset, the language, volume and preferences left by one test would become the
  // starting point of the next in the same process.
  void TearDown() override {
    GetPreferences() = {};
    SetMessageLanguage(LANGUAGE_ENGLISH);
    OsSetVolume(OsMaxVolume());
  }

  std::vector<uint8_t> Save() {
    EXPECT_TRUE(SavePreferences(folder_.Path("prefs.bin")));
    return ReadFileBytes(folder_.Native("prefs.bin"));
  }
  // The result refers to the global object, so a later Load or assignment changes what the caller
  // sees. LoadPreferences reports nothing here; the tests judge it by the state it leaves.
  const Preferences& Load(const std::vector<uint8_t>& bytes) {
    WriteFileBytes(folder_.Native("prefs.bin"), bytes);
    LoadPreferences(folder_.Path("prefs.bin"));
    return GetPreferences();
  }

  TempFolder folder_;
};

TEST_F(PreferencesFile, HasItsLayoutAndRestoresEverything) {
  // Pairs of byte offset and 32-bit value. Offsets 304 to 316 are left out, so the four middle
  // speeds keep their saved defaults 55, 65, 70 and 90. The word 257 at 376 is two one-byte flags,
  // handheldFirstRun and navigationUsed, both 1.
  const std::pair<int, int> words[] = {
      {0, 5},     {4, 'm'},   {268, 1},  {272, 2},    {276, -3}, {280, 9}, {284, 1},  {288, 0},
      {292, 1},   {296, 1},   {300, 21}, {320, 88},   {324, 1},  {328, 1}, {332, 20}, {336, 7},
      {340, 513}, {344, 0},   {348, 99}, {352, -180}, {356, 0},  {360, 1}, {364, 0},  {368, 77},
      {372, 3},   {376, 257}, {380, 1},  {384, 0},    {388, 1}};
  std::vector<uint8_t> bytes = Save();
  ASSERT_EQ(bytes.size(), 392u);
  for (const auto& [offset, value] : words) StoreLe<int32_t>(&bytes[offset], value);

  const Preferences expected = {.lastMapPath = {'m'},
                                .lastMapPathLength = 1,
                                .language = LANGUAGE_GERMAN,
                                .placeSearchKind = -3,
                                .poiSearchKind = 9,
                                .placeSearchGroup = true,
                                .routeSettings = {.routeOptions = {VEHICLE_PEDESTRIAN,
                                                                   ROUTE_SHORTEST,
                                                                   SPEED_UNIT_MPH,
                                                                   {21, 55, 65, 70, 90, 88},
                                                                   EXTENT_LIMITED},
                                                  .gpsEnabled = true,
                                                  .gpsPort = 20,
                                                  .gpsBaudIndex = 7,
                                                  .poiVisibilityMask = 513,
                                                  .soundOn = false,
                                                  .volume = 99},
                                .mapRotation = -180,
                                .indicatorShown = false,
                                .indicatorMode = 1,
                                .infoStripShown = false,
                                .reserved368 = 77,
                                .mapPanelLayout = 3,
                                .handheldFirstRun = true,
                                .navigationUsed = true,
                                .keyboardLayout = 1,
                                .addressFormat = 0,
                                .exportKind = 1};
  EXPECT_TRUE(Load(bytes) == expected);
  EXPECT_EQ(MessageLanguage(), LANGUAGE_GERMAN);
  // The volume reaches the system although soundOn is false in the same file.
  EXPECT_EQ(OsGetVolume(), 99u);
  // Saving again must give the same bytes, so even the value at 368 has to survive a round trip.
  EXPECT_EQ(Save(), bytes);
}

TEST_F(PreferencesFile, KeepsTheLongestPathByteForByte) {
  String path;
  for (int i = 0; i < MAX_LAST_MAP_PATH_LENGTH; ++i)
    path.AppendChar(static_cast<char>('!' + i % 90));
  SetLastMapPath(path);
  const std::vector<uint8_t> bytes = Save();
  for (int i = 0; i < MAX_LAST_MAP_PATH_LENGTH; ++i) ASSERT_EQ(bytes[4 + i], '!' + i % 90) << i;
  // The path fills bytes 4 to 263. Four zero bytes follow, then the length in little-endian order:
  // 4 + 1 * 256 = 260.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 264, bytes.begin() + 272),
            (std::vector<uint8_t>{0, 0, 0, 0, 4, 1, 0, 0}));
  // Cleared first, so that the path found afterwards can only come from the file.
  GetPreferences() = {};
  EXPECT_EQ(Load(bytes).lastMapPathLength, MAX_LAST_MAP_PATH_LENGTH);
  EXPECT_EQ(GetLastMapPath(), path);
}

TEST_F(PreferencesFile, AFieldOutOfRangeTakesItsDefault) {
  GetPreferences().placeSearchGroup = true;
  const Preferences expected = GetPreferences();
  const std::vector<uint8_t> good = Save();
  // Many values lie just past a limit: 332 refuses 0 and 21 while the layout test accepts 20, and
  // 352 refuses 181 and -181 while -180 is accepted there.
  const std::pair<int, int> damages[] = {{272, 6},    {276, 24}, {280, 24}, {288, 2},  {292, -1},
                                         {296, 2},    {300, 0},  {320, -5}, {324, 2},  {332, 0},
                                         {332, 21},   {336, 8},  {336, -1}, {348, -1}, {352, 181},
                                         {352, -181}, {360, 2},  {372, 4},  {384, 2},  {388, 3}};
  for (const auto& [offset, value] : damages) {
    // A fresh copy keeps the damage to one field per round; the other fields, placeSearchGroup
    // among them, must load as saved.
    std::vector<uint8_t> bytes = good;
    StoreLe<int32_t>(&bytes[offset], value);
    EXPECT_TRUE(Load(bytes) == expected) << offset;
  }
}

TEST_F(PreferencesFile, OfAnotherSizeOrVersionLeavesTheLanguagesDefaults) {
  GetPreferences().mapRotation = 5;
  const std::vector<uint8_t> good = Save();
  // Switched after saving, because the language in force at loading picks the defaults, not the
  // one in the rejected file.
  SetMessageLanguage(LANGUAGE_FRENCH);
  const Preferences french = {.language = LANGUAGE_FRENCH, .keyboardLayout = 0, .addressFormat = 0};
  // One byte short, one byte long, then the right size with the version one below and one above 5.
  for (const auto& [size, version] : {std::pair(391, 5), {393, 5}, {392, 4}, {392, 6}}) {
    std::vector<uint8_t> bytes = good;
    bytes.resize(size);
    bytes[0] = static_cast<uint8_t>(version);
    EXPECT_TRUE(Load(bytes) == french) << size << ", " << version;
  }
}

TEST_F(PreferencesFile, AFailedSaveKeepsThePreviousOne) {
  const std::vector<uint8_t> previous = Save();
  GetPreferences().mapRotation = 5;
  int step = 0;
  // Lets the save fail at one step later in each round until it gets through. After a failure the
  // old file must still be there byte for byte.
  for (;; ++step) {
    const FailingFileGate gate(step);
    if (SavePreferences(folder_.Path("prefs.bin"))) break;
    ASSERT_EQ(ReadFileBytes(folder_.Native("prefs.bin")), previous);
  }
  // At least steps 0 and 1 must have failed, otherwise the loop would have proved little.
  EXPECT_GT(step, 1);
}

TEST_F(PreferencesFile, KeepsOnlyASoundLastMapPath) {
  SetLastMapPath(String::InitBlank(260));
  EXPECT_EQ(GetLastMapPath().Length(), 260);
  SetLastMapPath(String::InitBlank(261));
  EXPECT_EQ(GetLastMapPath(), "");
  // Written past the setter, as a damaged file could do. The text has 8 characters, so 2 is within
  // range and still wrong: the getter has to compare the length with the text.
  for (const int length : {-1, 2, 261, 100000}) {
    SetLastMapPath("C:\\a.fdb");
    GetPreferences().lastMapPathLength = length;
    EXPECT_EQ(GetLastMapPath(), "");
  }
}

}  // namespace
}  // namespace tarnwick
