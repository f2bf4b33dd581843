// Random text in every format: translatecolor either returns a plain colour
// or throws ColorConvertError, never anything else. The generator is seeded,
// so a failure names an input that reproduces.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "color/ColorCode.h"

namespace {

// Characters the readers treat specially, plus a few they must reject.
constexpr std::string_view kAlphabet = "0123456789abcdefABCDEFgGzZ#$xX,%+- .\t\r\n\x01\x1f\x7f\x80\xff";

class InputMaker {
 public:
  explicit InputMaker(std::uint32_t seed) : rng_(seed) {}

  std::string Next() {
    std::string s;
    if (Pick(2) == 0) {
      // Comma-separated numbers, the shape of formats 4 to 9.
      const int fields = 2 + Pick(4);
      for (int i = 0; i < fields; ++i) {
        if (i > 0) s += ',';
        AppendField(s);
      }
    } else {
      const int pieces = Pick(8) == 0 ? Pick(120) : Pick(8);  // now and then a long one
      for (int i = 0; i < pieces; ++i) AppendPiece(s);
    }
    return s;
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  // Mostly a well-formed integer field, now and then with a stray piece.
  void AppendField(std::string& s) {
    static constexpr std::string_view kPrefixes[] = {"", "", "", "+", "-", "$", "x", "0x", "-0X"};
    static constexpr std::string_view kPads[] = {"", "", "", " ", "\t", "%"};
    s += kPads[static_cast<std::size_t>(Pick(static_cast<int>(std::size(kPads))))];
    const std::string_view prefix =
        kPrefixes[static_cast<std::size_t>(Pick(static_cast<int>(std::size(kPrefixes))))];
    s += prefix;
    if (prefix.find_first_of("$xX") != std::string_view::npos) {
      const int digits = 1 + Pick(7);
      for (int i = 0; i < digits; ++i) s += "0123456789abcdefABCDEF"[Pick(22)];
    } else {
      s += std::to_string(Pick(4) == 0 ? std::uniform_int_distribution<long long>(0, 3000000000LL)(rng_)
                                       : Pick(400));
    }
    s += kPads[static_cast<std::size_t>(Pick(static_cast<int>(std::size(kPads))))];
    if (Pick(20) == 0) AppendPiece(s);
  }

  void AppendPiece(std::string& s) {
    static constexpr std::string_view kEdges[] = {
        "2147483647",  "2147483648", "-2147483648",
        "-2147483649", "$7FFFFFFF",  "$80000000",
        "0x",          "0X",         "99999999999999999999999",
        "16777215",    "16777216",   "8421505",
        "-2147483548", "360",        "255",
        "100",         "-60",
    };
    switch (Pick(6)) {
      case 0:
      case 1:
        s += kAlphabet[static_cast<std::size_t>(Pick(static_cast<int>(kAlphabet.size())))];
        break;
      case 2:
        s += std::to_string(std::uniform_int_distribution<long long>(-3000000000LL, 3000000000LL)(rng_));
        break;
      case 3:
        s += std::to_string(Pick(400) - 50);
        break;
      case 4:
        s += kEdges[static_cast<std::size_t>(Pick(static_cast<int>(std::size(kEdges))))];
        break;
      default:
        s += Pick(2) ? ',' : ' ';
        break;
    }
  }

  std::mt19937 rng_;
};

TEST(TranslateColorRandom, ReturnsAPlainColourOrThrowsConvertError) {
  InputMaker maker(20261212);
  int accepted[kDisplayFormatCount] = {};
  for (int n = 0; n < 200000; ++n) {
    const std::string text = maker.Next();
    for (int format = -1; format <= kDisplayFormatCount; ++format) {
      const int before = n & 0xFF;
      int alpha = before;
      try {
        const TColor colour = translatecolor(text, format, alpha);
        if (format >= 0 && format < kDisplayFormatCount) ++accepted[format];
        ASSERT_EQ(colour & ~0xFFFFFF, 0) << "format " << format << " text \"" << text << '"';
        ASSERT_TRUE(alpha >= 0 && alpha <= 255) << "format " << format << " text \"" << text << '"';
        if (format != 12 && format != 13) {
          ASSERT_EQ(alpha, before) << "format " << format;
        }
      } catch (const ColorConvertError&) {
        ASSERT_EQ(alpha, before) << "format " << format << " text \"" << text << '"';
      } catch (...) {
        FAIL() << "unexpected exception, format " << format << " text \"" << text << '"';
      }
    }
  }
  // Guards the generator: mostly rubbish, but in every format enough parses
  // to reach the arithmetic behind the reader.
  for (int format = 0; format < kDisplayFormatCount; ++format) {
    EXPECT_GT(accepted[format], 1000) << "format " << format;
  }
}

}  // namespace
