// The hub: the window's colour model, the one render every change of it
// ends in, the channel change handlers, Invert/Random/Dialog and undo/redo.
//
// Every input is one call on the model naming its source. The model
// notifies once per real change, and render() writes every view from the
// state alone, leaving the control group the user is typing or dragging in
// as it is. The writes are made with the controls' signals blocked, so they
// never come back as new changes.
#include <QGuiApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

#include "platform/Dialogs.h"
#include "state/ChannelRules.h"
#include "ui/ImageView.h"
#include "ui/WindowHelpers.h"
#include "ui/fmColor.h"
#include "ui/views/BarsWheelView.h"
#include "ui/views/CodePanelView.h"
#include "ui/views/NameListView.h"
#include "ui/views/SwatchView.h"

namespace {

void Show(QScrollBar* bar, int value) {
  const QSignalBlocker quiet(bar);
  bar->setValue(value);
}

// Unchanged text is left alone, so the cursor and selection stay where they are.
void Show(QLineEdit* box, const QString& text) {
  if (box->text() == text) return;
  const QSignalBlocker quiet(box);
  box->setText(text);
}

void Show(QLineEdit* box, int value) { Show(box, QString::number(value)); }

}  // namespace

int TfrmColorPick::alphaValue() const { return model.state().alpha; }

int TfrmColorPick::channelBox(const QLineEdit* edit, int max) const {
  return ReadChannelBox(edit->text().toStdString(), max);
}

void TfrmColorPick::render(const ColorState& s, ColorSource source) {
  if (!life.shownOnce) return;  // the first showing renders in full
  updateUndoButtons();
  if (source == ColorSource::Record) return;  // only the history moved
  swatch->render(s, source);
  renderChannels(s, RuleOf(source).kept);
  names->render(s);
  bars->render(s);
  code->render(s);
}

void TfrmColorPick::renderChannels(const ColorState& s, ControlGroup kept) {
  if (kept != ControlGroup::RgbEdits) {
    Show(edtRed, s.red());
    Show(edtGreen, s.green());
    Show(edtBlue, s.blue());
  }
  if (kept != ControlGroup::RgbSliders) {
    Show(ScrollBarRed, s.red());
    Show(ScrollBarGreen, s.green());
    Show(ScrollBarBlue, s.blue());
  }
  Show(ScrollBarBrightness, s.brightness());  // settles on the new mean, also while dragged
  Show(ScrollBarAlpha, s.alpha);
  // A number typed in the alpha box stays as typed ("007", "300") until the
  // alpha itself moves.
  if (s.changed & kAlphaChanged) Show(edtAlpha, s.alpha);
  if (kept != ControlGroup::HsvEdits) {
    Show(edtHue, s.hsv.h);
    Show(edtSaturation, s.hsv.s);
    Show(edtValue, s.hsv.v);
  }
  if (kept != ControlGroup::HsvSliders) {
    Show(ScrollBarHue, s.hsv.h);
    Show(ScrollBarSaturation, s.hsv.s);
    Show(ScrollBarValue, s.hsv.v);
  }
}

// ---------------------------------------------------------------------------
// Channel handlers, connected once for good.

void TfrmColorPick::CurrencyEdit13Change() {
  model.setRgb(channelBox(edtRed, 255), channelBox(edtGreen, 255), channelBox(edtBlue, 255),
               ColorSource::RgbEdits);
}

void TfrmColorPick::CurrencyEdit4Change() {
  model.setHsv(channelBox(edtHue, 360), channelBox(edtSaturation, 255), channelBox(edtValue, 255),
               ColorSource::HsvEdits);
}

void TfrmColorPick::ScrollBarBlueChange() {
  model.setRgb(ScrollBarRed->value(), ScrollBarGreen->value(), ScrollBarBlue->value(),
               ColorSource::RgbSliders);
}

void TfrmColorPick::ScrollBarHueChange() {
  model.setHsv(ScrollBarHue->value(), ScrollBarSaturation->value(), ScrollBarValue->value(),
               ColorSource::HsvSliders);
}

void TfrmColorPick::ScrollBarAlphaChange() {
  model.setAlpha(ScrollBarAlpha->value(), ColorSource::AlphaSlider);
}

void TfrmColorPick::edtAlphaChange() {
  int alpha = 0;
  try {
    alpha = TextToInt(edtAlpha->text().toStdString());
  } catch (const IntegerConvertError&) {
    // The views are refreshed with the alpha unchanged before the error is shown.
    model.setAlpha(model.state().alpha, ColorSource::AlphaEdit);
    throw;
  }
  model.setAlpha(alpha, ColorSource::AlphaEdit);
}

void TfrmColorPick::ScrollBarBrightnessChange() { model.setBrightness(ScrollBarBrightness->value()); }

// ---------------------------------------------------------------------------
// Buttons.

void TfrmColorPick::btnInvertClick() {
  if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
    swatch->settings().textColor = InvertColor(swatch->settings().textColor);
  model.setColor(InvertColor(currentColor()), ColorSource::Invert);
}

void TfrmColorPick::btnRandomClick() {
  std::uniform_int_distribution<int> channel(0, 254);
  const int r = channel(mRandom);
  const int g = channel(mRandom);
  const int b = channel(mRandom);
  model.setColor(RGBToColor(r, g, b), ColorSource::Random);
}

void TfrmColorPick::btnDialogClick() {
  const std::optional<QColor> chosen = platform::Dialogs().chooseColor(this, ToQColor(currentColor()));
  if (!chosen) return;
  model.setColor(FromQColor(*chosen), ColorSource::Dialog);
}

// ---------------------------------------------------------------------------
// Undo and redo.

void TfrmColorPick::updateUndoButtons() {
  btnUndo->setEnabled(model.history().canUndo());
  btnRedo->setEnabled(model.history().canRedo());
}

void TfrmColorPick::UndoColorChange1Click() { model.undo(); }

void TfrmColorPick::RedoColorchange1Click() { model.redo(); }
