/*
 * Turns a manoeuvre's kind into text, with its direction or exit number choosing among the
 * variants. A combination without a text gives an empty string, not an error.
 */
#include "engine/road_sheet/instruction.h"

#include "foundation/locale/messages.h"

namespace tarnwick {
namespace {

String TurnText(TurnDirection direction) {
  // In the order of TurnDirection from TURN_U on: TURN_RIGHT is 3, so it takes entry 2. A change
  // to the enum needs the same change here.
  constexpr int MESSAGES[] = {
      MSG_U_TURN,      MSG_TURN_SHARP_RIGHT, MSG_TURN_RIGHT, MSG_TURN_SLIGHT_RIGHT,
      MSG_STRAIGHT_ON, MSG_TURN_SLIGHT_LEFT, MSG_TURN_LEFT,  MSG_TURN_SHARP_LEFT};
  if (direction < TURN_U || direction > TURN_SHARP_LEFT) return {};
  return Message(MESSAGES[direction - TURN_U]);
}

// Both range tests lean on the enum keeping its three right turns together and its three left
// turns together. Straight on, a U-turn and TURN_NONE give no text.
String SideText(TurnDirection direction, int left_message, int right_message) {
  if (direction >= TURN_SLIGHT_LEFT && direction <= TURN_SHARP_LEFT) return Message(left_message);
  if (direction >= TURN_SHARP_RIGHT && direction <= TURN_SLIGHT_RIGHT) {
    return Message(right_message);
  }
  return {};
}

String LaneText(TurnDirection direction) {
  if (direction == TURN_SLIGHT_LEFT) return Message(MSG_KEEP_LEFT);
  if (direction == TURN_STRAIGHT) return Message(MSG_KEEP_MIDDLE);
  if (direction == TURN_SLIGHT_RIGHT) return Message(MSG_KEEP_RIGHT);
  return {};
}

String RoundaboutText(int number) {
  const String exit = RoundaboutExitText(number);
  // An unknown exit, 0, or one above the ninth falls back to the general text.
  if (exit.IsEmpty()) return Message(MSG_TAKE_ROUNDABOUT);
  return Message(MSG_FOLLOW_ROUNDABOUT) + ", " + exit;
}

}  // namespace

String InstructionText(const CInstruction& instruction) {
  switch (instruction.kind) {
    case INSTRUCTION_DEPARTURE: return Message(MSG_STEP_DEPARTURE);
    case INSTRUCTION_TURN: return TurnText(instruction.direction);
    case INSTRUCTION_ACCESS_ROAD:
      return SideText(instruction.direction, MSG_ACCESS_ROAD_LEFT, MSG_ACCESS_ROAD_RIGHT);
    case INSTRUCTION_EXIT: return SideText(instruction.direction, MSG_EXIT_LEFT, MSG_EXIT_RIGHT);
    case INSTRUCTION_ROUNDABOUT: return RoundaboutText(instruction.number);
    case INSTRUCTION_LEAVE_ROUNDABOUT: return Message(MSG_LEAVE_ROUNDABOUT);
    case INSTRUCTION_FORK2:
    case INSTRUCTION_FORK3: return LaneText(instruction.direction);
    case INSTRUCTION_ARRIVAL: return Message(MSG_ARRIVED);
  }
  return {};
}

String RoundaboutExitText(int number) {
  // The nine exit messages must have consecutive ids: exit 3 is MSG_FIRST_EXIT + 2.
  return number >= 1 && number <= LAST_NAMED_EXIT ? Message(MSG_FIRST_EXIT + number - 1) : String();
}

}  // namespace tarnwick
