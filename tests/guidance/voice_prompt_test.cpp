/*
 * Checks which phrases a prompt is made of, then how a stored phrase becomes a wave file and
 * sound. The naming tests compare file names only. The others write Arrival.snd into a temporary
 * program folder, then either convert it and look at the wave file or play the arrival prompt and
 * read back the samples that the sink recorded. What earlier steps left in that folder decides
 * what a later step hears.
 */
#include "engine/guidance/voice_prompt.h"

#include <gtest/gtest.h>

#include "engine/guidance/voice_prompt_file.h"
#include "foundation/core/path.h"
#include "platform/file_system.h"
#include "support/maps/test_map.h"
#include "support/recording_sound_sink.h"
#include "support/scoped_environment.h"
#include "support/scoped_program_folder.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string Names(const VoicePrompt& prompt) {
  std::string names;
  for (const String& path : BuildPromptNames(prompt)) {
    names += (names.empty() ? ""s : " "s) + PathStripExtension(PathFileName(path)).CStr();
  }
  return names;
}

// Twelve bytes of header, then the data as given. Nothing ties samples to the length of data, so
// that a test can make the two disagree.
std::string PromptFile(uint32_t kind, uint32_t samples, const std::string& data) {
  const uint32_t header[] = {kind, 8000, samples};
  return std::string(reinterpret_cast<const char*>(header), sizeof header) + data;
}

TEST(VoicePrompt, NamesTheDistanceAndTheManoeuvre) {
  // The distances sit on the edges of the steps: 49 names none, 50 and 100 both give Within50, and
  // 101 gives Within100. Roundabout exits 0 and 10 have no phrase of their own and fall back to
  // TakeRoundabout.
  const std::pair<VoicePrompt, const char*> cases[] = {
      {{{INSTRUCTION_TURN, TURN_RIGHT}, 320}, "Within300 RightMiddleTurn"},
      {{{INSTRUCTION_TURN, TURN_SHARP_LEFT}, 49}, "LeftDownTurn"},
      {{{INSTRUCTION_TURN, TURN_NONE}, 50}, "Within50"},
      {{{INSTRUCTION_ACCESS_ROAD, TURN_SHARP_RIGHT}, 100}, "Within50 EnterRight"},
      {{{INSTRUCTION_EXIT, TURN_SLIGHT_LEFT}, 101}, "Within100 ExitLeft"},
      {{{INSTRUCTION_EXIT, TURN_STRAIGHT}, 0}, ""},
      {{{INSTRUCTION_ROUNDABOUT, TURN_LEFT, 3}, 299}, "Within250 FollowRoundAbout RbExit3"},
      {{{INSTRUCTION_ROUNDABOUT, TURN_LEFT, 0}, 0}, "TakeRoundabout"},
      {{{INSTRUCTION_ROUNDABOUT, TURN_LEFT, 10}, 0}, "TakeRoundabout"},
      {{{INSTRUCTION_FORK3, TURN_STRAIGHT}, 899}, "Within800 BifurcationMiddle"},
      {{{INSTRUCTION_FORK2, TURN_SHARP_LEFT}, 900}, "WithinAWhile"},
  };
  for (const auto& [prompt, names] : cases) EXPECT_EQ(Names(prompt), names);
}

TEST(VoicePrompt, EveryPhraseThatCanBeAskedForIsAmongTheBuiltOnes) {
  int metres = 0;
  for (int kind = INSTRUCTION_DEPARTURE; kind <= INSTRUCTION_ARRIVAL; ++kind) {
    // metres isn't reset for the next kind, so each kind is tried over a different stretch of
    // distances.
    for (int number = 0; number <= LAST_NAMED_EXIT; ++number, metres += 25) {
      const CInstruction instruction = {InstructionKind(kind), TurnDirection(number % 9), number};
      for (const String& path : BuildPromptNames({instruction, metres})) {
        EXPECT_TRUE(fs::exists(BuiltDataPath("speech") / PathFileName(path).CStr())) << path.CStr();
      }
    }
  }
}

class PromptFiles : public testing::Test {
 protected:
  PromptFiles() {
    fs::create_directory(folder.Native("speech"));
    fs::create_directory(folder.Native("temp"));
  }
  bool Convert(const std::string& bytes, const std::string& wave = "speech/Arrival.wav") {
    WriteFileText(folder.Native("speech/Arrival.snd"), bytes);
    return VoicePromptToWav(folder.Path("speech/Arrival.snd"), folder.Path(wave));
  }
  // at() throws if nothing was played, since the EXPECT before it doesn't stop the function.
  std::vector<int16_t> SpeakArrival() {
    PlayInstructionPrompt({{INSTRUCTION_ARRIVAL}, 0});
    const auto sounds = sink.Take();
    EXPECT_EQ(sounds.size(), 1u);
    return sounds.at(0).samples;
  }

