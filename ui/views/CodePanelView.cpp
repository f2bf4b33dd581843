/*
 * Turns the current colour into a code and a typed code back into a colour. The notation is the
 * combo's index and the case is `upperCase_`; the alpha always comes from the model's state.
 * `code()` writes a code, and `render`, the combo and the menu rows put that code in `edtColor`.
 * Set reads the box through `translatecolor` with the same index and hands the result to the
 * model, then `render` rewrites the box.
 */
#include "ui/views/CodePanelView.h"

#include <QAbstractItemView>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <limits>

#include "app/MainMenu.h"
#include "color/ColorCode.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "ui/DisplayCombo.h"
#include "ui/WindowHelpers.h"

CodePanelView::CodePanelView(const ViewContext& context) : ctx_(context) {
  cbxDisplay = ctx_.makeControl<DisplayCombo>("cbxDisplay");
  for (const DisplayFormat& f : kDisplayFormats) cbxDisplay->addItem(QString::fromLatin1(f.listText));
  cbxDisplay->setMaxVisibleItems(15);
  cbxDisplay->setCurrentIndex(0);
  cbxDisplay->onDropDown = [this] { cbxDisplayDropDown(); };
  ctx_.on(cbxDisplay, &QComboBox::activated, [this] { cbxDisplayChange(); });

  edtColor = ctx_.makeControl<QLineEdit>("edtColor");
  // A pasted text of any length is read; the code may stand at its end.
  edtColor->setMaxLength(std::numeric_limits<int>::max());
  // Return or Enter runs Set inside the error report and consumes the key; every other event goes
  // on to the line edit.
  ctx_.routeInput(edtColor, [this](QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    ctx_.guarded([this] { btnSetClick(); });
    return true;
  });

  btnCopy = ctx_.makeControl<QPushButton>("btnCopy", QStringLiteral("Copy"));
  btnCopy->setToolTip(QStringLiteral("Copy Color String to Clipboard"));
  ctx_.on(btnCopy, &QPushButton::clicked, [this] { btnCopyClick(); });
  btnSet = ctx_.makeControl<QPushButton>("btnSet", QStringLiteral("Set"));
  btnSet->setToolTip(QStringLiteral("Set Color to Color String"));
  ctx_.on(btnSet, &QPushButton::clicked, [this] { btnSetClick(); });

  // Each notation's menu row is bound with its tag, and that tag is also the combo index it
  // selects.
  for (int tag = 0; tag < kNotationCount; ++tag)
    ctx_.bindMenu(FormatMenuItemOf(tag).name, [this, tag] { HTMLHex1Click(tag); });
  UpperCaseColorCodes1 = ctx_.menuItem("UpperCaseColorCodes1");
  ctx_.bindMenu("UpperCaseColorCodes1", [this] { UpperCaseColorCodes1Click(); });
}

// The alpha is the model's current one, not one belonging to `colour`, so a palette colour's code
// carries the alpha now shown.
QString CodePanelView::code(TColor colour) const {
  return QString::fromStdString(
      ::getcolorstring(colour, cbxDisplay->currentIndex(), ctx_.model.state().alpha, upperCase_));
}

void CodePanelView::render(const ColorState& state) {
  const QString text = code(state.colour);
  if (edtColor->text() == text) return;
  // The box's signals are blocked while its text is written, so the write is not taken for typing.
  const QSignalBlocker quiet(edtColor);
  edtColor->setText(text);
}

int CodePanelView::format() const { return cbxDisplay->currentIndex(); }

void CodePanelView::setFormat(int format) { cbxDisplay->setCurrentIndex(format); }

void CodePanelView::setUpperCase(bool upper) {
  upperCase_ = upper;
  UpperCaseColorCodes1->setChecked(upper);
}

// This runs only on a user's pick (`activated`), and it rewrites the box even when the text is
// unchanged.
void CodePanelView::cbxDisplayChange() { edtColor->setText(code(ctx_.model.state().colour)); }

void CodePanelView::cbxDisplayDropDown() {
  // The list opens 1.4 times as wide as the combo, for example 200 px becomes 280 px.
  const int width = static_cast<int>(RoundHalfEven(static_cast<long double>(cbxDisplay->width()) * 1.4L));
  cbxDisplay->view()->setMinimumWidth(width);
}

// `setCurrentIndex` from code does not emit `activated`, so the box is rewritten here directly.
void CodePanelView::HTMLHex1Click(int tag) {
  cbxDisplay->setCurrentIndex(tag);
  edtColor->setText(code(ctx_.model.state().colour));
}

void CodePanelView::UpperCaseColorCodes1Click() {
  upperCase_ = UpperCaseColorCodes1->isChecked();
  // Only the letters of the box's current text change; the code is not built again from the model.
  edtColor->setText(AsciiCase(edtColor->text(), upperCase_));
}

void CodePanelView::btnCopyClick() {
  edtColor->selectAll();
  platform::SetClipboardText(edtColor->text());
}

void CodePanelView::copyColorCode() {
  edtColor->selectAll();
  platform::SetClipboardText(edtColor->selectedText());
}

void CodePanelView::btnSetClick() {
  ColorModel& model = ctx_.model;
  // Notations that carry an alpha give it here; the others leave it as it is.
  int alpha = model.state().alpha;
  TColor colour = 0;
  try {
    colour = ::translatecolor(ToCodeText(edtColor->text()), cbxDisplay->currentIndex(), alpha);
  } catch (const std::exception&) {
    model.record();  // a failed Set still records the colour it would have replaced
    platform::ShowMessage(&ctx_.window, QStringLiteral("Unable to convert color values."));
    return;
  }
  // Reached only when the text was read without an exception.
  model.applyCode(colour, alpha);
  render(model.state());  // the code as read replaces the typing, also when it names the current colour
}
