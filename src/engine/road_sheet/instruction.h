#pragma once

#include "foundation/core/string.h"

namespace tarnwick {

enum InstructionKind : int {
  INSTRUCTION_DEPARTURE,
  INSTRUCTION_TURN,
  INSTRUCTION_ACCESS_ROAD,
  INSTRUCTION_EXIT,
  INSTRUCTION_ROUNDABOUT,
  INSTRUCTION_LEAVE_ROUNDABOUT,
  INSTRUCTION_FORK2,
  INSTRUCTION_FORK3,
  INSTRUCTION_ARRIVAL,
};

// At a fork, slightly left, straight and slightly right stand for the left, middle and right lane.
enum TurnDirection : int {
  TURN_NONE,
  TURN_U,
  TURN_SHARP_RIGHT,
  TURN_RIGHT,
  TURN_SLIGHT_RIGHT,
  TURN_STRAIGHT,
  TURN_SLIGHT_LEFT,
  TURN_LEFT,
  TURN_SHARP_LEFT,
};

// The highest roundabout exit that has a text.
inline constexpr int LAST_NAMED_EXIT = 9;

// One manoeuvre, as a plain value.
struct CInstruction {
  friend bool operator==(const CInstruction&, const CInstruction&) = default;

  InstructionKind kind = INSTRUCTION_DEPARTURE;
  TurnDirection direction = TURN_NONE;  // for a roundabout, from before it to after it
  int number = 0;                       // a roundabout's exit from 1; 0 when unknown
};

// In the current message language; empty for a combination that has no text.
String InstructionText(const CInstruction& instruction);
// "1st exit" to "9th exit"; empty for any other number.
String RoundaboutExitText(int number);

}  // namespace tarnwick
