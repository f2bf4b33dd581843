#include "state/MouseWheelStep.h"

#include "state/IntegerText.h"

int TWheelNotches::step(int delta) {
  if (delta == 0) return 0;
  const int direction = delta > 0 ? 1 : -1;
  if (delta * direction >= kNotch) {
    pending_ = 0;
    return direction;
  }
  if ((pending_ > 0 && direction < 0) || (pending_ < 0 && direction > 0)) pending_ = 0;
  pending_ += delta;
  if (pending_ * direction < kNotch) return 0;
  pending_ -= direction * kNotch;
  return direction;
}

std::optional<std::string> StepEditText(std::string_view text, int step) {
  const std::optional<int> v = ReadIntegerText(text);
  if (!v || step == 0) return std::nullopt;
  if (step > 0 && *v <= 254) return std::to_string(*v + 1);
  if (step < 0 && *v >= 1) return std::to_string(*v - 1);
  return std::nullopt;
}

int StepListIndex(int selected, int count, int step) {
  if (count <= 0) return -1;
  if (step > 0) return selected >= 1 ? selected - 1 : selected;
  return selected + 1 < count ? selected + 1 : selected;
}
