// What the grab and magnifier views get from the window: the model, the
// design's controls, menu rows, input routes, the error report and the
// stored properties. Small references and functions, not the window.
#pragma once

#include <QVariant>
#include <QWidget>
#include <functional>
#include <utility>

#include "state/ColorModel.h"

class QAction;
class QEvent;

struct GrabContext {
  QWidget& window;
  ColorModel& model;
  // The panel the geometry table names as `name`'s parent; the control's
  // name, parent and design rectangle.
  std::function<QWidget*(const char* name)> designParent;
  std::function<void(QWidget* widget, const char* name)> place;
  // Extra input rules for one control: true consumes the event.
  std::function<void(QObject* target, std::function<bool(QEvent*)> route)> routeInput;
  // Runs a handler inside the general error report.
  std::function<void(const std::function<void()>&)> guarded;
  std::function<void(const char* name, std::function<void()> command)> bindMenu;
  std::function<QAction*(const char* name)> menuItem;
  std::function<QVariant(const char* name)> storedProperty;
  std::function<void(const char* name, const QVariant& value)> setStoredProperty;

  // A control of the design, named, parented and placed from the table.
  template <typename T, typename... Args>
  T* make(const char* name, Args&&... args) const {
    auto* control = new T(std::forward<Args>(args)..., designParent(name));
    place(control, name);
    return control;
  }
};
