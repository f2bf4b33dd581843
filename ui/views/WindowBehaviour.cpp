#include "ui/views/WindowBehaviour.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/WindowFrame.h"
#include "ui/views/MainMenuView.h"

namespace {

// How long after a re-framing the client area is held in place while the
// window manager settles the new frame.
constexpr int kSettleMs = 500;

// The window's parts that are background: panels, labels and gradient bars.
// A press on a slider, box, button, the wheel or the magnifier picture stays
// theirs.
constexpr const char* kDragSurfaces[] = {"pnlButtons",
                                         "pnlRGB",
                                         "pnlHSV",
                                         "pnlPalette",
                                         "pnlHTMLColor",
                                         "pnlColorCode",
                                         "pnlMagnifier",
                                         "pnlButtonsBottom",
                                         "pnlCircle",
                                         "lblRed",
                                         "lblGreen",
                                         "lblBlue",
                                         "lblAlpha",
                                         "lblHue",
                                         "lblSaturation",
                                         "lblValue",
                                         "lblPalette",
                                         "lblPalettename",
                                         "lblpalettechanged",
                                         "lblHTMLColor",
                                         "lblX",
                                         "lblY",
                                         "lblXPos",
                                         "lblYPos",
                                         "imgRed",
                                         "imgGreen",
                                         "imgBlue",
                                         "imgBrightness",
                                         "imgHue",
                                         "imgSatur",
                                         "imgValue"};

}  // namespace

WindowBehaviour::WindowBehaviour(Context context) : ctx(std::move(context)) {}

void WindowBehaviour::build() {
  ctx.window.setWindowFlags(wantedFlags(true, false));
  ctx.menus.bindMenu("ShowHideTitlebar1", [this] { ShowHideTitlebar1Click(); });
  ctx.menus.bindMenu("AlwaysonTop1", [this] { AlwaysonTop1Click(); });
  QWidget* window = &ctx.window;
  ctx.routeInput(window, [this, window](QEvent* event) { return FormMouseDown(window, event); });
  for (const char* name : kDragSurfaces)
    if (QWidget* part = window->findChild<QWidget*>(QLatin1String(name)))
      ctx.routeInput(part, [this, part](QEvent* event) { return FormMouseDown(part, event); });
  ctx.routeInput(window, [this](QEvent* event) {
    watchPlacement(event);
    return false;
  });
}

void WindowBehaviour::formCreate() {
  if (!showtitle) HideTitlebar();
}

void WindowBehaviour::formShow() { SetStayOnTop(ctx.menus.menuItem("AlwaysonTop1")->isChecked()); }

// ---------------------------------------------------------------------------
// Title bar and stay on top: both are window flags. The frame is a single
// border with the system menu and the close box, and no minimise or
// maximise buttons; without the title bar a thin border stays.

Qt::WindowFlags WindowBehaviour::wantedFlags(bool title, bool onTop) const {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if (title) flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
  return flags;
}

bool WindowBehaviour::titleShown() const { return ctx.window.windowFlags().testFlag(Qt::WindowTitleHint); }

// Qt asks for no frame at all once the title bar is gone.
void WindowBehaviour::askForFrame() {
  if (!titleShown() && ctx.window.windowHandle() != nullptr)
    platform::AskForBorderOnly(ctx.window.windowHandle());
}

