#include "state/PaletteExchange.h"

#include <cstdint>
#include <cstdio>

#include "state/PaletteAse.h"
#include "state/PaletteGpl.h"
#include "state/TextCodec.h"

namespace {

constexpr TPaletteFormatInfo kFormats[] = {
    {PaletteFormat::Plt, "Tintwright Palette", "plt"},
    {PaletteFormat::Gpl, "GIMP Palette", "gpl"},
    {PaletteFormat::Ase, "Adobe Swatch Exchange", "ase"},
};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EndsWithIgnoringCase(std::string_view text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  for (std::size_t i = 0; i < tail.size(); ++i)
    if (Lower(text[text.size() - tail.size() + i]) != Lower(tail[i])) return false;
  return true;
}

}  // namespace

std::span<const TPaletteFormatInfo> PaletteFormats() { return kFormats; }

PaletteFormat PaletteFormatFor(std::string_view fileName, std::string_view chosenFilter) {
  for (const TPaletteFormatInfo& f : kFormats)
    if (EndsWithIgnoringCase(fileName, std::string(".") + f.extension)) return f.format;
  for (const TPaletteFormatInfo& f : kFormats)
    if (chosenFilter.find(std::string("*.") + f.extension) != std::string_view::npos) return f.format;
  return PaletteFormat::Plt;
}

std::size_t PaletteReadLimit(PaletteFormat format) {
  return format == PaletteFormat::Plt ? kPaletteFileReadLimit : kExchangeReadLimit + 1;
}

TPaletteImport ReadExchangePalette(PaletteFormat format, std::string_view bytes) {
  if (bytes.size() > kExchangeReadLimit) {
    TPaletteImport tooLarge;
    tooLarge.error = "The file is larger than 4 MiB, too large for a palette";
    return tooLarge;
  }
  return format == PaletteFormat::Ase ? ReadAsePalette(bytes) : ReadGplPalette(bytes);
}

std::string FormatExchangePalette(PaletteFormat format, std::string_view title,
                                  const std::vector<TPaletteEntry>& entries) {
  return format == PaletteFormat::Ase ? FormatAsePalette(entries) : FormatGplPalette(title, entries);
}

std::string CleanPaletteName(std::string_view text) {
  std::string out;
  std::size_t chars = 0, keep = 0;  // keep: length without trailing spaces
  for (std::size_t pos = 0; pos < text.size() && chars < kPaletteNameLimit;) {
    char32_t c = NextCodePoint(text, pos);
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029) c = ' ';
    if (c == ' ' && out.empty()) continue;  // no leading spaces
    AppendUtf8(out, c);
    ++chars;
    if (c != ' ') keep = out.size();
  }
  out.resize(keep);
  return out;
}

std::string LeftOutNotice(std::size_t total) {
  if (total <= kPaletteSlotCount) return {};
  return "The palette has " + std::to_string(total) + " colors. The slots took the first " +
         std::to_string(kPaletteSlotCount) + "; " + std::to_string(total - kPaletteSlotCount) +
         (total - kPaletteSlotCount == 1 ? " was" : " were") + " left out.";
}

TColor SlotShownColor(TColor slot) {
  const auto bits = static_cast<std::uint32_t>(slot);
  if ((bits & 0xFF000000u) == 0xFF000000u)
    return ColorToRGB(static_cast<TColor>(0x80000000u | (bits & 0xFFu))) & 0xFFFFFF;
  return ColorToRGB(slot) & 0xFFFFFF;
}

std::string HtmlCodeName(TColor plain) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(plain), GetGValue(plain), GetBValue(plain));
  return text;
}
