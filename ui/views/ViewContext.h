// What a view of the main window gets from the window that builds it: the
// colour model, the way controls are made and placed, the menu rows, the
// input routes, the general error report and the stored properties. Passed
// as references and functions, so a view sees only these and never the
// whole window.
#pragma once

#include <QFrame>
#include <QObject>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <utility>

class ColorModel;
class QAction;
class QEvent;
class QMenu;

struct ViewContext {
  using Command = std::function<void()>;
  // For a popup menu's item, the command it runs; empty for an unknown item.
  using PopupCommands = std::function<Command(QAction* item)>;

  QWidget& window;    // parent of the views' menus, owner of their dialogs
  ColorModel& model;  // every input is one call on it

  // The control's parent as app/DesignGeometry names it, and its name and place.
  std::function<QWidget*(const char* name)> designParent;
  std::function<void(QWidget* control, const char* name)> placeControl;

  // The main menu (app/MainMenu): bindMenu attaches a command to a row and
  // shows it; menuItem and submenu find rows by name.
  std::function<void(const char* name, Command command)> bindMenu;
  std::function<QAction*(const char* name)> menuItem;
  std::function<QMenu*(const char* name)> submenu;
  std::function<void()> refreshMenu;
  // A popup menu built from its rows in app/PopupMenus.
  std::function<QMenu*(const char* name, const PopupCommands& commandOf)> popupMenu;

  // Extra input rules for one control: `route` sees its events first and
  // returns true to consume one.
  std::function<void(QObject* target, std::function<bool(QEvent*)> route)> routeInput;
  // Runs a command; an error nobody caught goes to the general error report.
  std::function<void(const Command& command)> guarded;

  // Stored properties (app/SettingsTable), restored before the first showing.
  std::function<QVariant(const char* name)> storedProperty;
  std::function<void(const char* name, const QVariant& value)> setStoredProperty;

  // Creates a control of the design: named `name`, child of the panel the
  // geometry table names, placed at its design rectangle.
  template <typename T, typename... Args>
  T* makeControl(const char* name, Args&&... args) const {
    auto* control = new T(std::forward<Args>(args)..., designParent(name));
    placeControl(control, name);
    return control;
  }

  // A panel of the design: a raised (or sunken) frame.
  QFrame* makePanel(const char* name, QFrame::Shadow shadow = QFrame::Raised) const {
    auto* frame = makeControl<QFrame>(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(shadow);
    return frame;
  }

  // Runs `command` inside the general error report whenever `signal` fires.
  template <typename Sender, typename Signal>
  void on(Sender* sender, Signal signal, Command command) const {
    QObject::connect(sender, signal, &window,
                     [guard = guarded, command = std::move(command)] { guard(command); });
  }
};
