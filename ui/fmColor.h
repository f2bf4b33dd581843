// The main window: one colour model and its views. Each view (ui/views/)
// owns its controls, takes input only as calls on the model and is drawn by
// the window's one render; the window builds them, connects the model to
// the render and runs the lifecycle. The arithmetic lives in the
// platform-free core (color/, state/, widgets/, app/).
//
// The parts not yet in views of their own (grab and magnifier, layouts,
// window behaviour, menu and commands) are member functions spread over
// ui/fm*.cpp by concern; each section below names the file that defines it
// (docs/ARCHITECTURE.md, "How to add a feature to the window").
#pragma once

#include <QFont>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "color/HSVLibrary.h"
#include "color/PixelBuffer.h"
#include "state/ColorModel.h"
#include "ui/ViewsState.h"
#include "ui/views/ViewContext.h"
#include "widgets/MouseWheelStep.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QTimer;
class QMenu;
class QToolButton;

namespace platform {
class ColorPortal;
class SettingsStore;
}  // namespace platform

class ImageView;
class QWheelEvent;
class BarsWheelView;
class ChannelsView;
class CodePanelView;
class NameListView;
class PaletteView;
class SwatchView;

class TfrmColorPick : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmColorPick(QWidget* parent = nullptr);
  ~TfrmColorPick() override;

  QString version;          // major.minor of the build
  bool AllowClose = false;  // closing ends the program instead of hiding it
  QString paramcolor;       // colour given on the command line
  bool oCheckNewVersion = true;
  int oLayout = 2;

  TColor currentColor() const { return model.state().colour; }
  int alphaValue() const;
  TColor textColor() const;
  const QString& displayText() const;
  bool UseUpperCase() const;  // colour codes in upper case
  const TColorHistory& history() const { return model.history(); }
  QMenu* mainMenu() const { return pupMain; }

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
  friend class ShortcutRouter;

  void buildControls();  // the panels and the plain parts of the design
  // ===========================================================================
  // Building blocks shared by every Part (fmColor.cpp, fmMenu.cpp).

  // Creates a control of the design: named `name`, child of the panel the
  // geometry table names as its parent, placed at its design rectangle.
  template <typename T, typename... Args>
  T* makeControl(const char* name, Args&&... args);
  QWidget* designParent(const char* name) const;
  void placeControl(QWidget* widget, const char* name) const;

  // Runs a handler; an error nobody else caught goes to the general error report.
  void guarded(const std::function<void()>& handler);

  // The main menu, built from its table (app/MainMenu.h). bindMenu attaches a
  // command to a row, always inside the general error report, and shows the
  // row; rows without a command stay hidden.
  void buildMenus();
  void bindMenu(const char* name, std::function<void()> handler);
  QAction* menuItem(const char* name) const;
  QMenu* submenu(const char* name) const;
  // A popup menu built from its rows in app/PopupMenus: every item named,
  // captioned, checkable and tagged as its row says, and bound to the command
  // `commandOf` gives for it (run inside the general error report). A row
  // without a command throws.
  QMenu* buildPopupMenu(const char* name,
                        const std::function<std::function<void()>(QAction* item)>& commandOf);
  // Shows a submenu when it holds a visible item and a separator when visible
  // items lie on both sides of it.
  void refreshMenu();
  // Depth first in menu order over the items shown; the first one with the
  // combination wins.
  QAction* findMenuShortcut(const QKeySequence& keys) const;
  bool dispatchShortcut(QObject* watched, QEvent* event);
  void installShortcutRouter();

  // Extra input rules for one control, found by identity: `route` sees every
  // event of `target` first and returns true to consume it.
  void routeInput(QObject* target, std::function<bool(QEvent*)> route);

  // ===========================================================================
  // Shared state, read across Parts.
  // The colour, alpha, HSV values as the user left them, `lastcolor` and the
  // undo history. The controls start at black until the stored colour is
  // restored at the first showing.
  ColorModel model{0};
  // What the views get of the window (ui/views/ViewContext.h), and the views.
  std::unique_ptr<ViewContext> mContext;
  std::unique_ptr<SwatchView> swatch;
  std::unique_ptr<CodePanelView> code;
  std::unique_ptr<NameListView> names;
  std::unique_ptr<BarsWheelView> bars;
  std::unique_ptr<ChannelsView> channels;
  std::unique_ptr<PaletteView> paletteView;  // not "palette", which would hide QWidget::palette
  bool mousedownflag = false;                // a left-button drag on the magnifier is under way
  bool showtitle = true;

  // ===========================================================================
  // The one render (fmHub.cpp).
  // Writes every view from `state`, except the control group `source` keeps
  // as the user left it; never reads a control back.
  void render(const ColorState& state, ColorSource source);

  // ===========================================================================
  // Lifecycle: creation, showing, closing, tray (fmColor.cpp); settings read,
  // restore and save (fmSettings.cpp).
  struct Lifecycle {
    bool restored = false;
    bool shownOnce = false;
    bool trayUsable = false;
    bool forcedAllowClose = false;
    bool closing = false;
    int storedLayout = 2;                // "layout" as read, applied by the layouts
    std::map<QString, QVariant> stored;  // stored properties, all of them
  };
  Lifecycle life;
  std::unique_ptr<platform::SettingsStore> mStore;

  void FormCreate();
  void FormShow();
  bool FormCloseQuery();
  void FormClose();
  void readNamedSettings();
  void restoreStoredProperties();
  void saveStoredProperties();
  void restorePlacement();
  QRect outerRect() const;
  void keepOnScreen();
  // A stored property's value as restored (or as a Part last set it); saved at close.
  QVariant storedProperty(const char* name) const;
  void setStoredProperty(const char* name, const QVariant& value);
  void applyParamColor();
  void StayinSystemTray1Click();
  void Exit1Click();
  void btnCloseClick();
  void btnOptionsClick();
  void hideToTray();

  // ===========================================================================
  // Names, palette and mouse-wheel stepping (fmNames.cpp, fmMouseWheel.cpp).
  void buildNamesGroup();  // controls, menu rows and input routes of the group
  void namesFormCreate();  // at creation, after the named settings were read
  void namesFormShow();    // at the first showing, before the first render

  // Mouse-wheel stepping (fmMouseWheel.cpp).
  struct WheelState {
    TWheelNotches notches;
    const QObject* lastTarget = nullptr;
    std::unique_ptr<QObject> router;  // sees every wheel event of the window first
  };
  WheelState wheel;
  void buildMouseWheel();
  bool FormMouseWheel(QObject* target, QWheelEvent* event);

  // ===========================================================================
  // Grab and magnifier (fmGrab.cpp, fmMagnifier.cpp).
  struct GrabState {
    bool inProgress = false;   // from the press on btnGrab to its release
    int average = 0;           // 0 one pixel, 1 mean of 3 x 3, 2 mean of 5 x 5
    int crosshair = 1;         // 0 none, 1 cross, 2 rectangle
    int rootx = 0, rooty = 0;  // origin of the position readout
    PixelBuffer capture;       // the screen block of the last step (Image1)
    PixelBuffer picture;       // the enlarged picture on display (imgMagnifier)
    TColor colourBefore = 0;   // what Escape brings back
    TColorHistory historyBefore;
  };
  GrabState grabState;  // not "grab", which would hide QWidget::grab
  QToolButton* btnGrab = nullptr;
  QTimer* Timer1 = nullptr;
  QComboBox* cbxZoom = nullptr;
  ImageView* imgMagnifier = nullptr;
  QLabel* lblMagnifierCaption = nullptr;
  QLabel *lblX = nullptr, *lblY = nullptr, *lblXPos = nullptr, *lblYPos = nullptr;
  platform::ColorPortal* mPortal = nullptr;  // made on the first grab that needs it

  void buildGrabGroup();
  void grabFormCreate();
  void grabFormShow();  // after the first render
  void btnGrabMouseDown();
  void Timer1Timer();
  void btnGrabMouseUp();
  void endGrab();
  void cancelGrab();
  void Off1Click(int tag);
  void AutoColorCopyafterGrab1Click();
  void setGrabGlyph();
  TColor GetAverageColor3(int X, int Y);
  TColor GetAverageColor5(int X, int Y);
  void CaptureScreenRect(int X, int Y, PixelBuffer& Bitmap, int W, int H);
  void pickWithPortal();

  void buildMagnifier();
  void magnifierFormShow();
  void DrawMagnifier(const QPoint& P);
  void showMagnifierPicture();
  void Zoom1X1Click(int tag);
  void Cross1Click(int tag);
  void SetCoordinates1Click();
  void ResetCoordinates2Click();
  void ClearZoomWindow1Click();
  TColor magnifierColorAt(int x, int y) const;
  void imgMagnifierMouseDown(int x, int y);
  void imgMagnifierMouseMove(int x, int y);
  void imgMagnifierMouseUp();

  // ===========================================================================
  // Layouts and window behaviour (fmColor.cpp, fmLayout.cpp, fmWindow.cpp).
  void buildViewsGroup();
  void viewsFormCreate();
  void viewsFormShow();  // after the first render

  ViewsState views;

  // Layouts (fmLayout.cpp). Outer sizes are the client area plus the design's
  // frame, whatever frame the desktop draws.
  QSize outerSize() const;
  void setOuterSize(int outerWidth, int outerHeight);
  void buildLayouts();
  void recordCreationSizes();
  void applyStoredLayout(int stored);
  void showLayoutChecks();
  void ChangeLayout(int mLayout);
  void Small1Click(int tag);
  // Window behaviour (fmWindow.cpp).
  void buildWindowBehaviour();
  Qt::WindowFlags wantedFlags(bool title, bool onTop) const;
  bool titleShown() const;
  void askForFrame();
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

  // ===========================================================================
  // Menu commands, autostart, help, update check and about (fmCommands.cpp,
  // fmCheckUpdate.*, fmabout.*).
  void buildCommandsGroup();
  void commandsFormCreate();
  void commandsFormShow();  // last step of the first showing
  struct CommandsState {
    QString website;                         // the maker's web site
    QString updateBase;                      // where the version file lies below
    std::unique_ptr<QObject> firstExposure;  // starts the check at start once the window is on screen
    std::unique_ptr<QObject> check;          // the last version check, until the next one or the end
  };
  CommandsState commands;
  void RunonStartup1Click();
  void CheckforNewVersiononStartup1Click();
  void VisitDuskmoorSoftwareWebsite1Click();
  void mnuCheckUpdateClick();
  void ShowHelpfile1Click();
  void AboutTintwright1Click();
  // Starts one version check (fmCheckUpdate.h).
  void CheckNewVersion(bool Silent, bool Showform);
  // Ends a check under way at once, without a word (closing for good).
  void endVersionCheck();

  // ===========================================================================
  // Controls, named as in the design.
  QFrame* pnlColorCode = nullptr;
  QFrame* pnlRGB = nullptr;
  QFrame* pnlHSV = nullptr;
  QFrame* pnlButtons = nullptr;
  QFrame* pnlMagnifier = nullptr;
  QFrame* pnlMagnifierArea = nullptr;
  QFrame* pnlHTMLColor = nullptr;
  QFrame* pnlButtonsBottom = nullptr;
  QToolButton *btnOptions = nullptr, *btnClose = nullptr;

  // Menus. Items of pupMain are found by name with menuItem(); the ones the
  // built Parts use most are kept here as well.
  QMenu* pupMain = nullptr;
  std::map<std::string, QAction*> mMenuItems;
  std::map<std::string, QMenu*> mSubmenus;
  std::multimap<const QObject*, std::function<bool(QEvent*)>> mInputRoutes;
  std::unique_ptr<QObject> mShortcutRouter;
  QAction* StayinSystemTray1 = nullptr;
};

// ---------------------------------------------------------------------------

template <typename T, typename... Args>
T* TfrmColorPick::makeControl(const char* name, Args&&... args) {
  auto* control = new T(std::forward<Args>(args)..., designParent(name));
  placeControl(control, name);
  return control;
}
