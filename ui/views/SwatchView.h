// The swatch: the current colour with its sample text, previewing
// transparency over a checkerboard, and its popup menu `pupColorPanel`.
#pragma once

#include <QFont>
#include <QString>

#include "color/HSVLibrary.h"
#include "state/ColorModel.h"
#include "ui/views/ViewContext.h"

class ImageView;
class QFrame;

class SwatchView {
 public:
  // What the settings keep of the swatch.
  struct Settings {
    TColor textColor = 0;  // colour of the swatch text
    QFont textFont;        // font the text is drawn in
    QString fontFamily;    // family as stored; the desktop may lack it
    QString displayText;   // the swatch text
  };

  // Makes pnlColor and imgPanel; the menus come with build().
  explicit SwatchView(const ViewContext& context);
  void build();
  // At the first showing: the popup's text check follows the main menu's.
  void formShow();

  // Paints from the state; at once, not when the event loop comes round,
  // while a slider or the mouse is being dragged.
  void render(const ColorState& state, ColorSource source);
  // Paints the current colour with `alpha` and the text over it.
  void paint(int alpha);
  void repaint();  // with the current alpha

  void setTextColor(TColor colour);
  bool textShown() const;
  // Runs `changed` whenever the text is switched on or off.
  void onTextShownChanged(const std::function<void()>& changed);

  Settings& settings() { return settings_; }
  const Settings& settings() const { return settings_; }

 private:
  void showContrast();
  void UseTextClick(bool checked);
  void ChangeText1Click();
  void ChangeFont1Click();

  const ViewContext& ctx_;
  Settings settings_;
  QFrame* pnlColor = nullptr;
  ImageView* imgPanel = nullptr;
  QMenu* pupColorPanel = nullptr;
  QAction* UseText = nullptr;  // the main menu's "Use Text"
  QAction* UseTextinColorFrame1 = nullptr;
  QAction* ContrastRatio1 = nullptr;
};
