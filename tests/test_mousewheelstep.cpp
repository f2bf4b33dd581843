// Mouse-wheel stepping: notches from wheel deltas, and the edit-box and
// name-list rules.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "state/IntegerText.h"
#include "state/MouseWheelStep.h"

namespace {

// Each row feeds its deltas in order to a new TWheelNotches and expects one step per delta. Deltas
// add up until they reach 120, and a single delta of 480 still gives only one step. With eight
// deltas of 15, the eighth brings the total to 120 and gives 1. In the swipe, 40+50+60=150 gives
// 1, then 30+70=100 gives 0, then 100+80 gives 1. A delta against the current direction drops what
// had built up, so 100 then -10 starts again from -10.
TEST(WheelNotches, OneStepPerNotchWhateverTheDevice) {
  struct Row {
    const char* name;
    std::vector<int> deltas;
    std::vector<int> steps;
  };
  const Row rows[] = {
      {"classic notches", {120, 120, -120}, {1, 1, -1}},
      {"a fast wheel's big delta is still one step", {480, -240}, {1, -1}},
      {"eight small deltas make one notch",
       {15, 15, 15, 15, 15, 15, 15, 15, 15},
       {0, 0, 0, 0, 0, 0, 0, 1, 0}},
      {"touchpad swipe of two and a half notches", {40, 50, 60, 70, 80}, {0, 0, 1, 0, 1}},
      {"turning back starts afresh", {100, -10, -110, 10}, {0, 0, -1, 0}},
      {"no vertical movement", {0, 0}, {0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TWheelNotches notches;
    std::vector<int> steps;
    for (int d : row.deltas) steps.push_back(notches.step(d));
    EXPECT_EQ(steps, row.steps);
  }
  // reset() drops the 100 already gathered, so the following 30 stays short of a notch instead of
  // making 130.
  TWheelNotches notches;
  notches.step(100);
  notches.reset();  // a new control under the pointer
  EXPECT_EQ(notches.step(30), 0);
}

// StepEditText returns the stepped text, or nullopt when the box must stay as it is. Steps may not
// carry a value past 255 or below 0, but a value already above 255 may still step down. Text in
// the "$" hex form is read as 255 and comes back as decimal "254".
TEST(WheelStep, EditBoxRule) {
  struct Row {
    const char* name;
    const char* text;
    int step;
    std::optional<std::string> result;
  };
  const Row rows[] = {
      {"up", "254", 1, "255"},
      {"never above 255", "255", 1, std::nullopt},
      {"hue above 255 does not step up", "300", 1, std::nullopt},
      {"hue above 255 steps down", "300", -1, "299"},
      {"down", "1", -1, "0"},
      {"never below 0", "0", -1, std::nullopt},
      {"a colour code is no integer", "#C86432", -1, std::nullopt},
      {"empty box", "", 1, std::nullopt},
      {"negative steps up", "-5", 1, "-4"},
      {"hex code text is an integer", "$000000FF", -1, "254"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(StepEditText(row.text, row.step), row.result);
  }
}

// A forward step (positive) moves to the lower index, and a back step to the higher one. At either
// end the index stays put, so the item is applied again. With nothing selected (-1), only a back
// step picks an item, index 0. An empty list keeps -1.
TEST(WheelStep, NameListRule) {
  struct Row {
    const char* name;
    int selected, count, step, result;
  };
  const Row rows[] = {
      {"forward moves up", 5, 10, 1, 4},
      {"forward at the first item re-applies it", 0, 10, 1, 0},
      {"back moves down", 5, 10, -1, 6},
      {"back at the last item re-applies it", 9, 10, -1, 9},
      {"forward with nothing selected does nothing", -1, 10, 1, -1},
      {"back with nothing selected takes the first", -1, 10, -1, 0},
      {"empty list", -1, 0, -1, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(StepListIndex(row.selected, row.count, row.step), row.result);
  }
}

// ReadIntegerText allows leading spaces but no tabs or trailing spaces. It allows a sign before
// the "$", "X" or "0x" hex prefix, with hex digits in either case. Values must fit in int:
// 2147483647 is read, one more gives nullopt.
TEST(IntegerText, Forms) {
  struct Row {
    const char* name;
    const char* text;
    std::optional<int> value;
  };
  const Row rows[] = {
      {"decimal", "42", 42},
      {"leading spaces and sign", "  -7", -7},
      {"dollar hex", "$fF", 255},
      {"x hex", "X10", 16},
      {"0x hex", "0x10", 16},
      {"signed hex", "-$10", -16},
      {"trailing space", "1 ", std::nullopt},
      {"tab", "\t1", std::nullopt},
      {"sign only", "-", std::nullopt},
      {"largest", "2147483647", 2147483647},
      {"too large", "2147483648", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ReadIntegerText(row.text), row.value);
  }
}

}  // namespace
