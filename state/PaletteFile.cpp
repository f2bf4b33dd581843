#include "state/PaletteFile.h"

#include <cstdint>
#include <cstdio>

#include "state/IntegerText.h"
#include "state/TextCodec.h"

namespace {

struct TIdent {
  const char* name;
  std::uint32_t value;
};

// The colour identifier table. Values are unique, so each has one name.
constexpr std::uint32_t kSys = 0xFF000000u;  // system colour: index in the low byte
constexpr TIdent kIdents[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
    {"clScrollBar", kSys + 0},
    {"clBackground", kSys + 1},
    {"clActiveCaption", kSys + 2},
    {"clInactiveCaption", kSys + 3},
    {"clMenu", kSys + 4},
    {"clWindow", kSys + 5},
    {"clWindowFrame", kSys + 6},
    {"clMenuText", kSys + 7},
    {"clWindowText", kSys + 8},
    {"clCaptionText", kSys + 9},
    {"clActiveBorder", kSys + 10},
    {"clInactiveBorder", kSys + 11},
    {"clAppWorkSpace", kSys + 12},
    {"clHighlight", kSys + 13},
    {"clHighlightText", kSys + 14},
    {"clBtnFace", kSys + 15},
    {"clBtnShadow", kSys + 16},
    {"clGrayText", kSys + 17},
    {"clBtnText", kSys + 18},
    {"clInactiveCaptionText", kSys + 19},
    {"clBtnHighlight", kSys + 20},
    {"cl3DDkShadow", kSys + 21},
    {"cl3DLight", kSys + 22},
    {"clInfoText", kSys + 23},
    {"clInfoBk", kSys + 24},
    {"clHotLight", kSys + 26},
    {"clGradientActiveCaption", kSys + 27},
    {"clGradientInactiveCaption", kSys + 28},
    {"clMenuHighlight", kSys + 29},
    {"clMenuBar", kSys + 30},
};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// The text of a file: a UTF-8 or UTF-16 byte-order mark is honoured; without
// one the bytes are taken as they are (only ASCII can make a colour).
std::string DecodeText(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
  if (bytes.starts_with("\xFF\xFE")) return FromUtf16(bytes.substr(2), false);
  if (bytes.starts_with("\xFE\xFF")) return FromUtf16(bytes.substr(2), true);
  return std::string(bytes);
}

}  // namespace

std::string ColorToIdentText(TColor c) {
  const auto bits = static_cast<std::uint32_t>(c);
  for (const TIdent& id : kIdents)
    if (id.value == bits) return id.name;
  char text[10];
  std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(bits));
  return text;
}

std::optional<TColor> IdentTextToColor(std::string_view line) {
  for (const TIdent& id : kIdents)
    if (SameIgnoringCase(line, id.name)) return static_cast<TColor>(id.value);
  return ReadIntegerText(line);
}

std::string FormatPaletteFile(const TPaletteColors& colors) {
  std::string text;
  for (TColor c : colors) text += ColorToIdentText(c) + "\r\n";
  return text;
}

TPaletteRead ReadPaletteText(std::string_view bytes, TPaletteColors& slots) {
  const std::string text = DecodeText(bytes);
  std::string_view rest = text;
  for (int n = 0; n < kPaletteSlotCount; ++n) {
    const bool required = n < 6;
    if (rest.empty()) {
      if (required) return {"List index out of bounds (" + std::to_string(n) + ")"};
      break;
    }
    const std::size_t end = rest.find_first_of("\r\n");
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view()
                                         : rest.substr(end + (rest.substr(end).starts_with("\r\n") ? 2 : 1));
    const std::optional<TColor> c = IdentTextToColor(line);
    if (!c) {
      if (required)
        return {std::string(1, '\'').append(Quotable(line)).append("' is not a valid integer value")};
      break;
    }
    slots[n] = *c;
  }
  return {};
}
