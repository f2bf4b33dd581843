// The window's part of the grab and the magnifier: it builds GrabView
// (ui/views/GrabView.h) with what the view needs of the window.
#include "ui/fmColor.h"
#include "ui/views/CodePanelView.h"
#include "ui/views/GrabView.h"
#include "ui/views/PaletteView.h"

void TfrmColorPick::buildGrabGroup() {
  GrabContext context{
      *this,
      model,
      [this](const char* name) { return designParent(name); },
      [this](QWidget* widget, const char* name) { placeControl(widget, name); },
      [this](QObject* target, std::function<bool(QEvent*)> route) { routeInput(target, std::move(route)); },
      [this](const std::function<void()>& handler) { guarded(handler); },
      [this](const char* name, std::function<void()> command) { menus->bindMenu(name, std::move(command)); },
      [this](const char* name) { return menus->menuItem(name); },
      [this](const char* name) { return storedProperty(name); },
      [this](const char* name, const QVariant& value) { setStoredProperty(name, value); },
  };
  grabView = std::make_unique<GrabView>(
      std::move(context),
      std::vector<QWidget*>(paletteView->slotFrames().begin(), paletteView->slotFrames().end()),
      [this] { code->copyColorCode(); });
  grabView->build();
}

void TfrmColorPick::grabFormShow() { grabView->formShow(); }
