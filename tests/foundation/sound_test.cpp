/*
 * Plays wave files, lists and beeps into a recording sink and checks what arrived there, and when
 * files are deleted. Wave has sox write the input files into the fixture's folder. A test that
 * needs a list to be still running calls Hold before it starts one; Take then hands over the
 * recorded sounds. The last test removes the sink to reach SDL's own audio drivers.
 */
#include "platform/sound.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <iterator>

#include "platform/file_system.h"
#include "platform/sdl_subsystem.h"
#include "support/recording_sound_sink.h"
#include "support/run_tool.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace tarnwick {
namespace {

using Samples = std::vector<int16_t>;

class Sound : public testing::Test {
 protected:
  // The volume outlives a test, so a lowered one would change the samples that later tests expect.
  ~Sound() override { OsSetVolume(OsMaxVolume()); }

  // Has sox write a wave file of 8000 Hz; `options` choose its format.
  String Wave(const std::string& name, const Samples& samples, const std::string& options = "") {
    WriteFileBytes(folder_.Native("raw"),
                   {reinterpret_cast<const uint8_t*>(samples.data()), 2 * samples.size()});
    // To sox, format options describe the file named after them, so `options` must stand between
    // the raw input and the output. -D turns dithering off, which would add noise to the samples.
    std::vector<std::string> command = {
        "sox", "-D", "-t", "s16", "-r", "8000", "-c", "1", folder_.Native("raw")};
    std::ranges::copy(Words(options), std::back_inserter(command));
    command.push_back(folder_.Native(name));
    EXPECT_TRUE(RunTool(command));
    return folder_.Path(name);
  }

  TempFolder folder_;
  RecordingSoundSink sink_;
};

TEST_F(Sound, PlaysWaveFilesOfAnyCommonFormat) {
  // Multiples of 256 lose nothing when stored in 8 bits.
  const Samples samples = {0, 256, -512, 12800, -32768};
  for (const char* options : {"", "-c 2", "-b 8"}) {
    OsPlaySoundFile(Wave("a.wav", samples, options), /*wait=*/true);
    const RecordedSound played = sink_.Take().at(0);
    EXPECT_EQ(played.sample_rate, 8000);
    EXPECT_TRUE(std::ranges::equal(played.samples, samples, [](int a, int b) {
      return std::abs(a - b) <= 1;
    })) << options;
  }
}

TEST_F(Sound, TheVolumeIsAGain) {
  const String path = Wave("a.wav", {32767, -32768, 1000});
  // 0x10000 is full gain, though it reads back as 0xFFFF. 0x8000 halves the samples and drops the
  // fraction: 32767 becomes 16383.
  const std::pair<uint32_t, Samples> cases[] = {
      {0x10000, {32767, -32768, 1000}}, {0x8000, {16383, -16384, 500}}, {0, {0, 0, 0}}};
  for (const auto& [volume, expected] : cases) {
    OsSetVolume(volume);
    EXPECT_EQ(OsGetVolume(), std::min(volume, 0xFFFFu));
    OsPlaySoundFile(path, /*wait=*/false);
    EXPECT_EQ(sink_.Take().at(0).samples, expected);
  }
}

TEST_F(Sound, AFileThatCannotBePlayedSoundsTheChime) {
  WriteFileText(folder_.Native("damaged.wav"), "RIFF....WAVEfmt ");
  // A cut header, a missing file and a folder each give one chime. No flags are passed, so nothing
  // is to be deleted.
  OsPlaySoundList({folder_.Path("damaged.wav"), folder_.Path("none"), folder_.Path()}, {}, true);
  const std::vector<RecordedSound> played = sink_.Take();
  ASSERT_EQ(played.size(), 3u);
  for (const RecordedSound& sound : played) {
    EXPECT_EQ(sound.file, "");
    EXPECT_GT(std::ranges::max(sound.samples), 1000);
  }
}

TEST_F(Sound, ABeepHasItsPitchAndLength) {
  OsBeep(440, 100);
  const RecordedSound beep = sink_.Take().at(0);
  ASSERT_EQ(std::ssize(beep.samples), beep.sample_rate / 10);
  int cycles = 0;
  for (size_t i = 1; i < beep.samples.size(); ++i) {
    // Counts the steps from zero or below to above it, one per cycle: 440 Hz for a tenth of a
    // second makes 44.
    cycles += beep.samples[i - 1] <= 0 && beep.samples[i] > 0;
  }
  EXPECT_EQ(cycles, 44);
}

TEST_F(Sound, AListPlaysInOrderDeletesFlaggedFilesAndDropsASecondList) {
  const String first = Wave("1.wav", {1}), second = Wave("2.wav", {2}), late = Wave("3.wav", {3});
  sink_.Hold();
  ASSERT_TRUE(OsPlaySoundList({first, second}, {1, 0}, /*wait=*/false));
  EXPECT_TRUE(OsIsSoundListPlaying());
  // A refused list must leave its files alone as well: 3.wav is flagged for deletion and still
  // exists at the end.
  EXPECT_FALSE(OsPlaySoundList({late}, {1}, /*wait=*/false));

  const std::vector<RecordedSound> played = sink_.Take();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].samples, Samples{1});
  EXPECT_EQ(played[1].file, folder_.Native("2.wav"));
  EXPECT_FALSE(OsIsSoundListPlaying());
  EXPECT_FALSE(FileExists(first));
  EXPECT_TRUE(FileExists(second) && FileExists(late));
}

