// The grab: while btnGrab is held, Timer1 makes the pixel under the pointer
// (or the mean of the block around it) the current colour ten times a
// second; releasing ends it and may copy the code. On a Wayland desktop the
// press asks the desktop's own colour picker instead.
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "platform/Clipboard.h"
#include "platform/ColorPortal.h"
#include "platform/Dialogs.h"
#include "platform/Screen.h"
#include "sampling/BlockAverage.h"
#include "sampling/Eyedropper.h"
#include "ui/fmColor.h"
#include "ui/views/CodePanelView.h"
#include "ui/views/PaletteView.h"

namespace {

QPixmap PixmapOf(const PixelBuffer& pixels) {
  const QImage view(reinterpret_cast<const uchar*>(pixels.pixels.data()), pixels.width, pixels.height,
                    QImage::Format_ARGB32);
  return QPixmap::fromImage(view.copy());
}

const QCursor& EyedropperCursor() {
  static const QCursor cursor(PixmapOf(EyedropperCursorImage()), kEyedropperHotSpotX, kEyedropperHotSpotY);
  return cursor;
}

}  // namespace

void TfrmColorPick::buildGrabGroup() {
  btnGrab = makeControl<QToolButton>("btnGrab");
  btnGrab->setToolTip(QStringLiteral("Grab Color"));
  btnGrab->setAutoRaise(true);
  btnGrab->setIconSize(QSize(kGrabGlyphSize, kGrabGlyphSize));
  // A press with any button starts the grab and its release, wherever on the
  // desktop it happens, ends it: the pressed button keeps the mouse. No menu
  // opens from the button, as a menu would take the release. Escape ends the
  // grab as if it never happened.
  routeInput(btnGrab, [this](QEvent* event) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        guarded([this] { btnGrabMouseDown(); });
        btnGrab->setDown(true);
        return true;
      case QEvent::MouseButtonRelease:
        btnGrab->setDown(false);
        guarded([this] { btnGrabMouseUp(); });
        return true;
      case QEvent::ContextMenu:
        return true;
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape || !grabState.inProgress) return false;
        guarded([this] { cancelGrab(); });
        return true;
      default:
        return false;
    }
  });

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1Timer(); }); });

  // While a grab runs no palette slot shows its hint.
  for (QFrame* slot : paletteView->slotFrames())
    routeInput(slot,
               [this](QEvent* event) { return event->type() == QEvent::ToolTip && grabState.inProgress; });

  bindMenu("Off1", [this] { Off1Click(kAverageOff); });
  bindMenu("N3x3Average1", [this] { Off1Click(kAverage3x3); });
  bindMenu("N5x5Average1", [this] { Off1Click(kAverage5x5); });
  bindMenu("AutoColorCopyafterGrab1", [this] { AutoColorCopyafterGrab1Click(); });

  buildMagnifier();
}

void TfrmColorPick::grabFormCreate() {}

void TfrmColorPick::grabFormShow() {
  grabState.average = menuItem("N5x5Average1")->isChecked()   ? kAverage5x5
                      : menuItem("N3x3Average1")->isChecked() ? kAverage3x3
                                                              : kAverageOff;
  setGrabGlyph();
  Timer1->setInterval(100);
  magnifierFormShow();
}

void TfrmColorPick::setGrabGlyph() {
  const PixelBuffer glyph = GrabButtonGlyph(grabState.average);
  btnGrab->setIcon(QIcon(PixmapOf(glyph)));
  btnGrab->setProperty("ImageIndex", grabState.average);
}

void TfrmColorPick::btnGrabMouseDown() {
  if (platform::ScreenGrabNeedsPortal()) {
    pickWithPortal();
    return;
  }
  if (grabState.inProgress) return;  // a second button pressed while the first is held
  grabState.colourBefore = currentColor();
  grabState.historyBefore = model.history();
  model.record();
  platform::Screen().setApplicationCursor(&EyedropperCursor());
  grabState.inProgress = true;
  // Escape reaches the button wherever the keyboard focus was.
  btnGrab->grabKeyboard();
  Timer1->start();
}

