// Colour codes: the worked tables of every notation, written and read back.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "color/ColorCode.h"

namespace {

constexpr TColor kBrown = 0x003264C8;  // R 200, G 100, B 50

TEST(DisplayFormats, ListTextsInIndexOrder) {
  const char* const texts[] = {
      "HTML Hex",  "Delphi Hex", "VB Hex", "C++ Hex",   "RGB Values",   "RGB %Values",         "HSL",
      "HSV (HSB)", "CMY",        "CMYK",   "Photoshop", "Powerbuilder", "Android Transparent", "CSS RGBA"};
  for (int i = 0; i < kDisplayFormatCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(kDisplayFormats[i].listText, texts[i]);
  }
}

TEST(GetColorString, WorkedExampleInEveryNotation) {
  struct Row {
    const char* upper255;
    const char* lower255;
    const char* upper128;
  };
  const Row rows[kDisplayFormatCount] = {
      {"#C86432", "#c86432", "#C86432"},
      {"$003264C8", "$003264c8", "$003264C8"},
      {"&H3264C8", "&h3264c8", "&H3264C8"},
      {"0x003264C8", "0x003264c8", "0x003264C8"},
      {"200,100,50", "200,100,50", "200,100,50"},
      {"78,39,20", "78,39,20", "78,39,20"},
      {"20, 60%, 49%", "20, 60%, 49%", "20, 60%, 49%"},
      {"20,191,200", "20,191,200", "20,191,200"},
      {"55,155,205", "55,155,205", "55,155,205"},
      {"0,50,75,22", "0,50,75,22", "0,50,75,22"},
      {"C86432", "c86432", "C86432"},
      {"3302600", "3302600", "3302600"},
      {"#FFC86432", "#ffc86432", "#80C86432"},
      {"#C86432FF", "#c86432ff", "#C8643280"},
  };
  for (int format = 0; format < kDisplayFormatCount; ++format) {
    SCOPED_TRACE(kDisplayFormats[format].listText);
    EXPECT_EQ(getcolorstring(kBrown, format, 255, true), rows[format].upper255);
    EXPECT_EQ(getcolorstring(kBrown, format, 255, false), rows[format].lower255);
    EXPECT_EQ(getcolorstring(kBrown, format, 128, true), rows[format].upper128);
  }
  EXPECT_EQ(getcolorstring(kBrown, 12, 128, false), "#80c86432");
  EXPECT_EQ(getcolorstring(kBrown, 13, 128, false), "#c8643280");
}

TEST(GetColorString, EdgeColours) {
  struct Row {
    const char* name;
    TColor colour;
    int format;
    const char* text;
  };
  const Row rows[] = {
      {"black HSL", 0x000000, 6, "0, 0%, 0%"},
      {"black HSV", 0x000000, 7, "0,0,0"},
      {"black CMY", 0x000000, 8, "255,255,255"},
      {"black CMYK", 0x000000, 9, "0,0,0,100"},
      {"black Powerbuilder", 0x000000, 11, "0"},
      {"white RGB %", 0xFFFFFF, 5, "100,100,100"},
      {"white HSL", 0xFFFFFF, 6, "0, 0%, 100%"},
      {"white HSV", 0xFFFFFF, 7, "0,0,255"},
      {"white CMYK", 0xFFFFFF, 9, "0,0,0,0"},
      {"white Powerbuilder", 0xFFFFFF, 11, "16777215"},
      {"grey HSL", 0x808080, 6, "0, 0%, 50%"},
      {"grey HSV", 0x808080, 7, "0,0,128"},
      {"grey CMYK", 0x808080, 9, "0,0,0,50"},
      {"saturation 12.5 rounds to even", 0x070809, 6, "30, 12%, 3%"},
      {"hue just below 360 rounds up, HSV", 0x0100FF, 7, "360,255,255"},
      {"hue just below 360 rounds up, HSL", 0x0100FF, 6, "360, 100%, 50%"},
      {"top byte never shows", 0x01FF0000, 0, "#0000FF"},
      {"top byte never shows, Powerbuilder", static_cast<TColor>(0xFFFF0000), 11, "16711680"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(getcolorstring(row.colour, row.format, 255, true), row.text);
  }
}

TEST(GetColorString, DodgerBlueInAllFourteen) {
  const char* const texts[kDisplayFormatCount] = {
      "#1E90FF",     "$00FF901E", "&HFF901E",  "0x00FF901E", "30,144,255", "12,56,100", "210, 100%, 56%",
      "210,225,255", "225,111,0", "88,44,0,0", "1E90FF",     "16748574",   "#FF1E90FF", "#1E90FFFF"};
  const TColor dodger = 0xFF901E;
  for (int format = 0; format < kDisplayFormatCount; ++format) {
    SCOPED_TRACE(format);
    EXPECT_EQ(getcolorstring(dodger, format, 255, true), texts[format]);
  }
}

TEST(GetColorString, NoFormatGivesEmptyText) {
  for (int format : {-1, kNotationCount, 1000}) {
    EXPECT_EQ(getcolorstring(kBrown, format, 255, true), "") << format;
  }
}

// ---------------------------------------------------------------------------

struct ParseCase {
  const char* name;
  int format;
  const char* text;
  std::optional<TColor> colour;  // nullopt: the text must be refused
  int alpha = 77;                // expected alpha afterwards; starts at 77
};

void ExpectParse(const ParseCase& c) {
  SCOPED_TRACE(c.name);
  int alpha = 77;
  if (c.colour) {
    try {
      EXPECT_EQ(translatecolor(c.text, c.format, alpha), *c.colour);
    } catch (const ColorConvertError&) {
      ADD_FAILURE() << "refused";
    }
  } else {
    EXPECT_THROW(translatecolor(c.text, c.format, alpha), ColorConvertError);
  }
  EXPECT_EQ(alpha, c.alpha);
}

TEST(TranslateColor, WorkedExampleReadsBack) {
  const ParseCase cases[] = {
      {"html with #", 0, "#C86432", kBrown},
      {"html lower case", 0, "#c86432", kBrown},
      {"html bare", 0, "C86432", kBrown},
      {"html other prefix", 0, "x#C86432", kBrown},
      {"Delphi in 1", 1, "$003264C8", kBrown},
      {"VB in 1", 1, "&H3264C8", kBrown},
      {"C++ in 1", 1, "0x003264C8", kBrown},
      {"bare in 1", 1, "3264C8", kBrown},
      {"Delphi in 2", 2, "$003264C8", kBrown},
      {"VB in 2", 2, "&H3264C8", kBrown},
      {"C++ in 2", 2, "0x003264C8", kBrown},
      {"bare in 2", 2, "3264C8", kBrown},
      {"Delphi in 3", 3, "$003264C8", kBrown},
      {"VB in 3", 3, "&H3264C8", kBrown},
      {"C++ in 3", 3, "0x003264C8", kBrown},
      {"bare in 3", 3, "3264C8", kBrown},
      {"rgb", 4, "200,100,50", kBrown},
      {"rgb spaced", 4, " 200 , 100 , 50 ", kBrown},
      {"percentages lose a little", 5, "78,39,20", RGBToColor(199, 99, 51)},
      {"hsl with %", 6, "20, 60%, 49%", kBrown},
      {"hsl bare", 6, "20,60,49", kBrown},
      {"hsv", 7, "20,191,200", kBrown},
      {"cmy", 8, "55,155,205", kBrown},
      {"cmyk loses a little", 9, "0,50,75,22", RGBToColor(199, 99, 50)},
      {"photoshop", 10, "C86432", kBrown},
      {"photoshop trimmed", 10, " C86432 ", kBrown},
      {"powerbuilder", 11, "3302600", kBrown},
      {"android", 12, "#80C86432", kBrown, 128},
      {"android bare", 12, "80C86432", kBrown, 128},
      {"css rgba", 13, "#C8643280", kBrown, 128},
  };
  for (const ParseCase& c : cases) ExpectParse(c);
}

TEST(TranslateColor, FurtherCases) {
  const std::optional<TColor> refused;
  const ParseCase cases[] = {
      {"three-digit shorthand", 0, "#FFF", refused},
      {"five characters", 0, "FFFFF", RGBToColor(255, 255, 15)},
      {"hex formats are not trimmed", 0, "#C86432 ", refused},
      {"sign inside a pair", 0, "+1+2+3", refused},
      {"photoshop with #", 10, "#C86432", refused},
      {"photoshop reads the first six", 10, "C86432FFFF", kBrown},
      {"semicolons", 4, "200;100;50", refused},
      {"missing field", 4, "200,100", refused},
      {"surplus field", 4, "200,100,50,1", refused},
      {"trailing comma", 4, "200,100,50,", refused},
      {"empty middle field", 4, "200,,50", refused},
      {"channel above 255 keeps its low byte", 4, "300,100,50", RGBToColor(44, 100, 50)},
      {"negative channel keeps its low byte", 4, "-1,0,0", RGBToColor(255, 0, 0)},
      {"hex fields", 4, "0x10,0x20,0x30", RGBToColor(16, 32, 48)},
      {"decimal point", 4, "1.5,2,3", refused},
      {"percent halves to even", 5, "10,30,50", RGBToColor(26, 76, 128)},
      {"percent product overflows 32 bits", 5, "8421505,0,0", refused},
      {"percent product just fits", 5, "8421504,0,0", RGBToColor(21474835, 0, 0)},
      {"cmyk exact in extended precision", 9, "50,0,0,0", RGBToColor(128, 255, 255)},
      {"cmyk 100 - k overflows", 9, "0,0,0,-2147483548", refused},
      // 2147483647 x 2.55 rounds to 5476083300, whose low byte is 100.
      {"cmyk 100 - k just fits", 9, "0,0,0,-2147483547", RGBToColor(100, 100, 100)},
      {"cmy of extreme values", 8, "-2147483648,2147483647,0", RGBToColor(255, 0, 255)},
      {"% dropped anywhere", 6, "2%0,60,49", kBrown},
      {"% inside a number", 6, "2%0,6%0%,4%9", kBrown},
      {"hsl out of 64-bit range", 6, "-2147483648,2147483647,2147483647", refused},
      {"hsv 360", 7, "360,255,255", RGBToColor(255, 0, 0)},
      {"hsv above 360 is black", 7, "400,255,255", 0},
      {"hsv -60 is black", 7, "-60,255,255", 0},
      {"powerbuilder white", 11, "16777215", 0xFFFFFF},
      {"powerbuilder above white is black", 11, "16777216", 0},
      {"powerbuilder -1", 11, "-1", RGBToColor(255, 0, 0)},
      {"powerbuilder most negative", 11, "-2147483648", RGBToColor(0, 0, 0)},
      {"powerbuilder -65793", 11, "-65793", RGBToColor(255, 255, 255)},
      {"android without alpha", 12, "#C86432", refused},
      {"android bad alpha only", 12, "#GC86432", refused},
      {"css without alpha", 13, "C86432", refused},
      {"css one-digit alpha", 13, "C864328", kBrown, 8},
      {"android takes the last eight", 12, "zzzz#80C86432", kBrown, 128},
  };
  for (const ParseCase& c : cases) ExpectParse(c);
}

TEST(TranslateColor, IntegerFieldRules) {
  // Read through the red field of format 4, whose low byte shows the value.
  struct Row {
    const char* field;
    std::optional<int> red;
  };
  const Row rows[] = {
      {"+5", 5},          {"-5", 251},         {"007", 7},        {"$1f", 31},
      {"x1F", 31},        {"X10", 16},         {"0x10", 16},      {"0X10", 16},
      {"-$10", 240},      {"+0x01", 1},        {"\t 9\x01", 9},   {"2147483647", 255},
      {"-2147483648", 0}, {"$7FFFFFFF", 255},  {"-$80000000", 0}, {"0000000000000000000000000042", 42},
      {"", {}},           {" ", {}},           {"+", {}},         {"-", {}},
      {"$", {}},          {"0x", {}},          {"x", {}},         {"1.0", {}},
      {"1 2", {}},        {"- 5", {}},         {"+-5", {}},       {"5-", {}},
      {"1e3", {}},        {"$-5", {}},         {"0xg", {}},       {"12a", {}},
      {"2147483648", {}}, {"-2147483649", {}}, {"$80000000", {}}, {"99999999999999999999", {}},
      {"\302\2405", {}},  // no-break space before the 5
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "field \"" << row.field << "\"");
    int alpha = 0;
    const std::string text = std::string(row.field) + ",0,0";
    if (row.red) {
      EXPECT_EQ(translatecolor(text, 4, alpha), RGBToColor(*row.red, 0, 0));
    } else {
      EXPECT_THROW(translatecolor(text, 4, alpha), ColorConvertError);
    }
  }
}

TEST(TranslateColor, EmptyTextFailsInEveryFormatAndUnknownFormatsGiveWhite) {
  for (int format = 0; format < kNotationCount; ++format) {
    SCOPED_TRACE(format);
    int alpha = 77;
    EXPECT_THROW(translatecolor("", format, alpha), ColorConvertError);
    EXPECT_EQ(alpha, 77);
  }
  for (int format : {-1, kNotationCount}) {
    int alpha = 77;
    EXPECT_EQ(translatecolor("", format, alpha), 0xFFFFFF);
    EXPECT_EQ(translatecolor("not a colour", format, alpha), 0xFFFFFF);
    EXPECT_EQ(alpha, 77);
  }
}

TEST(ParseParamColor, LastSixCharactersAsRedGreenBlue) {
  struct Row {
    const char* param;
    std::optional<TColor> colour;
  };
  const Row rows[] = {
      {"FF8000", RGBToColor(255, 128, 0)},
      {"#FF8000", RGBToColor(255, 128, 0)},
      {"ABCDE", RGBToColor(0xAB, 0xCD, 0x0E)},
      {"1234567890", RGBToColor(0x56, 0x78, 0x90)},
      {"ff8000", RGBToColor(255, 128, 0)},
      {"12", {}},
      {"FF#800", {}},
      {"", {}},
      {"FF80ZZ", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.param);
    TColor colour = 0x123456;
    EXPECT_EQ(ParseParamColor(row.param, colour), row.colour.has_value());
    EXPECT_EQ(colour, row.colour.value_or(0x123456));
  }
}

// Formats that lose nothing: writing a colour and reading it back gives the
// same colour, in either letter case and with any alpha.
TEST(ColorCodeRoundTrip, ExactFormatsGiveTheColourBack) {
  const int exactFormats[] = {0, 1, 2, 3, 4, 8, 10, 11, 12, 13};
  for (int r = 0; r < 256; r += 5) {
    for (int g = 0; g < 256; g += 15) {
      for (int b = 0; b < 256; b += 17) {
        const TColor colour = RGBToColor(r, g, b);
        const int alpha = (r + g + b) & 0xFF;
        for (int format : exactFormats) {
          for (bool upper : {true, false}) {
            const std::string code = getcolorstring(colour, format, alpha, upper);
            int readAlpha = -1;
            ASSERT_EQ(translatecolor(code, format, readAlpha), colour) << code << " in format " << format;
            if (format >= 12) {
              ASSERT_EQ(readAlpha, alpha) << code;
            }
          }
        }
      }
    }
  }
}

// The rounded notations are not exact, but each reads its own output and
// lands near the colour it came from.
TEST(ColorCodeRoundTrip, RoundedFormatsStayClose) {
  struct Row {
    int format;
    int tolerance;
  };
  // The worst error over all 2^24 colours, measured once; the grid below
  // must never exceed it.
  const Row rows[] = {{5, 1}, {6, 5}, {7, 2}, {9, 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.format);
    int worst = 0;
    for (int r = 0; r < 256; r += 3) {
      for (int g = 0; g < 256; g += 5) {
        for (int b = 0; b < 256; b += 7) {
          int alpha = 0;
          const TColor back =
              translatecolor(getcolorstring(RGBToColor(r, g, b), row.format, 255, true), row.format, alpha);
          worst = std::max({worst, std::abs(GetRValue(back) - r), std::abs(GetGValue(back) - g),
                            std::abs(GetBValue(back) - b)});
        }
      }
    }
    EXPECT_LE(worst, row.tolerance);
  }
  // A known loss: the hue 0.24 degrees rounds to 0.
  int alpha = 0;
  EXPECT_EQ(translatecolor(getcolorstring(RGBToColor(255, 1, 0), 7, 255, true), 7, alpha),
            RGBToColor(255, 0, 0));
}

}  // namespace
