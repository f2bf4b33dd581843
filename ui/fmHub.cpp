// The hub: the one render every change of the window's colour model ends in.
//
// Every input is one call on the model naming its source. The model
// notifies once per real change, and render() writes every view from the
// state alone, leaving the control group the user is typing or dragging in
// as it is. The writes are made with the controls' signals blocked, so they
// never come back as new changes.

#include "ui/fmColor.h"
#include "ui/views/BarsWheelView.h"
#include "ui/views/ChannelsView.h"
#include "ui/views/CodePanelView.h"
#include "ui/views/NameListView.h"
#include "ui/views/SwatchView.h"

int TfrmColorPick::alphaValue() const { return model.state().alpha; }

void TfrmColorPick::render(const ColorState& s, ColorSource source) {
  if (!life.shownOnce) return;  // the first showing renders in full
  channels->renderHistory(model.history());
  if (source == ColorSource::Record) return;  // only the history moved
  swatch->render(s, source);
  channels->render(s, source);
  names->render(s);
  bars->render(s);
  code->render(s);
}
