// The colour-code panel: the notation list `cbxDisplay`, the code box
// `edtColor`, Copy and Set, and the notation and letter-case menu rows. It
// owns how codes are written (notation and case), which the palette and the
// grab read through it.
#pragma once

#include <QString>

#include "color/HSVLibrary.h"
#include "state/ColorModel.h"
#include "ui/views/ViewContext.h"

class DisplayCombo;
class QLineEdit;
class QPushButton;

class CodePanelView {
 public:
  explicit CodePanelView(const ViewContext& context);

  // The code of `colour` in the chosen notation and case, with the current alpha.
  QString code(TColor colour) const;
  // The code box: the current colour's code, left alone when already right
  // (so the cursor stays where it is).
  void render(const ColorState& state);

  void btnCopyClick();   // the code box's text to the clipboard, selected
  void copyColorCode();  // the code box's text to the clipboard (after a grab)

  // Settings: the notation's index and the letter case.
  int format() const;
  void setFormat(int format);
  bool upperCase() const { return upperCase_; }
  void setUpperCase(bool upper);

  QLineEdit* codeBox() const { return edtColor; }

 private:
  void cbxDisplayChange();
  void cbxDisplayDropDown();
  void HTMLHex1Click(int tag);
  void UpperCaseColorCodes1Click();
  void btnSetClick();

  const ViewContext& ctx_;
  bool upperCase_ = true;  // colour codes in upper case
  DisplayCombo* cbxDisplay = nullptr;
  QLineEdit* edtColor = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnSet = nullptr;
  QAction* UpperCaseColorCodes1 = nullptr;
};
