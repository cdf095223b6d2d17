#pragma once

namespace tarnwick {

// Walks one eighth of a circle from (radius, 0) towards the diagonal:
//   for (CircleStep step = CircleStepBegin(radius); step.x >= step.y; CircleStepNext(step)) ...
struct CircleStep {
  int x = 0;
  int y = 0;
  int decision = 0;
  int radius = 0;
};

constexpr CircleStep CircleStepBegin(int radius) { return {radius, 0, 0, radius}; }

constexpr void CircleStepNext(CircleStep& step) {
  if (step.decision > 0) {
    step.decision += 3 - 2 * step.x;
    --step.x;
  }
  step.decision += 2 * step.y + 3;
  ++step.y;
}

}  // namespace tarnwick
