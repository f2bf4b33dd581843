// Names list, palette and mouse-wheel stepping: the window's hooks for this group. Each is called from one
// place (see docs/ARCHITECTURE.md) and does nothing until the group's
// features are built here.
#include "ui/fmColor.h"

void TfrmColorPick::buildNamesGroup() {}
void TfrmColorPick::namesFormCreate() {}
void TfrmColorPick::namesFormShow() {}
void TfrmColorPick::synclistselection() {}
