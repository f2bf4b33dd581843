// The names group's hooks: the name list (ui/views/NameListView), the
// palette (fmPalette.cpp) and the mouse wheel (fmMouseWheel.cpp).
#include "ui/fmColor.h"
#include "ui/views/NameListView.h"

void TfrmColorPick::buildNamesGroup() {
  names = std::make_unique<NameListView>(*mContext, btnUndo);
  buildPalette();
  buildMouseWheel();
}

void TfrmColorPick::namesFormCreate() {
  names->formCreate();
  restorePalette();
  orderPaletteFocus();
}

void TfrmColorPick::namesFormShow() {
  names->formShow();
  restorePalette();  // the slot colours as restored from the store
}
