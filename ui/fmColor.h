// The main window: the composition root of one colour model and its views.
// Each view (ui/views/) owns its controls, takes input only as calls on the
// model and is drawn by the window's one render; the window builds the views,
// connects the model to the render and runs the lifecycle, the settings and
// input routing. The arithmetic lives in the platform-free core. Each section
// below names the file that defines it (docs/ARCHITECTURE.md, "How to add a
// feature to the window").
#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "state/ColorModel.h"
#include "state/MouseWheelStep.h"
#include "ui/views/MainMenuView.h"
#include "ui/views/ViewContext.h"

class QAction;
class QMenu;
class QWheelEvent;
namespace platform {
class SettingsStore;
}  // namespace platform

class BarsWheelView;
class ChannelsView;
class CodePanelView;
class Commands;
class GrabView;
class LayoutView;
class NameListView;
class PaletteView;
class SwatchView;
class WindowBehaviour;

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
  QMenu* mainMenu() const { return menus->menu(); }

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
  // ===========================================================================
  // Building blocks the views get through their contexts (fmColor.cpp).
  void buildControls();  // the panels and the plain parts of the design

  // A control of the design is a child of the panel the geometry table names
  // as its parent, placed at its design rectangle.
  QWidget* designParent(const char* name) const;
  void placeControl(QWidget* widget, const char* name) const;

  // Runs a handler; an error nobody else caught goes to the general error report.
  void guarded(const std::function<void()>& handler);

  // Extra input rules for one control, found by identity: `route` sees every
  // event of `target` first and returns true to consume it.
  void routeInput(QObject* target, std::function<bool(QEvent*)> route);

  // ===========================================================================
  // The model (colour, alpha, HSV as the user left them, undo history; black
  // until the stored colour comes in at the first showing) and the views.
  ColorModel model{0};
  std::unique_ptr<ViewContext> mContext;
  std::unique_ptr<SwatchView> swatch;
  std::unique_ptr<CodePanelView> code;
  std::unique_ptr<NameListView> names;
  std::unique_ptr<BarsWheelView> bars;
  std::unique_ptr<ChannelsView> channels;
  std::unique_ptr<PaletteView> paletteView;  // not "palette", which would hide QWidget::palette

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
  void keepOnScreen();  // the whole window inside the screen's available area
  // A stored property's value as restored (or as a view last set it); saved at close.
  QVariant storedProperty(const char* name) const;
  void setStoredProperty(const char* name, const QVariant& value);
  void applyParamColor();
  void StayinSystemTray1Click();
  void Exit1Click();
  void btnCloseClick();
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
  // Grab and magnifier (ui/views/GrabView, MagnifierView; built in fmGrab.cpp).
  std::unique_ptr<GrabView> grabView;  // not "grab", which would hide QWidget::grab
  void buildGrabGroup();
  void grabFormShow();  // after the first render

  // ===========================================================================
  // Menus, layouts, window behaviour and commands (ui/views/), built in this
  // order and destroyed in reverse.
  std::unique_ptr<MainMenuView> menus;
  std::unique_ptr<LayoutView> layouts;
  std::unique_ptr<WindowBehaviour> behaviour;
  std::unique_ptr<Commands> commands;
  void buildWindowViews();  // layouts, window behaviour and commands
  // The screen's scaling changed: the swatch, the bars and the wheel anew.
  void screenScaleChanged();

  // Input rules of single controls (routeInput), and the one menu item the
  // lifecycle reads.
  std::multimap<const QObject*, std::function<bool(QEvent*)>> mInputRoutes;
  QAction* StayinSystemTray1 = nullptr;
};
