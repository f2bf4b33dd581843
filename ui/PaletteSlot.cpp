#include "ui/PaletteSlot.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstdint>

TPaletteSlot::TPaletteSlot(QWidget* parent, int number) : QFrame(parent), number_(number) {
  setObjectName(QStringLiteral("mempan%1").arg(number));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  setLineWidth(1);
  setMouseTracking(true);
}

void TPaletteSlot::setColor(TColor c) {
  if (c == color_) return;
  color_ = c;
  update();
}

TColor TPaletteSlot::shownColor(TColor c) {
  const auto bits = static_cast<std::uint32_t>(c);
  // Palette files name system colours as 0xFF000000 + index; the colour
  // model resolves them by the index under its own system-colour tag.
  if ((bits & 0xFF000000u) == 0xFF000000u)
    return ColorToRGB(static_cast<TColor>(0x80000000u | (bits & 0xFFu)));
  return ColorToRGB(c) & 0xFFFFFF;
}

void TPaletteSlot::paintEvent(QPaintEvent* event) {
  {
    QPainter p(this);
    const TColor c = shownColor(color_);
    p.fillRect(contentsRect(), QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
  }
  QFrame::paintEvent(event);
}

void TPaletteSlot::mousePressEvent(QMouseEvent* event) {
  if (onPress) onPress(this, event->button());
  QFrame::mousePressEvent(event);
}

void TPaletteSlot::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onDoubleClick) onDoubleClick(this);
}

void TPaletteSlot::mouseMoveEvent(QMouseEvent* event) {
  if (onHover) onHover(this);
  QFrame::mouseMoveEvent(event);
}
