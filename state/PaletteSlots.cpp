#include "state/PaletteSlots.h"

#include <utility>

void TPaletteSlots::restore(const TPaletteColors& colors, std::string name) {
  colors_ = colors;
  names_ = {};
  mpalette_ = std::move(name);
  mpalettechanged_ = false;
}

void TPaletteSlots::store(int slot, TColor c) {
  const TColor old = colors_[slot];
  colors_[slot] = c;
  if (c != old) names_[slot].clear();
  if (c != old && !mpalette_.empty()) mpalettechanged_ = true;
}

TPaletteLoad TPaletteSlots::load(std::string_view bytes, PaletteFormat format, const std::string& fileName) {
  if (format == PaletteFormat::Plt) {
    const TPaletteColors before = colors_;
    const TPaletteRead read = ReadPaletteText(bytes, colors_);
    for (int i = 0; i < kPaletteSlotCount; ++i)
      if (colors_[i] != before[i]) names_[i].clear();
    if (read.ok()) {
      names_ = {};  // the program's own files carry no names
      saved(fileName);
    }
    return {read.error, {}};
  }
  const TPaletteImport read = ReadExchangePalette(format, bytes);
  if (!read.ok()) return {read.error, {}};
  for (std::size_t i = 0; i < read.entries.size(); ++i) {
    colors_[i] = read.entries[i].color;
    names_[i] = read.entries[i].name;
  }
  saved(fileName);
  return {{}, LeftOutNotice(read.total)};
}

std::string TPaletteSlots::save(PaletteFormat format, std::string_view title) const {
  if (format == PaletteFormat::Plt) return FormatPaletteFile(colors_);
  // Other programs know no system colours: they get what the slot shows.
  std::vector<TPaletteEntry> entries;
  for (int i = 0; i < kPaletteSlotCount; ++i) {
    const TColor shown = SlotShownColor(colors_[i]);
    entries.push_back({shown, names_[i].empty() ? HtmlCodeName(shown) : names_[i]});
  }
  return FormatExchangePalette(format, title, entries);
}

void TPaletteSlots::saved(const std::string& fileName) {
  mpalette_ = fileName;
  mpalettechanged_ = false;
}
