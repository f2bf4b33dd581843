// The window's behaviour under a real X server with a real window manager:
// the title bar, staying on top and dragging the window by its background.
// Each suite starts the window manager (openbox) on the display the tests
// were given before its first test and stops it after its last.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "tests/WindowFixture.h"
#include "tests/X11Support.h"
#include "ui/fmColor.h"

namespace {

using x11_test::RunTool;

// The window manager for one suite's tests: the test program holds other
// suites too, which must not run under it.
class UnderWindowManager : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    windowManager = std::make_unique<x11_test::WindowManager>();
    windowManager->Start(QStringLiteral("openbox"));
  }
  static void TearDownTestSuite() { windowManager.reset(); }
  static inline std::unique_ptr<x11_test::WindowManager> windowManager;
};

class X11Window : public UnderWindowManager {
 protected:
  void SetUp() override {
    // No network, no modal boxes: a box left open would stop the test.
    window_test::ForgetSettings();
    window_test::StartWithoutVersionCheck();
    platform::SetDialogProvider(&dialogs);
    platform::SetHttpClient(&network);
    w = std::make_unique<TfrmColorPick>();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // Framed by the window manager.
    ASSERT_TRUE(QTest::qWaitFor([this] { return w->frameGeometry().height() > w->height(); }, 5000));
    QTest::qWait(100);
  }
  void TearDown() override {
    w.reset();
    EXPECT_TRUE(dialogs.messages.empty());
    platform::SetDialogProvider(nullptr);
    platform::SetHttpClient(nullptr);
  }

  QAction* action(const char* name) { return w->findChild<QAction*>(QLatin1String(name)); }
  template <typename T = QWidget>
  T* find(const char* name) {
    return w->findChild<T*>(QLatin1String(name));
  }
  QString property(const char* name) {
    return RunTool(QStringLiteral("xprop"),
                   {QStringLiteral("-id"), QString::number(w->windowHandle()->winId()), QLatin1String(name)});
  }
  QString netState() { return property("_NET_WM_STATE"); }
  // "IsViewable" or "IsUnMapped": the window as the X server has it.
  std::string mapState() {
    const QString info = RunTool(QStringLiteral("xwininfo"),
                                 {QStringLiteral("-id"), QString::number(w->windowHandle()->winId())});
    const int at = info.indexOf(QLatin1String("Map State: "));
    return at < 0 ? std::string() : info.mid(at + 11).section(QLatin1Char('\n'), 0, 0).toStdString();
  }
  // The frame's left, right, top and bottom as the window manager states them.
  QList<int> extents() {
    QList<int> sides;
    for (const QString& side :
         property("_NET_FRAME_EXTENTS").section(QLatin1Char('='), 1).split(QLatin1Char(',')))
      if (!side.trimmed().isEmpty()) sides << side.trimmed().toInt();
    return sides;
  }
  // A real press, move and release of the first button, as a person drags.
  void Drag(QWidget* from, QPoint by, const char* button = "1") {
    const QPoint start = from->mapToGlobal(from->rect().center());
    const QPoint mid = start + by / 2, end = start + by;
    auto at = [](QPoint p) {
      return QStringList{"mousemove", QString::number(p.x()), QString::number(p.y())};
    };
    const QString b = QLatin1String(button);
    RunTool(QStringLiteral("xdotool"), at(start) +
                                           QStringList{"sleep", "0.2", "mousedown", b, "sleep", "0.3"} +
                                           at(mid) + QStringList{"sleep", "0.2"} + at(end) +
                                           QStringList{"sleep", "0.2", "mouseup", b, "sleep", "0.2"});
    QTest::qWait(200);
  }

  window_test::ScriptedDialogs dialogs;
  window_test::ScriptedNetwork network;
  std::unique_ptr<TfrmColorPick> w;
};

