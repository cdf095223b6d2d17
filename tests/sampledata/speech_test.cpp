/*
 * Checks that each prompt exists as a .wav and a .snd file and that both hold the same sound. Sox
 * decodes the two into 16-bit samples, which are then compared one by one. A .snd file starts with
 * three 32-bit numbers, the kind, the sample rate and the number of samples, and the test strips
 * them because sox is told the format on its command line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

#include "foundation/core/byte_order.h"
#include "support/run_tool.h"
#include "support/temp_folder.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// Gives 41 names: 9 fixed ones, 11 distances, 9 exits and 6 for each side.
std::vector<std::string> PromptNames() {
  std::vector<std::string> names = {"WithinAWhile",   "Departure",       "Arrival",
                                    "BackTurn",       "ContinueTurn",    "FollowRoundAbout",
                                    "TakeRoundabout", "LeaveRoundAbout", "BifurcationMiddle"};
  for (const int metres : {50, 100, 150, 200, 250, 300, 400, 500, 600, 700, 800}) {
    names.push_back("Within" + std::to_string(metres));
  }
  for (int exit = 1; exit <= 9; ++exit) names.push_back("RbExit" + std::to_string(exit));
  for (const std::string side : {"Left", "Right"}) {
    names.insert(names.end(), {side + "DownTurn", side + "MiddleTurn", side + "UpTurn",
                               "Enter" + side, "Exit" + side, "Bifurcation" + side});
  }
  return names;
}

// The samples that sox decodes from a file of the given format.
std::vector<int16_t> Decode(const std::string& format, const fs::path& file) {
  const TempFolder folder;
  // An empty format adds no options, so sox goes by the header of the file itself.
  std::vector<std::string> command = {"sox", "-V1"};
  std::ranges::copy(Words(format), std::back_inserter(command));
  command.insert(command.end(), {file, "-t", "s16", folder.Native("samples")});
  EXPECT_TRUE(RunTool(command));
  const std::vector<uint8_t> bytes = ReadFileBytes(folder.Native("samples"));
  std::vector<int16_t> samples;
  for (size_t i = 0; i < bytes.size(); i += 2) samples.push_back(LoadLe<int16_t>(&bytes[i]));
  return samples;
}

TEST(Speech, EveryPromptSaysTheSameInBothFiles) {
  const fs::path speech = fs::path(TARNWICK_DATA_DIR) / "speech";
  const TempFolder folder;
  std::set<uint32_t> kinds;
  std::set<std::vector<int16_t>> phrases;
  for (const std::string& name : PromptNames()) {
    SCOPED_TRACE(name);
    const std::vector<int16_t> wave = Decode("", speech / (name + ".wav"));
    // Insertion fails if another prompt has exactly the same samples.
    EXPECT_TRUE(phrases.insert(wave).second);

    const std::vector<uint8_t> bytes = ReadFileBytes(speech / (name + ".snd"));
    ASSERT_GT(bytes.size(), 12u);
    ByteReader prompt(bytes);
    const uint32_t kind = prompt.U32();
    kinds.insert(kind);
    EXPECT_EQ(prompt.U32(), 22050u);
    ASSERT_EQ(prompt.U32(), wave.size());
    // Kind 0 takes two bytes for a sample. The other kind packs two samples into a byte and rounds
    // up, so 101 samples need 51 bytes.
    ASSERT_EQ(prompt.Remaining(), kind == 0 ? 2 * wave.size() : (wave.size() + 1) / 2);
    WriteFileBytes(folder.Native("data"), prompt.Bytes(prompt.Remaining()));
    const std::vector<int16_t> decoded =
        Decode(kind == 0 ? "-t s16 -r 22050 -c 1" : "-t ima -r 22050", folder.Native("data"));

    // sox rounds ADPCM steps in its own way, so its output slowly drifts from zero.
    double signal = 0, noise = 0, drift = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
      const double error = wave[i] - decoded.at(i) - drift;
      // The drift follows the error by a hundredth at each step. A constant offset of 100 thus
      // counts as 100, then 99, then 98.01, and fades.
      drift += error / 100;
      signal += std::pow(wave[i], 2);
      noise += std::pow(error, 2);
    }
    // The root mean square must exceed 1000, so a silent file does not pass.
    EXPECT_GT(std::sqrt(signal / wave.size()), 1000);
    // Kind 0 must match sample for sample. For ADPCM the noise may reach a fiftieth of the
    // signal's power, about 17 dB below it.
    EXPECT_LE(noise, kind == 0 ? 0 : signal / 50);
  }
  EXPECT_EQ(kinds, (std::set<uint32_t>{0, 1}));
}

}  // namespace
}  // namespace tarnwick