void TfrmColorPick::Timer1Timer() {
  if (!grabState.inProgress) return;
  // A release that never reached the button (another window took the
  // mouse) still ends the grab: no grab outlives its button.
  if (platform::Screen().buttons() == Qt::NoButton) {
    btnGrabMouseUp();
    return;
  }
  const QPoint P = platform::Screen().cursorPos();
  const TColor sample = grabState.average == kAverage3x3   ? GetAverageColor3(P.x(), P.y())
                        : grabState.average == kAverage5x5 ? GetAverageColor5(P.x(), P.y())
                                                           : platform::ScreenPixel(P.x(), P.y());
  model.setColor(sample, ColorSource::GrabStep);  // every view, the swatch painted at once
  // The release of btnGrab may be waiting: it ends the grab before this
  // step's readout and picture, which then keep the last step's.
  QCoreApplication::processEvents();
  if (!grabState.inProgress) return;
  DrawMagnifier(P);
}

void TfrmColorPick::btnGrabMouseUp() {
  if (platform::ScreenGrabNeedsPortal()) return;  // the press asked the desktop's picker
  if (!grabState.inProgress) return;              // already ended by another button or Escape
  endGrab();
  if (menuItem("AutoColorCopyafterGrab1")->isChecked()) code->copyColorCode();
}

void TfrmColorPick::endGrab() {
  platform::Screen().setApplicationCursor(nullptr);
  Timer1->stop();
  grabState.inProgress = false;
  btnGrab->releaseKeyboard();
  btnGrab->setDown(false);
}

// Escape: the colour from before the grab comes back and the grab leaves no
// undo entry behind.
void TfrmColorPick::cancelGrab() {
  endGrab();
  model.cancelTo(grabState.colourBefore, grabState.historyBefore);
}

TColor TfrmColorPick::GetAverageColor3(int X, int Y) {
  PixelBuffer block;
  CaptureScreenRect(X - 1, Y - 1, block, 3, 3);
  return AverageOfBlock(block);
}

TColor TfrmColorPick::GetAverageColor5(int X, int Y) {
  PixelBuffer block;
  CaptureScreenRect(X - 2, Y - 2, block, 5, 5);
  return AverageOfBlock(block);
}

void TfrmColorPick::CaptureScreenRect(int X, int Y, PixelBuffer& Bitmap, int W, int H) {
  if (W <= 0 || H <= 0) return;
  Bitmap = platform::Screen().capture(X, Y, W, H);
}

void TfrmColorPick::Off1Click(int tag) {
  for (const char* item : {"Off1", "N3x3Average1", "N5x5Average1"}) menuItem(item)->setChecked(false);
  menuItem(tag == kAverage5x5   ? "N5x5Average1"
           : tag == kAverage3x3 ? "N3x3Average1"
                                : "Off1")
      ->setChecked(true);
  grabState.average = tag;
  setGrabGlyph();
  Timer1->setInterval(100);
}

void TfrmColorPick::AutoColorCopyafterGrab1Click() {
  // The item's check mark is the option; the menu toggles it.
}

// ---------------------------------------------------------------------------
// Wayland: one colour from the desktop's picker, as an outside change.

void TfrmColorPick::pickWithPortal() {
  if (!mPortal) {
    mPortal = new platform::ColorPortal(this);
    connect(mPortal, &platform::ColorPortal::colorPicked, this, [this](TColor colour) {
      guarded([this, colour] {
        model.setColor(colour, ColorSource::Portal);
        if (menuItem("AutoColorCopyafterGrab1")->isChecked()) code->copyColorCode();
      });
    });
    connect(mPortal, &platform::ColorPortal::failed, this, [this](platform::ColorPortal::Failure why) {
      platform::ShowMessage(this,
                            why == platform::ColorPortal::Failure::Missing
                                ? QStringLiteral("This desktop does not let programs read the screen, and "
                                                 "its colour picker (the desktop portal) is not available.")
                                : QStringLiteral("The desktop refused to pick a colour from the screen."));
    });
  }
  QString parent;
  if (QGuiApplication::platformName() == QLatin1String("xcb"))
    parent = QStringLiteral("x11:%1").arg(window()->winId(), 0, 16);
  mPortal->pickColor(parent);
}
