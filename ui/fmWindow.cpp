// The window's behaviour apart from its layouts: the title bar, staying on
// top, moving the window by dragging its background, and a change of the
// screen's scaling.
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include "platform/WindowFrame.h"
#include "ui/ImageView.h"
#include "ui/fmColor.h"
#include "ui/views/BarsWheelView.h"
#include "ui/views/SwatchView.h"

namespace {

// How long after a re-framing the client area is held in place while the
// window manager settles the new frame.
constexpr int kSettleMs = 500;

}  // namespace

void TfrmColorPick::buildWindowBehaviour() {
  setWindowFlags(wantedFlags(true, false));
  bindMenu("ShowHideTitlebar1", [this] { ShowHideTitlebar1Click(); });
  bindMenu("AlwaysonTop1", [this] { AlwaysonTop1Click(); });
  // The window and those of its parts that are background: panels, labels
  // and gradient bars. A press on a slider, box, button, the wheel or the
  // magnifier picture stays theirs.
  const char* const dragParts[] = {"pnlButtons",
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
  routeInput(this, [this](QEvent* event) { return FormMouseDown(this, event); });
  for (const char* name : dragParts)
    if (QWidget* part = findChild<QWidget*>(QLatin1String(name)))
      routeInput(part, [this, part](QEvent* event) { return FormMouseDown(part, event); });
  routeInput(this, [this](QEvent* event) {
    watchPlacement(event);
    return false;
  });
}

// ---------------------------------------------------------------------------
// Title bar and stay on top: both are window flags. The frame is a single
// border with the system menu and the close box, and no minimise or
// maximise buttons; without the title bar a thin border stays.

Qt::WindowFlags TfrmColorPick::wantedFlags(bool title, bool onTop) const {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if (title) flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
  return flags;
}

bool TfrmColorPick::titleShown() const { return windowFlags().testFlag(Qt::WindowTitleHint); }

// Qt asks for no frame at all once the title bar is gone; the thin border is
// asked for on its own, before the window is mapped and again after.
void TfrmColorPick::askForFrame() {
  if (!titleShown() && windowHandle() != nullptr) platform::AskForBorderOnly(windowHandle());
}

bool TfrmColorPick::stayOnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void TfrmColorPick::applyWindowFlags(Qt::WindowFlags flags) {
  if (flags == windowFlags()) return;
  QWindow* native = windowHandle();
  if (!native || !isVisible()) {
    setWindowFlags(flags);
    return;
  }
  // The client area keeps its size and, once the window manager has fitted
  // the new frame, its place on screen.
  views.heldClient = geometry();
  views.holding.start();
  if ((flags ^ windowFlags()) == Qt::WindowStaysOnTopHint) {
    // Only the stacking: told to the shown window, which stays mapped.
    overrideWindowFlags(flags);
    native->setFlags(flags);
    askForFrame();
    return;
  }
  // A new frame: window managers take it when the window is mapped anew.
  setWindowFlags(flags);
  setGeometry(views.heldClient);
  create();
  askForFrame();
  show();
  askForFrame();
  if (flags.testFlag(Qt::WindowStaysOnTopHint)) {
    // A window manager can miss the stacking asked for at the new map; say it
    // again to the mapped window once the map has gone through.
    QTimer::singleShot(kSettleMs / 2, this, [this] {
      QWindow* mapped = windowHandle();
      if (!mapped || !isVisible() || !stayOnTop()) return;
      mapped->setFlags(windowFlags() & ~Qt::WindowStaysOnTopHint);
      mapped->setFlags(windowFlags());
      askForFrame();
    });
  }
}

void TfrmColorPick::watchPlacement(QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
      if (views.holding.isValid() && !views.holding.hasExpired(kSettleMs)) {
        if (geometry() != views.heldClient) setGeometry(views.heldClient);
      }
      // At start and after a layout change, once more with the real frame.
      if (views.placing && isVisible()) {
        keepOnScreen();
        if (windowHandle() && windowHandle()->isExposed()) views.placing = false;
      }
      [[fallthrough]];
    case QEvent::Show:
    case QEvent::ScreenChangeInternal:
      if (devicePixelRatioF() != views.pixelRatio) {
        const bool first = views.pixelRatio == 0;
        views.pixelRatio = devicePixelRatioF();
        if (!first) WMDpiChanged();
      }
      break;
    default:
      break;
  }
}

void TfrmColorPick::HideTitlebar() {
  if (titleShown()) applyWindowFlags(wantedFlags(false, stayOnTop()));
  if (QAction* item = menuItem("ShowHideTitlebar1")) item->setChecked(false);
}

void TfrmColorPick::ShowTitlebar() {
  if (!titleShown()) applyWindowFlags(wantedFlags(true, stayOnTop()));
  if (QAction* item = menuItem("ShowHideTitlebar1")) item->setChecked(true);
}

void TfrmColorPick::ShowHideTitlebar1Click() {
  if (showtitle)
    HideTitlebar();
  else
    ShowTitlebar();
  showtitle = !showtitle;
}

void TfrmColorPick::SetStayOnTop(bool OnTop) { applyWindowFlags(wantedFlags(titleShown(), OnTop)); }

void TfrmColorPick::AlwaysonTop1Click() {
  // The item's check mark has already turned with the command.
  SetStayOnTop(menuItem("AlwaysonTop1")->isChecked());
}

// ---------------------------------------------------------------------------
// Dragging the window by its background.

bool TfrmColorPick::FormMouseDown(QWidget* part, QEvent* event) {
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
      views.holding.invalidate();
      views.placing = false;  // wherever the user puts it
      // The window system's own move follows the pointer until the button is
      // released, on X11 and Wayland alike.
      if (windowHandle() && windowHandle()->startSystemMove()) return true;
      // Without one the window follows the pointer itself.
      views.dragging = true;
      views.dragPointer = e->globalPosition().toPoint();
      views.dragWindow = pos();
      QApplication::setOverrideCursor(Qt::SizeAllCursor);
      return true;
    }
    case QEvent::MouseMove:
      if (!views.dragging) return false;
      move(views.dragWindow + static_cast<QMouseEvent*>(event)->globalPosition().toPoint() -
           views.dragPointer);
      return true;
    case QEvent::MouseButtonRelease:
      if (!views.dragging) return false;
      views.dragging = false;
      QApplication::restoreOverrideCursor();
      return true;
    default:
      return false;
  }
}

// ---------------------------------------------------------------------------
// The screen's scaling changed (the window moved to another monitor, or the
// monitor's setting changed): the swatch is drawn anew, and the bars and the
// wheel, whose pictures are as large as the device pixels they cover, are
// drawn anew at the new size.

void TfrmColorPick::WMDpiChanged() {
  swatch->repaint();
  bars->rescale();
}
