// The palette strip: sixteen slots, their menu `pupPalette`, the palette's
// name and changed mark, and loading and saving palette files. The rules
// (the file format, when the mark shows) are the core's TPaletteSlots; this
// file only connects them to the controls.
#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <cstdint>
#include <map>

#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "state/PaletteExchange.h"
#include "ui/fmColor.h"
#include "ui/views/CodePanelView.h"
#include "ui/views/SwatchView.h"

namespace {

// The file dialogs' filters: every palette format, the program's own first.
QString PaletteFilter() {
  QStringList filters;
  for (const TPaletteFormatInfo& f : PaletteFormats())
    filters << QStringLiteral("%1 (*.%2)").arg(QLatin1String(f.caption), QLatin1String(f.extension));
  return filters.join(QStringLiteral(";;"));
}

PaletteFormat FormatOf(const QString& file, const QString& chosenFilter) {
  return PaletteFormatFor(QFile::encodeName(file).toStdString(), chosenFilter.toStdString());
}

std::filesystem::path ToPath(const QString& file) {
  return std::filesystem::path(QFile::encodeName(file).toStdString());
}

// The changed mark: a round bullet in the label's text colour.
QPixmap BulletPixmap(const QColor& ink) {
  const qreal ratio = 2;
  QPixmap pm(QSize(16, 16) * ratio);
  pm.setDevicePixelRatio(ratio);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawEllipse(QPointF(8, 8), 3, 3);
  return pm;
}

}  // namespace

void TfrmColorPick::buildPalette() {
  lblPalettename = makeControl<QLabel>("lblPalettename");
  lblpalettechanged = makeControl<QLabel>("lblpalettechanged");
  lblpalettechanged->setPixmap(BulletPixmap(palette().color(QPalette::WindowText)));
  lblpalettechanged->setAlignment(Qt::AlignCenter);
  lblpalettechanged->setToolTip(QStringLiteral("palette has changed"));
  lblpalettechanged->hide();
  btnLoadPalette = makeControl<QPushButton>("btnLoadPalette", QStringLiteral("Load.."));
  btnLoadPalette->setToolTip(QStringLiteral("Load Palette"));
  btnSavePalette = makeControl<QPushButton>("btnSavePalette", QStringLiteral("Save.."));
  btnSavePalette->setToolTip(QStringLiteral("Save Palette"));
  connect(btnLoadPalette, &QPushButton::clicked, this,
          [this] { guarded([this] { btnLoadPaletteClick(); }); });
  connect(btnSavePalette, &QPushButton::clicked, this,
          [this] { guarded([this] { btnSavePaletteClick(); }); });

  pupPalette = buildPopupMenu("pupPalette", [this](QAction* item) -> std::function<void()> {
    static const std::map<QString, void (TfrmColorPick::*)()> commands = {
        {QStringLiteral("SaveColorHere1"), &TfrmColorPick::SaveColorHere1Click},
        {QStringLiteral("SetasBackground1"), &TfrmColorPick::SetasBackground1Click},
        {QStringLiteral("SetasTextColor1"), &TfrmColorPick::SetasTextColor1Click},
        {QStringLiteral("Copy1"), &TfrmColorPick::Copy1Click},
    };
    const auto command = commands.find(item->objectName());
    if (command == commands.end()) return {};
    return [this, handler = command->second] { (this->*handler)(); };
  });
  SetasTextColor1 = findChild<QAction*>(QStringLiteral("SetasTextColor1"));
  // Text colour only matters while the swatch shows its text.
  swatch->onTextShownChanged([this] { SetasTextColor1->setEnabled(swatch->textShown()); });

  for (int i = 0; i < static_cast<int>(mempan.size()); ++i) {
    QFrame* slot = mempan[static_cast<std::size_t>(i)];
    slot->setMouseTracking(true);
    routeInput(slot, [this, i](QEvent* e) {
      switch (e->type()) {
        case QEvent::KeyPress:
          return slotKeyPress(i, static_cast<QKeyEvent*>(e));
        case QEvent::FocusIn:
        case QEvent::FocusOut:
          markSlotFocus(i, e->type() == QEvent::FocusIn);
          return false;
        case QEvent::MouseButtonPress: {
          const Qt::MouseButton button = static_cast<QMouseEvent*>(e)->button();
          guarded([this, i, button] { mempan3MouseDown(i, button); });
          return button != Qt::RightButton;
        }
        case QEvent::MouseButtonDblClick:
          if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            guarded([this, i] { mempan3DblClick(i); });
          return true;
        case QEvent::MouseMove:
          mempan4MouseMove(i);
          return false;
        case QEvent::ContextMenu:
          pal.menuSlot = i;
          pupPalette->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
          return true;
        default:
          return false;
      }
    });
  }
}

