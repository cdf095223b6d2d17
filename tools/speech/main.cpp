// make_speech ESPEAK FOLDER: speaks every voice prompt into FOLDER, as NAME.wav and as NAME.snd.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <stdexcept>

#include "speech/prompt_encoding.h"
#include "speech/synthesiser.h"

namespace tarnwick::speech {
namespace {

// The name becomes the stem of both files, so it must be unique across the tables, or a later
// prompt would overwrite an earlier one. The text is what the synthesiser is given to speak.
struct Prompt {
  const char* name;
  const char* text;
};

// Another prompt follows these, so a comma keeps the voice from falling.
constexpr Prompt OPENINGS[] = {
    {"Within50", "In 50 metres,"},
    {"Within100", "In 100 metres,"},
    {"Within150", "In 150 metres,"},
    {"Within200", "In 200 metres,"},
    {"Within250", "In 250 metres,"},
    {"Within300", "In 300 metres,"},
    {"Within400", "In 400 metres,"},
    {"Within500", "In 500 metres,"},
    {"Within600", "In 600 metres,"},
    {"Within700", "In 700 metres,"},
    {"Within800", "In 800 metres,"},
    {"WithinAWhile", "Further ahead,"},
    {"FollowRoundAbout", "At the roundabout,"},
};

// Each must make sense both alone and after a distance.
constexpr Prompt MANOEUVRES[] = {
    {"Departure", "Start your journey."},
    {"BackTurn", "Make a U-turn."},
    {"RightDownTurn", "Turn sharp right."},
    {"RightMiddleTurn", "Turn right."},
    {"RightUpTurn", "Bear right."},
    {"ContinueTurn", "Go straight on."},
    {"LeftUpTurn", "Bear left."},
    {"LeftMiddleTurn", "Turn left."},
    {"LeftDownTurn", "Turn sharp left."},
    {"EnterRight", "Take the access road on the right."},
    {"EnterLeft", "Take the access road on the left."},
    {"ExitRight", "Take the exit on the right."},
    {"ExitLeft", "Take the exit on the left."},
    {"RbExit1", "Take the first exit."},
    {"RbExit2", "Take the second exit."},
    {"RbExit3", "Take the third exit."},
    {"RbExit4", "Take the fourth exit."},
    {"RbExit5", "Take the fifth exit."},
    {"RbExit6", "Take the sixth exit."},
    {"RbExit7", "Take the seventh exit."},
    {"RbExit8", "Take the eighth exit."},
    {"RbExit9", "Take the ninth exit."},
    {"TakeRoundabout", "Enter the roundabout."},
    {"LeaveRoundAbout", "Leave the roundabout."},
    {"BifurcationRight", "Keep right."},
    {"BifurcationMiddle", "Keep to the middle."},
    {"BifurcationLeft", "Keep left."},
    {"Arrival", "You reach your destination."},
};

// Takes each prompt through Speak, which leaves the wave file in the folder and returns its
// samples, and then through EncodePrompt. The first failure throws and ends the whole run, but the
// files written until then stay.
void MakePrompts(std::span<const Prompt> prompts, Encoding encoding, const std::string& espeak,
                 const std::filesystem::path& folder) {
  for (const Prompt& prompt : prompts) {
    const std::string stem = folder / prompt.name;
    const Recording recording = Speak(espeak, prompt.text, stem + ".wav");
    std::ofstream file(stem + ".snd", std::ios::binary);
    // The flush brings out a failed write, such as on a full disk, while it can still be reported;
    // the destructor would swallow it. A file that could not be opened ends up here too.
    if (!(file << EncodePrompt(recording, encoding) << std::flush)) {
      throw std::runtime_error("cannot write " + stem + ".snd");
    }
  }
}

}  // namespace
}  // namespace tarnwick::speech

// Returns 0 when all prompts are written, 1 when a step fails and 2 when the arguments are wrong.
int main(int argc, char** argv) {
  using namespace tarnwick::speech;
  if (argc != 3) {
    std::cerr << "usage: make_speech ESPEAK FOLDER\n";
    return 2;
  }
  try {
    // Has to come first, since the synthesiser writes its wave files into this folder. Missing
    // parents are made too, and a folder that already exists is no error.
    std::filesystem::create_directories(argv[2]);
    // An ordinary announcement thus uses both kinds of prompt file.
    MakePrompts(OPENINGS, Encoding::PCM16, argv[1], argv[2]);
    MakePrompts(MANOEUVRES, Encoding::ADPCM4, argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "make_speech: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