bool WindowBehaviour::stayOnTop() const {
  return ctx.window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void WindowBehaviour::applyWindowFlags(Qt::WindowFlags flags) {
  QWidget& window = ctx.window;
  if (flags == window.windowFlags()) return;
  QWindow* native = window.windowHandle();
  if (!native || !window.isVisible()) {
    window.setWindowFlags(flags);
    return;
  }
  // The client area keeps its size and, once the window manager has fitted
  // the new frame, its place on screen.
  heldClient = window.geometry();
  holding.start();
  if ((flags ^ window.windowFlags()) == Qt::WindowStaysOnTopHint) {
    // Only the stacking: told to the shown window, which stays mapped.
    window.overrideWindowFlags(flags);
    native->setFlags(flags);
    askForFrame();
    return;
  }
  // A new frame: window managers take it when the window is mapped anew.
  window.setWindowFlags(flags);
  window.setGeometry(heldClient);
  ctx.createNative();
  askForFrame();
  window.show();
  askForFrame();
  if (flags.testFlag(Qt::WindowStaysOnTopHint)) {
    // A window manager can miss the stacking asked for at the new map; say it
    // again to the mapped window once the map has gone through.
    QTimer::singleShot(kSettleMs / 2, &window, [this] {
      QWindow* mapped = ctx.window.windowHandle();
      if (!mapped || !ctx.window.isVisible() || !stayOnTop()) return;
      mapped->setFlags(ctx.window.windowFlags() & ~Qt::WindowStaysOnTopHint);
      mapped->setFlags(ctx.window.windowFlags());
      askForFrame();
    });
  }
}

void WindowBehaviour::placeOnScreen() {
  placing = true;
  ctx.keepOnScreen();
}

void WindowBehaviour::watchPlacement(QEvent* event) {
  QWidget& window = ctx.window;
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
      if (holding.isValid() && !holding.hasExpired(kSettleMs)) {
        if (window.geometry() != heldClient) window.setGeometry(heldClient);
      }
      // At start and after a layout change, once more with the real frame.
      if (placing && window.isVisible()) {
        ctx.keepOnScreen();
        if (window.windowHandle() && window.windowHandle()->isExposed()) placing = false;
      }
      [[fallthrough]];
    case QEvent::Show:
    case QEvent::ScreenChangeInternal:
      if (window.devicePixelRatioF() != pixelRatio) {
        const bool first = pixelRatio == 0;
        pixelRatio = window.devicePixelRatioF();
        if (!first) WMDpiChanged();
      }
      break;
    default:
      break;
  }
}

void WindowBehaviour::HideTitlebar() {
  if (titleShown()) applyWindowFlags(wantedFlags(false, stayOnTop()));
  ctx.menus.menuItem("ShowHideTitlebar1")->setChecked(false);
}

void WindowBehaviour::ShowTitlebar() {
  if (!titleShown()) applyWindowFlags(wantedFlags(true, stayOnTop()));
  ctx.menus.menuItem("ShowHideTitlebar1")->setChecked(true);
}

void WindowBehaviour::ShowHideTitlebar1Click() {
  if (showtitle)
    HideTitlebar();
  else
    ShowTitlebar();
  showtitle = !showtitle;
}

void WindowBehaviour::SetStayOnTop(bool OnTop) { applyWindowFlags(wantedFlags(titleShown(), OnTop)); }

void WindowBehaviour::AlwaysonTop1Click() {
  // The item's check mark has already turned with the command.
  SetStayOnTop(ctx.menus.menuItem("AlwaysonTop1")->isChecked());
}

// ---------------------------------------------------------------------------
// Dragging the window by its background.

bool WindowBehaviour::FormMouseDown(QWidget* part, QEvent* event) {
  QWidget& window = ctx.window;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* e = static_cast<QMouseEvent*>(event);
      // Only a press on the part itself: one passed up from a control inside
      // it (the magnifier picture, a palette slot) is that control's.
      if (part->childAt(e->position().toPoint()) != nullptr) return false;
      // The right button opens the main menu here; a move started by it
      // would take the pointer from the menu.
      if (e->button() != Qt::LeftButton) return false;
      holding.invalidate();
      placing = false;  // wherever the user puts it
      // The window system's own move follows the pointer until the button is
      // released, on X11 and Wayland alike.
      if (window.windowHandle() && window.windowHandle()->startSystemMove()) return true;
      // Without one the window follows the pointer itself.
      dragging = true;
      dragPointer = e->globalPosition().toPoint();
      dragWindow = window.pos();
      QApplication::setOverrideCursor(Qt::SizeAllCursor);
      return true;
    }
    case QEvent::MouseMove:
      if (!dragging) return false;
      window.move(dragWindow + static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - dragPointer);
      return true;
    case QEvent::MouseButtonRelease:
      if (!dragging) return false;
      dragging = false;
      QApplication::restoreOverrideCursor();
      return true;
    default:
      return false;
  }
}

// ---------------------------------------------------------------------------
// The screen's scaling changed (the window moved to another monitor, or the
// monitor's setting changed): the swatch, the bars and the wheel, whose
// pictures are as large as the device pixels they cover, are drawn anew.

void WindowBehaviour::WMDpiChanged() { ctx.scaleChanged(); }
