#include "state/PaletteSlots.h"

#include <utility>

void TPaletteSlots::restore(const TPaletteColors& colors, std::string name) {
  colors_ = colors;
  mpalette_ = std::move(name);
  mpalettechanged_ = false;
}

void TPaletteSlots::store(int slot, TColor c) {
  const TColor old = colors_[slot];
  colors_[slot] = c;
  if (c != old && !mpalette_.empty()) mpalettechanged_ = true;
}

std::string TPaletteSlots::load(const std::filesystem::path& path) {
  const TPaletteRead read = LoadPaletteFile(path, colors_);
  if (read.ok()) named(path);
  return read.error;
}

std::string TPaletteSlots::save(const std::filesystem::path& path) {
  std::string error = SavePaletteFile(path, colors_);
  if (error.empty()) named(path);
  return error;
}

void TPaletteSlots::named(const std::filesystem::path& path) {
  mpalette_ = path.filename().string();
  mpalettechanged_ = false;
}
