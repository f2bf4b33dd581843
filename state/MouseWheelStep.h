// Mouse-wheel stepping of the colour controls: one step per wheel notch over
// a slider, a channel edit box or the name list. Platform-free rules; the
// window finds the control under the pointer and applies the step.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Turns wheel deltas (120 units to a notch) into steps of +1 (forward, away
// from the user), -1 or 0. A classic wheel sends a notch or more per event,
// which is one step whatever its size. A high-resolution wheel or touchpad
// sends small deltas: they add up, and each full notch in one direction is
// one step, so a swipe steps as far as a wheel turned by the same angle. A
// change of direction or of target starts counting afresh; an event without
// vertical movement never steps.
class TWheelNotches {
 public:
  static constexpr int kNotch = 120;

  int step(int delta);
  void reset() { pending_ = 0; }

 private:
  int pending_ = 0;
};

// The edit-box rule: the text read as an integer steps up only from 254 or
// less and down only from 1 or more. Returns the new text, or nothing when
// the box stays as it is (text that is no integer, or at the limit).
std::optional<std::string> StepEditText(std::string_view text, int step);

// The name-list rule: forward moves to the previous item (if the selection
// is at 1 or beyond), back to the next one (the first when nothing is
// selected). Returns the index to select and re-apply, or -1 when nothing is
// selected afterwards.
int StepListIndex(int selected, int count, int step);