// Enter or Space takes the slot's colour (as a left press), Shift+Enter
// stores the current colour into it (as a middle press); the arrows move
// along a row and between the two rows.
bool TfrmColorPick::slotKeyPress(int slot, QKeyEvent* key) {
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
  if ((enter || key->key() == Qt::Key_Space) && mods == Qt::NoModifier) {
    guarded([this, slot] { mempan3MouseDown(slot, Qt::LeftButton); });
    return true;
  }
  if (enter && mods == Qt::ShiftModifier) {
    guarded([this, slot] { mempan3MouseDown(slot, Qt::MiddleButton); });
    return true;
  }
  constexpr int kRow = 8;
  int target = slot;
  switch (key->key()) {
    case Qt::Key_Left:
      target = slot % kRow > 0 ? slot - 1 : slot;
      break;
    case Qt::Key_Right:
      target = slot % kRow < kRow - 1 ? slot + 1 : slot;
      break;
    case Qt::Key_Up:
      target = slot >= kRow ? slot - kRow : slot;
      break;
    case Qt::Key_Down:
      target = slot < kRow ? slot + kRow : slot;
      break;
    default:
      return false;
  }
  QFrame* next = mempan[static_cast<std::size_t>(target)];
  next->setFocusPolicy(Qt::TabFocus);
  next->setFocus(Qt::OtherFocusReason);
  return true;
}

// The focused slot is framed in the highlight colour; it becomes the strip's
// stop in the Tab chain.
void TfrmColorPick::markSlotFocus(int slot, bool focused) {
  QFrame* frame = mempan[static_cast<std::size_t>(slot)];
  QPalette colours = frame->palette();
  colours.setColor(QPalette::WindowText,
                   palette().color(focused ? QPalette::Highlight : QPalette::WindowText));
  frame->setPalette(colours);
  frame->setFrameStyle(focused ? QFrame::Box | QFrame::Plain : QFrame::Panel | QFrame::Sunken);
  frame->setLineWidth(focused ? 2 : 1);
  if (!focused) return;
  for (QFrame* other : mempan)
    if (other != frame) other->setFocusPolicy(Qt::NoFocus);
}

// The strip is one stop of the Tab chain, after Save..: the slot last
// focused takes the focus, the arrow keys move it. Called once every control
// exists (Qt 6.4 does not reorder after the chain's last widget) and orders
// only widgets that take the focus, so all slots do for a moment.
void TfrmColorPick::orderPaletteFocus() {
  QWidget* before = btnSavePalette;
  for (QFrame* slot : mempan) {
    slot->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(before, slot);
    before = slot;
  }
  for (std::size_t i = 1; i < mempan.size(); ++i) mempan[i]->setFocusPolicy(Qt::NoFocus);
}

void TfrmColorPick::restorePalette() {
  showPalette();
  SetasTextColor1->setEnabled(swatch->textShown());
}