TEST_F(Sound, StoppingEndsEverythingAndStillDeletesFlaggedFiles) {
  const String first = Wave("1.wav", {1}), second = Wave("2.wav", {2});
  // Taken after the paths are made, so that the later comparison covers just what playing
  // allocates and stopping must give back.
  const size_t bytes_before = GetHeapStatistics().bytes_in_use;
  sink_.Hold();
  OsPlaySoundList({first, second}, {1, 1}, /*wait=*/false);
  OsPlayMenuSound();
  OsPlayMenuSound();
  EXPECT_TRUE(OsIsSoundListPlaying());

  OsStopSounds();
  EXPECT_FALSE(OsIsSoundListPlaying());
  EXPECT_FALSE(FileExists(first) || FileExists(second));
  EXPECT_EQ(GetHeapStatistics().bytes_in_use, bytes_before);
  // The first file may have reached the sink before the stop, but the second must not follow it.
  for (const RecordedSound& sound : sink_.Take()) EXPECT_NE(sound.samples, Samples{2});
}

TEST_F(Sound, AListWhoseThreadCannotStartDoesNotBlockTheNextOne) {
  const String path = Wave("1.wav", {1});
  pthread_attr_t usual;
  pthread_attr_t impossible;
  pthread_getattr_default_np(&usual);
  pthread_getattr_default_np(&impossible);
  // No address space has room for a stack of 2^60 bytes, so starting a thread with these defaults
  // fails.
  pthread_attr_setstacksize(&impossible, size_t{1} << 60);

  pthread_setattr_default_np(&impossible);
  EXPECT_FALSE(OsPlaySoundList({path}, {1}, /*wait=*/false));
  // The defaults hold for the whole process and must be back before the next list starts its
  // thread.
  pthread_setattr_default_np(&usual);
  pthread_attr_destroy(&impossible);
  pthread_attr_destroy(&usual);

  EXPECT_FALSE(OsIsSoundListPlaying());
  EXPECT_TRUE(OsPlaySoundList({path}, {1}, /*wait=*/false));
  // The failed start must not have deleted the flagged file, or the chime would be heard here.
  EXPECT_EQ(sink_.Take().at(0).samples, Samples{1});
}

TEST_F(Sound, TheDeviceGetsTheWholeClipAndItsAbsenceIsSilence) {
  Samples samples(700);
  std::generate(samples.begin(), samples.end(), [n = 0]() mutable { return ++n; });
  const String path = Wave("a.wav", samples);
  OsSetSoundSink(nullptr);
  const ScopedEnvironment output("SDL_DISKAUDIOFILE", folder_.Native("heard"));
  // SDL has no driver called "none", so no device opens and the list must still count as played.
  // "disk" writes the sound to the file named above.
  for (const char* driver : {"none", "disk"}) {
    const ScopedEnvironment chosen("SDL_AUDIODRIVER", driver);
    // SDL chooses its driver when audio starts, so it is stopped before each change. The second
    // stop ends the output before the file is read.
    OsStopSdl();
    EXPECT_TRUE(OsPlaySoundList({path}, {0}, /*wait=*/true));
    OsStopSdl();
  }
  EXPECT_NE(ReadFileText(folder_.Native("heard")).find(ReadFileText(folder_.Native("raw"))),
            std::string::npos);
}

}  // namespace
}  // namespace tarnwick
