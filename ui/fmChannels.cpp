// The channel controls: their rows, the input rules of the seven channel
// boxes, the buttons beside them and the alpha/brightness switch.
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "color/PixelBuffer.h"
#include "state/ChannelRules.h"
#include "ui/ImageView.h"
#include "ui/fmColor.h"
#include "ui/views/BarsWheelView.h"

void TfrmColorPick::buildChannels() {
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
    auto* bar = makeControl<QScrollBar>(name, Qt::Horizontal);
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
    auto* label = makeControl<QLabel>(r.label, QString::fromLatin1(r.caption));
    QFont small = label->font();
    small.setPointSizeF(8.5);
    label->setFont(small);
    *r.lbl = label;
    auto* edit = makeControl<QLineEdit>(r.edit, QString::number(r.start));
    edit->setAlignment(Qt::AlignCenter);
    edit->setMaxLength(3);
    edit->setToolTip(QString::fromLatin1(r.editHint));
    routeInput(edit, [this, edit](QEvent* event) { return channelBoxInput(edit, event); });
    *r.edt = edit;
    *r.sb = makeBar(r.bar, r.barHint, r.max, r.start);
  }
  ScrollBarBrightness = makeBar("ScrollBarBrightness", "Adjust Brightness", 255, 255);
  ScrollBarBrightness->hide();
  // Connected once for good: the render writes these controls with their
  // signals blocked.
  auto on = [this](auto* sender, auto signal, void (TfrmColorPick::*handler)()) {
    connect(sender, signal, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
  };
  for (QLineEdit* e : {edtRed, edtGreen, edtBlue})
    on(e, &QLineEdit::textChanged, &TfrmColorPick::CurrencyEdit13Change);
  for (QScrollBar* s : {ScrollBarRed, ScrollBarGreen, ScrollBarBlue})
    on(s, &QScrollBar::valueChanged, &TfrmColorPick::ScrollBarBlueChange);
  on(ScrollBarBrightness, &QScrollBar::valueChanged, &TfrmColorPick::ScrollBarBrightnessChange);
  on(ScrollBarAlpha, &QScrollBar::valueChanged, &TfrmColorPick::ScrollBarAlphaChange);
  on(edtAlpha, &QLineEdit::textChanged, &TfrmColorPick::edtAlphaChange);
  for (QLineEdit* e : {edtHue, edtSaturation, edtValue})
    on(e, &QLineEdit::textChanged, &TfrmColorPick::CurrencyEdit4Change);
  for (QScrollBar* s : {ScrollBarHue, ScrollBarSaturation, ScrollBarValue})
    on(s, &QScrollBar::valueChanged, &TfrmColorPick::ScrollBarHueChange);

  auto button = [this](const char* name, const char* caption, const char* hint,
                       void (TfrmColorPick::*handler)()) {
    auto* b = makeControl<QPushButton>(name, QString::fromLatin1(caption));
    b->setToolTip(QString::fromLatin1(hint));
    connect(b, &QPushButton::clicked, this,
            [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    return b;
  };
  btnInvert = button("btnInvert", "Invert", "Invert Color", &TfrmColorPick::btnInvertClick);
  btnRandom = button("btnRandom", "Random", "Pick Random Color", &TfrmColorPick::btnRandomClick);
  btnDialog = button("btnDialog", "Dialog", "Show Color Dialog", &TfrmColorPick::btnDialogClick);
  btnUndo->setEnabled(false);
  btnRedo->setEnabled(false);
  connect(btnUndo, &QToolButton::clicked, this, [this] { guarded([this] { UndoColorChange1Click(); }); });
  connect(btnRedo, &QToolButton::clicked, this, [this] { guarded([this] { RedoColorchange1Click(); }); });

  bindMenu("UseAlphaChannels1", [this] { UseAlphaChannels1Click(); });
  bindMenu("UndoColorChange1", [this] { UndoColorChange1Click(); });
  bindMenu("RedoColorchange1", [this] { RedoColorchange1Click(); });
}

// The rules every channel box shares: only digits (and backspace) enter it,
// and leaving it puts its text in plain form.
bool TfrmColorPick::channelBoxInput(QLineEdit* edit, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (text.size() == 1 && text.at(0).unicode() >= 0x20 && !IsChannelKey(text.at(0).unicode())) return true;
  } else if (event->type() == QEvent::FocusOut) {
    // Only the user moving on leaves the box; a message box or menu opening
    // over the window does not (the box would otherwise be reset while its
    // error is still being shown).
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      guarded([this, edit] { edtRedExit(edit); });
  }
  return false;
}

void TfrmColorPick::edtRedExit(QLineEdit* edit) {
  const int max = edit == edtHue ? 360 : 255;
  const QString normal = QString::fromStdString(NormalizeChannelText(edit->text().toStdString(), max));
  if (edit->text() != normal) edit->setText(normal);
}

void TfrmColorPick::ChangeAlphaMode(bool isAlpha) {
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
  bars->showAlphaBar(isAlpha);  // the alpha ramp or a grey ramp
}

void TfrmColorPick::UseAlphaChannels1Click() {
  alphamode = UseAlphaChannels1->isChecked();
  ChangeAlphaMode(alphamode);
  if (!alphamode) model.makeOpaque();
}