TEST_F(X11Window, HidingAndShowingTheTitleBarKeepsTheClientArea) {
  const QRect client = w->geometry();
  // The frame as the window system reports it now (the widget's own copy
  // is renewed only when the window moves).
  auto outer = [this] { return w->windowHandle()->frameGeometry(); };
  const QRect frame = outer();
  action("ShowHideTitlebar1")->trigger();
  EXPECT_FALSE(action("ShowHideTitlebar1")->isChecked());
  EXPECT_TRUE(QTest::qWaitFor([&] { return outer().height() < frame.height(); }, 5000));
  QTest::qWait(600);  // past the settling of the new frame
  EXPECT_EQ(w->geometry(), client);
  EXPECT_LT(outer().height(), frame.height());

  action("ShowHideTitlebar1")->trigger();
  EXPECT_TRUE(action("ShowHideTitlebar1")->isChecked());
  EXPECT_TRUE(QTest::qWaitFor([&] { return outer().height() == frame.height(); }, 5000));
  QTest::qWait(600);
  EXPECT_EQ(w->geometry(), client);
  EXPECT_EQ(outer(), frame);
}

TEST_F(X11Window, StaysOnTop) {
  const QRect client = w->geometry();
  EXPECT_FALSE(netState().contains(QLatin1String("_NET_WM_STATE_ABOVE")));
  action("AlwaysonTop1")->trigger();
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return netState().contains(QLatin1String("_NET_WM_STATE_ABOVE")); }, 5000));
  QTest::qWait(600);
  EXPECT_EQ(w->geometry(), client);
  // A new frame keeps the window on top.
  for (int i = 0; i < 2; ++i) {
    action("ShowHideTitlebar1")->trigger();
    QTest::qWait(600);
    // The window manager answers the re-map in its own time; a loaded machine needs longer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->geometry() == client; }, 5000)) << i;
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return netState().contains(QLatin1String("_NET_WM_STATE_ABOVE")); }, 8000))
        << i;
  }
  action("AlwaysonTop1")->trigger();
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return !netState().contains(QLatin1String("_NET_WM_STATE_ABOVE")); }, 5000));
}

TEST_F(X11Window, DraggingALabelMovesTheWindowAndASliderDoesNot) {
  const QPoint start = w->geometry().topLeft();
  Drag(find("lblRed"), {60, 40});
  EXPECT_TRUE(QTest::qWaitFor([&] { return w->geometry().topLeft() == start + QPoint(60, 40); }, 3000))
      << w->geometry().x() << "," << w->geometry().y();

  const QPoint moved = w->geometry().topLeft();
  Drag(find("ScrollBarRed"), {60, 40});
  QTest::qWait(300);
  EXPECT_EQ(w->geometry().topLeft(), moved);

  // The right button opens the menu instead.
  Drag(find("imgHue"), {0, 0}, "3");
  QTest::qWait(300);
  EXPECT_EQ(w->geometry().topLeft(), moved);
  EXPECT_TRUE(w->mainMenu()->isVisible());
  w->mainMenu()->hide();
}

