// The notation list of the colour-code panel; tells the window each time its
// list is about to open.
#pragma once

#include <QComboBox>
#include <functional>

class DisplayCombo : public QComboBox {
 public:
  using QComboBox::QComboBox;
  std::function<void()> onDropDown;

 protected:
  void showPopup() override {
    if (onDropDown) onDropDown();
    QComboBox::showPopup();
  }
};
