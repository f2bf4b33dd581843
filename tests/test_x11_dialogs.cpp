// Every kind of window the program opens, on a real X server: each must be
// painted on the screen, as a capture of the root window shows it, and not
// only in Qt's own buffer. The windows are opened the way a person opens
// them (the real menu, the real buttons, the desktop's real dialogs). Runs
// once on a bare X server and once under openbox (TINTWRIGHT_TEST_WM).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "platform/Screen.h"
#include "tests/WindowFixture.h"
#include "tests/X11Support.h"
#include "ui/fmCheckUpdate.h"

namespace {

using x11_test::RunTool;

bool Xdotool(const QStringList& args) { return QProcess::execute(QStringLiteral("xdotool"), args) == 0; }

QPoint Physical(QPoint logical) {
  const qreal dpr = QGuiApplication::primaryScreen()->devicePixelRatio();
  return QPoint(qRound(logical.x() * dpr), qRound(logical.y() * dpr));
}

// The share of a window's own picture that the screen shows at its place.
double ShareOnScreen(QWidget* window) {
  const QImage own = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QPoint origin = Physical(window->mapToGlobal(QPoint(0, 0)));
  const PixelBuffer shown = platform::Screen().capture(origin.x(), origin.y(), own.width(), own.height());
  qint64 same = 0;
  for (int y = 0; y < own.height(); ++y)
    for (int x = 0; x < own.width(); ++x)
      if ((own.pixel(x, y) & 0xFFFFFFu) == (shown.at(x, y) & 0xFFFFFFu)) ++same;
  return own.isNull() ? 0.0 : double(same) / (double(own.width()) * own.height());
}

// Painted: the screen shows what the window drew (a text cursor may blink).
::testing::AssertionResult PaintedOnScreen(QWidget* window) {
  double share = 0;
  const bool painted = QTest::qWaitFor(
      [&] {
        share = ShareOnScreen(window);
        return share > 0.99;
      },
      5000);
  if (painted) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << window->metaObject()->className() << " \"" << qPrintable(window->windowTitle()) << "\" at "
         << window->geometry().x() << "," << window->geometry().y() << ": only " << share * 100
         << " % of it on screen";
}

// Runs `open`, which may stay in a modal loop; once a new window of type T
// is shown and exposed, `inspect` runs with it (inside that loop) and must
// close it.
template <typename T>
void WhenShown(const std::function<void()>& open, const std::function<void(T*)>& inspect) {
  const QWidgetList before = QApplication::topLevelWidgets();
  bool seen = false;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* window = qobject_cast<T*>(widget);
      if (!window || before.contains(widget) || !window->isVisible() || !window->windowHandle() ||
          !window->windowHandle()->isExposed())
        continue;
      poll.stop();
      seen = true;
      inspect(window);
      return;
    }
  });
  poll.start();
  open();
  EXPECT_TRUE(QTest::qWaitFor([&] { return seen; }, 10000)) << "no " << T::staticMetaObject.className();
}

// A popup menu shown and exposed.
bool Opened(QMenu* menu) {
  return QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000) && QTest::qWaitForWindowExposed(menu);
}

class X11Dialogs : public MainWindow {
 protected:
  // The window manager TINTWRIGHT_TEST_WM names, if any, for this suite
  // alone: the test program holds other suites too.
  static void SetUpTestSuite() {
    windowManager = std::make_unique<x11_test::WindowManager>();
    windowManager->Start(qEnvironmentVariable("TINTWRIGHT_TEST_WM"));
  }
  static void TearDownTestSuite() { windowManager.reset(); }
  static inline std::unique_ptr<x11_test::WindowManager> windowManager;

  void SetUp() override {
    MainWindow::SetUp();
    platform::SetDialogProvider(nullptr);  // the desktop's real dialogs
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    ASSERT_TRUE(PaintedOnScreen(w.get()));
  }

