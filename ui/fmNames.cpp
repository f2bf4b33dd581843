// The names group's hooks: the name list and the palette
// (ui/views/NameListView, ui/views/PaletteView) and the mouse wheel (fmMouseWheel.cpp).
#include "ui/fmColor.h"
#include "ui/views/ChannelsView.h"
#include "ui/views/NameListView.h"
#include "ui/views/PaletteView.h"

void TfrmColorPick::buildNamesGroup() {
  names = std::make_unique<NameListView>(*mContext, channels->undoButton());
  paletteView->build(*swatch, *code);
  buildMouseWheel();
}

void TfrmColorPick::namesFormCreate() {
  names->formCreate();
  paletteView->restore();
  paletteView->orderFocus();
}

void TfrmColorPick::namesFormShow() {
  names->formShow();
  paletteView->restore();  // the slot colours as restored from the store
}