void TfrmColorPick::showPalette() {
  for (std::size_t i = 0; i < mempan.size(); ++i) {
    QPalette colours = mempan[i]->palette();
    const TColor c = SlotShownColor(pal.palette.color(static_cast<int>(i)));
    colours.setColor(QPalette::Window, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    mempan[i]->setPalette(colours);
  }
  // A long name keeps its start and its extension, cut in the middle; the
  // hint has it whole.
  const QString name = QString::fromStdString(pal.palette.mpalette());
  lblPalettename->setText(lblPalettename->fontMetrics().elidedText(name, Qt::ElideMiddle,
                                                                   lblPalettename->contentsRect().width()));
  lblPalettename->setToolTip(name);
  lblpalettechanged->setVisible(pal.palette.mpalettechanged());
}

// ---------------------------------------------------------------------------
// Slot mouse actions.

void TfrmColorPick::mempan3MouseDown(int slot, Qt::MouseButton button) {
  if (button == Qt::LeftButton) {
    // The slot's colour becomes current.
    model.setColor(SlotShownColor(pal.palette.color(slot)), ColorSource::PaletteSlot);
  } else if (button == Qt::MiddleButton) {
    storeIntoSlot(slot, true);
  }
}

void TfrmColorPick::mempan3DblClick(int slot) {
  // The press before the double click made the slot's colour current.
  if (slot == 10)
    SaveColorHere1Click();  // mempan11 stores into the slot the palette menu was last opened on
  else
    code->btnCopyClick();
}

void TfrmColorPick::mempan4MouseMove(int slot) {
  mempan[static_cast<std::size_t>(slot)]->setToolTip(code->code(SlotShownColor(pal.palette.color(slot))));
}

void TfrmColorPick::storeIntoSlot(int slot, bool paintSwatch) {
  pal.palette.store(slot, currentColor());
  if (paintSwatch) swatch->repaint();
  showPalette();
}

// ---------------------------------------------------------------------------
// pupPalette, acting on the slot it was opened on.

void TfrmColorPick::SaveColorHere1Click() {
  if (pal.menuSlot < 0) return;  // the menu was never opened: no slot to store into
  storeIntoSlot(pal.menuSlot, false);
}

void TfrmColorPick::SetasBackground1Click() {
  if (pal.menuSlot < 0) return;
  model.setColor(SlotShownColor(pal.palette.color(pal.menuSlot)), ColorSource::PaletteMenu);
}

void TfrmColorPick::SetasTextColor1Click() {
  if (pal.menuSlot < 0) return;
  swatch->setTextColor(SlotShownColor(pal.palette.color(pal.menuSlot)));
}

void TfrmColorPick::Copy1Click() {
  if (pal.menuSlot < 0) return;
  platform::SetClipboardText(code->code(SlotShownColor(pal.palette.color(pal.menuSlot))));
}

// ---------------------------------------------------------------------------
// Palette files.

QString TfrmColorPick::choosePaletteFile(bool save, QString* filter) {
  const QString extension = QString::fromLatin1(kPaletteExtension).mid(1);
  const QString file = save
                           ? platform::Dialogs().saveFileName(this, QStringLiteral("Save Palette"),
                                                              PaletteFilter(), extension, pal.folder, filter)
                           : platform::Dialogs().openFileName(this, QStringLiteral("Load Palette"),
                                                              PaletteFilter(), extension, pal.folder, filter);
  if (!file.isEmpty()) pal.folder = QFileInfo(file).absolutePath();
  return file;
}

void TfrmColorPick::btnLoadPaletteClick() {
  QString filter;
  const QString file = choosePaletteFile(false, &filter);
  if (file.isEmpty()) return;
  const std::filesystem::path path = PaletteFileToOpen(ToPath(file));
  const TPaletteLoad load = pal.palette.load(path, FormatOf(QFile::decodeName(path.c_str()), filter));
  showPalette();  // slots read before an error keep their new colours
  if (!load.error.empty()) platform::ShowErrorReport(this, QString::fromStdString(load.error));
  if (!load.notice.empty()) platform::ShowMessage(this, QString::fromStdString(load.notice));
}

void TfrmColorPick::btnSavePaletteClick() {
  QString filter;
  const QString file = choosePaletteFile(true, &filter);
  if (file.isEmpty()) return;
  const std::string error = pal.palette.save(ToPath(file), FormatOf(file, filter));
  showPalette();
  if (!error.empty()) platform::ShowErrorReport(this, QString::fromStdString(error));
}