  static void pointAt(QPoint logical) {
    const QPoint at = Physical(logical);
    ASSERT_TRUE(Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())}));
  }
  static void click(QWidget* widget) {
    pointAt(widget->mapToGlobal(widget->rect().center()));
    ASSERT_TRUE(Xdotool({QStringLiteral("click"), QStringLiteral("1")}));
  }
  // Opens `menu` at `at` and points at `item` with the real pointer.
  static void pointAtItem(QMenu* menu, const char* item) {
    ASSERT_TRUE(Opened(menu));
    QAction* a = menu->findChild<QAction*>(QLatin1String(item));
    if (a == nullptr)
      for (QAction* candidate : menu->actions())
        if (candidate->objectName() == QLatin1String(item) ||
            (candidate->menu() && candidate->menu()->objectName() == QLatin1String(item)))
          a = candidate;
    ASSERT_NE(a, nullptr) << item;
    pointAt(menu->mapToGlobal(menu->actionGeometry(a).center()));
  }
  // Opens `menu` over the window and clicks `item` with the real pointer.
  static void choose(QMenu* menu, QPoint at, const char* item) {
    menu->popup(at);
    pointAtItem(menu, item);
    ASSERT_TRUE(Xdotool({QStringLiteral("click"), QStringLiteral("1")}));
  }
  void choose(const char* item) { choose(w->mainMenu(), w->mapToGlobal(QPoint(120, 20)), item); }
  static void closePopups() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }
  // A file of the program's own folder for the file dialogs.
  QString file(const char* name, const QByteArray& content) {
    const QString path = dir.filePath(QLatin1String(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return path;
  }
  // Answers a file dialog with `path`, as typed into its name box.
  static void answer(QFileDialog* dialog, const QString& path) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(path);
    QMetaObject::invokeMethod(dialog, "accept");
  }

  QTemporaryDir dir;
};

TEST_F(X11Dialogs, TheVersionCheckWarning) {
  WhenShown<QMessageBox>([&] { choose("mnuCheckUpdate"); },
                         [&](QMessageBox* box) {
                           EXPECT_TRUE(PaintedOnScreen(box));
                           box->reject();
                         });
}

// A box of its own, centred on the screen, still comes above a window that
// stays on top.
TEST_F(X11Dialogs, TheWarningAboveAWindowThatStaysOnTop) {
  action("AlwaysonTop1")->trigger();
  ASSERT_TRUE(action("AlwaysonTop1")->isChecked());
  WhenShown<QMessageBox>([&] { choose("mnuCheckUpdate"); },
                         [&](QMessageBox* box) {
                           EXPECT_TRUE(PaintedOnScreen(box));
                           box->reject();
                         });
}

TEST_F(X11Dialogs, TheUpdateDialogInEachVerdict) {
  for (const char* online : {"9.0", "1.9", "1.0"}) {
    SCOPED_TRACE(online);
    network.answer = QByteArray("<meta name=\"Version\" content=\"") + online + "\">\n";
    WhenShown<TfrmCheckUpdate>(
        [&] { choose("mnuCheckUpdate"); },
        [&](TfrmCheckUpdate* dialog) {
          EXPECT_TRUE(PaintedOnScreen(dialog));
          if (std::string_view(online) == "1.0") {  // up to date: 170 outer
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return dialog->windowHandle()->frameGeometry().height() == 170; }, 5000))
                << dialog->windowHandle()->frameGeometry().height();
            EXPECT_TRUE(PaintedOnScreen(dialog));
          }
          dialog->reject();
        });
  }
}

TEST_F(X11Dialogs, TheErrorReportOfAPaletteFile) {
  const QString damaged = file("damaged.plt", "not a palette\r\n");
  WhenShown<QMessageBox>(
      [&] {
        WhenShown<QFileDialog>([&] { click(find("btnLoadPalette")); },
                               [&](QFileDialog* dialog) {
                                 EXPECT_TRUE(PaintedOnScreen(dialog));
                                 answer(dialog, damaged);
                               });
      },
      [&](QMessageBox* report) {
        EXPECT_EQ(report->icon(), QMessageBox::Critical);
        EXPECT_TRUE(PaintedOnScreen(report));
        report->reject();
      });
}

