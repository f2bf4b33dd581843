// The channel controls: a caption, a box and a slider for each of red,
// green, blue, alpha (or brightness), hue, saturation and value, and the
// buttons beside them (Invert, Random, Dialog, undo and redo). Each input
// is one call on the model; the render writes the controls back with their
// signals blocked.
#pragma once

#include <array>
#include <random>
#include <vector>

#include "state/ColorModel.h"
#include "ui/views/ViewContext.h"

class BarsWheelView;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;
class SwatchView;

class ChannelsView {
 public:
  // Invert hands the text colour to `swatch`; the alpha switch asks `bars`
  // for the fourth bar.
  ChannelsView(const ViewContext& context, SwatchView& swatch, BarsWheelView& bars);

  // Every group except the one `source` keeps as the user left it.
  void render(const ColorState& state, ColorSource source);
  void renderHistory(const TColorHistory& history);  // the undo and redo buttons

  // The alpha row, or the brightness row in its place.
  void ChangeAlphaMode(bool isAlpha);
  bool alphaMode() const { return alphamode; }
  void setAlphaMode(bool isAlpha);  // the setting and its menu check; ChangeAlphaMode shows it

  QToolButton* undoButton() const { return btnUndo; }
  // For the mouse wheel: every slider (alpha and brightness among them) and every channel box.
  std::array<QScrollBar*, 8> sliders() const;
  std::array<QLineEdit*, 7> boxes() const;
  // For the layouts: the six sliders that hide in the small layout, and the
  // captions and boxes of the RGB and HSV rows.
  std::vector<QScrollBar*> channelSliders() const;
  std::vector<QWidget*> rowHeads() const;

 private:
  void buildButtons();
  int channelBox(const QLineEdit* edit, int max) const;
  bool channelBoxInput(QLineEdit* edit, QEvent* event);
  void edtRedExit(QLineEdit* edit);
  void CurrencyEdit13Change();
  void CurrencyEdit4Change();
  void ScrollBarBlueChange();
  void ScrollBarHueChange();
  void ScrollBarAlphaChange();
  void ScrollBarBrightnessChange();
  void edtAlphaChange();
  void UseAlphaChannels1Click();
  void btnInvertClick();
  void btnRandomClick();
  void btnDialogClick();

  const ViewContext& ctx_;
  SwatchView& swatch_;
  BarsWheelView& bars_;
  std::mt19937 mRandom;
  bool alphamode = true;  // the alpha row shows; otherwise the brightness slider
  QLabel *lblRed = nullptr, *lblGreen = nullptr, *lblBlue = nullptr, *lblAlpha = nullptr;
  QLabel *lblHue = nullptr, *lblSaturation = nullptr, *lblValue = nullptr;
  QLineEdit *edtRed = nullptr, *edtGreen = nullptr, *edtBlue = nullptr, *edtAlpha = nullptr;
  QLineEdit *edtHue = nullptr, *edtSaturation = nullptr, *edtValue = nullptr;
  QScrollBar *ScrollBarRed = nullptr, *ScrollBarGreen = nullptr, *ScrollBarBlue = nullptr;
  QScrollBar *ScrollBarAlpha = nullptr, *ScrollBarBrightness = nullptr;
  QScrollBar *ScrollBarHue = nullptr, *ScrollBarSaturation = nullptr, *ScrollBarValue = nullptr;
  QPushButton *btnInvert = nullptr, *btnRandom = nullptr, *btnDialog = nullptr;
  QToolButton *btnUndo = nullptr, *btnRedo = nullptr;
  QAction* UseAlphaChannels1 = nullptr;
};
