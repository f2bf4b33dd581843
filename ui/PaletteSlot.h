// One palette slot `mempan1` … `mempan16`: a small sunken panel showing the
// slot's colour. It reports presses, double clicks and the pointer moving
// over it; the window decides what they mean.
#pragma once

#include <QFrame>
#include <functional>

#include "color/HSVLibrary.h"

class TPaletteSlot : public QFrame {
 public:
  TPaletteSlot(QWidget* parent, int number);

  int number() const { return number_; }  // 1..16, the line in a palette file
  TColor color() const { return color_; }
  void setColor(TColor c);

  std::function<void(TPaletteSlot*, Qt::MouseButton)> onPress;
  std::function<void(TPaletteSlot*)> onDoubleClick;
  std::function<void(TPaletteSlot*)> onHover;

  // The plain colour a slot value stands for on screen. System colour
  // references, "clNone" and "clDefault" read from a palette file are shown
  // (and made current) as the desktop's colour for them.
  static TColor shownColor(TColor c);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  int number_;
  TColor color_ = 0;
};
