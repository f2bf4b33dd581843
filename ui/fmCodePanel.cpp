// The colour-code panel: the notation list, the code box, Copy and Set, and
// the notation and letter-case menu items.
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "app/MainMenu.h"
#include "color/ColorCode.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "ui/DisplayCombo.h"
#include "ui/WindowHelpers.h"
#include "ui/fmColor.h"

void TfrmColorPick::buildCodePanel() {
  cbxDisplay = makeControl<DisplayCombo>("cbxDisplay");
  for (const DisplayFormat& f : kDisplayFormats) cbxDisplay->addItem(QString::fromLatin1(f.listText));
  cbxDisplay->setMaxVisibleItems(15);
  cbxDisplay->setCurrentIndex(0);
  cbxDisplay->onDropDown = [this] { cbxDisplayDropDown(); };
  connect(cbxDisplay, &QComboBox::activated, this, [this] { guarded([this] { cbxDisplayChange(); }); });

  edtColor = makeControl<QLineEdit>("edtColor");
  // A pasted text of any length is read; the code may stand at its end.
  edtColor->setMaxLength(std::numeric_limits<int>::max());
  routeInput(edtColor, [this](QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    guarded([this] { btnSetClick(); });
    return true;
  });

  btnCopy = makeControl<QPushButton>("btnCopy", QStringLiteral("Copy"));
  btnCopy->setToolTip(QStringLiteral("Copy Color String to Clipboard"));
  connect(btnCopy, &QPushButton::clicked, this, [this] { guarded([this] { btnCopyClick(); }); });
  btnSet = makeControl<QPushButton>("btnSet", QStringLiteral("Set"));
  btnSet->setToolTip(QStringLiteral("Set Color to Color String"));
  connect(btnSet, &QPushButton::clicked, this, [this] { guarded([this] { btnSetClick(); }); });

  for (int tag = 0; tag < kNotationCount; ++tag)
    bindMenu(FormatMenuItemOf(tag).name, [this, tag] { HTMLHex1Click(tag); });
  bindMenu("UpperCaseColorCodes1", [this] { UpperCaseColorCodes1Click(); });
}

QString TfrmColorPick::getcolorstring(TColor colour) const {
  return QString::fromStdString(
      ::getcolorstring(colour, cbxDisplay->currentIndex(), alphaValue(), UseUpperCase));
}

void TfrmColorPick::cbxDisplayChange() { edtColor->setText(getcolorstring(currentColor())); }

void TfrmColorPick::cbxDisplayDropDown() {
  const int width = static_cast<int>(RoundHalfEven(static_cast<long double>(cbxDisplay->width()) * 1.4L));
  cbxDisplay->view()->setMinimumWidth(width);
}

void TfrmColorPick::HTMLHex1Click(int tag) {
  cbxDisplay->setCurrentIndex(tag);
  edtColor->setText(getcolorstring(currentColor()));
}

void TfrmColorPick::UpperCaseColorCodes1Click() {
  UseUpperCase = UpperCaseColorCodes1->isChecked();
  edtColor->setText(AsciiCase(edtColor->text(), UseUpperCase));
}

void TfrmColorPick::btnCopyClick() {
  edtColor->selectAll();
  platform::SetClipboardText(edtColor->text());
}

void TfrmColorPick::btnSetClick() {
  // Notations that carry an alpha give it here; the others leave it as it is.
  int alpha = alphaValue();
  TColor colour = 0;
  try {
    colour = ::translatecolor(ToCodeText(edtColor->text()), cbxDisplay->currentIndex(), alpha);
  } catch (const std::exception&) {
    model.record();  // a failed Set still records the colour it would have replaced
    platform::ShowMessage(this, QStringLiteral("Unable to convert color values."));
    return;
  }
  model.applyCode(colour, alpha);
  showCode();  // the code as read replaces the typing, also when it names the current colour
}
