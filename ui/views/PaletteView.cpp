#include "ui/views/PaletteView.h"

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
#include "platform/PaletteFiles.h"
#include "state/PaletteExchange.h"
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

PaletteView::PaletteView(const ViewContext& context) : ctx_(context) {
  pnlPalette = ctx_.makePanel("pnlPalette");
  lblPalette = ctx_.makeControl<QLabel>("lblPalette", QStringLiteral("Palette"));
  for (std::size_t i = 0; i < mempan.size(); ++i) {
    const QByteArray name = "mempan" + QByteArray::number(static_cast<int>(i + 1));
    QFrame* slot = ctx_.makeControl<QFrame>(name.constData());
    slot->setFrameShape(QFrame::Panel);
    slot->setFrameShadow(QFrame::Sunken);
    slot->setAutoFillBackground(true);
    mempan[i] = slot;
  }
}

void PaletteView::build(SwatchView& swatch, CodePanelView& code) {
  swatch_ = &swatch;
  code_ = &code;
  lblPalettename = ctx_.makeControl<QLabel>("lblPalettename");
  lblpalettechanged = ctx_.makeControl<QLabel>("lblpalettechanged");
  lblpalettechanged->setPixmap(BulletPixmap(ctx_.window.palette().color(QPalette::WindowText)));
  lblpalettechanged->setAlignment(Qt::AlignCenter);
  lblpalettechanged->setToolTip(QStringLiteral("palette has changed"));
  lblpalettechanged->hide();
  btnLoadPalette = ctx_.makeControl<QPushButton>("btnLoadPalette", QStringLiteral("Load.."));
  btnLoadPalette->setToolTip(QStringLiteral("Load Palette"));
  btnSavePalette = ctx_.makeControl<QPushButton>("btnSavePalette", QStringLiteral("Save.."));
  btnSavePalette->setToolTip(QStringLiteral("Save Palette"));
  ctx_.on(btnLoadPalette, &QPushButton::clicked, [this] { btnLoadPaletteClick(); });
  ctx_.on(btnSavePalette, &QPushButton::clicked, [this] { btnSavePaletteClick(); });

  pupPalette = ctx_.popupMenu("pupPalette", [this](QAction* item) -> std::function<void()> {
    static const std::map<QString, void (PaletteView::*)()> commands = {
        {QStringLiteral("SaveColorHere1"), &PaletteView::SaveColorHere1Click},
        {QStringLiteral("SetasBackground1"), &PaletteView::SetasBackground1Click},
        {QStringLiteral("SetasTextColor1"), &PaletteView::SetasTextColor1Click},
        {QStringLiteral("Copy1"), &PaletteView::Copy1Click},
    };
    const auto command = commands.find(item->objectName());
    if (command == commands.end()) return {};
    return [this, handler = command->second] { (this->*handler)(); };
  });
  SetasTextColor1 = ctx_.window.findChild<QAction*>(QStringLiteral("SetasTextColor1"));
  // Text colour only matters while the swatch shows its text.
  swatch_->onTextShownChanged([this] { SetasTextColor1->setEnabled(swatch_->textShown()); });

  for (int i = 0; i < static_cast<int>(mempan.size()); ++i) {
    QFrame* slot = mempan[static_cast<std::size_t>(i)];
    slot->setMouseTracking(true);
    ctx_.routeInput(slot, [this, i](QEvent* e) {
      switch (e->type()) {
        case QEvent::KeyPress:
          return slotKeyPress(i, static_cast<QKeyEvent*>(e));
        case QEvent::FocusIn:
        case QEvent::FocusOut:
          markSlotFocus(i, e->type() == QEvent::FocusIn);
          return false;
        case QEvent::MouseButtonPress: {
          const Qt::MouseButton button = static_cast<QMouseEvent*>(e)->button();
          ctx_.guarded([this, i, button] { mempan3MouseDown(i, button); });
          return button != Qt::RightButton;
        }
        case QEvent::MouseButtonDblClick:
          if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            ctx_.guarded([this, i] { mempan3DblClick(i); });
          return true;
        case QEvent::MouseMove:
          mempan4MouseMove(i);
          return false;
        case QEvent::ContextMenu:
          menuSlot = i;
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
bool PaletteView::slotKeyPress(int slot, QKeyEvent* key) {
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
  if ((enter || key->key() == Qt::Key_Space) && mods == Qt::NoModifier) {
    ctx_.guarded([this, slot] { mempan3MouseDown(slot, Qt::LeftButton); });
    return true;
  }
  if (enter && mods == Qt::ShiftModifier) {
    ctx_.guarded([this, slot] { mempan3MouseDown(slot, Qt::MiddleButton); });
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
void PaletteView::markSlotFocus(int slot, bool focused) {
  QFrame* frame = mempan[static_cast<std::size_t>(slot)];
  QPalette colours = frame->palette();
  colours.setColor(QPalette::WindowText,
                   ctx_.window.palette().color(focused ? QPalette::Highlight : QPalette::WindowText));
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
void PaletteView::orderFocus() {
  QWidget* before = btnSavePalette;
  for (QFrame* slot : mempan) {
    slot->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(before, slot);
    before = slot;
  }
  for (std::size_t i = 1; i < mempan.size(); ++i) mempan[i]->setFocusPolicy(Qt::NoFocus);
}

void PaletteView::restore() {
  showPalette();
  SetasTextColor1->setEnabled(swatch_->textShown());
}

void PaletteView::showPalette() {
  for (std::size_t i = 0; i < mempan.size(); ++i) {
    QPalette colours = mempan[i]->palette();
    const TColor c = SlotShownColor(palette_.color(static_cast<int>(i)));
    colours.setColor(QPalette::Window, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    mempan[i]->setPalette(colours);
  }
  // A long name keeps its start and its extension, cut in the middle; the
  // hint has it whole.
  const QString name = QString::fromStdString(palette_.mpalette());
  lblPalettename->setText(lblPalettename->fontMetrics().elidedText(name, Qt::ElideMiddle,
                                                                   lblPalettename->contentsRect().width()));
  lblPalettename->setToolTip(name);
  lblpalettechanged->setVisible(palette_.mpalettechanged());
}

// ---------------------------------------------------------------------------
// Slot mouse actions.

void PaletteView::mempan3MouseDown(int slot, Qt::MouseButton button) {
  if (button == Qt::LeftButton) {
    // The slot's colour becomes current.
    ctx_.model.setColor(SlotShownColor(palette_.color(slot)), ColorSource::PaletteSlot);
  } else if (button == Qt::MiddleButton) {
    storeIntoSlot(slot, true);
  }
}

void PaletteView::mempan3DblClick(int slot) {
  // The press before the double click made the slot's colour current.
  if (slot == 10)
    SaveColorHere1Click();  // mempan11 stores into the slot the palette menu was last opened on
  else
    code_->btnCopyClick();
}

void PaletteView::mempan4MouseMove(int slot) {
  mempan[static_cast<std::size_t>(slot)]->setToolTip(code_->code(SlotShownColor(palette_.color(slot))));
}

void PaletteView::storeIntoSlot(int slot, bool paintSwatch) {
  palette_.store(slot, ctx_.model.state().colour);
  if (paintSwatch) swatch_->repaint();
  showPalette();
}

// ---------------------------------------------------------------------------
// pupPalette, acting on the slot it was opened on.

void PaletteView::SaveColorHere1Click() {
  if (menuSlot < 0) return;  // the menu was never opened: no slot to store into
  storeIntoSlot(menuSlot, false);
}

void PaletteView::SetasBackground1Click() {
  if (menuSlot < 0) return;
  ctx_.model.setColor(SlotShownColor(palette_.color(menuSlot)), ColorSource::PaletteMenu);
}

void PaletteView::SetasTextColor1Click() {
  if (menuSlot < 0) return;
  swatch_->setTextColor(SlotShownColor(palette_.color(menuSlot)));
}

void PaletteView::Copy1Click() {
  if (menuSlot < 0) return;
  platform::SetClipboardText(code_->code(SlotShownColor(palette_.color(menuSlot))));
}

// ---------------------------------------------------------------------------
// Palette files.

QString PaletteView::choosePaletteFile(bool save, QString* filter) {
  const QString extension = QString::fromLatin1(kPaletteExtension).mid(1);
  const QString file = save ? platform::Dialogs().saveFileName(&ctx_.window, QStringLiteral("Save Palette"),
                                                               PaletteFilter(), extension, folder_, filter)
                            : platform::Dialogs().openFileName(&ctx_.window, QStringLiteral("Load Palette"),
                                                               PaletteFilter(), extension, folder_, filter);
  if (!file.isEmpty()) folder_ = QFileInfo(file).absolutePath();
  return file;
}

void PaletteView::btnLoadPaletteClick() {
  QString filter;
  const QString file = choosePaletteFile(false, &filter);
  if (file.isEmpty()) return;
  const std::filesystem::path path = platform::PaletteFileToOpen(ToPath(file));
  const TPaletteLoad load =
      platform::LoadPalette(palette_, path, FormatOf(QFile::decodeName(path.c_str()), filter));
  showPalette();  // slots read before an error keep their new colours
  if (!load.error.empty()) platform::ShowErrorReport(&ctx_.window, QString::fromStdString(load.error));
  if (!load.notice.empty()) platform::ShowMessage(&ctx_.window, QString::fromStdString(load.notice));
}

void PaletteView::btnSavePaletteClick() {
  QString filter;
  const QString file = choosePaletteFile(true, &filter);
  if (file.isEmpty()) return;
  const std::string error = platform::SavePalette(palette_, ToPath(file), FormatOf(file, filter));
  showPalette();
  if (!error.empty()) platform::ShowErrorReport(&ctx_.window, QString::fromStdString(error));
}
