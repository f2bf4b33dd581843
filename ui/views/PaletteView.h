// The palette strip: sixteen slots, their menu `pupPalette`, the palette's
// name and changed mark, and loading and saving palette files. The rules
// (the file format, when the mark shows) are the core's TPaletteSlots; the
// view only connects them to the controls.
#pragma once

#include <QString>
#include <array>

#include "state/PaletteSlots.h"
#include "ui/views/ViewContext.h"

class CodePanelView;
class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class SwatchView;

class PaletteView {
 public:
  // Makes pnlPalette, lblPalette and the slots; the rest comes with build().
  explicit PaletteView(const ViewContext& context);
  // The slots take the colours written by `code` and hand text colours to `swatch`.
  void build(SwatchView& swatch, CodePanelView& code);
  // The strip as one stop of the Tab chain, after Save..; once every control exists.
  void orderFocus();
  void restore();  // slots, name and mark as the palette holds them

  // Settings: the slots with the palette's name, and the folder of the last file chosen.
  TPaletteSlots& paletteSlots() { return palette_; }
  const QString& folder() const { return folder_; }
  void setFolder(const QString& folder) { folder_ = folder; }

  const std::array<QFrame*, kPaletteSlotCount>& slotFrames() const { return mempan; }
  QFrame* panel() const { return pnlPalette; }

 private:
  void showPalette();  // slots, name and mark as the state says
  void mempan3MouseDown(int slot, Qt::MouseButton button);
  void mempan3DblClick(int slot);
  void mempan4MouseMove(int slot);
  bool slotKeyPress(int slot, QKeyEvent* key);  // true when the key was the slot's
  void markSlotFocus(int slot, bool focused);
  void storeIntoSlot(int slot, bool paintSwatch);
  void SaveColorHere1Click();
  void SetasBackground1Click();
  void SetasTextColor1Click();
  void Copy1Click();
  void btnLoadPaletteClick();
  void btnSavePaletteClick();
  // The file dialog in the folder last used; empty when cancelled.
  QString choosePaletteFile(bool save, QString* filter);

  const ViewContext& ctx_;
  SwatchView* swatch_ = nullptr;
  CodePanelView* code_ = nullptr;
  TPaletteSlots palette_;  // colours, name and changed mark; the settings keep what it holds
  int menuSlot = -1;       // slot pupPalette was last opened on, -1 before it ever was
  QString folder_;         // where the file dialogs open: the folder of the last file chosen
  QFrame* pnlPalette = nullptr;
  QLabel* lblPalette = nullptr;
  std::array<QFrame*, kPaletteSlotCount> mempan{};
  QLabel* lblPalettename = nullptr;
  QLabel* lblpalettechanged = nullptr;
  QPushButton* btnLoadPalette = nullptr;
  QPushButton* btnSavePalette = nullptr;
  QMenu* pupPalette = nullptr;
  QAction* SetasTextColor1 = nullptr;
};