TEST_F(X11Dialogs, TheOverwriteQuestionOfSave) {
  const QString existing = file("kept.plt", "old");
  WhenShown<QFileDialog>([&] { click(find("btnSavePalette")); },
                         [&](QFileDialog* dialog) {
                           WhenShown<QMessageBox>([&] { answer(dialog, existing); },
                                                  [&](QMessageBox* question) {
                                                    EXPECT_TRUE(PaintedOnScreen(question));
                                                    question->done(QMessageBox::No);
                                                  });
                           dialog->reject();
                         });
  QFile kept(existing);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("old"));
}

TEST_F(X11Dialogs, TheColourDialog) {
  WhenShown<QColorDialog>([&] { click(find("btnDialog")); },
                          [&](QColorDialog* dialog) {
                            EXPECT_TRUE(PaintedOnScreen(dialog));
                            dialog->reject();
                          });
}

TEST_F(X11Dialogs, TheSwatchMenuTheInputBoxAndTheFontDialog) {
  QMenu* menu = find<QMenu>("pupColorPanel");
  const QPoint at = find("pnlColor")->mapToGlobal(QPoint(20, 20));
  WhenShown<QInputDialog>([&] { choose(menu, at, "ChangeText1"); },
                          [&](QInputDialog* box) {
                            EXPECT_TRUE(PaintedOnScreen(box));
                            box->reject();
                          });
  WhenShown<QFontDialog>([&] { choose(menu, at, "ChangeFont2"); },
                         [&](QFontDialog* dialog) {
                           EXPECT_TRUE(PaintedOnScreen(dialog));
                           dialog->reject();
                         });
}

// The crosshair submenu opens to the right of the zoom submenu where there
// is room, else to its left, back over the menus and the window.
TEST_F(X11Dialogs, ASubmenuOpeningEachWay) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QMenu* main = w->mainMenu();
  QMenu* zoom = find<QMenu>("Zoom1");
  QMenu* crosshair = find<QMenu>("ZoomCrosshair1");
  const int mainWidth = main->sizeHint().width(), zoomWidth = zoom->sizeHint().width();
  const int crosshairWidth = crosshair->sizeHint().width();
  // From this left edge of the main menu on, the crosshair submenu finds no room on the right.
  const int crowded = screen.right() - mainWidth - zoomWidth - crosshairWidth + 1;
  struct Row {
    const char* name;
    int menuLeft;
    int crosshairLeft;  // where the submenu is expected
  } rows[] = {
      {"to the right", screen.left() + 40, screen.left() + 40 + mainWidth + zoomWidth},
      {"to the left", crowded + 20, crowded + 20 + mainWidth - crosshairWidth},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The window lies under the place where the crosshair submenu opens.
    w->move(std::min(r.crosshairLeft - 30, screen.right() - w->frameGeometry().width()), 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->x() <= r.crosshairLeft - 10; }, 5000));
    main->popup(QPoint(r.menuLeft, w->y() + 10));
    pointAtItem(main, "Zoom1");
    pointAtItem(zoom, "ZoomCrosshair1");
    ASSERT_TRUE(Opened(crosshair));
    EXPECT_NEAR(crosshair->x(), r.crosshairLeft, 8);
    EXPECT_TRUE(w->frameGeometry().intersects(crosshair->geometry()));
    EXPECT_TRUE(PaintedOnScreen(crosshair));
    closePopups();
  }
}

// The open lists of the zoom list and the name list, both made at their
// first opening: on screen, and the zoom list's in its smaller font.
TEST_F(X11Dialogs, TheOpenListsOfTheZoomAndNameLists) {
  for (const char* name : {"cbxZoom", "cbxColors"}) {
    SCOPED_TRACE(name);
    auto* list = find<QComboBox>(name);
    list->showPopup();
    QWidget* open = list->view()->window();
    ASSERT_TRUE(QTest::qWaitFor([open] { return open->isVisible(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(open));
    EXPECT_TRUE(PaintedOnScreen(open));
    EXPECT_EQ(list->view()->font(), list->font());
    list->hidePopup();
  }
}

}  // namespace
