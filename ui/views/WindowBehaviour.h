// The window's behaviour apart from its layouts: the title bar, staying on
// top, moving the window by dragging its background, keeping it on screen
// while the desktop frames it, and a change of the screen's scaling.
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <functional>

class MainMenuView;
class QEvent;
class QObject;
class QWidget;

class WindowBehaviour {
 public:
  struct Context {
    QWidget& window;
    MainMenuView& menus;
    // Extra input rules for one control: `route` sees its events first.
    std::function<void(QObject* target, std::function<bool(QEvent*)> route)> routeInput;
    std::function<void()> createNative;  // the window's native window made anew
    std::function<void()> keepOnScreen;  // the whole window inside the screen's available area
    // The screen's scaling changed: every picture drawn anew at the new size.
    std::function<void()> scaleChanged;
  };

  explicit WindowBehaviour(Context context);

  bool showtitle = true;  // "showtitle": the title bar is wanted

  void build();       // window flags, menu rows, dragging and the placement watch
  void formCreate();  // the title bar as stored
  void formShow();    // stay on top as its mark says

  bool titleShown() const;
  // Without the title bar the thin border is asked for on its own, before
  // the window is mapped and again after.
  void askForFrame();
  // Kept on screen now and again once the desktop has framed the window.
  void placeOnScreen();

 private:
  Qt::WindowFlags wantedFlags(bool title, bool onTop) const;
  bool stayOnTop() const;
  void applyWindowFlags(Qt::WindowFlags flags);
  void watchPlacement(QEvent* event);
  void HideTitlebar();
  void ShowTitlebar();
  void ShowHideTitlebar1Click();
  void SetStayOnTop(bool OnTop);
  void AlwaysonTop1Click();
  bool FormMouseDown(QWidget* part, QEvent* event);
  void WMDpiChanged();

  Context ctx;
  QRect heldClient;  // client area kept in place while a new frame settles
  QElapsedTimer holding;
  qreal pixelRatio = 0;   // the screen scaling the bitmaps were last drawn for
  bool dragging = false;  // moving the window without the window system's help
  bool placing = false;   // kept on screen until the desktop has framed the window
  QPoint dragPointer, dragWindow;
};
