// The three window layouts, Small, Medium and Large, chosen from the
// "Change Layout" submenu. The geometry is core arithmetic
// (app/WindowLayout.h); this view reads the panels, found by their design
// names, into it and applies the result to them.
#pragma once

#include <QSize>
#include <array>
#include <functional>

#include "app/WindowLayout.h"

class ColorModel;
class MainMenuView;
class QWidget;

class LayoutView {
 public:
  struct Context {
    QWidget& window;
    MainMenuView& menus;
    ColorModel& model;
    int& oLayout;                         // the layout shown, as stored at close
    std::function<void()> wheelResized;   // the wheel image has a new size: its picture follows
    std::function<void()> drawWheel;      // the wheel drawn anew for the current value
    std::function<void()> placeOnScreen;  // after a change while shown: the whole window kept on screen
  };

  explicit LayoutView(Context context);

  void build();  // binds Small1, Medium1, Large1
  // The controls by name, the sizes at creation, then the stored layout and
  // its check mark. Every control of the window is built by then.
  void formCreate(int storedLayout);

  // Outer sizes are the client area plus the design's frame, whatever frame
  // the desktop draws.
  QSize outerSize() const;
  void setOuterSize(int outerWidth, int outerHeight);

  void ChangeLayout(int mLayout);
  void Small1Click(int tag);

 private:
  QWidget* control(const char* name) const;  // a control of the window by design name
  void findPlaced();
  void recordCreationSizes();
  void applyStoredLayout(int stored);
  void showLayoutChecks();

  Context ctx;
  // The controls a layout places, found once by their design names.
  struct Placed {
    QWidget *pnlRGB = nullptr, *pnlHSV = nullptr, *pnlButtons = nullptr, *pnlMagnifier = nullptr;
    QWidget *pnlMagnifierArea = nullptr, *pnlCircle = nullptr, *pnlColorCode = nullptr;
    QWidget *pnlPalette = nullptr, *imgColorWheel = nullptr;
    std::array<QWidget*, kSliderRowControls.size()> sliderRows{};
    std::array<QWidget*, kRowMoveControls.size()> movedRows{};
  };
  Placed placed;
  LayoutCreation creation;  // sizes at creation, for the layouts
  LayoutState layout;       // check marks and scale factor between layout changes
};
