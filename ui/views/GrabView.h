// The grab: while btnGrab is held, a GrabSession ticked by Timer1 makes the
// pixel under the pointer (or the mean of the block around it) the current
// colour ten times a second and shows the magnifier's picture of its
// surroundings; releasing ends it and may copy the code. On a Wayland
// desktop the press asks the desktop's own colour picker instead.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "platform/GrabDesktop.h"
#include "sampling/GrabSession.h"
#include "state/ColorHistory.h"
#include "ui/views/GrabContext.h"

class QTimer;
class QToolButton;
class MagnifierView;

namespace platform {
class ColorPortal;
}

class GrabView : public QObject {
  Q_OBJECT

 public:
  // `quiet` are the controls that show no hint while a grab runs;
  // `copyCode` puts the code box's text on the clipboard (auto copy).
  GrabView(GrabContext context, std::vector<QWidget*> quiet, std::function<void()> copyCode);
  ~GrabView() override;

  void build();     // the button, Timer1, the menu rows and the magnifier
  void formShow();  // averaging, crosshair and zoom as stored; the button's glyph

  bool grabbing() const { return session_.running(); }

 private:
  void press();
  void onStep(const GrabStep& step);
  void release();
  void end();
  void cancel();
  void setAverage(int mode);
  void setGlyph();
  void pickWithPortal();

  GrabContext ctx_;
  std::vector<QWidget*> quiet_;
  std::function<void()> copyCode_;
  QToolButton* btnGrab_ = nullptr;
  QTimer* Timer1_;  // named for the tests, which tick it
  platform::DesktopScreen screen_;
  platform::QTimerClock clock_;
  GrabSession session_;
  std::unique_ptr<MagnifierView> magnifier_;
  platform::ColorPortal* portal_ = nullptr;
  // What Escape brings back.
  TColor colourBefore_ = 0;
  TColorHistory historyBefore_;
};
