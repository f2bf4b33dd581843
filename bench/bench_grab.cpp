// The grab on a real X server (run it under xvfb-run): one sampling step of
// the real window at the design size, as Timer1 runs it every 100 ms: the
// screen copy, the swatch, the refresh of every view, the readout and the
// magnifier picture, and the paints that follow it. The pointer rests over
// the window (the sampled colour stays, the common case while the user
// aims), alternates between two colours (every view is rebuilt), or between
// two colours of one value (all but the wheel, whose picture depends on the
// value alone; "wheel_builds" counts its rebuilds per step). A last figure
// is the processor time the idle window uses per second of wall time: none,
// since Timer1 runs only during a grab.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEventLoop>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/SettingsTable.h"
#include "platform/Screen.h"
#include "platform/SettingsStore.h"
#include "ui/ImageView.h"
#include "ui/WindowHelpers.h"
#include "ui/fmColor.h"

namespace {

TfrmColorPick* window = nullptr;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The real desktop, with the grab's button held: the press comes from QTest,
// which the X server never sees, so the real screen would report every
// button up and the first step would end the grab as a lost release.
class HeldButtonScreen : public platform::ScreenProvider {
 public:
  explicit HeldButtonScreen(platform::ScreenProvider& real) : real_(real) {}
  PixelBuffer capture(int x, int y, int w, int h) override { return real_.capture(x, y, w, h); }
  QPoint cursorPos() override { return real_.cursorPos(); }
  void setApplicationCursor(const QCursor* cursor) override { real_.setApplicationCursor(cursor); }
  Qt::MouseButtons buttons() override { return Qt::LeftButton; }

 private:
  platform::ScreenProvider& real_;
};

// Holds btnGrab down for the whole benchmark; each iteration is one tick.
class Grab {
 public:
  explicit Grab(int average) {
    const char* items[] = {"Off1", "N3x3Average1", "N5x5Average1"};
    window->findChild<QAction*>(QLatin1String(items[average]))->trigger();
    button_ = window->findChild<QToolButton*>(QStringLiteral("btnGrab"));
    timer_ = window->findChild<QTimer*>(QStringLiteral("Timer1"));
    QTest::mousePress(button_, Qt::LeftButton);
    // The ticks come from the benchmark, not from the clock.
    timer_->setInterval(1000 * 1000 * 1000);
  }
  ~Grab() { QTest::mouseRelease(button_, Qt::LeftButton); }
  // The step, then what the event loop does for it before the next tick
  // (the paints the render asked for).
  void tick() {
    QTimerEvent event(timer_->timerId());
    QCoreApplication::sendEvent(timer_, &event);
    QCoreApplication::processEvents();
  }
  // 1 while the grab still runs: the figures are real steps.
  double running() const { return timer_->isActive() ? 1 : 0; }

 private:
  QToolButton* button_;
  QTimer* timer_;
};

QPoint Spot(const char* control) {
  auto* widget = window->findChild<QWidget*>(QLatin1String(control));
  return widget->mapToGlobal(widget->rect().center());
}

void BM_SamplingStepResting(benchmark::State& state) {
  QCursor::setPos(Spot("btnInvert"));
  Grab grab(static_cast<int>(state.range(0)));
  for (auto _ : state) grab.tick();
  state.counters["grabbing"] = grab.running();
  state.SetLabel(state.range(0) == 0 ? "one pixel" : state.range(0) == 1 ? "3x3" : "5x5");
}
BENCHMARK(BM_SamplingStepResting)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Steps with the pointer alternating between two spots; counts the wheel's
// rebuilds (a new picture in imgColorWheel).
void Alternate(benchmark::State& state, const QPoint (&spots)[2]) {
  const auto* wheel = window->findChild<ImageView*>(QStringLiteral("imgColorWheel"));
  Grab grab(static_cast<int>(state.range(0)));
  int i = 0, builds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QCursor::setPos(spots[i++ & 1]);
    const qint64 before = wheel->image().cacheKey();
    state.ResumeTiming();
    grab.tick();
    state.PauseTiming();
    builds += wheel->image().cacheKey() != before;
    state.ResumeTiming();
  }
  state.counters["grabbing"] = grab.running();
  state.counters["wheel_builds"] = benchmark::Counter(builds, benchmark::Counter::kAvgIterations);
  state.SetLabel(state.range(0) == 0 ? "one pixel" : "5x5");
}

void BM_SamplingStepMoving(benchmark::State& state) {
  const QPoint spots[] = {Spot("ScrollBarRed"), Spot("edtColor")};
  Alternate(state, spots);
}
BENCHMARK(BM_SamplingStepMoving)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Red and green of one value, side by side, clear of the window.
class SameValuePatch : public QWidget {
 public:
  SameValuePatch() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint) {
    setGeometry(900, 700, 100, 50);
  }
  static constexpr TColor kLeft = RGBToColor(200, 40, 40), kRight = RGBToColor(40, 200, 40);

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(0, 0, 50, 50, ToQColor(kLeft));
    p.fillRect(50, 0, 50, 50, ToQColor(kRight));
  }
};

void BM_SamplingStepHueOnly(benchmark::State& state) {
  SameValuePatch patch;
  patch.show();
  if (!QTest::qWaitForWindowExposed(&patch)) state.SkipWithError("the patch was not shown");
  const QPoint spots[] = {patch.mapToGlobal(QPoint(25, 25)), patch.mapToGlobal(QPoint(75, 25))};
  // Until the X server shows what was painted.
  for (int i = 0; i < 100 && platform::ScreenPixel(spots[1].x(), spots[1].y()) != SameValuePatch::kRight; ++i)
    QTest::qWait(20);
  Alternate(state, spots);
}
BENCHMARK(BM_SamplingStepHueOnly)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Processor seconds per wall-clock second while the window waits.
void BM_IdleWindow(benchmark::State& state) {
  for (auto _ : state) {
    const double before = CpuSeconds();
    QEventLoop idle;
    QTimer::singleShot(1000, &idle, &QEventLoop::quit);
    idle.exec();
    state.counters["cpu_s_per_s"] = CpuSeconds() - before;
    state.counters["timer_running"] = window->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive();
  }
}
BENCHMARK(BM_IdleWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Duskmoor"));
  QApplication::setApplicationName(QStringLiteral("Tintwright"));
  {
    // No version check at start: it would wait on the network and a message.
    platform::SettingsStore store;
    store.writeBool(QString::fromLatin1(setting::kCheckNewVersion), false);
    store.flush();
  }
  HeldButtonScreen held(platform::Screen());
  platform::SetScreenProvider(&held);
  TfrmColorPick w;
  w.move(0, 0);
  w.show();
  if (!QTest::qWaitForWindowExposed(&w)) return 1;
  window = &w;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
