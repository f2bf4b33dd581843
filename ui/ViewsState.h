// State of the main window's layouts and window behaviour (ui/fmLayout.cpp,
// ui/fmWindow.cpp).
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QRect>

#include "app/WindowLayout.h"

struct ViewsState {
  LayoutCreation creation;  // sizes at creation, for the layouts
  LayoutState layout;       // check marks and scale factor between layout changes
  QRect heldClient;         // client area kept in place while a new frame settles
  QElapsedTimer holding;
  qreal pixelRatio = 0;   // the screen scaling the bitmaps were last drawn for
  bool dragging = false;  // moving the window without the window system's help
  bool placing = false;   // kept on screen until the desktop has framed the window
  QPoint dragPointer, dragWindow;
};
