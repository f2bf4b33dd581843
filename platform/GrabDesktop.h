// The grab's screen and clock on the real desktop: the core's GrabScreen over
// platform::Screen() (so a test's desktop behind SetScreenProvider is the
// one sampled) and GrabClock over a QTimer of the window.
#pragma once

#include <QObject>
#include <functional>

#include "sampling/GrabSession.h"

class QTimer;

namespace platform {

class DesktopScreen final : public GrabScreen {
 public:
  PixelBuffer capture(int x, int y, int w, int h) override;
  ScreenPoint cursorPos() override;
};

// Ticks with `timer`'s timeout, each tick run through `runner` (the window's
// error report). The timer keeps its name and place, so a test may tick it.
class QTimerClock final : public GrabClock {
 public:
  using Runner = std::function<void(const std::function<void()>&)>;
  QTimerClock(QTimer& timer, Runner runner);
  ~QTimerClock() override;
  void start(int intervalMs, std::function<void()> tick) override;
  void stop() override;

 private:
  QTimer& timer_;
  Runner runner_;
  std::function<void()> tick_;
  QMetaObject::Connection connection_;
};

}  // namespace platform
