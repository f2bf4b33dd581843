// Menu commands, autostart, help, update check and about: the window's hooks for this group. Each is called
// from one place (see docs/ARCHITECTURE.md) and does nothing until the group's features are built here.
#include "ui/fmColor.h"

void TfrmColorPick::buildCommandsGroup() {}
void TfrmColorPick::commandsFormCreate() {}
void TfrmColorPick::commandsFormShow() {}
