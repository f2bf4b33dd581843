#include "ui/views/ChannelsView.h"

#include <QAction>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <chrono>

#include "platform/Dialogs.h"
#include "state/ChannelRules.h"
#include "ui/WindowHelpers.h"
#include "ui/views/BarsWheelView.h"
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

ChannelsView::ChannelsView(const ViewContext& context, SwatchView& swatch, BarsWheelView& bars)
    : ctx_(context),
      swatch_(swatch),
      bars_(bars),
      mRandom(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {
  const QColor ink = ctx_.window.palette().color(QPalette::ButtonText);
  auto tool = [this, &ink](const char* name, const char* hint, Glyph glyph) {
    auto* b = ctx_.makeControl<QToolButton>(name);
    b->setToolTip(QString::fromLatin1(hint));
    b->setIcon(DrawGlyph(glyph, ink));
    b->setIconSize(QSize(16, 16));
    b->setAutoRaise(true);
    return b;
  };
  btnUndo = tool("btnUndo", "Undo Color Change", Glyph::Undo);
  btnRedo = tool("btnRedo", "Redo Color Change", Glyph::Redo);

  struct Row {
    const char* label;
    const char* caption;
    QLabel** lbl;
    const char* edit;
    const char* editHint;
    QLineEdit** edt;
    const char* bar;
    const char* barHint;
    int max;
    int start;
    QScrollBar** sb;
  };
  const Row rows[] = {
      {"lblRed", "Red", &lblRed, "edtRed", "Red Value", &edtRed, "ScrollBarRed", "Adjust Red Value", 255, 0,
       &ScrollBarRed},
      {"lblGreen", "Green", &lblGreen, "edtGreen", "Green Value", &edtGreen, "ScrollBarGreen",
       "Adjust Green Value", 255, 0, &ScrollBarGreen},
      {"lblBlue", "Blue", &lblBlue, "edtBlue", "Blue Value", &edtBlue, "ScrollBarBlue", "Adjust Blue Value",
       255, 0, &ScrollBarBlue},
      {"lblAlpha", "Alpha", &lblAlpha, "edtAlpha", "Alpha Value (Transparency)", &edtAlpha, "ScrollBarAlpha",
       "Adjust Alpha Channel (Transparency)", 255, 255, &ScrollBarAlpha},
      {"lblHue", "Hue", &lblHue, "edtHue", "Hue Value", &edtHue, "ScrollBarHue", "Adjust Hue", 360, 0,
       &ScrollBarHue},
      {"lblSaturation", "Sat", &lblSaturation, "edtSaturation", "Saturation Value", &edtSaturation,
       "ScrollBarSaturation", "Adjust Saturation", 255, 0, &ScrollBarSaturation},
      {"lblValue", "Value", &lblValue, "edtValue", "Value", &edtValue, "ScrollBarValue",
       "Adjust Brightness Value", 255, 0, &ScrollBarValue},
  };
  auto makeBar = [this](const char* name, const char* hint, int max, int start) {
    auto* bar = ctx_.makeControl<QScrollBar>(name, Qt::Horizontal);
    bar->setRange(0, max);
    bar->setPageStep(10);
    bar->setSingleStep(1);
    bar->setValue(start);
    bar->setToolTip(QString::fromLatin1(hint));
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    // Reached with Tab like the boxes beside them; arrows step 1, Page keys 10.
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setInvertedControls(false);  // Right and Page Up raise the value
    return bar;
  };
  for (const Row& r : rows) {
    auto* label = ctx_.makeControl<QLabel>(r.label, QString::fromLatin1(r.caption));
    QFont small = label->font();
    small.setPointSizeF(8.5);
    label->setFont(small);
    *r.lbl = label;
    auto* edit = ctx_.makeControl<QLineEdit>(r.edit, QString::number(r.start));
    edit->setAlignment(Qt::AlignCenter);
    edit->setMaxLength(3);
    edit->setToolTip(QString::fromLatin1(r.editHint));
    ctx_.routeInput(edit, [this, edit](QEvent* event) { return channelBoxInput(edit, event); });
    *r.edt = edit;
    *r.sb = makeBar(r.bar, r.barHint, r.max, r.start);
  }
  ScrollBarBrightness = makeBar("ScrollBarBrightness", "Adjust Brightness", 255, 255);
  ScrollBarBrightness->hide();
  // Connected once for good: the render writes these controls with their
  // signals blocked.
  auto on = [this](auto* sender, auto signal, void (ChannelsView::*handler)()) {
    ctx_.on(sender, signal, [this, handler] { (this->*handler)(); });
  };
  for (QLineEdit* e : {edtRed, edtGreen, edtBlue})
    on(e, &QLineEdit::textChanged, &ChannelsView::CurrencyEdit13Change);
  for (QScrollBar* s : {ScrollBarRed, ScrollBarGreen, ScrollBarBlue})
    on(s, &QScrollBar::valueChanged, &ChannelsView::ScrollBarBlueChange);
  on(ScrollBarBrightness, &QScrollBar::valueChanged, &ChannelsView::ScrollBarBrightnessChange);
  on(ScrollBarAlpha, &QScrollBar::valueChanged, &ChannelsView::ScrollBarAlphaChange);
  on(edtAlpha, &QLineEdit::textChanged, &ChannelsView::edtAlphaChange);
  for (QLineEdit* e : {edtHue, edtSaturation, edtValue})
    on(e, &QLineEdit::textChanged, &ChannelsView::CurrencyEdit4Change);
  for (QScrollBar* s : {ScrollBarHue, ScrollBarSaturation, ScrollBarValue})
    on(s, &QScrollBar::valueChanged, &ChannelsView::ScrollBarHueChange);
  buildButtons();
}

void ChannelsView::buildButtons() {
  auto button = [this](const char* name, const char* caption, const char* hint,
                       void (ChannelsView::*handler)()) {
    auto* b = ctx_.makeControl<QPushButton>(name, QString::fromLatin1(caption));
    b->setToolTip(QString::fromLatin1(hint));
    ctx_.on(b, &QPushButton::clicked, [this, handler] { (this->*handler)(); });
    return b;
  };
  btnInvert = button("btnInvert", "Invert", "Invert Color", &ChannelsView::btnInvertClick);
  btnRandom = button("btnRandom", "Random", "Pick Random Color", &ChannelsView::btnRandomClick);
  btnDialog = button("btnDialog", "Dialog", "Show Color Dialog", &ChannelsView::btnDialogClick);
  btnUndo->setEnabled(false);
  btnRedo->setEnabled(false);
  ctx_.on(btnUndo, &QToolButton::clicked, [this] { ctx_.model.undo(); });
  ctx_.on(btnRedo, &QToolButton::clicked, [this] { ctx_.model.redo(); });

  UseAlphaChannels1 = ctx_.menuItem("UseAlphaChannels1");
  ctx_.bindMenu("UseAlphaChannels1", [this] { UseAlphaChannels1Click(); });
  ctx_.bindMenu("UndoColorChange1", [this] { ctx_.model.undo(); });
  ctx_.bindMenu("RedoColorchange1", [this] { ctx_.model.redo(); });
}

// ---------------------------------------------------------------------------
// Render.

void ChannelsView::render(const ColorState& s, ColorSource source) {
  const ControlGroup kept = RuleOf(source).kept;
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

void ChannelsView::renderHistory(const TColorHistory& history) {
  btnUndo->setEnabled(history.canUndo());
  btnRedo->setEnabled(history.canRedo());
}

// ---------------------------------------------------------------------------
// Inputs, connected once for good.

int ChannelsView::channelBox(const QLineEdit* edit, int max) const {
  return ReadChannelBox(edit->text().toStdString(), max);
}

void ChannelsView::CurrencyEdit13Change() {
  ctx_.model.setRgb(channelBox(edtRed, 255), channelBox(edtGreen, 255), channelBox(edtBlue, 255),
                    ColorSource::RgbEdits);
}

void ChannelsView::CurrencyEdit4Change() {
  ctx_.model.setHsv(channelBox(edtHue, 360), channelBox(edtSaturation, 255), channelBox(edtValue, 255),
                    ColorSource::HsvEdits);
}

void ChannelsView::ScrollBarBlueChange() {
  ctx_.model.setRgb(ScrollBarRed->value(), ScrollBarGreen->value(), ScrollBarBlue->value(),
                    ColorSource::RgbSliders);
}

void ChannelsView::ScrollBarHueChange() {
  ctx_.model.setHsv(ScrollBarHue->value(), ScrollBarSaturation->value(), ScrollBarValue->value(),
                    ColorSource::HsvSliders);
}

void ChannelsView::ScrollBarAlphaChange() {
  ctx_.model.setAlpha(ScrollBarAlpha->value(), ColorSource::AlphaSlider);
}

void ChannelsView::edtAlphaChange() {
  int alpha = 0;
  try {
    alpha = TextToInt(edtAlpha->text().toStdString());
  } catch (const IntegerConvertError&) {
    // The views are refreshed with the alpha unchanged before the error is shown.
    ctx_.model.setAlpha(ctx_.model.state().alpha, ColorSource::AlphaEdit);
    throw;
  }
  ctx_.model.setAlpha(alpha, ColorSource::AlphaEdit);
}

void ChannelsView::ScrollBarBrightnessChange() { ctx_.model.setBrightness(ScrollBarBrightness->value()); }

// The rules every channel box shares: only digits (and backspace) enter it,
// and leaving it puts its text in plain form.
bool ChannelsView::channelBoxInput(QLineEdit* edit, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (text.size() == 1 && text.at(0).unicode() >= 0x20 && !IsChannelKey(text.at(0).unicode())) return true;
  } else if (event->type() == QEvent::FocusOut) {
    // Only the user moving on leaves the box; a message box or menu opening
    // over the window does not (the box would otherwise be reset while its
    // error is still being shown).
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      ctx_.guarded([this, edit] { edtRedExit(edit); });
  }
  return false;
}

void ChannelsView::edtRedExit(QLineEdit* edit) {
  const int max = edit == edtHue ? 360 : 255;
  const QString normal = QString::fromStdString(NormalizeChannelText(edit->text().toStdString(), max));
  if (edit->text() != normal) edit->setText(normal);
}

// ---------------------------------------------------------------------------
// Buttons and the alpha switch.

void ChannelsView::btnInvertClick() {
  if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
    swatch_.settings().textColor = InvertColor(swatch_.settings().textColor);
  ctx_.model.setColor(InvertColor(ctx_.model.state().colour), ColorSource::Invert);
}

void ChannelsView::btnRandomClick() {
  std::uniform_int_distribution<int> channel(0, 254);
  const int r = channel(mRandom);
  const int g = channel(mRandom);
  const int b = channel(mRandom);
  ctx_.model.setColor(RGBToColor(r, g, b), ColorSource::Random);
}

void ChannelsView::btnDialogClick() {
  const std::optional<QColor> chosen =
      platform::Dialogs().chooseColor(&ctx_.window, ToQColor(ctx_.model.state().colour));
  if (!chosen) return;
  ctx_.model.setColor(FromQColor(*chosen), ColorSource::Dialog);
}

void ChannelsView::setAlphaMode(bool isAlpha) {
  alphamode = isAlpha;
  UseAlphaChannels1->setChecked(isAlpha);
}

void ChannelsView::ChangeAlphaMode(bool isAlpha) {
  ScrollBarBrightness->setVisible(!isAlpha);
  ScrollBarAlpha->setVisible(isAlpha);
  edtAlpha->setVisible(isAlpha);
  const QString caption = isAlpha ? QStringLiteral("Alpha") : QStringLiteral("Brightness");
  lblAlpha->setText(caption);
  // "Brightness" is wider than the label's column; shrink it to fit rather than clip.
  QFont f = lblRed->font();
  const int room = lblRed->width() + (isAlpha ? 0 : edtAlpha->width() - 1);
  lblAlpha->resize(room, lblAlpha->height());
  while (QFontMetrics(f).horizontalAdvance(caption) > room && f.pointSizeF() > 6)
    f.setPointSizeF(f.pointSizeF() - 0.5);
  lblAlpha->setFont(f);
  lblAlpha->raise();
  bars_.showAlphaBar(isAlpha);  // the alpha ramp or a grey ramp
}

void ChannelsView::UseAlphaChannels1Click() {
  alphamode = UseAlphaChannels1->isChecked();
  ChangeAlphaMode(alphamode);
  if (!alphamode) ctx_.model.makeOpaque();
}

// ---------------------------------------------------------------------------
// Controls other parts of the window reach.

std::array<QScrollBar*, 8> ChannelsView::sliders() const {
  return {ScrollBarRed, ScrollBarGreen,      ScrollBarBlue,  ScrollBarAlpha,
          ScrollBarHue, ScrollBarSaturation, ScrollBarValue, ScrollBarBrightness};
}

std::array<QLineEdit*, 7> ChannelsView::boxes() const {
  return {edtRed, edtGreen, edtBlue, edtAlpha, edtHue, edtSaturation, edtValue};
}

std::vector<QScrollBar*> ChannelsView::channelSliders() const {
  return {ScrollBarRed, ScrollBarGreen, ScrollBarBlue, ScrollBarHue, ScrollBarSaturation, ScrollBarValue};
}

std::vector<QWidget*> ChannelsView::rowHeads() const {
  return {edtRed, edtGreen,      edtBlue,  lblRed, lblGreen,      lblBlue,
          edtHue, edtSaturation, edtValue, lblHue, lblSaturation, lblValue};
}
