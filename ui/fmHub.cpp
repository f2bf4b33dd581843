// The hub: the one current colour, the refresh every change ends in, the
// channel change handlers, Invert/Random/Dialog and undo/redo.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>

#include "platform/Dialogs.h"
#include "state/ChannelRules.h"
#include "ui/WindowHelpers.h"
#include "ui/fmColor.h"

int TfrmColorPick::alphaValue() const { return ScrollBarAlpha->value(); }

int TfrmColorPick::channelBox(const QLineEdit* edit, int max) const {
  return ReadChannelBox(edit->text().toStdString(), max);
}

void TfrmColorPick::disablechanges() {
  if (!changeLinks.enabled) return;
  for (auto& c : changeLinks.connections) disconnect(c);
  changeLinks.enabled = false;
}

void TfrmColorPick::enablechanges() {
  if (changeLinks.enabled) return;
  std::size_t i = 0;
  auto on = [this, &i](auto* sender, auto signal, void (TfrmColorPick::*handler)()) {
    changeLinks.connections[i++] =
        connect(sender, signal, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
  };
  for (QLineEdit* e : {edtRed, edtGreen, edtBlue})
    on(e, &QLineEdit::textChanged, &TfrmColorPick::CurrencyEdit13Change);
  for (QScrollBar* s : {ScrollBarRed, ScrollBarGreen, ScrollBarBlue})
    on(s, &QScrollBar::valueChanged, &TfrmColorPick::ScrollBarBlueChange);
  on(ScrollBarBrightness, &QScrollBar::valueChanged, &TfrmColorPick::ScrollBarBrightnessChange);
  on(ScrollBarAlpha, &QScrollBar::valueChanged, &TfrmColorPick::ScrollBarAlphaChange);
  for (QLineEdit* e : {edtHue, edtSaturation, edtValue})
    on(e, &QLineEdit::textChanged, &TfrmColorPick::CurrencyEdit4Change);
  for (QScrollBar* s : {ScrollBarHue, ScrollBarSaturation, ScrollBarValue})
    on(s, &QScrollBar::valueChanged, &TfrmColorPick::ScrollBarHueChange);
  changeLinks.enabled = true;
}

void TfrmColorPick::UpdateColor(int source) {
  lastcolor = mColor;
  int R = 0, G = 0, B = 0;
  switch (source) {
    case kRgbEdits:
      R = channelBox(edtRed, 255), G = channelBox(edtGreen, 255), B = channelBox(edtBlue, 255);
      break;
    case kRgbSliders:
      R = ScrollBarRed->value(), G = ScrollBarGreen->value(), B = ScrollBarBlue->value();
      break;
    case kHsvEdits:
      HSVToRGB(channelBox(edtHue, 360), channelBox(edtSaturation, 255), channelBox(edtValue, 255), R, G, B);
      break;
    case kHsvSliders:
      HSVToRGB(ScrollBarHue->value(), ScrollBarSaturation->value(), ScrollBarValue->value(), R, G, B);
      break;
    case kMagnifier:
      R = GetRValue(mPickedColor), G = GetGValue(mPickedColor), B = GetBValue(mPickedColor);
      break;
    default:
      return;
  }
  mColor = RGBToColor(R, G, B);
  UpdatePanel(R, G, B, alphaValue());
  // Lets the swatch repaint while a slider is dragged.
  QCoreApplication::processEvents();
  disablechanges();
  updatevalues(source);
  enablechanges();
}

void TfrmColorPick::updatevalues(int source) {
  const TColor c = ColorToRGB(mColor);
  if (source != kRgbEdits) {
    edtRed->setText(QString::number(GetRValue(c)));
    edtGreen->setText(QString::number(GetGValue(c)));
    edtBlue->setText(QString::number(GetBValue(c)));
  }
  const int r = channelBox(edtRed, 255), g = channelBox(edtGreen, 255), b = channelBox(edtBlue, 255);
  if (source != kRgbSliders) {
    ScrollBarRed->setValue(r);
    ScrollBarGreen->setValue(g);
    ScrollBarBlue->setValue(b);
  }
  ScrollBarBrightness->setValue(BrightnessOf(r, g, b));
  double H = 0, S = 0, V = 0;
  if (source == kHsvEdits) {
    H = channelBox(edtHue, 360), S = channelBox(edtSaturation, 255), V = channelBox(edtValue, 255);
  } else if (source == kHsvSliders) {
    H = ScrollBarHue->value(), S = ScrollBarSaturation->value(), V = ScrollBarValue->value();
  } else {
    RGBToHSV(r, g, b, H, S, V);
  }
  const int h = static_cast<int>(RoundHalfEven(H)), s = static_cast<int>(RoundHalfEven(S)),
            v = static_cast<int>(RoundHalfEven(V));
  if (source != kHsvEdits) {
    edtHue->setText(QString::number(h));
    edtSaturation->setText(QString::number(s));
    edtValue->setText(QString::number(v));
  }
  if (source != kHsvSliders) {
    ScrollBarHue->setValue(h);
    ScrollBarSaturation->setValue(s);
    ScrollBarValue->setValue(v);
  }
  synclistselection();
  // Redrawn when the colour differs from the one before the latest change,
  // and also when it differs from what the views last showed: undo, redo and
  // the other outside changes leave lastcolor as it was, so it alone can miss
  // a change back to that colour and leave the bars showing another one.
  if (lastcolor != mColor || mViewsColor != mColor) {
    mViewsColor = mColor;
    UpdateRGBRectangles();
    UpdateHSVRectangles();
    if (ScrollBarValue->value() != cVal) UpdateCircle();
  }
  edtColor->setText(getcolorstring(mColor));
}

void TfrmColorPick::setColorFromOutside(TColor colour) {
  mColor = colour;
  UpdatePanel(GetRValue(colour), GetGValue(colour), GetBValue(colour), alphaValue());
  disablechanges();
  updatevalues(kOutside);
  enablechanges();
}

// ---------------------------------------------------------------------------
// Channel handlers.

void TfrmColorPick::CurrencyEdit13Change() { UpdateColor(kRgbEdits); }
void TfrmColorPick::CurrencyEdit4Change() { UpdateColor(kHsvEdits); }
void TfrmColorPick::ScrollBarBlueChange() { UpdateColor(kRgbSliders); }
void TfrmColorPick::ScrollBarHueChange() { UpdateColor(kHsvSliders); }

void TfrmColorPick::ScrollBarAlphaChange() {
  const QString text = QString::number(ScrollBarAlpha->value());
  if (edtAlpha->text() != text) edtAlpha->setText(text);
  UpdateColor(kRgbSliders);
}

void TfrmColorPick::edtAlphaChange() {
  UpdateColor(kRgbEdits);
  ScrollBarAlpha->setValue(TextToInt(edtAlpha->text().toStdString()));
}

void TfrmColorPick::ScrollBarBrightnessChange() {
  int r = ScrollBarRed->value(), g = ScrollBarGreen->value(), b = ScrollBarBlue->value();
  disablechanges();
  ApplyBrightness(r, g, b, ScrollBarBrightness->value());
  ScrollBarRed->setValue(r);
  ScrollBarGreen->setValue(g);
  ScrollBarBlue->setValue(b);
  enablechanges();
  UpdateColor(kRgbSliders);
}

// ---------------------------------------------------------------------------
// Buttons.

void TfrmColorPick::btnInvertClick() {
  setnewcolor();
  if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
    swatch.textColor = InvertColor(swatch.textColor);
  setColorFromOutside(InvertColor(mColor));
}

void TfrmColorPick::btnRandomClick() {
  setnewcolor();
  std::uniform_int_distribution<int> channel(0, 254);
  const int r = channel(mRandom);
  const int g = channel(mRandom);
  const int b = channel(mRandom);
  setColorFromOutside(RGBToColor(r, g, b));
}

void TfrmColorPick::btnDialogClick() {
  const std::optional<QColor> chosen = platform::Dialogs().chooseColor(this, ToQColor(mColor));
  if (!chosen) return;
  setnewcolor();
  setColorFromOutside(FromQColor(*chosen));
}

// ---------------------------------------------------------------------------
// Undo and redo.

void TfrmColorPick::setnewcolor() {
  mHistory.setnewcolor(mColor);
  btnUndo->setEnabled(mHistory.canUndo());
}

void TfrmColorPick::updateUndoButtons() {
  btnUndo->setEnabled(mHistory.canUndo());
  btnRedo->setEnabled(mHistory.canRedo());
}

void TfrmColorPick::UndoColorChange1Click() {
  const std::optional<TColor> previous = mHistory.undo(mColor);  // records the colour for redo
  if (!previous) return;
  updateUndoButtons();
  setColorFromOutside(*previous);
}

void TfrmColorPick::RedoColorchange1Click() {
  const std::optional<TColor> next = mHistory.redo(mColor);  // records the colour for undo
  if (!next) return;
  updateUndoButtons();
  setColorFromOutside(*next);
}
