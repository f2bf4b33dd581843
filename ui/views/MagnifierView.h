// The magnifier: the enlarged picture of the screen around the pointer with
// its crosshair and position readout, shown for each grab step, and picking
// a colour from that picture afterwards. Its zoom list and menu rows write
// the grab's settings, which the next step reads.
#pragma once

#include <QObject>
#include <QSize>

#include "color/PixelBuffer.h"
#include "sampling/GrabSession.h"
#include "ui/views/GrabContext.h"

class QComboBox;
class QFrame;
class QLabel;
class ImageView;

class MagnifierView : public QObject {
  Q_OBJECT

 public:
  MagnifierView(GrabContext context, GrabSettings& settings);

  void build();
  void formShow();  // zoom and crosshair as stored

  // Makes the settings' picture size the magnifier's size in device pixels
  // (it changes with the layout and the screen's scaling); true when it
  // changed.
  bool fitPicture();
  // One grab step's readout and picture, painted at once.
  void show(const GrabStep& step);

 private:
  void showPicture();
  void setCrosshair(int mode);
  void setCoordinates();
  void resetCoordinates();
  void clear();
  TColor colorAt(QPoint pixel) const;
  bool pickInput(QEvent* event);

  GrabContext ctx_;
  GrabSettings& settings_;
  PixelBuffer picture_;    // the picture on display, crosshair included
  bool dragging_ = false;  // a left-button pick is being dragged

  QFrame* pnlMagnifierArea_ = nullptr;
  QComboBox* cbxZoom_ = nullptr;
  ImageView* imgMagnifier_ = nullptr;
  QLabel* lblMagnifierCaption_ = nullptr;
  QLabel *lblX_ = nullptr, *lblY_ = nullptr, *lblXPos_ = nullptr, *lblYPos_ = nullptr;
};
