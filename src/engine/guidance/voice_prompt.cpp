/*
 * Turns a manoeuvre into a list of sound files and plays it. BuildPromptNames picks the phrases
 * and makes a wave path of each. PlayPhrases swaps a path for a temporary wave where
 * ResolvePromptFile can convert a ".snd" beside it, and keeps a flag per path, so that only
 * temporary files are deleted and not those of the speech folder.
 */
#include "engine/guidance/voice_prompt.h"

#include "engine/guidance/voice_prompt_file.h"
#include "foundation/core/path.h"
#include "foundation/core/text.h"
#include "platform/file_system.h"
#include "platform/process.h"

namespace tarnwick {
namespace {

// The first row whose lower bound is reached wins, so the rows must stay in descending order: 820
// m passes 900 and gives "Within800". Below 50 m the result is null and no distance is spoken.
const char* DistancePhrase(int32_t metres) {
  static constexpr struct {
    int32_t from_metres;
    const char* name;
  } PHRASES[] = {{900, "WithinAWhile"}, {800, "Within800"}, {700, "Within700"}, {600, "Within600"},
                 {500, "Within500"},    {400, "Within400"}, {300, "Within300"}, {250, "Within250"},
                 {200, "Within200"},    {150, "Within150"}, {101, "Within100"}, {50, "Within50"}};
  for (const auto& phrase : PHRASES) {
    if (metres >= phrase.from_metres) return phrase.name;
  }
  return nullptr;
}

// By direction.
constexpr const char* TURN_PHRASES[] = {nullptr,           "BackTurn",       "RightDownTurn",
                                        "RightMiddleTurn", "RightUpTurn",    "ContinueTurn",
                                        "LeftUpTurn",      "LeftMiddleTurn", "LeftDownTurn"};

// Relies on the order of the direction values: the right-hand ones form one run, and everything
// from TURN_SLIGHT_LEFT up counts as left. A direction outside both gives null, and the prompt has
// no manoeuvre phrase.
const char* BySide(TurnDirection direction, const char* left, const char* right) {
  if (direction >= TURN_SLIGHT_LEFT) return left;
  return direction >= TURN_SHARP_RIGHT && direction <= TURN_SLIGHT_RIGHT ? right : nullptr;
}

const char* ForkPhrase(TurnDirection lane) {
  if (lane == TURN_SLIGHT_LEFT) return "BifurcationLeft";
  if (lane == TURN_SLIGHT_RIGHT) return "BifurcationRight";
  return lane == TURN_STRAIGHT ? "BifurcationMiddle" : nullptr;
}

// Decides both the roundabout phrase and whether an exit file follows it, so that the two cannot
// disagree.
bool HasNamedExit(const CInstruction& instruction) {
  return instruction.kind == INSTRUCTION_ROUNDABOUT && instruction.number >= 1 &&
         instruction.number <= LAST_NAMED_EXIT;
}

const char* ManoeuvrePhrase(const CInstruction& instruction) {
  switch (instruction.kind) {
    case INSTRUCTION_DEPARTURE: return "Departure";
    // The direction is the index itself, so it must be 0 to 8; entry 0 is null and adds no phrase.
    case INSTRUCTION_TURN: return TURN_PHRASES[instruction.direction];
    case INSTRUCTION_ACCESS_ROAD: return BySide(instruction.direction, "EnterLeft", "EnterRight");
    case INSTRUCTION_EXIT: return BySide(instruction.direction, "ExitLeft", "ExitRight");
    case INSTRUCTION_ROUNDABOUT:
      return HasNamedExit(instruction) ? "FollowRoundAbout" : "TakeRoundabout";
    case INSTRUCTION_LEAVE_ROUNDABOUT: return "LeaveRoundAbout";
    case INSTRUCTION_FORK2:
    case INSTRUCTION_FORK3: return ForkPhrase(instruction.direction);
    case INSTRUCTION_ARRIVAL: return "Arrival";
  }
  return nullptr;
}

}  // namespace

String PhrasePath(const String& name) {
  return PathJoin(PathJoin(PathDirectory(ProgramFilePath()), "speech"), name + ".wav");
}

// The order of the list is the order of speech: a roundabout 320 m ahead with exit 1 gives
// "Within300", "FollowRoundAbout", "RbExit1".
CStringArray BuildPromptNames(const VoicePrompt& prompt) {
  CStringArray paths;
  for (const char* name : {DistancePhrase(prompt.distance), ManoeuvrePhrase(prompt.instruction)}) {
    if (name) paths.Append(PhrasePath(name));
  }
  if (HasNamedExit(prompt.instruction)) {
    paths.Append(PhrasePath("RbExit" + StrFromInt(prompt.instruction.number)));
  }
  return paths;
}

bool ResolvePromptFile(String& wave_path) {
  const String prompt_path = PathStripExtension(wave_path) + ".snd";
  if (!FileExists(prompt_path)) return false;
  const String converted = TempFileName();
  if (converted.IsEmpty()) return false;
  if (!VoicePromptToWav(prompt_path, converted)) {
    // The conversion may fail after it has created the file, and a caller that is told false will
    // not delete it.
    FileDelete(converted);
    return false;
  }
  wave_path = converted;
  return true;
}

void PlayPhrases(CStringArray wave_paths, bool wait) {
  CByteArray temporary;
  for (String& path : wave_paths) temporary.Append(ResolvePromptFile(path));
  // The temporary files are deleted below only if the list was not accepted. After true they may
  // still be playing, and are left to the player, which has the flags.
  if (OsPlaySoundList(wave_paths, temporary, wait)) return;
  for (int i = 0; i < wave_paths.Count(); ++i) {
    if (temporary[i]) FileDelete(wave_paths[i]);
  }
}

}  // namespace tarnwick
