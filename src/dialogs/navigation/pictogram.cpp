#include "dialogs/navigation/pictogram.h"

namespace tarnwick {
namespace {

struct DirectionPictures {
  std::optional<PictogramId> turn;
  std::optional<PictogramId> roundabout;
  std::optional<PictogramId> fork2;
  std::optional<PictogramId> fork3;
};

// By direction.
constexpr DirectionPictures PICTURES[] = {
    {},
    {PICTOGRAM_U_TURN, PICTOGRAM_ROUNDABOUT_U_TURN, {}, {}},
    {PICTOGRAM_SHARP_RIGHT, PICTOGRAM_ROUNDABOUT_SHARP_RIGHT, {}, {}},
    {PICTOGRAM_RIGHT, PICTOGRAM_ROUNDABOUT_RIGHT, {}, {}},
    {PICTOGRAM_RIGHT, PICTOGRAM_ROUNDABOUT_SLIGHT_RIGHT, PICTOGRAM_FORK2_RIGHT,
     PICTOGRAM_FORK3_RIGHT},
    {PICTOGRAM_STRAIGHT, PICTOGRAM_ROUNDABOUT_STRAIGHT, {}, PICTOGRAM_FORK3_MIDDLE},
    {PICTOGRAM_LEFT, PICTOGRAM_ROUNDABOUT_SLIGHT_LEFT, PICTOGRAM_FORK2_LEFT, PICTOGRAM_FORK3_LEFT},
    {PICTOGRAM_LEFT, PICTOGRAM_ROUNDABOUT_LEFT, {}, {}},
    {PICTOGRAM_SHARP_LEFT, PICTOGRAM_ROUNDABOUT_SHARP_LEFT, {}, {}},
};

}  // namespace

std::optional<PictogramId> PictogramOf(const CInstruction& instruction) {
  const DirectionPictures& pictures = PICTURES[instruction.direction];
  switch (instruction.kind) {
    case INSTRUCTION_DEPARTURE: return std::nullopt;
    case INSTRUCTION_ROUNDABOUT: return pictures.roundabout;
    case INSTRUCTION_FORK2: return pictures.fork2;
    case INSTRUCTION_FORK3: return pictures.fork3;
    case INSTRUCTION_ARRIVAL: return PICTOGRAM_ARRIVAL;
    default: return pictures.turn;
  }
}

}  // namespace tarnwick