  // Declared first and so destroyed last: the two members after it point into this folder.
  TempFolder folder;
  ScopedProgramFolder program_folder{folder};
  ScopedEnvironment temp{"TMPDIR", folder.Native("temp")};
  RecordingSoundSink sink;
};

TEST_F(PromptFiles, PcmBecomesAWaveFileExactToTheByte) {
  ASSERT_TRUE(Convert(PromptFile(0, 2, "\x01\x02\xFF\xFF")));
  // The RIFF size 0x34 is 52, the file's 60 bytes less the first 8. The s suffix keeps the literal
  // from ending at its first zero byte.
  EXPECT_EQ(ReadFileText(folder.Native("speech/Arrival.wav")),
            "RIFF\x34\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x80\x3E\0\0\2\0\x10\0"
            "fact\4\0\0\0\2\0\0\0data\4\0\0\0\x01\x02\xFF\xFF"s);
}

TEST_F(PromptFiles, AdpcmEqualsAnIndependentDecoder) {
  // From Python's audioop.adpcm2lin. The codes run into both ends of the samples' and steps' range.
  const std::vector<int16_t> reference = {
      0,      11,    41,     104,    240,    533,    1164,   2521,   5431,   11667,  25039,
      32767,  32767, 32767,  -28669, -32768, -32768, -32768, -32768, -32768, -22612, -7224,
      -10022, -7479, -28291, 2488,   -32768, 20477,  -8192,  -32768, -28673};
  // 31 samples of four bits take 16 bytes, the last half byte being padding. The high half comes
  // first: 0x07 gives 0, then 11.
  ASSERT_TRUE(Convert(
      PromptFile(1, 31, "\x07\x77\x77\x77\x77\x77\x34\xFF\xFF\x9A\x12\x80\xC5\xE6\xBD\x00"s)));
  EXPECT_EQ(SpeakArrival(), reference);
}

TEST_F(PromptFiles, UnusableFilesAreRefused) {
  // The data must fit the sample count exactly, neither short nor long. The last two counts would
  // pass if the size were reckoned in 32 bits: 0x80000001 * 2 wraps to 2, the length of "ab".
  for (const std::string& bytes :
       {"short"s, PromptFile(2, 1, "ab"), PromptFile(0, 2, "abc"), PromptFile(0, 1, "abc"),
        PromptFile(1, 5, "ab"), PromptFile(0, 0x80000001, "ab"), PromptFile(1, 0xFFFFFFFF, "")}) {
    EXPECT_FALSE(Convert(bytes));
    EXPECT_FALSE(fs::exists(folder.Native("speech/Arrival.wav")));
  }
  // A sound phrase this time, but the folder to write to doesn't exist.
  EXPECT_FALSE(Convert(PromptFile(0, 1, "ab"), "missing/Arrival.wav"));
}

TEST_F(PromptFiles, PlayingKeepsTheWaveFileAndLeavesNoTemporaryOne) {
  ASSERT_TRUE(Convert(PromptFile(0, 1, "\1\0"s)));
  WriteFileText(folder.Native("speech/Arrival.snd"), PromptFile(0, 1, "\2\0"s));
  ASSERT_EQ(PathDirectory(TempFileName()), folder.Path("temp"));
  // TempFileName leaves a file behind, which would spoil the check for an empty folder at the end.
  fs::remove(*fs::directory_iterator(folder.Native("temp")));

  // The first is held, so that the second is dropped.
  sink.Hold();
  PlayInstructionPrompt({{INSTRUCTION_ARRIVAL}, 0});
  // 2 comes from the .snd file, which goes before the wave file that holds 1.
  EXPECT_EQ(SpeakArrival(), std::vector<int16_t>{2});

  WriteFileText(folder.Native("speech/Arrival.snd"), "damaged");
  // With the .snd file unreadable the wave file is played. Its 1 also shows that the earlier
  // playing didn't overwrite it with 2.
  EXPECT_EQ(SpeakArrival(), std::vector<int16_t>{1});
  EXPECT_TRUE(fs::exists(folder.Native("speech/Arrival.wav")));
  EXPECT_TRUE(fs::is_empty(folder.Native("temp")));
}

}  // namespace
}  // namespace tarnwick