// The frame the window manager draws: a single border with the system menu
// and the close box, no minimise or maximise; a thin border alone once the
// title bar is hidden.
TEST_F(X11Window, FrameIsASingleBorderWithTheSystemMenuOnly) {
  const QString actions = property("_NET_WM_ALLOWED_ACTIONS");
  EXPECT_TRUE(actions.contains(QLatin1String("_NET_WM_ACTION_CLOSE"))) << qPrintable(actions);
  EXPECT_TRUE(actions.contains(QLatin1String("_NET_WM_ACTION_MOVE")));
  EXPECT_FALSE(actions.contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE")));
  // The decorations asked for: border, title and menu, no minimise or
  // maximise button.
  const QStringList hints = property("_MOTIF_WM_HINTS").section(QLatin1Char('='), 1).split(QLatin1Char(','));
  ASSERT_EQ(hints.size(), 5) << qPrintable(property("_MOTIF_WM_HINTS"));
  const uint decorations = hints[2].trimmed().toUInt(nullptr, 16);
  constexpr uint kBorder = 2, kTitle = 8, kMenu = 16, kMinimise = 32, kMaximise = 64;
  EXPECT_EQ(decorations & (kBorder | kTitle | kMenu), kBorder | kTitle | kMenu);
  EXPECT_EQ(decorations & (kMinimise | kMaximise), 0u);
  const QList<int> titled = extents();
  ASSERT_EQ(titled.size(), 4);
  EXPECT_GT(titled[2], titled[0]);  // a caption on top

  action("ShowHideTitlebar1")->trigger();
  QList<int> hidden;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        hidden = extents();
        return hidden.size() == 4 && hidden[2] < titled[2];
      },
      5000));
  ASSERT_EQ(hidden.size(), 4);
  for (int side : hidden) {
    EXPECT_GE(side, 1);  // a border stays
    EXPECT_LE(side, 3);  // and it is thin, the same all round
    EXPECT_EQ(side, hidden[0]);
  }
}

// The stored place is in the desktop's logical pixels; wherever it was saved
// (another scaling, a monitor since gone), the whole window opens inside the
// available area of the screen.
class X11Placement : public UnderWindowManager {};

TEST_F(X11Placement, AtStartAndAfterALayoutChangeTheWholeWindowIsOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  struct Row {
    const char* name;
    QPoint stored;
    const char* layout;  // chosen after the start
  } rows[] = {
      {"saved at (516, 298) on a larger screen", {516, 298}, nullptr},
      {"past the bottom right corner", area.bottomRight() - QPoint(60, 40), nullptr},
      {"above and left of the screen", {-300, -200}, nullptr},
      {"on no screen at all", {20000, 20000}, nullptr},
      {"Small at the right edge, then Large", area.topRight() - QPoint(260, -40), "Large1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    window_test::ForgetSettings();
    window_test::StartWithoutVersionCheck();
    {
      platform::SettingsStore store;
      store.writeInteger(QString::fromLatin1(kPlacementLeft), r.stored.x());
      store.writeInteger(QString::fromLatin1(kPlacementTop), r.stored.y());
      if (r.layout) store.writeInteger(QString::fromLatin1(setting::kLayout), 0);
      store.flush();
    }
    window_test::ScriptedDialogs dialogs;
    platform::SetDialogProvider(&dialogs);
    auto w = std::make_unique<TfrmColorPick>();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    auto outer = [&] { return w->windowHandle()->frameGeometry(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return outer().height() > w->height(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(outer()); }, 5000))
        << outer().x() << "," << outer().y() << " " << outer().width() << "x" << outer().height();
    if (r.layout) {
      w->findChild<QAction*>(QLatin1String(r.layout))->trigger();
      EXPECT_TRUE(QTest::qWaitFor([&] { return outer().width() > 480 && area.contains(outer()); }, 5000))
          << outer().x() << "," << outer().y() << " " << outer().width() << "x" << outer().height();
    }
    w.reset();
    platform::SetDialogProvider(nullptr);
  }
}

// Minimised with an icon in the notification area, the window leaves the
// screen, and comes back when brought to the front.
TEST_F(X11Window, MinimisingIntoTheTrayTakesTheWindowOffTheScreen) {
  w->setTrayUsable(true);
  w->showMinimized();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !w->isVisible(); }, 5000));
  // The window manager handles requests in order: once a window shown now is
  // framed, whatever the window asked for before has been done.
  QWidget later;
  later.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return later.frameGeometry().height() > later.height(); }, 5000));
  EXPECT_EQ(mapState(), "IsUnMapped");

  w->bringToFront();
  EXPECT_TRUE(QTest::qWaitFor([this] { return mapState() == "IsViewable"; }, 5000));
  EXPECT_FALSE(w->isMinimized());
}

}  // namespace
