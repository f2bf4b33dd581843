// The magnifier's zoom list `cbxZoom`: a drop-down list whose face and open
// list use a font of their own. Qt builds a list's open part the moment its
// font changes; this one builds it when it first opens, with the font the
// face has then, so the window's first picture does not pay for it.
#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>

class ZoomList : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  void changeEvent(QEvent* event) override {
    // Before the first opening only the face shows the font; its size hint is
    // not asked for until the window is shown.
    if (event->type() == QEvent::FontChange && !opened_) {
      QWidget::changeEvent(event);
      return;
    }
    QComboBox::changeEvent(event);
  }

  void showPopup() override {
    if (!opened_) {
      opened_ = true;
      view()->window()->setFont(font());  // the open list, made here
      view()->doItemsLayout();
    }
    QComboBox::showPopup();
  }

 private:
  bool opened_ = false;
};
