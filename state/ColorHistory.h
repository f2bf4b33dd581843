// The undo and redo lists of the current colour: ten entries each, newest
// first, -1 marking an empty entry. Platform-free.
#pragma once

#include <array>
#include <optional>

#include "color/HSVLibrary.h"

class TColorHistory {
 public:
  static constexpr int kDepth = 10;
  static constexpr TColor kEmpty = -1;

  TColorHistory();

  // Records `current` as the newest undo entry unless it already is.
  void setnewcolor(TColor current);
  // Records `current` as the newest redo entry unless it already is.
  void setoldcolor(TColor current);

  // Steps back: records `current` for redo and returns the colour to show,
  // or nothing when the undo list is empty (then nothing changes).
  std::optional<TColor> undo(TColor current);
  // Steps forward: records `current` for undo and returns the colour to show,
  // or nothing when the redo list is empty.
  std::optional<TColor> redo(TColor current);

  bool canUndo() const { return undocolor_[0] != kEmpty; }
  bool canRedo() const { return redocolor_[0] != kEmpty; }
  const std::array<TColor, kDepth>& undocolor() const { return undocolor_; }
  const std::array<TColor, kDepth>& redocolor() const { return redocolor_; }

 private:
  std::array<TColor, kDepth> undocolor_;
  std::array<TColor, kDepth> redocolor_;
};
