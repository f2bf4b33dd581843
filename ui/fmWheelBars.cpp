// Gradient bars, colour wheel, layouts and window behaviour: the window's hooks for this group. Each is
// called from one place (see docs/ARCHITECTURE.md) and does nothing until the group's features are built
// here.
#include "ui/fmColor.h"

void TfrmColorPick::buildViewsGroup() {}
void TfrmColorPick::viewsFormCreate() {}
void TfrmColorPick::viewsFormShow() {}
void TfrmColorPick::UpdateRGBRectangles() {}
void TfrmColorPick::UpdateHSVRectangles() {}
void TfrmColorPick::UpdateCircle() {}
