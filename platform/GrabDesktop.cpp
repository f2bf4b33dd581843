#include "platform/GrabDesktop.h"

#include <QTimer>

#include "platform/Screen.h"

namespace platform {

PixelBuffer DesktopScreen::capture(int x, int y, int w, int h) { return Screen().capture(x, y, w, h); }

ScreenPoint DesktopScreen::cursorPos() {
  const QPoint p = Screen().cursorPos();
  return {p.x(), p.y()};
}

QTimerClock::QTimerClock(QTimer& timer, Runner runner) : timer_(timer), runner_(std::move(runner)) {
  connection_ = QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (!tick_) return;
    if (runner_)
      runner_(tick_);
    else
      tick_();
  });
}

QTimerClock::~QTimerClock() { QObject::disconnect(connection_); }

void QTimerClock::start(int intervalMs, std::function<void()> tick) {
  tick_ = std::move(tick);
  timer_.start(intervalMs);
}

void QTimerClock::stop() { timer_.stop(); }

}  // namespace platform
