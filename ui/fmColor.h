// The main window: one current colour (the swatch's colour) and every view
// and control of it. Handlers stay thin; the arithmetic they call lives in the
// platform-free core (color/, state/, widgets/).
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <random>

#include "color/HSVLibrary.h"
#include "state/ColorHistory.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace platform {
class SettingsStore;
}

class SwatchImage;
class DisplayCombo;

class TfrmColorPick : public QWidget {
  Q_OBJECT

 public:
  // Which control group a change came from; that group is never rewritten.
  enum UpdateSource { kOutside = 0, kRgbEdits = 2, kRgbSliders = 3, kHsvEdits = 4, kHsvSliders = 5, kMagnifier = 6 };

  explicit TfrmColorPick(QWidget* parent = nullptr);
  ~TfrmColorPick() override;

  QString version;           // major.minor of the build
  bool AllowClose = false;   // closing ends the program instead of hiding it
  QString paramcolor;        // colour given on the command line
  bool UseUpperCase = true;  // colour codes in upper case
  bool oCheckNewVersion = true;
  int oLayout = 2;

  TColor currentColor() const { return mColor; }
  int alphaValue() const;
  TColor textColor() const { return mTextColor; }
  const QString& displayText() const { return mDisplayText; }
  const TColorHistory& history() const { return mHistory; }
  QMenu* mainMenu() const { return pupMain; }

  // The colour code of `colour` in the selected notation, case and alpha.
  QString getcolorstring(TColor colour) const;
  // Reads `text` in the selected notation; formats with alpha also move the
  // alpha slider. Throws ColorConvertError on malformed text.
  TColor translatecolor(const QString& text);

  void UpdateColor(int source);
  void updatevalues(int source);
  void disablechanges();
  void enablechanges();
  void ChangeAlphaMode(bool isAlpha);
  void UpdatePanel(int R, int G, int B, int Alpha);

  // Desktop integration, set up by program start.
  void setTrayUsable(bool usable);
  // "/allowclose": closing ends the program for the whole run.
  void setForcedAllowClose(bool forced);
  // Brings the window to the front, restored; shows it when hidden.
  void bringToFront();

  void setVisible(bool visible) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void buildMenus();
  void readNamedSettings();
  void restoreStoredProperties();
  void saveStoredProperties();

  void FormShow();
  bool FormCloseQuery();
  void FormClose();

  // The refresh every outside source of a colour ends in.
  void setColorFromOutside(TColor colour);
  void applyParamColor();
  void setnewcolor();
  void updateUndoButtons();

  int channelBox(const QLineEdit* edit, int max) const;
  // Runs a handler; an error nobody else caught goes to the general error report.
  template <typename F>
  void guarded(F&& handler);

  // Change handlers of the channel controls.
  void CurrencyEdit13Change();
  void CurrencyEdit4Change();
  void ScrollBarBlueChange();
  void ScrollBarHueChange();
  void ScrollBarAlphaChange();
  void ScrollBarBrightnessChange();
  void edtAlphaChange();
  void edtRedExit(QLineEdit* edit);

  void UseAlphaChannels1Click();
  void btnInvertClick();
  void btnRandomClick();
  void btnDialogClick();
  void cbxDisplayChange();
  void cbxDisplayDropDown();
  void HTMLHex1Click(int tag);
  void UpperCaseColorCodes1Click();
  void btnCopyClick();
  void btnSetClick();
  void UndoColorChange1Click();
  void RedoColorchange1Click();
  void repaintSwatch();
  void setTextColor(TColor colour);
  void UseTextClick(bool checked);
  void ChangeText1Click();
  void ChangeFont1Click();
  void StayinSystemTray1Click();
  void Exit1Click();
  void btnCloseClick();
  void btnOptionsClick();
  void hideToTray();

  QAction* findMenuShortcut(const QKeySequence& keys) const;

  // State.
  TColor mColor;             // the current colour (the swatch's colour)
  TColor lastcolor = 0;      // the colour before the latest channel change
  TColor mTextColor = 0;     // colour of the swatch text
  QFont mTextFont;           // font of the swatch text
  QString mDisplayText;      // the swatch text
  TColor mPickedColor = 0;   // a colour handed over for source 6
  bool alphamode = true;
  bool showtitle = true;
  QString mpalette;
  TColorHistory mHistory;
  std::mt19937 mRandom;
  std::array<TColor, 16> mSlotColors{};
  std::map<QString, QVariant> mStored;  // stored properties, including ones of later features

  bool mChangesEnabled = false;
  std::array<QMetaObject::Connection, 14> mChangeConnections;
  bool mRestored = false;
  bool mShownOnce = false;
  bool mTrayUsable = false;
  bool mForcedAllowClose = false;
  bool mClosing = false;
  std::unique_ptr<platform::SettingsStore> mStore;

  // Controls, named as in the design.
  QFrame* pnlColor = nullptr;
  SwatchImage* imgPanel = nullptr;
  QFrame* pnlColorCode = nullptr;
  DisplayCombo* cbxDisplay = nullptr;
  QLineEdit* edtColor = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnSet = nullptr;
  QFrame* pnlRGB = nullptr;
  QFrame* pnlHSV = nullptr;
  QLabel *lblRed = nullptr, *lblGreen = nullptr, *lblBlue = nullptr, *lblAlpha = nullptr;
  QLabel *lblHue = nullptr, *lblSaturation = nullptr, *lblValue = nullptr;
  QLineEdit *edtRed = nullptr, *edtGreen = nullptr, *edtBlue = nullptr, *edtAlpha = nullptr;
  QLineEdit *edtHue = nullptr, *edtSaturation = nullptr, *edtValue = nullptr;
  QScrollBar *ScrollBarRed = nullptr, *ScrollBarGreen = nullptr, *ScrollBarBlue = nullptr;
  QScrollBar *ScrollBarAlpha = nullptr, *ScrollBarBrightness = nullptr;
  QScrollBar *ScrollBarHue = nullptr, *ScrollBarSaturation = nullptr, *ScrollBarValue = nullptr;
  SwatchImage* imgBrightness = nullptr;
  QFrame* pnlButtons = nullptr;
  QPushButton *btnInvert = nullptr, *btnRandom = nullptr, *btnDialog = nullptr;
  QToolButton *btnUndo = nullptr, *btnRedo = nullptr;
  QFrame* pnlCircle = nullptr;
  QFrame* pnlMagnifier = nullptr;
  QFrame* pnlMagnifierArea = nullptr;
  QFrame* pnlPalette = nullptr;
  std::array<QFrame*, 16> mempan{};
  QFrame* pnlHTMLColor = nullptr;
  QFrame* pnlButtonsBottom = nullptr;
  QToolButton *btnOptions = nullptr, *btnClose = nullptr;

  QMenu* pupMain = nullptr;
  QMenu* pupColorPanel = nullptr;
  QAction* UseAlphaChannels1 = nullptr;
  std::array<QAction*, 14> mFormatItems{};
  QAction* UpperCaseColorCodes1 = nullptr;
  QAction* UseText = nullptr;
  QAction* ChangeFont1 = nullptr;
  QAction* UndoColorChange1 = nullptr;
  QAction* RedoColorchange1 = nullptr;
  QAction* StayinSystemTray1 = nullptr;
  QAction* Exit1 = nullptr;
  QAction* UseTextinColorFrame1 = nullptr;
};
