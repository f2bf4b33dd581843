/*
 * Keeps the undo list and the redo list, each with ten slots, slot 0 newest. Undo pushes the
 * current colour onto the redo list and pops the undo head; redo does the reverse.
 */
#include "state/ColorHistory.h"

#include <algorithm>

namespace {

using List = std::array<TColor, TColorHistory::kDepth>;

// The oldest entry falls off the end.
void Push(List& list, TColor colour) {
  // A colour equal to the head is not pushed again, so repeated records leave a single entry.
  if (list[0] == colour) return;
  std::move_backward(list.begin(), list.end() - 1, list.end());
  list[0] = colour;
}

TColor Pop(List& list) {
  const TColor head = list[0];
  std::move(list.begin() + 1, list.end(), list.begin());
  // The freed last slot becomes kEmpty, so canUndo and canRedo turn false once every entry has
  // been popped.
  list.back() = TColorHistory::kEmpty;
  return head;
}

}  // namespace

TColorHistory::TColorHistory() {
  undocolor_.fill(kEmpty);
  redocolor_.fill(kEmpty);
}

void TColorHistory::setnewcolor(TColor current) { Push(undocolor_, current); }

void TColorHistory::setoldcolor(TColor current) { Push(redocolor_, current); }

std::optional<TColor> TColorHistory::undo(TColor current) {
  if (!canUndo()) return std::nullopt;
  setoldcolor(current);
  return Pop(undocolor_);
}

std::optional<TColor> TColorHistory::redo(TColor current) {
  if (!canRedo()) return std::nullopt;
  setnewcolor(current);
  return Pop(redocolor_);
}
