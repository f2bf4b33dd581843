#include <gtest/gtest.h>

#include "state/ChannelRules.h"

TEST(ChannelRules, TextToInt) {
  struct Row {
    const char* text;
    int value;
  } rows[] = {{"", 0},
              {"0", 0},
              {"007", 7},
              {"255", 255},
              {"-12", -12},
              {"+3", 3},
              {"$1F", 31},
              {"0x10", 16},
              {" 42", 42},
              {"2147483647", 2147483647},
              {"-2147483648", -2147483647 - 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(TextToInt(r.text), r.value);
  }
  for (const char* bad : {"abc", "1.5", "12 ", "1 2", "-", "$", "2147483648", "99999999999"}) {
    SCOPED_TRACE(bad);
    try {
      TextToInt(bad);
      ADD_FAILURE() << "accepted";
    } catch (const IntegerConvertError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("'") + bad + "' is not a valid integer value");
    }
  }
}

TEST(ChannelRules, BoxesCutToTheirRangeAndNormaliseOnLeaving) {
  EXPECT_EQ(ReadChannelBox("300", 255), 255);
  EXPECT_EQ(ReadChannelBox("400", 360), 360);
  EXPECT_EQ(ReadChannelBox("", 255), 0);
  EXPECT_EQ(ReadChannelBox("-5", 255), 0);  // pasted sign never leaks into other channels
  struct Row {
    const char* text;
    int max;
    const char* left;
  } rows[] = {{"300", 255, "255"}, {"400", 360, "360"}, {"300", 360, "300"}, {"007", 255, "7"},
              {"", 255, "0"},      {"abc", 255, "0"},   {"-4", 255, "0"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(NormalizeChannelText(r.text, r.max), r.left);
  }
}

TEST(ChannelRules, OnlyDigitsAndBackspaceEnterABox) {
  EXPECT_TRUE(IsChannelKey(U'0'));
  EXPECT_TRUE(IsChannelKey(U'9'));
  EXPECT_TRUE(IsChannelKey(8));
  for (char32_t c : {U'a', U'-', U' ', U'.', U'+', U'\x7f'}) EXPECT_FALSE(IsChannelKey(c));
}

TEST(ChannelRules, Brightness) {
  struct Row {
    const char* name;
    int r, g, b, br;
    int er, eg, eb;
  } rows[] = {
      {"up, red saturated", 255, 100, 50, 200, 255, 197, 147},
      {"down, blue empty", 255, 100, 0, 100, 228, 73, 0},
      {"zero is black", 10, 200, 90, 0, 0, 0, 0},
      {"full is white", 10, 200, 90, 255, 255, 255, 255},
      {"same mean stays", 30, 60, 90, 60, 30, 60, 90},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int r = row.r, g = row.g, b = row.b;
    ApplyBrightness(r, g, b, row.br);
    EXPECT_EQ(r, row.er);
    EXPECT_EQ(g, row.eg);
    EXPECT_EQ(b, row.eb);
  }
  EXPECT_EQ(BrightnessOf(255, 197, 147), 199);
}

TEST(ChannelRules, GreyRampUsesSinglePrecisionStep) {
  EXPECT_EQ(BrightnessRampLevel(0, 105), 0);
  EXPECT_EQ(BrightnessRampLevel(104, 105), 252);
  // 255/105 in single precision lies just above the true quotient.
  EXPECT_EQ(BrightnessRampLevel(7, 105), 17);
  EXPECT_EQ(BrightnessRampLevel(3, 0), 0);
}
