#include "ui/WindowHelpers.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QColor ToQColor(TColor c) {
  const TColor rgb = ColorToRGB(c);
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor FromQColor(const QColor& c) { return RGBToColor(c.red(), c.green(), c.blue()); }

std::string ToCodeText(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (QChar ch : text) out.push_back(ch.unicode() < 0x80 ? static_cast<char>(ch.unicode()) : '\x7f');
  return out;
}

QString AsciiCase(const QString& text, bool upper) {
  QString out = text;
  for (QChar& ch : out) {
    const char16_t u = ch.unicode();
    if (upper && u >= u'a' && u <= u'z') ch = QChar(static_cast<char16_t>(u - 32));
    if (!upper && u >= u'A' && u <= u'Z') ch = QChar(static_cast<char16_t>(u + 32));
  }
  return out;
}

QString DesktopFamily(const QString& family) {
  if (family.isEmpty() || !QFontDatabase::hasFamily(family))
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  return family;
}

QIcon DrawGlyph(Glyph glyph, const QColor& ink) {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(ink, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  switch (glyph) {
    case Glyph::Undo:
    case Glyph::Redo: {
      if (glyph == Glyph::Redo) p.translate(32, 0), p.scale(-1, 1);
      QPainterPath arc;
      arc.moveTo(9, 13);
      arc.lineTo(20, 13);
      arc.cubicTo(28, 13, 28, 26, 20, 26);
      arc.lineTo(13, 26);
      p.drawPath(arc);
      QPainterPath head;
      head.moveTo(14, 7);
      head.lineTo(8, 13);
      head.lineTo(14, 19);
      p.drawPath(head);
      break;
    }
    case Glyph::Close:
      p.drawLine(QPointF(9, 9), QPointF(23, 23));
      p.drawLine(QPointF(23, 9), QPointF(9, 23));
      break;
    case Glyph::Settings:
      for (int y : {9, 16, 23}) p.drawLine(QPointF(8, y), QPointF(24, y));
      break;
  }
  return QIcon(pm);
}
